// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/Icons.h"

#include "tools/pictures/MoonRenderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace noctarion {
namespace pictures {

namespace {

// Lays a faint grey ring along the disc's edge under the rendered Moon, so that a dark disc still shows
// its outline against a dark panel.
// scale: pixels per pixel of the 16 x 16 icon; the ring keeps its width in those.
void addRim(QImage &icon, double centre, double radius, int scale, QColor rim) {
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            // The ring's strength peaks 0.6 icon pixels inside the edge and fades to nothing 0.9
            // either side. For radius 7.6 at scale 1 that is a peak at 7.0, between 6.1 and 7.9.
            const double ring =
                std::clamp(1.0 - std::abs(d - (radius - 0.6 * scale)) / (0.9 * scale), 0.0, 1.0);
            if (ring <= 0)
                continue;
            const QColor c = QColor::fromRgba(icon.pixel(x, y));
            const double a = ring * rim.alphaF();
            // keep whichever is brighter: the Moon's own pixel or the rim
            const int r = std::max(c.red(), static_cast<int>(rim.red() * a + c.red() * (1 - a)));
            const int g = std::max(c.green(), static_cast<int>(rim.green() * a + c.green() * (1 - a)));
            const int b = std::max(c.blue(), static_cast<int>(rim.blue() * a + c.blue() * (1 - a)));
            // The larger alpha wins, so the ring shows on transparent pixels and never thins the
            // Moon's own edge.
            icon.setPixel(x, y, qRgba(r, g, b, std::max(c.alpha(), static_cast<int>(255 * a))));
        }
    }
}

struct Rgba {
    double r, g, b, a; // premultiplied, 0..255
};

// Squared distance is enough because results are only compared with each other. Alpha counts
// double, which makes mixing up opaque and see-through pixels costlier than a colour error of the
// same size.
double distance2(const Rgba &p, const Rgba &q) {
    const double dr = p.r - q.r, dg = p.g - q.g, db = p.b - q.b, da = p.a - q.a;
    return dr * dr + dg * dg + db * db + 2 * da * da;
}

} // namespace

// The match is by picture number, so renumbering the moonPictures table means changing this list
// too.
bool hasDarkTrayIcon(int pictureNumber) {
    return pictureNumber == 1 || pictureNumber == 24 || pictureNumber == 25 || pictureNumber == 28;
}

QImage renderTrayIcon(const MoonSurface &moon, const MoonPicture &picture, int scale) {
    MoonView view;
    view.width = view.height = 16 * scale;
    view.centreX = view.centreY = 8.0 * scale;
    view.radius = 7.6 * scale;
    // Whole and None fall back to Right. At full and new Moon the Sun stands in line with the
    // viewer, so the side hardly matters there.
    view.side = picture.side == LitSide::Left ? LitSide::Left : LitSide::Right;
    // The dark icons use the new Moon angle, pi, whatever their lit percentage. Otherwise 25
    // percent, for example, gives acos(-0.5), or 120 degrees.
    view.phaseAngle = hasDarkTrayIcon(picture.number) ? std::numbers::pi
                                                      : phaseAngleForLitShare(picture.litPercent / 100.0);
    view.earthshine = 0.018;
    view.transparent = true;
    view.samplesPerAxis = 16;
    QImage icon = renderMoon(moon, view);
    // The rim goes on before the palette is reduced, so that its greys take part in choosing the
    // 16 entries.
    addRim(icon, view.centreX, view.radius, scale, QColor(120, 124, 136, 200));
    return reduceToPalette(icon, 16);
}

QImage renderProgramIcon(const MoonSurface &moon, int size, int scale) {
    // Decided before size is multiplied: size 32 at scale 2 is 64 pixels wide but still has no
    // stars.
    const bool starry = size >= 64;
    size *= scale;
    const double s = size;
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        // The inner scope ends this painter before another opens on the same image, as only one
        // may be active at a time.
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath tile;
        const double inset = s / 32.0;
        tile.addRoundedRect(QRectF(inset, inset, s - 2 * inset, s - 2 * inset), s * 0.2, s * 0.2);
        QLinearGradient night(0, 0, 0, s);
        night.setColorAt(0.0, QColor(30, 50, 104));
        night.setColorAt(1.0, QColor(8, 12, 36));
        painter.fillPath(tile, night);
        if (starry) {
            painter.setPen(Qt::NoPen);
            // Each triple is centre x, centre y and radius as fractions of the side; at 128 pixels
            // the first star stands at (25.6, 28.16) with radius 1.54.
            const std::array<std::array<double, 3>, 5> stars{{{0.20, 0.22, 0.012},
                                                              {0.30, 0.70, 0.009},
                                                              {0.80, 0.16, 0.010},
                                                              {0.16, 0.48, 0.007},
                                                              {0.86, 0.84, 0.008}}};
            for (const auto &star : stars) {
                painter.setBrush(QColor(230, 236, 255, 220));
                painter.drawEllipse(QPointF(star[0] * s, star[1] * s), star[2] * s, star[2] * s);
            }
        }
    }
    MoonView view;
    view.width = view.height = size;
    view.centreX = s * 0.54;
    view.centreY = s * 0.50;
    view.radius = s * 0.36;
    view.phaseAngle = phaseAngleForLitShare(0.30);
    view.side = LitSide::Right;
    view.earthshine = 0.012;
    view.transparent = true;
    // Small icons take 144 samples per pixel and large ones 9, which limits the work as the pixel
    // count grows. size already includes the scale here, so 64 at scale 2 counts as large.
    view.samplesPerAxis = size >= 128 ? 3 : 12;
    const QImage moonLayer = renderMoon(moon, view).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&icon);
        painter.drawImage(0, 0, moonLayer);
    }
    return icon.convertToFormat(QImage::Format_ARGB32);
}

