#include "tools/pictures/WorldMapRenderer.h"

#include "tools/pictures/PixelFont.h"

#include <QString>
#include <cstdlib>

namespace pictures {

namespace {

// "150°W", "0°", "30°E": a longitude in degrees east.
QString longitudeLabel(int east) {
    if (east == 0) return QStringLiteral("0\u00B0");
    return QString::number(std::abs(east)) + (east < 0 ? QStringLiteral("\u00B0W") : QStringLiteral("\u00B0E"));
}

QString latitudeLabel(int north) {
    if (north == 0) return QStringLiteral("0\u00B0");
    return QString::number(std::abs(north)) + (north < 0 ? QStringLiteral("\u00B0S") : QStringLiteral("\u00B0N"));
}

QString zoneLabel(int zone) {
    if (zone == 0) return QStringLiteral("0");
    return (zone < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(std::abs(zone));
}

void blendPixel(QImage &image, int x, int y, QColor colour, double alpha) {
    const QRgb under = image.pixel(x, y);
    auto mix = [&](int base, int over) { return static_cast<int>(base + (over - base) * alpha + 0.5); };
    image.setPixel(x, y, qRgb(mix(qRed(under), colour.red()), mix(qGreen(under), colour.green()),
                              mix(qBlue(under), colour.blue())));
}

}  // namespace

QImage renderWorldMap(const EquirectangularMap &earth) {
    QImage map(worldMapWidth, worldMapHeight, QImage::Format_RGB888);
    const double texelsPerDegreeX = earth.width() / 360.0;
    const double texelsPerDegreeY = earth.height() / 180.0;
    // Pixel (X, Y) covers longitudes [X - 180, X - 179] east and latitudes [89 - Y, 90 - Y] north: the
    // area mean of the texture over that square degree.
    for (int y = 0; y < worldMapHeight; ++y) {
        for (int x = 0; x < worldMapWidth; ++x) {
            const LinearColour c = earth.boxAverage(x * texelsPerDegreeX, y * texelsPerDegreeY,
                                                    (x + 1) * texelsPerDegreeX, (y + 1) * texelsPerDegreeY);
            map.setPixel(x, y, qRgb(srgb8FromLinear(c.r), srgb8FromLinear(c.g), srgb8FromLinear(c.b)));
        }
    }

    // The grid: the meridians at every 30 degrees from 150 W to 150 E, the parallels from 60 N to 60 S.
    const QColor gridColour(255, 255, 255);
    for (int x = 30; x < worldMapWidth; x += 30)
        for (int y = 0; y < worldMapHeight; ++y) blendPixel(map, x, y, gridColour, 0.28);
    for (int y = 30; y < worldMapHeight; y += 30)
        for (int x = 0; x < worldMapWidth; ++x)
            if (x % 30 != 0) blendPixel(map, x, y, gridColour, 0.28);

    // Labels centred on their meridian or parallel: longitudes along the top, latitudes along the left,
    // the whole-hour zone numbers along the bottom at each zone's central meridian (zone n at 15 n E).
    const QColor fill(255, 255, 255), zoneFill(255, 226, 120), outline(0, 0, 0, 215);
    for (int x = 30; x < worldMapWidth; x += 30) {
        const QString label = longitudeLabel(x - 180);
        drawPixelText(map, label, x - pixelTextWidth(label) / 2, 1, fill, outline);
    }
    for (int y = 30; y < worldMapHeight; y += 30)
        drawPixelText(map, latitudeLabel(90 - y), 2, y - pixelFontHeight / 2, fill, outline);
    for (int zone = -11; zone <= 11; ++zone) {
        const QString label = zoneLabel(zone);
        const int meridian = 180 + 15 * zone;
        drawPixelText(map, label, meridian - pixelTextWidth(label) / 2, worldMapHeight - 1 - pixelFontHeight,
                      zoneFill, outline);
    }
    return map;
}

}  // namespace pictures
