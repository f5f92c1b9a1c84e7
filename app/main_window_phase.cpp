// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the phase display, the month scan's marks and labels, and the moon picture animation.
#include "app/main_window.h"

#include "app/DateControls.h"
#include "app/DayReport.h"
#include "app/DayValues.h"
#include "app/LifeCycle.h"
#include "app/MoonPictures.h"
#include "app/ShownDay.h"
#include "app/SkyCalendar.h"
#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "app/ZoneControls.h"
#include "astro/CivilDate.h"
#include "chrome/TTrayIcon.h"
#include "controls/Accessibility.h"
#include "controls/ListBox.h"
#include "phase/MonthScan.h"
#include "phase/PhaseModel.h"
#include "phase/PrincipalPhases.h"
#include "prefs/PreferencesStore.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace noctarion {

namespace {

// The phase library's notes of a day, for the translation files.
[[maybe_unused]] const char *const PhaseNotes[] = {
    QT_TRANSLATE_NOOP("noctarion::TForm1", "new moon"),
    QT_TRANSLATE_NOOP("noctarion::TForm1", "first quarter"),
    QT_TRANSLATE_NOOP("noctarion::TForm1", "full moon"),
    QT_TRANSLATE_NOOP("noctarion::TForm1", "last quarter"),
};

} // namespace

void TForm1::createPictureControls() {
    pictures_ = std::make_unique<MoonPictures>(this);
    pictures_->Timer1 = createTimer(this, "Timer1", 100, this, &TForm1::Timer1Timer);
}

void TForm1::createDayValues() {
    values_ = std::make_unique<DayValues>(this);
    values_->OnFishDaysClick(this, &TForm1::CheckfiskeClick);
    connect(sky_->CheckTruePhases, &QCheckBox::toggled, this, &TForm1::CheckTruePhasesClick);
    // Hovering a day and its description for screen readers list the day's sky events.
    date_->SRCalendar->SetDaySkyEvents([this](int day) { return sky_->DayEvents(day); });
    life_->CheckStart = createCheckBox(this, "CheckStart", QStringLiteral("Start Program Minimized"),
                                       QRect(516, 88, 156, 14));
    life_->CheckStart->hide();
    accessibility::keepOffTheBus(life_->CheckStart);
    connect(life_->CheckStart, &QCheckBox::toggled, this, &TForm1::CheckStartClick);
    // The tray menu's "Start minimized" and the check box are one choice: each sets the other.
    connect(life_->StartMinimized1, &QAction::toggled, life_->CheckStart, &QCheckBox::setChecked);
    connect(life_->CheckStart, &QCheckBox::toggled, life_->StartMinimized1, &QAction::setChecked);
}

void TForm1::Button1Click() {
    PhaseDisplay(date_->Report());
}

