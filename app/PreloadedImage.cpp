#include "app/PreloadedImage.h"

#include "app/PictureBox.h"

#include <QImageReader>

PreloadedImage::PreloadedImage(const QString &objectName, const QString &resource, QWidget *parent)
    : TImage(parent), resource_(resource)
{
    setObjectName(objectName);
}

void PreloadedImage::ensurePicture()
{
    if (!Picture().isNull() || resource_.isEmpty())
        return;
    QImage picture = PicturePreloader::take(resource_);
    if (picture.isNull()) {
        // Not given to the preloader: the PNG reader straight away (asking every image format plugin first
        // would load them all).
        QImageReader reader(resource_, "png");
        reader.setAutoDetectImageFormat(false);
        picture = reader.read();
    }
    resource_.clear();  // taken once, also when the resource does not exist
    setPicture(QPixmap::fromImage(picture));
}

void PreloadedImage::showEvent(QShowEvent *event)
{
    ensurePicture();
    TImage::showEvent(event);
}
