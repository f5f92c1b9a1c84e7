// SPDX-License-Identifier: GPL-3.0-or-later
// A hand-set pixel font for the map's labels: digits, the degree sign, N S E W, plus and minus, seven
// pixels high. Drawn white (or any colour) with a dark one-pixel outline, it stays legible at 1:1 over
// ocean, land and ice alike.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace noctarion {
namespace pictures {

inline constexpr int pixelFontHeight = 7;

// Width in pixels of text set in the pixel font (one blank column between glyphs), at scale 1.
int pixelTextWidth(const QString &text);

// Sets text with its top left at (left, top); outline is drawn around every glyph pixel first. At scale 2
// every glyph is twice as large, its slants smoothed, and the outline two pixels wide.
void drawPixelText(QImage &image, const QString &text, int left, int top, QColor fill, QColor outline,
                   int scale = 1);

} // namespace pictures

} // namespace noctarion
