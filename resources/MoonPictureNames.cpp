// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the Moon photographs at 1x, which lie in moon-pictures.rcc (MoonPictureFile.cpp).
#include "resources/PictureNames.h"

namespace noctarion {

QString moonPictureResource(int number) {
    return QStringLiteral(":/moon/Image%1.png").arg(number);
}

} // namespace noctarion
