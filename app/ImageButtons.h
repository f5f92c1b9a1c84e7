// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands on show: the image buttons EXIT, SAVE SETTINGS, CHANGE START OF WEEK and HELP (and
// MINIMIZE, never shown), the three ≈ markers beside the Moon's values, which act as parts of the
// change-start-of-week button without its hover, and the hover reset Timer5.
#pragma once

#include "controls/ImageButton.h"
#include "controls/TImage.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>

namespace noctarion {

class ImageButtons {
public:
    explicit ImageButtons(QWidget *window);

    // The click areas (knapp: button), each the button it belongs to; exitimg and exitimg2 are the exit
    // button's bar and hover bar, and so on.
    ImageButton *exitknapp = nullptr, *saveknapp = nullptr, *changeknapp = nullptr, *helpknapp = nullptr,
                *hideknapp = nullptr;
    // The markers before the Moon's phase, its distance in kilometres and in miles.
    std::array<TImage *, 3> Markers{}; // Imagestrack2, Imagedstrack, Image30
    QTimer *Timer5 = nullptr;          // the hover reset, 300 ms, while a hover bar shows

    // A move over a button: its hover bar shows while its bar does, and Timer5 runs (a running timer keeps
    // its time).
    void ShowHover(ImageButton *button);
    // Every hover bar hidden; Timer5 rests.
    void HideHovers();

    static constexpr int HoverResetIntervalMs = 300;
    // The pictures on show in the first frame (the four bars and the markers), for the picture preloader.
    static QStringList FirstFramePictures();
};

} // namespace noctarion