// Clusters the pixels by k-means for a fixed 40 rounds, with no random start, then writes each
// pixel as the index of its cluster. The seeding divides by colours - 2, so colours must be at
// least 3, and Indexed8 allows no more than 256.
QImage reduceToPalette(const QImage &image, int colours) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<Rgba> pixels;
    pixels.reserve(static_cast<size_t>(source.width()) * source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            pixels.push_back({double(qRed(p)), double(qGreen(p)), double(qBlue(p)), double(qAlpha(p))});
        }

    // k-means with entry 0 held at fully transparent; the others start spread over the brightness range.
    std::vector<Rgba> palette(static_cast<size_t>(colours), Rgba{0, 0, 0, 0});
    std::vector<Rgba> visible;
    // Nearly transparent pixels give no seeds, which leaves the starting colours to pixels that
    // can be seen.
    for (const Rgba &p : pixels)
        if (p.a > 8)
            visible.push_back(p);
    std::sort(visible.begin(), visible.end(),
              [](const Rgba &p, const Rgba &q) { return p.r + p.g + p.b + p.a < q.r + q.g + q.b + q.a; });
    // Seeds are taken at even ranks of the sorted pixels. With 16 colours and 141 visible pixels,
    // entry 1 takes rank 0, entry 2 rank 10 and entry 15 rank 140.
    for (int k = 1; k < colours; ++k)
        palette[k] = visible.empty()
                         ? Rgba{0, 0, 0, 255}
                         : visible[(visible.size() - 1) * static_cast<size_t>(k - 1) / (colours - 2)];
    std::vector<int> assignment(pixels.size(), 0);
    for (int round = 0; round < 40; ++round) {
        for (size_t i = 0; i < pixels.size(); ++i) {
            int best = 0;
            double bestDistance = distance2(pixels[i], palette[0]);
            for (int k = 1; k < colours; ++k) {
                const double d = distance2(pixels[i], palette[k]);
                // The strict comparison gives ties to the lower index, so of two identical entries
                // the later one gets no pixels.
                if (d < bestDistance) {
                    bestDistance = d;
                    best = k;
                }
            }
            assignment[i] = best;
        }
        std::vector<Rgba> sums(palette.size(), Rgba{0, 0, 0, 0});
        std::vector<int> counts(palette.size(), 0);
        for (size_t i = 0; i < pixels.size(); ++i) {
            Rgba &sum = sums[assignment[i]];
            sum.r += pixels[i].r;
            sum.g += pixels[i].g;
            sum.b += pixels[i].b;
            sum.a += pixels[i].a;
            ++counts[assignment[i]];
        }
        // Starting at 1 keeps entry 0 transparent. An entry without pixels keeps its colour, which
        // also avoids a division by zero.
        for (int k = 1; k < colours; ++k)
            if (counts[k] > 0)
                palette[k] = {sums[k].r / counts[k], sums[k].g / counts[k], sums[k].b / counts[k],
                              sums[k].a / counts[k]};
    }

    QImage indexed(source.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgba &entry : palette) {
        const int a = std::clamp(static_cast<int>(std::lround(entry.a)), 0, 255);
        // The colour table holds plain, not premultiplied, colours: a channel of 100 at alpha 128
        // becomes 199. Alpha 0 is handled apart because it cannot be divided by.
        auto unpremultiply = [&](double c) {
            return a == 0 ? 0 : std::clamp(static_cast<int>(std::lround(c * 255.0 / a)), 0, 255);
        };
        table.push_back(qRgba(unpremultiply(entry.r), unpremultiply(entry.g), unpremultiply(entry.b), a));
    }
    // The table must be set before the pixels, since setPixel checks each index of an indexed
    // image against it.
    indexed.setColorTable(table);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            indexed.setPixel(x, y,
                             static_cast<uint>(assignment[static_cast<size_t>(y) * source.width() + x]));
    return indexed;
}

} // namespace pictures

} // namespace noctarion
