// The window's own pictures besides the Moon photographs and the map: the background, the image-button
// bars, the markers and the vertical captions.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace pictures {

// 800 x 480: a quiet night sky behind the white texts, with a daylight area behind the three sun labels.
QImage renderBackground();

// The rectangle (window coordinates) the daylight area fills fully.
inline constexpr int daylightLeft = 689, daylightTop = 338, daylightRight = 800, daylightBottom = 436;

struct ButtonBar {
    QString name;       // base picture; the hover picture is hoverName
    QString hoverName;
    int width;
    int height;
    QStringList lines;  // lettering, one or two lines
};

// The five image buttons of the window's right edge.
std::vector<ButtonBar> buttonBars();

// A grey gradient bar with white lettering towards its right end; hover draws it lighter.
QImage renderButtonBar(const ButtonBar &bar, bool hover);

// 10 x 7: a white approximately-equal sign on transparent.
QImage renderApproxMarker();

// 4 x 4: a white ring around a black 2 x 2 centre, the corner pixels transparent.
QImage renderPositionMarker();

// A word written vertically (reading upwards), white on transparent.
QImage renderVerticalWord(const QString &word, int width, int height);

}  // namespace pictures
