/*
 * Draws an optional pixmap and turns Qt mouse events into the control's own signals. Press and
 * release are tied together by leftPressed_, which a left press sets and the next left release
 * clears, so a click or a left release is reported only for a press that began here. The handlers
 * accept their events, which keeps them from travelling on to the parent widget.
 */
#include "chrome/TImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// The pixel of the control under the mouse.
QPoint pixelOf(const QMouseEvent *event) {
    // Floor keeps positions just left of or above the control negative: -0.5 becomes -1, where a
    // bare cast would give 0 and count as inside.
    return QPoint(static_cast<int>(std::floor(event->position().x())),
                  static_cast<int>(std::floor(event->position().y())));
}

} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent) { setMouseTracking(true); }

void TImage::setPicture(const QPixmap &picture) {
    picture_ = picture;
    updateGeometry();
    update();
}

void TImage::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

QSize TImage::sizeHint() const { return picture_.isNull() ? QWidget::sizeHint() : picture_.size(); }

void TImage::paintEvent(QPaintEvent *) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    } else {
        painter.drawPixmap(0, 0, picture_);
    }
}

void TImage::mousePressEvent(QMouseEvent *event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    const QPoint at = pixelOf(event);
    emit OnMouseDown(event->button(), at.x(), at.y());
}

void TImage::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    const QPoint at = pixelOf(event);
    const bool inside = rect().contains(at);
    if (event->button() == Qt::LeftButton) {
        if (!leftPressed_)
            return;
        leftPressed_ = false;
        if (inside)
            emit OnClick();
    } else if (!inside) {
        return;
    }
    emit OnMouseUp(event->button(), at.x(), at.y());
}

void TImage::mouseMoveEvent(QMouseEvent *event) {
    event->accept();
    const QPoint at = pixelOf(event);
    emit OnMouseMove(at.x(), at.y());
}
