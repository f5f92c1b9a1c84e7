// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/WindowPictures.h"

#include "tools/pictures/TextPainting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace noctarion {
namespace pictures {

namespace {

double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Where the window writes text straight onto the background: no stars there.
const std::vector<QRect> &textAreas() {
    static const std::vector<QRect> areas{
        {313, 7, 70, 13},     {311, 87, 160, 13},   {40, 318, 140, 136}, {0, 310, 40, 170},
        {698, 169, 102, 170}, {160, 308, 150, 170}, {314, 413, 360, 66}, {678, 452, 122, 18},
        {516, 86, 160, 18},   {688, 12, 112, 140},
    };
    return areas;
}

bool nearText(int x, int y) {
    for (const QRect &r : textAreas())
        if (r.adjusted(-6, -6, 6, 6).contains(x, y))
            return true;
    return false;
}

} // namespace

QImage renderBackground(int scale) {
    constexpr int width = 800, height = 480;
    QImage sky(width * scale, height * scale, QImage::Format_RGB888);
    // Each pixel's centre in the window's coordinates, of which the picture has `scale` pixels a unit.
    auto unit = [&](int pixel) { return (pixel + 0.5) / scale - 0.5; };
    // Night: deep blue at the top fading to near black at the bottom, a faint glow low on the right.
    for (int py = 0; py < sky.height(); ++py) {
        for (int px = 0; px < sky.width(); ++px) {
            const double x = unit(px), y = unit(py);
            const double t = y / (height - 1);
            double r = 14 - 8 * t, g = 20 - 11 * t, b = 44 - 26 * t;
            const double glow = std::exp(-(std::pow((x - 760) / 260.0, 2) + std::pow((y - 480) / 200.0, 2)));
            r += 10 * glow;
            g += 12 * glow;
            b += 16 * glow;
            sky.setPixel(px, py, qRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
        }
    }
    // A sparse field of dim stars, kept away from every text; each star fills one unit.
    QRandomGenerator random(20240229);
    for (int i = 0; i < 260; ++i) {
        const int x = random.bounded(width), y = random.bounded(height);
        if (nearText(x, y))
            continue;
        if (x >= daylightLeft - 8 && y >= daylightTop - 8 && y <= daylightBottom + 8)
            continue;
        const double brightness = 0.25 + 0.55 * std::pow(random.generateDouble(), 3.0);
        auto lift = [&](int base, int star) { return static_cast<int>(base + (star - base) * brightness); };
        for (int py = y * scale; py < (y + 1) * scale; ++py)
            for (int px = x * scale; px < (x + 1) * scale; ++px) {
                const QRgb under = sky.pixel(px, py);
                sky.setPixel(px, py,
                             qRgb(lift(qRed(under), 210), lift(qGreen(under), 220), lift(qBlue(under), 255)));
            }
    }
    // Daylight behind the sun's labels: a pale blue sky warming towards its bottom, feathered edges.
    for (int py = (daylightTop - 4) * scale; py < (daylightBottom + 5) * scale; ++py) {
        for (int px = (daylightLeft - 4) * scale; px < sky.width(); ++px) {
            const double x = unit(px), y = unit(py);
            const double inside = smoothstep(daylightLeft - 4, daylightLeft, x) *
                                  smoothstep(daylightTop - 4, daylightTop, y) *
                                  (1 - smoothstep(daylightBottom, daylightBottom + 4, y));
            if (inside <= 0)
                continue;
            const double t = (y - daylightTop) / (daylightBottom - daylightTop);
            const double r = 176 + 62 * t, g = 212 + 20 * t, b = 246 - 40 * t;
            const QRgb under = sky.pixel(px, py);
            auto mix = [&](int base, double day) {
                return static_cast<int>(base + (day - base) * inside + 0.5);
            };
            sky.setPixel(px, py, qRgb(mix(qRed(under), r), mix(qGreen(under), g), mix(qBlue(under), b)));
        }
    }
    return sky;
}

std::vector<ButtonBar> buttonBars() {
    return {
        {QStringLiteral("exitimg"), QStringLiteral("exitimg2"), 99, 16, {QStringLiteral("EXIT")}},
        {QStringLiteral("saveimg"), QStringLiteral("saveimg2"), 99, 16, {QStringLiteral("SAVE SETTINGS")}},
        {QStringLiteral("changeimg"),
         QStringLiteral("changeimg2"),
         98,
         18,
         {QStringLiteral("CHANGE START"), QStringLiteral("OF WEEK")}},
        {QStringLiteral("Helpimg"), QStringLiteral("helpimg2"), 99, 16, {QStringLiteral("HELP (on / off)")}},
        {QStringLiteral("hideimg"), QStringLiteral("hideimg2"), 99, 16, {QStringLiteral("MINIMIZE")}},
    };
}

QImage renderButtonBar(const ButtonBar &bar, bool hover, int scale) {
    QImage image(bar.width * scale, bar.height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (scale != 1)
        painter.scale(scale, scale);
    const int lift = hover ? 46 : 0;
    auto grey = [&](int level, int alpha = 255) {
        return QColor(std::min(255, level + lift), std::min(255, level + lift),
                      std::min(255, level + lift + 6), alpha);
    };

    // Horizontal fade from the dark left end towards the lettered right end, a metal sheen top to bottom.
    const QRectF body(0.5, 0.5, bar.width - 1.0, bar.height - 1.0);
    QPainterPath shape;
    shape.addRoundedRect(body, 3, 3);
    QLinearGradient across(0, 0, bar.width, 0);
    across.setColorAt(0.0, grey(38));
    across.setColorAt(0.45, grey(78));
    across.setColorAt(1.0, grey(112));
    painter.fillPath(shape, across);
    QLinearGradient sheen(0, 0, 0, bar.height);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 14));
    sheen.setColorAt(0.55, QColor(0, 0, 0, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 60));
    painter.fillPath(shape, sheen);
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1));
    painter.drawPath(shape);
    painter.end();

    // The lettering is set at the scale's own pixel size, never enlarged from the small one.
    const QFont font = letteringFont((bar.lines.size() > 1 ? 7 : 8) * scale, true, bar.lines.size() > 1);
    const QColor fill(255, 255, 255), shadow(0, 0, 0, 150);
    const double right = (bar.width - 6.0) * scale;
    auto line = [&](const QString &text, double y) {
        drawShadowedText(image, font, text, {right, y * scale}, Anchor::MiddleRight, fill, shadow, scale);
    };
    if (bar.lines.size() == 1) {
        line(bar.lines[0], bar.height / 2.0);
    } else {
        line(bar.lines[0], bar.height / 4.0 + 0.5);
        line(bar.lines[1], bar.height * 3 / 4.0);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage renderApproxMarker(int scale) {
    QImage image(10 * scale, 7 * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (scale == 1) {
        // Two tildes drawn by hand, pixel by pixel, for a crisp sign at this size.
        static const char *const rows[7] = {
            "..##....#.", ".#..#..#..", "#....##...", "..........", "..##....#.", ".#..#..#..", "#....##...",
        };
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 10; ++x)
                if (rows[y][x] == '#')
                    image.setPixel(x, y, qRgba(255, 255, 255, 255));
        return image;
    }
    // Larger, the same two tildes as smooth waves along the hand-drawn pixels' centres.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (double top : {0.0, 4.0}) {
        QPainterPath wave;
        for (int step = 0; step <= 40; ++step) {
            const double x = 0.5 + 8.25 * step / 40;
            const QPointF point(x, top + 1.5 + std::cos(2 * std::numbers::pi * (x - 0.5) / 5.5));
            if (step == 0)
                wave.moveTo(point);
            else
                wave.lineTo(point);
        }
        painter.drawPath(wave);
    }
    return image;
}

QImage renderPositionMarker(int scale) {
    // The marker is a pixel design; larger, each of its pixels is a square of scale x scale.
    QImage image(4 * scale, 4 * scale, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int column = x / scale, row = y / scale;
            const bool corner = (column == 0 || column == 3) && (row == 0 || row == 3);
            const bool centre = (column == 1 || column == 2) && (row == 1 || row == 2);
            image.setPixel(x, y,
                           corner   ? qRgba(0, 0, 0, 0)
                           : centre ? qRgba(0, 0, 0, 255)
                                    : qRgba(255, 255, 255, 255));
        }
    return image;
}

QImage renderVerticalWord(const QString &word, int width, int height, int scale) {
    // Draw the word across a height x width strip, then turn it a quarter to read upwards.
    const QFont font = letteringFont(8 * scale, false);
    QImage strip(height * scale, width * scale, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    drawOutlinedText(strip, font, word, {strip.width() / 2.0, strip.height() / 2.0}, Anchor::Centre,
                     QColor(255, 255, 255), QColor(0, 0, 0, 0), scale);
    QTransform turn;
    turn.rotate(-90);
    return strip.transformed(turn).convertToFormat(QImage::Format_ARGB32);
}

} // namespace pictures

} // namespace noctarion
