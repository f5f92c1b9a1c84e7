// SPDX-License-Identifier: GPL-3.0-or-later
// Small lettering with a dark outline, legible over any picture at 1:1.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

namespace noctarion {
namespace pictures {

// The font the program's pictures are lettered in: DejaVu Sans at a pixel size, fully hinted.
QFont letteringFont(int pixelSize, bool bold, bool condensed = false);

enum class Anchor { TopLeft, TopCentre, BottomCentre, MiddleLeft, MiddleRight, Centre };

// Draws text so that the given anchor of its ink box lies at point, filled with fill and ringed by an
// outline of outline colour `reach` pixels wide (alpha blended onto target; reach 2 for a picture drawn at
// twice the size).
void drawOutlinedText(QImage &target, const QFont &font, const QString &text, QPointF point, Anchor anchor,
                      QColor fill, QColor outline, int reach = 1);

// The same with a soft shadow `reach` pixels below and right of the text in place of the outline.
void drawShadowedText(QImage &target, const QFont &font, const QString &text, QPointF point, Anchor anchor,
                      QColor fill, QColor shadow, int reach = 1);

} // namespace pictures

} // namespace noctarion
