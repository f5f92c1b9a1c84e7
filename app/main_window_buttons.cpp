// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the image buttons and the ≈ markers beside the Moon's values, which are parts of the
// change-start-of-week button. Press hides the bar, release brings it back, a click runs the command, a
// move shows the hover bar.
#include "app/main_window.h"

#include "app/ImageButtons.h"
#include "app/WindowControls.h"

namespace noctarion {

// Connects the image buttons' mouse signals to the window's handlers and answers them. A press or
// release changes the picture of the button it belongs to, a click passes on to the handler that
// does the work, such as ButtonSparaClick, and a move asks buttons_ for the hover bar, which
// Timer5's tick takes away again. createImageButtons makes buttons_ and must have run before the
// other methods here, since they use it without a check. They keep no state of their own.
void TForm1::createImageButtons() {
    buttons_ = std::make_unique<ImageButtons>(this);
    struct Handlers {
        ImageButton *button;
        void (TForm1::*click)();
        void (TForm1::*down)(Qt::MouseButton, int, int);
        void (TForm1::*up)(Qt::MouseButton, int, int);
        void (TForm1::*move)(int, int);
    };
    // A row must hold one button's five entries in the struct's order: down and up share a
    // signature, so the compiler would accept them swapped and the bar would hide on release.
    // connect copies the pointers, so the table may be local.
    const Handlers handlers[] = {
        {buttons_->exitknapp, &TForm1::exitknappClick, &TForm1::exitknappMouseDown, &TForm1::exitknappMouseUp,
         &TForm1::exitknappMouseMove},
        {buttons_->saveknapp, &TForm1::saveknappClick, &TForm1::saveknappMouseDown, &TForm1::saveknappMouseUp,
         &TForm1::saveknappMouseMove},
        {buttons_->changeknapp, &TForm1::changeknappClick, &TForm1::changeknappMouseDown,
         &TForm1::changeknappMouseUp, &TForm1::changeknappMouseMove},
        {buttons_->helpknapp, &TForm1::helpknappClick, &TForm1::helpknappMouseDown, &TForm1::helpknappMouseUp,
         &TForm1::helpknappMouseMove},
        {buttons_->hideknapp, &TForm1::hideknappClick, &TForm1::hideknappMouseDown, &TForm1::hideknappMouseUp,
         &TForm1::hideknappMouseMove},
    };
    for (const Handlers &h : handlers) {
        connect(h.button, &TImage::OnClick, this, h.click);
        connect(h.button, &TImage::OnMouseDown, this, h.down);
        connect(h.button, &TImage::OnMouseUp, this, h.up);
        connect(h.button, &TImage::OnMouseMove, this, h.move);
    }
    // Runs only while a hover bar shows (a move starts it, its tick stops it).
    buttons_->Timer5 =
        createTimer(this, "Timer5", ImageButtons::HoverResetIntervalMs, this, &TForm1::Timer5Timer);
    // The markers: the change-start-of-week button's click, press and release, without its hover.
    for (TImage *marker : buttons_->Markers) {
        // A press on a marker changes changeknapp's picture, not the marker's, so the release must
        // be connected too or the bar would stay hidden.
        connect(marker, &TImage::OnClick, this, &TForm1::changeknappClick);
        connect(marker, &TImage::OnMouseDown, this, &TForm1::changeknappMouseDown);
        connect(marker, &TImage::OnMouseUp, this, &TForm1::changeknappMouseUp);
    }
}

// The tick does not ask where the pointer is; a pointer still moving over a button brings its
// hover bar back through ShowHover.
void TForm1::Timer5Timer() {
    buttons_->HideHovers();
}

void TForm1::exitknappClick() {
    Button3Click();
}
// Which mouse button was pressed, and where, makes no difference here or in the handlers below.
void TForm1::exitknappMouseDown(Qt::MouseButton, int, int) {
    buttons_->exitknapp->ShowPressed();
}
void TForm1::exitknappMouseUp(Qt::MouseButton, int, int) {
    buttons_->exitknapp->ShowReleased();
}
void TForm1::exitknappMouseMove(int, int) {
    buttons_->ShowHover(buttons_->exitknapp);
}

void TForm1::saveknappClick() {
    ButtonSparaClick();
}
void TForm1::saveknappMouseDown(Qt::MouseButton, int, int) {
    buttons_->saveknapp->ShowPressed();
}
void TForm1::saveknappMouseUp(Qt::MouseButton, int, int) {
    buttons_->saveknapp->ShowReleased();
}
void TForm1::saveknappMouseMove(int, int) {
    buttons_->ShowHover(buttons_->saveknapp);
}

void TForm1::changeknappClick() {
    ButtonweekClick();
}
void TForm1::changeknappMouseDown(Qt::MouseButton, int, int) {
    buttons_->changeknapp->ShowPressed();
}
// Also ends a press that began on a marker.
void TForm1::changeknappMouseUp(Qt::MouseButton, int, int) {
    buttons_->changeknapp->ShowReleased();
}
void TForm1::changeknappMouseMove(int, int) {
    buttons_->ShowHover(buttons_->changeknapp);
}

void TForm1::helpknappClick() {
    ButtonHelpknappClick();
}
void TForm1::helpknappMouseDown(Qt::MouseButton, int, int) {
    buttons_->helpknapp->ShowPressed();
}
void TForm1::helpknappMouseUp(Qt::MouseButton, int, int) {
    buttons_->helpknapp->ShowReleased();
}
void TForm1::helpknappMouseMove(int, int) {
    buttons_->ShowHover(buttons_->helpknapp);
}

void TForm1::hideknappClick() {
    Button2Click();
}
void TForm1::hideknappMouseDown(Qt::MouseButton, int, int) {
    buttons_->hideknapp->ShowPressed();
}
void TForm1::hideknappMouseUp(Qt::MouseButton, int, int) {
    buttons_->hideknapp->ShowReleased();
}
void TForm1::hideknappMouseMove(int, int) {
    buttons_->ShowHover(buttons_->hideknapp);
}

} // namespace noctarion
