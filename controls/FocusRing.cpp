// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FocusRing.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace noctarion {
bool showsFocusRing(const QWidget *widget) {
    // Qt keeps this attribute on the top-level window, so a child control must ask window(), not
    // itself.
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void drawFocusRing(QPainter &painter, const QRect &rect, const QColor &colour) {
    // ListBox goes on painting rows with the same painter, so its pen, brush and hints must come
    // back unchanged.
    painter.save();
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A 2-pixel pen is centred on its line: the rectangle one pixel in keeps the ring inside rect.
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter.restore();
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Without the keyboard flag no frame appears, not even the base style's. The ring straddles
    // the edge: a 20 by 10 rectangle grows to 22 by 12, one ring pixel outside it and one inside.
    if (option->state & State_KeyboardFocusChange)
        drawFocusRing(*painter, option->rect.adjusted(-1, -1, 1, 1),
                      option->palette.color(QPalette::WindowText));
}

} // namespace noctarion
