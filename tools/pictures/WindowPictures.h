// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own pictures besides the Moon photographs and the map: the background, the image-button
// bars, the markers and the vertical captions.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace noctarion {
namespace pictures {

// Every picture here is drawn at a scale: 1 for the window's own size, 2 for screens of twice the pixel
// density (each length doubled, lettering set at twice the size).

// 800 x 480: a quiet night sky behind the white texts, with a daylight area behind the three sun labels.
QImage renderBackground(int scale = 1);

// The rectangle (window coordinates) the daylight area fills fully.
inline constexpr int daylightLeft = 689, daylightTop = 338, daylightRight = 800, daylightBottom = 436;

struct ButtonBar {
    QString name; // base picture; the hover picture is hoverName
    QString hoverName;
    int width;
    int height;
    QStringList lines; // lettering, one or two lines
};

// The five image buttons of the window's right edge.
std::vector<ButtonBar> buttonBars();

// A grey gradient bar with white lettering towards its right end; hover draws it lighter.
QImage renderButtonBar(const ButtonBar &bar, bool hover, int scale = 1);

// 10 x 7: a white approximately-equal sign on transparent.
QImage renderApproxMarker(int scale = 1);

// 4 x 4: a white ring around a black 2 x 2 centre, the corner pixels transparent.
QImage renderPositionMarker(int scale = 1);

// A word written vertically (reading upwards), white on transparent.
QImage renderVerticalWord(const QString &word, int width, int height, int scale = 1);

} // namespace pictures

} // namespace noctarion
