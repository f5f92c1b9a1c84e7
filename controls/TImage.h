// SPDX-License-Identifier: GPL-3.0-or-later
// TImage: the image control. It shows an optional picture (none: the control is transparent and only
// receives the mouse) and reports the mouse as a classic desktop control does: press, release, move and
// click, where a click is a left press released inside the control. A control that takes the focus (an
// image button's click area) shows it with the focus ring in its text colour, and Enter or Space press it
// as a click does: press, click and release, in that order.
//
// A picture named by a resource is decoded when it is first needed (shown, painted or read), so a window
// with many hidden pictures starts quickly. A picture of the first frame at 1x is taken from its raw form
// (resources/PictureNames.h), read back with a fill or a copy a run, faster than decoding it; at 2x the
// pictures of the first frame are decoded meanwhile by the PicturePreloader below. A resource that does not
// exist shows nothing. Where the control's device pixel ratio is above 1, the resource's @2x picture is taken
// in its place (it keeps its size in the window).
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace noctarion {
// Decodes the pictures of the first frame on a worker thread while the window is being built; an image
// control takes its picture from here when it was decoded ahead, and decodes it itself otherwise. A picture
// with a raw form is not decoded ahead but read when it is taken; where all have one, no thread starts.
namespace PicturePreloader {
// Starts decoding the resources in the background (once; later calls are ignored).
void start(const QStringList &resources);
// The decoded picture of a resource that start() was given, waiting for the worker if needed; a null
// image for any other resource (the caller decodes it).
QImage take(const QString &resource);
// Waits until the worker has ended (before the application object goes).
void finish();
} // namespace PicturePreloader

class TImage : public QWidget {
    Q_OBJECT
public:
    // Without a picture until setPicture gives one.
    explicit TImage(QWidget *parent = nullptr);
    // With the picture of a resource, taken when it is first needed.
    TImage(const QString &objectName, const QString &resource, QWidget *parent = nullptr);

    // The picture as it is shown (mirrored when Mirror has run an odd number of times, of device pixel
    // ratio 2 when its @2x picture was taken); a null image when there is none. Drawn at the top left in its
    // own size, or scaled to the control when Stretch is set.
    const QImage &Picture() const;
    void setPicture(const QImage &picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    // Replaces every row of the picture by its mirror image, left to right (when it is next drawn or read).
    void Mirror();

    QSize sizeHint() const override;

    // Presses the control as a click does, for the keyboard and screen readers: OnMouseDown, OnClick and
    // OnMouseUp of the left button at the control's centre.
    void press();

signals:
    // Coordinates are pixels of the control, the top left being 0, 0; while a button is held they
    // follow the mouse outside the control too.
    //
    // A press of any button inside the control.
    void OnMouseDown(Qt::MouseButton button, int x, int y);
    // The release of a button pressed here. After a left press the control holds the mouse, so the
    // release comes wherever the pointer is; after any other button only a release inside comes.
    void OnMouseUp(Qt::MouseButton button, int x, int y);
    // A left press released inside the control; sent before the release's OnMouseUp.
    void OnClick();
    // Every move of the pointer over the control, with or without a button held.
    void OnMouseMove(int x, int y);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Takes the resource's picture if it has not been taken yet, and applies a pending mirror.
    void ensureLoaded() const;

    mutable QString resource_; // the picture still to be taken; empty once taken
    mutable QImage image_;
    bool mirrored_ = false;              // as shown: Mirror has run an odd number of times
    mutable bool imageMirrored_ = false; // the state image_ is in
    bool stretch_ = false;
    bool leftPressed_ = false;
};

} // namespace noctarion
