// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/PixelFont.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace noctarion {
namespace pictures {

namespace {

struct Glyph {
    char16_t character;
    std::array<const char *, pixelFontHeight> rows;
};

// '#' marks a set pixel; every row of a glyph has the glyph's width.
constexpr std::array<Glyph, 18> glyphs{{
    {u'0', {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {u'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {u'2', {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"}},
    {u'3', {"###.", "...#", "...#", ".##.", "...#", "...#", "###."}},
    {u'4', {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."}},
    {u'5', {"####", "#...", "###.", "...#", "...#", "#..#", ".##."}},
    {u'6', {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."}},
    {u'7', {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."}},
    {u'8', {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."}},
    {u'9', {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."}},
    {u'\u00B0', {".#.", "#.#", ".#.", "...", "...", "...", "..."}},
    {u'N', {"#..#", "##.#", "##.#", "#.##", "#.##", "#..#", "#..#"}},
    {u'S', {".##.", "#..#", "#...", ".##.", "...#", "#..#", ".##."}},
    {u'E', {"####", "#...", "#...", "###.", "#...", "#...", "####"}},
    {u'W', {"#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#.", ".#.#."}},
    {u'+', {"...", "...", ".#.", "###", ".#.", "...", "..."}},
    {u'-', {"...", "...", "...", "###", "...", "...", "..."}},
    {u' ', {"..", "..", "..", "..", "..", "..", ".."}},
}};

const Glyph *glyphFor(QChar c) {
    for (const Glyph &g : glyphs)
        if (g.character == c.unicode())
            return &g;
    return nullptr;
}

int glyphWidth(const Glyph &g) {
    return static_cast<int>(std::strlen(g.rows[0]));
}

void blend(QImage &image, int x, int y, QColor colour) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    const QRgb under = image.pixel(x, y);
    const double a = colour.alphaF();
    auto mix = [&](int base, int over) { return static_cast<int>(base + (over - base) * a + 0.5); };
    image.setPixel(x, y,
                   qRgba(mix(qRed(under), colour.red()), mix(qGreen(under), colour.green()),
                         mix(qBlue(under), colour.blue()), std::max(qAlpha(under), colour.alpha())));
}

// The mask at twice its size. Where two set pixels touch only at a corner (a slanted stroke), the empty
// pixels beside that corner get the quarter nearest to it, so that slants come out as smooth slopes, not
// stairs of blocks; crossings, corners and holes stay as they are.
QImage doubledSmoothly(const QImage &mask) {
    auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() && qGray(mask.pixel(x, y)) > 0;
    };
    QImage doubled(mask.width() * 2, mask.height() * 2, QImage::Format_Grayscale8);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const bool p = at(x, y), up = at(x, y - 1), down = at(x, y + 1);
            const bool left = at(x - 1, y), right = at(x + 1, y);
            // A quarter of an empty pixel is set where its two neighbours on that side are, the other two
            // and the pixel across the corner are not.
            auto slant = [&](bool vertical, bool horizontal, bool otherVertical, bool otherHorizontal, int dx,
                             int dy) {
                return vertical && horizontal && !otherVertical && !otherHorizontal && !at(x + dx, y + dy);
            };
            const bool quarters[4] = {
                p || slant(up, left, down, right, -1, -1), p || slant(up, right, down, left, 1, -1),
                p || slant(down, left, up, right, -1, 1), p || slant(down, right, up, left, 1, 1)};
            for (int q = 0; q < 4; ++q)
                doubled.setPixel(2 * x + q % 2, 2 * y + q / 2, quarters[q] ? 255 : 0);
        }
    return doubled;
}

} // namespace

int pixelTextWidth(const QString &text) {
    int width = 0;
    for (QChar c : text)
        if (const Glyph *g = glyphFor(c))
            width += glyphWidth(*g) + 1;
    return std::max(0, width - 1);
}

void drawPixelText(QImage &image, const QString &text, int left, int top, QColor fill, QColor outline,
                   int scale) {
    // Collect the set pixels first, so that the outline of one glyph never covers its neighbour.
    QImage mask(pixelTextWidth(text) + 2, pixelFontHeight + 2, QImage::Format_Grayscale8);
    mask.fill(0);
    int x = 1;
    for (QChar c : text) {
        const Glyph *g = glyphFor(c);
        if (!g)
            continue;
        for (int row = 0; row < pixelFontHeight; ++row)
            for (int column = 0; column < glyphWidth(*g); ++column)
                if (g->rows[row][column] == '#')
                    mask.setPixel(x + column, row + 1, 255);
        x += glyphWidth(*g) + 1;
    }
    if (scale == 2)
        mask = doubledSmoothly(mask);
    auto set = [&](int mx, int my) {
        return mx >= 0 && my >= 0 && mx < mask.width() && my < mask.height() && qGray(mask.pixel(mx, my)) > 0;
    };
    // The outline is `scale` pixels wide, rounded at its corners.
    const int reach = scale;
    for (int my = 0; my < mask.height(); ++my)
        for (int mx = 0; mx < mask.width(); ++mx) {
            if (set(mx, my))
                continue;
            bool ring = false;
            for (int dy = -reach; dy <= reach && !ring; ++dy)
                for (int dx = -reach; dx <= reach && !ring; ++dx)
                    ring = dx * dx + dy * dy <= reach * reach + reach && set(mx + dx, my + dy);
            if (ring)
                blend(image, left - reach + mx, top - reach + my, outline);
        }
    for (int my = 0; my < mask.height(); ++my)
        for (int mx = 0; mx < mask.width(); ++mx)
            if (set(mx, my))
                blend(image, left - reach + mx, top - reach + my, fill);
}

} // namespace pictures

} // namespace noctarion
