// A picture control: shows one picture from the program's resources at its own size (or stretched over
// the control). The picture is decoded when it is first needed, so a window with many hidden pictures
// starts quickly; a resource that does not exist shows nothing.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

// Decodes the pictures of the first frame on a worker thread while the window is being built; a picture
// control takes its picture from here when it was decoded ahead, and decodes it itself otherwise.
namespace PicturePreloader {
// Starts decoding the resources in the background (once; later calls are ignored).
void start(const QStringList &resources);
// The decoded picture of a resource that start() was given, waiting for the worker if needed; a null
// image for any other resource (the caller decodes it).
QImage take(const QString &resource);
// Waits until the worker has ended (before the application object goes).
void finish();
} // namespace PicturePreloader

class PictureBox : public QWidget {
public:
    PictureBox(const QString &objectName, const QString &resource, QWidget *parent = nullptr);

    // The picture as it is shown (mirrored when Mirror has run an odd number of times); a null image when
    // the resource does not exist.
    const QImage &image() const;
    // Replaces every row of the picture by its mirror image, left to right (when it is next drawn or read).
    void Mirror();
    void setStretch(bool stretch) { stretch_ = stretch; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ensureLoaded() const;

    QString resource_;
    bool stretch_ = false;
    mutable bool loaded_ = false;
    bool mirrored_ = false;               // as shown: Mirror has run an odd number of times
    mutable bool imageMirrored_ = false;  // the state image_ is in
    mutable QImage image_;
};
