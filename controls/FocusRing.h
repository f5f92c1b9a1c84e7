// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus as every control of the window shows it: a solid ring two pixels wide, drawn once the
// user moves the focus with the keyboard (as the toolkit's styles show their focus frames), in a colour
// that stands out from the control's own background.
#pragma once

#include <QColor>
#include <QProxyStyle>
#include <QRect>

class QPainter;
class QWidget;

namespace noctarion {
// Whether a widget shows its focus ring: it has the focus and its window's focus has moved by keyboard.
bool showsFocusRing(const QWidget *widget);

// A ring of two pixels inside rect.
void drawFocusRing(QPainter &painter, const QRect &rect, const QColor &colour);

// A style whose focus frames (check boxes, radio buttons) are the ring, in the control's text colour.
class FocusRingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace noctarion
