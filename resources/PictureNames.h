// SPDX-License-Identifier: GPL-3.0-or-later
// Resource names of the program's pictures (compiled in from resources.qrc by noctarion_resources; the Moon
// photographs at 1x read from share/noctarion/moon-pictures.rcc, which noctarion_moon_pictures registers).
#pragma once

#include <QString>

namespace noctarion {

// ":/moon/Image<number>.png", number 1..28: the Moon photographs, 300 x 300.
QString moonPictureResource(int number);

// ":/tray/TrayIcon<number>.png", number 1..28: the phase icons, 16 x 16.
QString trayIconResource(int number);

// The picture to draw at a device pixel ratio: above 1, the same picture rendered at twice the size
// (":/moon/Image14.png" -> ":/moon/Image14@2x.png", which QImage and QPixmap load with device pixel ratio
// 2), where resources.qrc has it; otherwise the resource itself. Only looks the name up, decodes nothing.
QString pictureAtPixelRatio(const QString &resource, double ratio);

// The raw form of a picture of the first frame (":/background/Image29.png" ->
// ":/raw/background/Image29.raw"): its pixels in the form the window paints, as runs (PixelRuns.h), after
// a header of four 32-bit little-endian numbers (the tag "NRUN", width, height, QImage format); empty for a
// picture that has none.
QString rawPictureResource(const QString &resource);

} // namespace noctarion
