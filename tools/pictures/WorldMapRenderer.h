// SPDX-License-Identifier: GPL-3.0-or-later
// The world map of the location panel: 360 x 180, one pixel per degree, column X for longitude 180 - X
// (west positive), row Y for latitude 90 - Y; a light 30-degree grid, degree labels along the top and left
// edges and the whole-hour zone numbers along the bottom edge.
#pragma once

#include "tools/pictures/EquirectangularMap.h"

#include <QImage>

namespace noctarion {
namespace pictures {

inline constexpr int worldMapWidth = 360;
inline constexpr int worldMapHeight = 180;

// earth: true-colour Earth, left edge at 180 degrees west, top at 90 degrees north. At scale 2 the same
// map at 720 x 360, two pixels per degree, for screens of twice the pixel density.
QImage renderWorldMap(const EquirectangularMap &earth, int scale = 1);

} // namespace pictures

} // namespace noctarion