void TForm1::PhaseDisplay(const DayReport &report) {
    TSRCalendar *grid = date_->SRCalendar;
    MoonPictures &pictures = *pictures_;
    pictures.HideAllPictures();
    DisplayDate = {static_cast<std::uint16_t>(grid->Year()), static_cast<std::uint16_t>(grid->Month()),
                   static_cast<std::uint16_t>(grid->Day())};
    values_->ShowMoonValues(report);

    // Only the display of start-up finds the lists without a date: it brings both lists to the calendar's
    // year and month and puts today's phase into the tray.
    const bool updateTray = date_->ListsShowNoDate();
    if (updateTray)
        date_->ListGridDate();

    // The month's sky, once a month: the true phases, the hover's events
    const ShownDay day = Shown();
    sky_->SetMonth({day.year, day.month, day.observer.location.latitude, day.observer.location.longitude,
                    day.observer.zone, day.dayRule},
                   day.secondsOfDay);
    const bool truePhases = day.phases == almanac::PhaseSource::True;
    // Computed now only for the true phases; else when a day is first hovered or described
    const almanac::MonthSky *sky = truePhases ? &sky_->Month() : nullptr;

    const std::size_t d = DisplayDate.Day;
    const int h = truePhases ? sky->truePhaseValues[d]
                             : phase::PhaseValue(DisplayDate.Year, DisplayDate.Month, DisplayDate.Day);
    const int hn = truePhases
                       ? sky->truePhaseValues[d + 1]
                       : phase::NextDayPhaseValue(DisplayDate.Year, DisplayDate.Month, DisplayDate.Day);
    ++DisplayDate.Day; // it holds the next day now, until the next display copies the calendar again

    pictures.TargetPicture = 1;
    phase::PrincipalPhaseDays phaseDays;
    if (truePhases) {
        phaseDays = sky->truePhaseDays;
        const bool shown = values_->FishDaysShown();
        for (int day = 1; day <= TimeFunc::DaysInMonth(DisplayDate.Year, DisplayDate.Month); ++day)
            grid->SetDayMark(day, shown && sky->trueFishMarks[static_cast<std::size_t>(day)]);
    } else {
        phaseDays = phase::ScanMonth(DisplayDate.Year, DisplayDate.Month, values_->FishDaysShown(),
                                     [grid](int day, bool marked) { grid->SetDayMark(day, marked); });
    }
    values_->ShowPhaseDays(phaseDays);
    // The same days, noted in the grid for screen readers.
    grid->ClearDayNotes();
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases)
        for (const int day : phaseDays[p])
            grid->SetDayNote(day, tr(std::string(phase::NamesOf(p).note).c_str()));

    pictures.TargetPicture = phase::PictureIndex(h, hn);
    pictures.Describe(QDate(grid->Year(), grid->Month(), grid->Day()), fromStd(report.illumination));
    if (updateTray || life_->HiddenToTray) {
        life_->UpdateTrayIcon(pictures.TargetPicture);
        life_->Traymoon->setHint(TrayHintWithNextPhase(NowUniversal(), CurrentZone));
    }
    if (!life_->StartMinimizedPending && !pictures.Timer1->isActive())
        pictures.Timer1->start();
}

void TForm1::CheckfiskeClick() {
    Memospara.put(prefs::FishDaysLine, values_->FishDaysShown() ? "1" : "0");
    if (StartupDone)
        CalendarChange();
}

void TForm1::CheckTruePhasesClick() {
    Memospara.putOptionalFlag(prefs::TruePhasesLine, sky_->CheckTruePhases->isChecked());
    if (StartupDone)
        CalendarChange();
}

void TForm1::NotifySkyClick() {
    Memospara.putOptionalFlag(prefs::SkyNotificationLine, sky_->NotifySky->isChecked());
    ArmSkyNotice();
}

double TForm1::NowUniversal() const {
    constexpr double SerialOfUnixEpoch = 25569;
    return static_cast<double>(environment_.now().toMSecsSinceEpoch()) / 86400000.0 + SerialOfUnixEpoch;
}

void TForm1::ArmSkyNotice() {
    if (!sky_->NotifySky->isChecked()) {
        sky_->SkyNoticeTimer->stop();
        return;
    }
    const double local = CurrentZone.localFromUniversal(NowUniversal());
    const int secondsOfDay = static_cast<int>(std::floor((local - std::floor(local)) * 86400));
    sky_->SkyNoticeTimer->start(MillisecondsToNotice(secondsOfDay));
}

void TForm1::SkyNoticeTimerTimer() {
    // The day on the zone's clock, its sky at the window's place
    int year = 0, month = 0, day = 0;
    TimeFunc::DecodeDate(CurrentZone.localFromUniversal(NowUniversal()), year, month, day);
    const QString notice = MorningNotice(
        almanac::ComputeMonthSky(year, month, Shown().observer, {true, true, false}), day, CurrentZone);
    if (!notice.isEmpty())
        life_->Traymoon->ShowNotice(QStringLiteral("Noctarion"), notice);
    ArmSkyNotice();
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
    // The small phase signs beside the phase days turn with the large picture.
    if (values_)
        values_->MirrorPhaseSigns();
}

} // namespace noctarion
