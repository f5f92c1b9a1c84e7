// Resource names of the program's pictures (compiled in from resources.qrc by noctarion_resources).
#pragma once

#include <QString>

namespace noctarion {

// ":/moon/Image<number>.png", number 1..28: the Moon photographs, 300 x 300.
QString moonPictureResource(int number);

// ":/tray/TrayIcon<number>.png", number 1..28: the phase icons, 16 x 16.
QString trayIconResource(int number);

}  // namespace noctarion
