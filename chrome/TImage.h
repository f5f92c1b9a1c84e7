// TImage: an image control. Shows an optional picture (none: the control is transparent and only
// receives the mouse) and reports the mouse as a classic desktop control does: press, release, move
// and click, where a click is a left press released inside the control.
#pragma once

#include <QPixmap>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    // The picture, drawn at the top left in its own size, or scaled to the control when Stretch is set.
    // A null picture draws nothing.
    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap &picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

    QSize sizeHint() const override;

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
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    bool leftPressed_ = false;
};
