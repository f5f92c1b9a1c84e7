/*
 * Keeps a label's right edge at a fixed x by moving it after a resize, so longer text grows
 * leftwards.
 */
#include "app/RightAlignedLabel.h"

RightAlignedLabel::RightAlignedLabel(const QString &text, int rightEdge, int top, QWidget *parent)
    : QLabel(text, parent), rightEdge_(rightEdge)
{
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    move(rightEdge_ - width(), top);
}

void RightAlignedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (x() + width() != rightEdge_)
        move(rightEdge_ - width(), y());
}
