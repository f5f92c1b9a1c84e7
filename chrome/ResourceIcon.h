// SPDX-License-Identifier: GPL-3.0-or-later
// An icon made from one PNG picture of the program's resources, decoded when it is first drawn or asked
// for a pixmap: a window holding many icons that it does not show yet (the tray's 28 phase icons) starts
// without decoding them.
#pragma once

#include <QIcon>
#include <QString>

namespace noctarion {
// The icon of a PNG resource (":/..."), or of a PNG file. The PNG reader is used straight away (asking
// every image format plugin first would load them all). An icon whose picture cannot be read draws
// nothing and gives null pixmaps. Asked for more pixels than the picture has (a tray on a 2x screen),
// it draws the resource's @2x picture where there is one.
QIcon resourceIcon(const QString &pngResource);

} // namespace noctarion
