// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the refresh of a date (CalendarChange) and the year, month and start-of-week controls.
#include "app/main_window.h"

#include "app/DateControls.h"
#include "app/DayReport.h"
#include "app/DayValues.h"
#include "app/ShownDay.h"
#include "app/SkyCalendar.h"
#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "app/ZoneControls.h"
#include "astro/CivilDate.h"
#include "astro/LocalDay.h"
#include "controls/ListBox.h"
#include "figures/DayFigures.h"
#include "figures/YearRange.h"
#include "figures/ZonedDay.h"
#include "prefs/PreferencesStore.h"

#include <QCheckBox>
#include <QLabel>

#include <cmath>
#include <cstdlib>
#include <exception>

namespace noctarion {

namespace {

const char *const DayErrorMessage =
    QT_TRANSLATE_NOOP("noctarion::TForm1", "Day error, please choose day manually");

} // namespace

void TForm1::createDateControls() {
    date_ = std::make_unique<DateControls>(this, environment_.now);
    date_->OnListClicks(this, &TForm1::ListBox1Click, &TForm1::ListBox2Click);
    connect(date_->SRCalendar, &TSRCalendar::OnChange, this, &TForm1::CalendarChange);
    connect(date_->SRCalendar, &TSRCalendar::OnClick, this, &TForm1::SRCalendarClick);
    createMonthMenu();
}

void TForm1::CalendarChange() {
    // The grid stepped past the years the program shows (an arrow key): back to the nearest day in range,
    // whose change refreshes.
    if (date_->BringGridIntoRange())
        return;
    date_->SRCalendar->RecalcDay(CurrentZone);
    date_->ListGridDate();
    try {
        // The day once; each part shows its share.
        const DayReport report = date_->Report();
        values_->ShowTimes(report);
        PhaseDisplay(report);
    } catch (const std::exception &) {
        ShowMessage(tr(DayErrorMessage));
    }
}

ShownDay TForm1::Shown() const {
    return ShownDayOf(*date_->SRCalendar, CurrentZone, zone_->LocalDay(), sky_->CheckTruePhases->isChecked());
}

void TForm1::SRCalendarClick(int day) {
    // A new day is shown by the change that follows, whose CalendarChange runs the phase display; a click
    // on the day the grid holds brings no change: then the display runs here.
    if (day == date_->SRCalendar->Day())
        Button1Click();
}

void TForm1::ListBox1Click() {
    try {
        if (!date_->ShowListedYear()) {
            ShowMessage(tr(DayErrorMessage));
            return;
        }
        if (StartupDone)
            CalendarChange();
    } catch (const std::exception &) {
        ShowMessage(tr(DayErrorMessage));
    }
}

void TForm1::ListBox2Click() {
    try {
        // A list without a selection holds no month (the toolkit's words for the empty text read as a
        // number).
        if (!date_->ShowListedMonth()) {
            ShowMessage(QStringLiteral("'' is not a valid integer value"));
            return;
        }
        if (StartupDone)
            CalendarChange();
    } catch (const std::exception &) {
        ShowMessage(tr(DayErrorMessage));
    }
}

void TForm1::ButtonweekClick() {
    Memospara.put(prefs::WeekStartLine, date_->SwapStartOfWeek() ? "1" : "0");
}

} // namespace noctarion
