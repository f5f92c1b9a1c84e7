#include "app/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(const QString &objectName, const QString &resource, QWidget *parent)
    : QWidget(parent), resource_(resource)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::ensureLoaded() const
{
    if (loaded_)
        return;
    loaded_ = true;
    image_ = QImage(resource_);
    if (mirrorOnLoad_ && !image_.isNull())
        image_.mirror(true, false);
}

const QImage &PictureBox::image() const
{
    ensureLoaded();
    return image_;
}

void PictureBox::Mirror()
{
    if (!loaded_) {
        mirrorOnLoad_ = !mirrorOnLoad_;  // applied when the picture is decoded
        return;
    }
    if (!image_.isNull())
        image_.mirror(true, false);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    ensureLoaded();
    if (image_.isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawImage(rect(), image_);
    else
        painter.drawImage(0, 0, image_);
}
