// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's picture: the 28 moon pictures in their black panel Panel1, the picture table that gives each
// of the 31 slots its picture, and the animation state that steps the shown slot towards the target one.
#pragma once

#include "controls/TImage.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>

namespace noctarion {

class MoonPictures {
    Q_DECLARE_TR_FUNCTIONS(MoonPictures)

public:
    // Panel1 with Image1 .. Image28 (hidden) and Label9 ("+/- 1 day") in the window.
    explicit MoonPictures(QWidget *window);

    QWidget *Panel1 = nullptr;        // black, holds the moon pictures
    std::array<TImage *, 29> Image{}; // Image[1] .. Image[28]
    QLabel *Label9 = nullptr;         // "+/- 1 day"
    QTimer *Timer1 = nullptr;         // picture animation, 100 ms

    // Slots 1..31 of the picture table; each refers to one of the moon pictures (slot 0 unused).
    std::array<TImage *, 32> PictureTable{};
    int ShownPicture = 1;
    int TargetPicture = 1;
    // The pictures are to be turned to the other hemisphere's view.
    bool MirrorPending = false;

    void FillPictureTable();
    void HideAllPictures();
    // One step of the animation: the next slot towards TargetPicture shows; true once it is reached.
    bool StepTowardsTarget();
    // Each distinct picture mirrored once (a picture that fills two slots too); MirrorPending cleared.
    void MirrorPictures();
    // The Moon picture's name for screen readers: the day, the illuminated percent, waxing or waning.
    void Describe(const QDate &day, const QString &illumination);
};

} // namespace noctarion
