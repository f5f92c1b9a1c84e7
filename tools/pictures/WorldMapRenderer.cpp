// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/WorldMapRenderer.h"

#include "tools/pictures/PixelFont.h"

#include <QString>
#include <cstdlib>

namespace noctarion {
namespace pictures {

namespace {

// "150°W", "0°", "30°E": a longitude in degrees east.
QString longitudeLabel(int east) {
    if (east == 0)
        return QStringLiteral("0\u00B0");
    return QString::number(std::abs(east)) +
           (east < 0 ? QStringLiteral("\u00B0W") : QStringLiteral("\u00B0E"));
}

QString latitudeLabel(int north) {
    if (north == 0)
        return QStringLiteral("0\u00B0");
    return QString::number(std::abs(north)) +
           (north < 0 ? QStringLiteral("\u00B0S") : QStringLiteral("\u00B0N"));
}

QString zoneLabel(int zone) {
    if (zone == 0)
        return QStringLiteral("0");
    return (zone < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(std::abs(zone));
}

void blendPixel(QImage &image, int x, int y, QColor colour, double alpha) {
    const QRgb under = image.pixel(x, y);
    auto mix = [&](int base, int over) { return static_cast<int>(base + (over - base) * alpha + 0.5); };
    image.setPixel(x, y,
                   qRgb(mix(qRed(under), colour.red()), mix(qGreen(under), colour.green()),
                        mix(qBlue(under), colour.blue())));
}

} // namespace

QImage renderWorldMap(const EquirectangularMap &earth, int scale) {
    const int width = worldMapWidth * scale, height = worldMapHeight * scale;
    QImage map(width, height, QImage::Format_RGB888);
    const double texelsPerPixelX = earth.width() / 360.0 / scale;
    const double texelsPerPixelY = earth.height() / 180.0 / scale;
    // Pixel (X, Y) of the 1x map covers longitudes [X - 180, X - 179] east and latitudes [89 - Y, 90 - Y]
    // north: the area mean of the texture over that square degree (at 2x, over its four quarters).
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const LinearColour c = earth.boxAverage(x * texelsPerPixelX, y * texelsPerPixelY,
                                                    (x + 1) * texelsPerPixelX, (y + 1) * texelsPerPixelY);
            map.setPixel(x, y, qRgb(srgb8FromLinear(c.r), srgb8FromLinear(c.g), srgb8FromLinear(c.b)));
        }
    }

    // The grid: the meridians at every 30 degrees from 150 W to 150 E, the parallels from 60 N to 60 S,
    // each on the one column or row of the 1x map (two at 2x).
    const QColor gridColour(255, 255, 255);
    for (int x = 30 * scale; x < width; x += 30 * scale)
        for (int y = 0; y < height; ++y)
            for (int i = 0; i < scale; ++i)
                blendPixel(map, x + i, y, gridColour, 0.28);
    for (int y = 30 * scale; y < height; y += 30 * scale)
        for (int x = 0; x < width; ++x)
            if (x / scale % 30 != 0)
                for (int i = 0; i < scale; ++i)
                    blendPixel(map, x, y + i, gridColour, 0.28);

    // Labels centred on their meridian or parallel: longitudes along the top, latitudes along the left,
    // the whole-hour zone numbers along the bottom at each zone's central meridian (zone n at 15 n E).
    // Placed on the 1x map's pixels and drawn at the scale.
    const QColor fill(255, 255, 255), zoneFill(255, 226, 120), outline(0, 0, 0, 215);
    auto label = [&](const QString &text, int left, int top, QColor colour) {
        drawPixelText(map, text, left * scale, top * scale, colour, outline, scale);
    };
    for (int x = 30; x < worldMapWidth; x += 30) {
        const QString text = longitudeLabel(x - 180);
        label(text, x - pixelTextWidth(text) / 2, 1, fill);
    }
    for (int y = 30; y < worldMapHeight; y += 30)
        label(latitudeLabel(90 - y), 2, y - pixelFontHeight / 2, fill);
    for (int zone = -11; zone <= 11; ++zone) {
        const QString text = zoneLabel(zone);
        const int meridian = 180 + 15 * zone;
        label(text, meridian - pixelTextWidth(text) / 2, worldMapHeight - 1 - pixelFontHeight, zoneFill);
    }
    return map;
}

} // namespace pictures

} // namespace noctarion
