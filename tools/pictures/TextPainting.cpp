// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/TextPainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace noctarion {
namespace pictures {

// Sets antialiased lettering onto an image by way of a coverage mask. Both public drawing
// functions pass through one private routine, which places the text by its measured ink, renders
// it alone into a mask, and composites edge colour and then fill pixel by pixel. The font given
// here is sized in pixels, so lettering does not vary with the screen's DPI. Nothing is kept
// between calls; the target is replaced only at the end.
QFont letteringFont(int pixelSize, bool bold, bool condensed) {
    QFont font(QStringLiteral("DejaVu Sans"));
    if (condensed)
        font.setStretch(QFont::Condensed);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

namespace {

enum class Edge { Outline, Shadow };

void drawText(QImage &target, const QFont &font, const QString &text, QPointF point, Anchor anchor,
              QColor fill, QColor outline, Edge edge, int reach) {
    const QFontMetricsF metrics(font);
    // The ink box is relative to the baseline origin, so its top is normally negative. Subtracting
    // it below turns a wanted top left into a baseline: centred on y = 10 with ink top -8 and
    // height 8, the top is 6 and the baseline 14.
    const QRectF ink = metrics.tightBoundingRect(text);
    QPointF topLeft;
    switch (anchor) {
    case Anchor::TopLeft:
        topLeft = point;
        break;
    case Anchor::TopCentre:
        topLeft = {point.x() - ink.width() / 2, point.y()};
        break;
    case Anchor::BottomCentre:
        topLeft = {point.x() - ink.width() / 2, point.y() - ink.height()};
        break;
    case Anchor::MiddleLeft:
        topLeft = {point.x(), point.y() - ink.height() / 2};
        break;
    case Anchor::MiddleRight:
        topLeft = {point.x() - ink.width(), point.y() - ink.height() / 2};
        break;
    case Anchor::Centre:
        topLeft = {point.x() - ink.width() / 2, point.y() - ink.height() / 2};
        break;
    }
    // Whole pixels keep hinted glyphs crisp.
    const QPointF baseline(std::round(topLeft.x() - ink.left()), std::round(topLeft.y() - ink.top()));

    // One mask for the whole text, in the target's own coordinates, keeps a glyph's edge from
    // being painted over its neighbour's fill.
    QImage mask(target.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(baseline, text);
    }
    const int w = target.width(), h = target.height();
    // Outside the image counts as uncovered, so the edge lookups may run past the borders.
    auto coverage = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0;
        return qAlpha(mask.pixel(x, y));
    };
    // Source-over compositing in premultiplied form: first the outline, then the fill.
    QImage result = target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The colour is multiplied by alpha here, while the pixel beneath is already premultiplied:
    // white at alpha 0.5 over transparent gives 128 in all four channels.
    auto over = [](QRgb under, QColor colour, double alpha) {
        const double keep = 1 - alpha;
        auto channel = [&](int base, int value) {
            return static_cast<int>(std::lround(value * alpha + base * keep));
        };
        return qRgba(channel(qRed(under), colour.red()), channel(qGreen(under), colour.green()),
                     channel(qBlue(under), colour.blue()), channel(qAlpha(under), 255));
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int ring = 0;
            // Looking up and left throws the shadow down and right. The outline takes the
            // strongest coverage in a square around the pixel, 3 x 3 at reach 1.
            if (edge == Edge::Shadow)
                ring = coverage(x - reach, y - reach);
            else
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx)
                        ring = std::max(ring, coverage(x + dx, y + dy));
            // Both tests are needed: a shadowed glyph's upper left pixels have fill but no ring.
            if (ring == 0 && coverage(x, y) == 0)
                continue;
            QRgb pixel = result.pixel(x, y);
            pixel = over(pixel, outline, ring / 255.0 * outline.alphaF());
            pixel = over(pixel, fill, coverage(x, y) / 255.0 * fill.alphaF());
            result.setPixel(x, y, pixel);
        }
    }
    // Hands the caller back the pixel format it came with.
    target = result.convertToFormat(target.format());
}

} // namespace

void drawOutlinedText(QImage &target, const QFont &font, const QString &text, QPointF point, Anchor anchor,
                      QColor fill, QColor outline, int reach) {
    drawText(target, font, text, point, anchor, fill, outline, Edge::Outline, reach);
}

void drawShadowedText(QImage &target, const QFont &font, const QString &text, QPointF point, Anchor anchor,
                      QColor fill, QColor shadow, int reach) {
    drawText(target, font, text, point, anchor, fill, shadow, Edge::Shadow, reach);
}

} // namespace pictures

} // namespace noctarion
