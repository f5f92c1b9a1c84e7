#include "resources/PictureNames.h"

#include <QFile>

namespace noctarion {

QString moonPictureResource(int number) {
    return QStringLiteral(":/moon/Image%1.png").arg(number);
}

QString trayIconResource(int number) {
    return QStringLiteral(":/tray/TrayIcon%1.png").arg(number);
}

QString pictureAtPixelRatio(const QString &resource, double ratio) {
    if (ratio <= 1.0 || !resource.endsWith(QLatin1String(".png")))
        return resource;
    QString large = resource;
    large.insert(large.size() - 4, QLatin1String("@2x"));
    return QFile::exists(large) ? large : resource;
}

} // namespace noctarion
