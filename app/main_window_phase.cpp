// TForm1: the phase display, the month scan's marks and labels, and the moon picture animation.
#include "app/main_window.h"

#include "app/DateControls.h"
#include "app/DayValues.h"
#include "app/LifeCycle.h"
#include "app/MoonPictures.h"
#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "controls/ListBox.h"
#include "phase/MonthScan.h"
#include "phase/PhaseModel.h"
#include "phase/PrincipalPhases.h"
#include "prefs/PreferencesStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

namespace noctarion {

void TForm1::createPictureControls() {
    pictures_ = std::make_unique<MoonPictures>(this);
    pictures_->Timer1 = createTimer(this, "Timer1", 100, this, &TForm1::Timer1Timer);
}

void TForm1::createDayValues() {
    values_ = std::make_unique<DayValues>(this);
    connect(values_->Checkfiske, &QCheckBox::toggled, this, &TForm1::CheckfiskeClick);
    life_->CheckStart = createCheckBox(this, "CheckStart", QStringLiteral("Start Program Minimized"),
                                       QRect(516, 88, 156, 14));
    life_->CheckStart->hide();
    connect(life_->CheckStart, &QCheckBox::toggled, this, &TForm1::CheckStartClick);
}

void TForm1::Button1Click() {
    TSRCalendar *grid = date_->SRCalendar;
    DayValues &values = *values_;
    MoonPictures &pictures = *pictures_;
    pictures.HideAllPictures();
    DisplayDate = {static_cast<std::uint16_t>(grid->Year()), static_cast<std::uint16_t>(grid->Month()),
                   static_cast<std::uint16_t>(grid->Day())};
    const figures::DayFigures shown = figures::DayFiguresOf(grid->AstroDay());
    SetCaption(values.ManFasVarde, fromStd(shown.illuminationText()));
    SetCaption(values.mandistmiles, fromStd(shown.milesText()));
    SetCaption(values.mandistans, fromStd(shown.kilometresText()));

    // Only the display of start-up finds the year list without a selection: it brings both lists to the
    // calendar's year and month and puts today's phase into the tray.
    bool updateTray = false;
    if (date_->ListBox1->selectedRow() < 0) {
        updateTray = true;
        date_->ListGridDate();
    }

    const int h = phase::PhaseValue(DisplayDate.Year, DisplayDate.Month, DisplayDate.Day);
    const int hn = phase::NextDayPhaseValue(DisplayDate.Year, DisplayDate.Month, DisplayDate.Day);
    ++DisplayDate.Day; // it holds the next day now, until the next display copies the calendar again

    pictures.TargetPicture = 1;
    const phase::PrincipalPhaseDays phaseDays =
        phase::ScanMonth(DisplayDate.Year, DisplayDate.Month, values.Checkfiske->isChecked(),
                         [grid](int d, bool marked) { grid->SetDayMark(d, marked); });
    const auto dayLabels = values.PhaseDayLabels();
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases)
        SetCaption(dayLabels[phase::PrincipalPhaseIndex(p)], fromStd(phase::PhaseDaysText(phaseDays[p])));
    // The same days, noted in the grid for screen readers.
    grid->ClearDayNotes();
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases)
        for (const int day : phaseDays[p])
            grid->SetDayNote(day, fromStd(phase::NamesOf(p).note));

    pictures.TargetPicture = phase::PictureIndex(h, hn);
    pictures.Describe(QDate(grid->Year(), grid->Month(), grid->Day()), values.ManFasVarde->text());
    if (updateTray || life_->HiddenToTray)
        life_->UpdateTrayIcon(pictures.TargetPicture);
    if (!life_->StartMinimizedPending && !pictures.Timer1->isActive())
        pictures.Timer1->start();
}

void TForm1::CheckfiskeClick() {
    Memospara.put(prefs::FishDaysLine, values_->Checkfiske->isChecked() ? "1" : "0");
    if (StartupDone)
        CalendarChange();
}

void TForm1::Timer1Timer() {
    if (pictures_->StepTowardsTarget()) {
        pictures_->Timer1->stop();
        if (life_->HiddenToTray)
            life_->HideApplication(this);
    }
}

void TForm1::ButtonsnurraClick() {
    pictures_->MirrorPictures();
}

} // namespace noctarion
