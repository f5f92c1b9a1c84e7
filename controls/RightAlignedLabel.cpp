// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/RightAlignedLabel.h"

namespace noctarion {
// Holds the right edge still by moving the label after each resize: with the edge at 200, growing
// from 50 to 60 wide moves x from 150 to 140.
RightAlignedLabel::RightAlignedLabel(const QString &text, int rightEdge, int top, QWidget *parent)
    : PlainLabel(text, parent), rightEdge_(rightEdge) {
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    move(rightEdge_ - width(), top);
}

void RightAlignedLabel::resizeEvent(QResizeEvent *event) {
    PlainLabel::resizeEvent(event);
    if (x() + width() != rightEdge_)
        move(rightEdge_ - width(), y());
}

} // namespace noctarion
