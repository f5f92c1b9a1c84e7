#include "resources/PictureNames.h"

namespace noctarion {

QString moonPictureResource(int number) { return QStringLiteral(":/moon/Image%1.png").arg(number); }

QString trayIconResource(int number) { return QStringLiteral(":/tray/TrayIcon%1.png").arg(number); }

}  // namespace noctarion
