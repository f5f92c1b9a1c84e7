// SPDX-License-Identifier: GPL-3.0-or-later
// ImageButton: a command drawn as a picture, the window's kind of push button. It is the click area, a
// transparent image control that receives the mouse and the focus (Tab, Enter and Space press it; a screen
// reader finds a button that can be pressed), over two pictures of its own in the same parent: the bar and
// the hover bar, the same bar drawn lighter, which lies hidden between the bar and the click area.
//
// Its mouse comes as the image control's signals (OnMouseDown, OnMouseUp, OnMouseMove, OnClick); the owner
// answers them with the looks below, so that the same looks can follow other controls too (a marker that
// acts as a part of the button).
#pragma once

#include "controls/TImage.h"

#include <QRect>
#include <QString>

namespace noctarion {

class ImageButton : public TImage {
    Q_OBJECT
public:
    // The object names of the three parts, the click area's being the button's own.
    struct Names {
        const char *bar, *hoverBar, *clickArea;
    };
    // The bar and the hover bar from their resources at `bar`; the click area at `clickArea`, usually a
    // little larger than the bars.
    ImageButton(const Names &names, const QString &barPicture, const QString &hoverPicture, const QRect &bar,
                const QRect &clickArea, QWidget *parent);

    TImage *Bar() const { return bar_; }
    TImage *HoverBar() const { return hoverBar_; }

    // Pressed: the bar vanishes (the hover bar, if shown, stays until HideHover). Released: it is back.
    void ShowPressed();
    void ShowReleased();
    // The hover bar shows while the bar does; true when it shows.
    bool ShowHover();
    void HideHover();
    // All three parts shown or hidden (a button that is never on show).
    void setButtonVisible(bool visible);

private:
    TImage *bar_;
    TImage *hoverBar_;
};

} // namespace noctarion
