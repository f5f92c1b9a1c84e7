// SPDX-License-Identifier: GPL-3.0-or-later
// Icons: the 28 phase icons of the tray (16 x 16, 16 colours) and the program's icon.
#pragma once

#include "tools/pictures/MoonPictureSet.h"
#include "tools/pictures/MoonRenderer.h"

#include <QImage>

#include <array>

namespace noctarion {
namespace pictures {

// The tray icon standing for Moon picture `picture`: the same phase, its unlit side a dark disc so that
// the icon keeps its round shape on any panel. New and thinnest crescents share one dark icon.
// At scale 2 the same icon at 32 x 32.
QImage renderTrayIcon(const MoonSurface &moon, const MoonPicture &picture, int scale = 1);

// True for the pictures whose tray icon is the dark one (Image1, Image24, Image25, Image28).
bool hasDarkTrayIcon(int pictureNumber);

// The program's icon at size x size, full colour with alpha; at scale 2 the same icon drawn at twice the
// size (the stars of the large icons appear from size 64 on, whatever the scale).
QImage renderProgramIcon(const MoonSurface &moon, int size, int scale = 1);

// The sizes in pixels of the program's icon in the desktop's hicolor icon theme.
inline constexpr std::array<int, 9> hicolorIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

// Reduces an ARGB picture to an indexed one of at most `colours` entries, entry 0 transparent.
QImage reduceToPalette(const QImage &image, int colours);

} // namespace pictures

} // namespace noctarion
