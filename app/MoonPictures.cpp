// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MoonPictures.h"

#include "app/WindowControls.h"
#include "controls/Colours.h"
#include "phase/PhaseModel.h"

#include <QLocale>

#include <set>

namespace noctarion {

MoonPictures::MoonPictures(QWidget *window) {
    Panel1 = new QWidget(window);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 310, 310);
    fillBackground(Panel1, Qt::black);
    for (int n = 1; n <= 28; ++n) {
        const QByteArray name = QByteArrayLiteral("Image") + QByteArray::number(n);
        const int top = n == 25 ? 8 : n == 28 ? 2 : 5;
        Image[n] =
            createPicture(Panel1, name.constData(), QStringLiteral(":/moon/%1.png").arg(QLatin1String(name)),
                          {5, top, 300, 300});
        Image[n]->hide();
    }
    Label9 = createLabel(Panel1, "Label9", tr("+/- 1 day"), {2, 294}, window->font(), Qt::white);
    // What "+/- 1 day" means, for the pointer and for a screen reader.
    Label9->setToolTip(tr("The picture shows the Moon's phase to within a day"));
    // The pictures reach down to y 305 and so cover the label's place at 294; it has to lie above
    // them.
    Label9->raise();
}

// Several slots can point to the same TImage, as 31 slots share 28 pictures. Must run before
// StepTowardsTarget, which uses its slot without a null check.
void MoonPictures::FillPictureTable() {
    for (int slot = 1; slot <= phase::PictureSlotCount; ++slot)
        PictureTable[slot] = Image[phase::PictureOfSlot[slot]];
}

void MoonPictures::HideAllPictures() {
    for (int slot = 1; slot <= phase::PictureSlotCount; ++slot)
        if (PictureTable[slot])
            PictureTable[slot]->hide();
}

// Moves one slot per call and shows it: from 5 to 8 takes three calls, and the third returns true.
// The way is by number, not the shorter way round: from 30 to 2 it counts down through 28 steps.
// When already on target it shows the picture again and returns true.
bool MoonPictures::StepTowardsTarget() {
    // Hiding comes first because neighbouring slots may share a picture; hiding the old slot
    // afterwards could hide the new one.
    HideAllPictures();
    if (ShownPicture < TargetPicture)
        ++ShownPicture;
    else if (ShownPicture > TargetPicture)
        --ShownPicture;
    // With both slots within 1 to 31 a step cannot leave the range; this folds back a ShownPicture
    // that was outside it.
    if (ShownPicture > phase::PictureSlotCount)
        ShownPicture = 1;
    else if (ShownPicture < 1)
        ShownPicture = phase::PictureSlotCount;
    PictureTable[ShownPicture]->show();
    return ShownPicture == TargetPicture;
}

void MoonPictures::MirrorPictures() {
    // Remembers the pictures already done, since mirroring a shared one twice would turn it back.
    // Likewise a second call undoes the first.
    std::set<TImage *> mirrored;
    for (int slot = 1; slot <= phase::PictureSlotCount; ++slot)
        if (PictureTable[slot] && mirrored.insert(PictureTable[slot]).second)
            PictureTable[slot]->Mirror();
    MirrorPending = false;
}

// Goes by TargetPicture, so the name is already right while the animation is still stepping. Slots
// 2 to 15 give "waxing", 18 to 31 "waning".
void MoonPictures::Describe(const QDate &day, const QString &illumination) {
    // Slot 1 is the new Moon, slots 16 and 17 the full Moon; the slots between wax, those after wane.
    const char *course = TargetPicture == 1                           ? QT_TR_NOOP("new Moon")
                         : TargetPicture == 16 || TargetPicture == 17 ? QT_TR_NOOP("full Moon")
                         : TargetPicture < 16                         ? QT_TR_NOOP("waxing")
                                                                      : QT_TR_NOOP("waning");
    // All three values go into one arg() call, so a percent sign inside the illumination text is
    // not taken for a placeholder.
    Panel1->setAccessibleName(
        tr("The Moon on %1: %2 illuminated, %3")
            .arg(QLocale().toString(day, QLocale::LongFormat), illumination, tr(course)));
}

} // namespace noctarion
