// An image control showing one of the program's pictures, which the window's picture preloader decodes
// meanwhile: the control takes the picture when it is first shown, so building the window never waits
// for the decoding.
#pragma once

#include "chrome/TImage.h"

#include <QString>

class PreloadedImage : public TImage {
public:
    PreloadedImage(const QString &objectName, const QString &resource, QWidget *parent = nullptr);

    // Takes the picture now, if it has not been taken yet.
    void ensurePicture();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString resource_;
};
