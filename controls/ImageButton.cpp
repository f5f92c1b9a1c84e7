// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ImageButton.h"

#include "controls/Accessibility.h"
#include "controls/Colours.h"

namespace noctarion {

namespace {

// A picture of the button: it takes the mouse, so that the click area above it is what the pointer finds
// and nothing beneath it does.
TImage *buttonPicture(const char *name, const QString &resource, const QRect &geometry, QWidget *parent) {
    auto *picture = new TImage(QLatin1String(name), resource, parent);
    picture->setGeometry(geometry);
    return picture;
}

} // namespace

ImageButton::ImageButton(const Names &names, const QString &barPicture, const QString &hoverPicture,
                         const QRect &bar, const QRect &clickArea, QWidget *parent)
    : TImage(parent), bar_(buttonPicture(names.bar, barPicture, bar, parent)),
      hoverBar_(buttonPicture(names.hoverBar, hoverPicture, bar, parent)) {
    setObjectName(QLatin1String(names.clickArea));
    setGeometry(clickArea);
    // Bottom to top: the bar, the hover bar, the click area.
    bar_->stackUnder(this);
    hoverBar_->stackUnder(this);
    hoverBar_->hide();
    // The hover bar only repeats the bar, lighter: a screen reader has the button itself.
    accessibility::keepOffTheBus(hoverBar_);
    // It takes the focus as a push button does and wears the focus ring in white over the dark background.
    setFocusPolicy(Qt::TabFocus);
    setTextColour(this, Qt::white);
}

void ImageButton::ShowPressed() {
    bar_->hide();
}

void ImageButton::ShowReleased() {
    bar_->show();
}

bool ImageButton::ShowHover() {
    if (bar_->isHidden())
        return false;
    hoverBar_->show();
    return true;
}

void ImageButton::HideHover() {
    hoverBar_->hide();
}

void ImageButton::setButtonVisible(bool visible) {
    // A button that is never on show is no part of what a screen reader finds.
    accessibility::keepOffTheBus(bar_, !visible);
    accessibility::keepOffTheBus(this, !visible);
    bar_->setVisible(visible);
    if (!visible)
        hoverBar_->hide();
    setVisible(visible);
}

} // namespace noctarion
