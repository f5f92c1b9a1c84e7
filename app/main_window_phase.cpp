// TForm1: the phase display, the month scan's marks and labels, and the moon picture animation.
#include "app/main_window.h"

#include "app/TSRCalendar.h"
#include "app/TimeText.h"
#include "controls/ListBox.h"
#include "controls/TImage.h"
#include "phase/MonthScan.h"
#include "phase/PhaseModel.h"
#include "phase/PrincipalPhases.h"
#include "prefs/PreferencesStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <set>

namespace noctarion {
void TForm1::FillPictureTable() {
    for (int slot = 1; slot <= noctarion::phase::PictureSlotCount; ++slot)
        PictureTable[slot] = Image[noctarion::phase::PictureOfSlot[slot]];
}

void TForm1::HideAllPictures() {
    for (int slot = 1; slot <= noctarion::phase::PictureSlotCount; ++slot)
        if (PictureTable[slot])
            PictureTable[slot]->hide();
}

void TForm1::Button1Click() {
    HideAllPictures();
    DisplayDate = {static_cast<std::uint16_t>(SRCalendar->Year()),
                   static_cast<std::uint16_t>(SRCalendar->Month()),
                   static_cast<std::uint16_t>(SRCalendar->Day())};
    const noctarion::figures::DayFigures shown = noctarion::figures::DayFiguresOf(SRCalendar->AstroDay());
    SetCaption(ManFasVarde, fromStd(shown.illuminationText()));
    SetCaption(mandistmiles, fromStd(shown.milesText()));
    SetCaption(mandistans, fromStd(shown.kilometresText()));

    // Only the display of start-up finds the year list without a selection: it brings both lists to the
    // calendar's year and month and puts today's phase into the tray.
    bool updateTray = false;
    if (ListBox1->selectedRow() < 0) {
        updateTray = true;
        ListGridDate();
    }

    const int h = phase::PhaseValue(DisplayDate.Year, DisplayDate.Month, DisplayDate.Day);
    const int hn = phase::NextDayPhaseValue(DisplayDate.Year, DisplayDate.Month, DisplayDate.Day);
    ++DisplayDate.Day; // it holds the next day now, until the next display copies the calendar again

    TargetPicture = 1;
    const phase::PrincipalPhaseDays phaseDays =
        phase::ScanMonth(DisplayDate.Year, DisplayDate.Month, Checkfiske->isChecked(),
                         [this](int d, bool marked) { SRCalendar->SetDayMark(d, marked); });
    QLabel *const dayLabels[phase::PrincipalPhaseCount] = {newmoon, firstq, fullmoon, lastq};
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases)
        SetCaption(dayLabels[phase::PrincipalPhaseIndex(p)], fromStd(phase::PhaseDaysText(phaseDays[p])));
    // The same days, noted in the grid for screen readers.
    SRCalendar->ClearDayNotes();
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases)
        for (const int day : phaseDays[p])
            SRCalendar->SetDayNote(day, fromStd(phase::NamesOf(p).note));

    TargetPicture = phase::PictureIndex(h, hn);
    DescribeMoonPicture();
    if (updateTray || HiddenToTray)
        UpdateTrayIcon(TargetPicture);
    if (!StartMinimizedPending && !Timer1->isActive())
        Timer1->start();
}

void TForm1::DescribeMoonPicture() {
    // Slot 1 is the new Moon, slots 16 and 17 the full Moon; the slots between wax, those after wane.
    const char *course = TargetPicture == 1                           ? "new Moon"
                         : TargetPicture == 16 || TargetPicture == 17 ? "full Moon"
                         : TargetPicture < 16                         ? "waxing"
                                                                      : "waning";
    const QDate day(SRCalendar->Year(), SRCalendar->Month(), SRCalendar->Day());
    Panel1->setAccessibleName(
        QStringLiteral("The Moon on %1: %2 illuminated, %3")
            .arg(QLocale().toString(day, QLocale::LongFormat), ManFasVarde->text(), QLatin1String(course)));
}

void TForm1::CheckfiskeClick() {
    Memospara.put(noctarion::prefs::FishDaysLine, Checkfiske->isChecked() ? "1" : "0");
    if (StartupDone)
        CalendarChange();
}

void TForm1::Timer1Timer() {
    HideAllPictures();
    if (ShownPicture < TargetPicture)
        ++ShownPicture;
    else if (ShownPicture > TargetPicture)
        --ShownPicture;
    if (ShownPicture > noctarion::phase::PictureSlotCount)
        ShownPicture = 1;
    else if (ShownPicture < 1)
        ShownPicture = noctarion::phase::PictureSlotCount;
    PictureTable[ShownPicture]->show();
    if (ShownPicture == TargetPicture) {
        Timer1->stop();
        if (HiddenToTray)
            HideApplication();
    }
}

void TForm1::ButtonsnurraClick() {
    // Each distinct picture once: a picture that fills two slots is mirrored only once.
    std::set<TImage *> mirrored;
    for (int slot = 1; slot <= noctarion::phase::PictureSlotCount; ++slot)
        if (PictureTable[slot] && mirrored.insert(PictureTable[slot]).second)
            PictureTable[slot]->Mirror();
    MirrorPending = false;
}

} // namespace noctarion
