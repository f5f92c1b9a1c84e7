// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the refresh of a date (CalendarChange) and the year, month and start-of-week controls.
#include "app/main_window.h"

#include "app/DateControls.h"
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
    connect(date_->ListBox1, &ListBox::Click, this, &TForm1::ListBox1Click);
    connect(date_->ListBox2, &ListBox::Click, this, &TForm1::ListBox2Click);
    connect(date_->SRCalendar, &TSRCalendar::OnChange, this, &TForm1::CalendarChange);
    connect(date_->SRCalendar, &TSRCalendar::OnClick, this, &TForm1::SRCalendarClick);
    createMonthMenu();
}

void TForm1::WriteTimeLabels() {
    const TSRCalendar *grid = date_->SRCalendar;
    // The events of the universal-time day, or with "Local day" those of the date's own local day: the
    // grid's record holds the day its rule names.
    const figures::DayFigures shown = figures::DayFiguresOf(grid->AstroDay());
    const figures::TimeFormatter format = windowTimeFormatter();
    const auto labels = values_->TimeLabels();
    // A time on another local date than the shown one (the universal-time day of a zone far from Greenwich)
    // says which: "01:52:29 +1" is the next local morning. Days as the shown seconds round them.
    const auto localDate = [](double serial) { return std::floor(serial + 0.5 / 86400.0); };
    const double shownDate = localDate(grid->SelectedDateTime());
    for (const DayEvent event : AllDayEvents) {
        QString text = fromStd(shown.eventText(event, format));
        if (const std::optional<double> &at = shown.event(event)) {
            const int days = static_cast<int>(localDate(*at) - shownDate);
            if (days != 0)
                text += QStringLiteral(" %1%2")
                            .arg(days > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                            .arg(std::abs(days));
        }
        SetCaption(labels[DayEventIndex(event)], text);
    }
}

void TForm1::CalendarChange() {
    // The grid stepped past the years the program shows (an arrow key): back to the nearest day in range,
    // whose change refreshes.
    if (date_->BringGridIntoRange())
        return;
    date_->SRCalendar->RecalcDay(CurrentZone);
    date_->ListGridDate();
    try {
        WriteTimeLabels();
        Button1Click();
    } catch (const std::exception &) {
        ShowMessage(tr(DayErrorMessage));
    }
}

ShownDay TForm1::Shown() const {
    return ShownDayOf(*date_->SRCalendar, CurrentZone, zone_->CheckLocalDay->isChecked(),
                      sky_->CheckTruePhases->isChecked());
}

void TForm1::SRCalendarClick(int day) {
    // A new day is shown by the change that follows, whose CalendarChange runs the phase display; a click
    // on the day the grid holds brings no change: then the display runs here.
    if (day == date_->SRCalendar->Day())
        Button1Click();
}

void TForm1::ListBox1Click() {
    // The row is the year (the rows run from the first year on).
    const int row = date_->ListBox1->selectedRow();
    if (row < 0) {
        ShowMessage(tr(DayErrorMessage));
        return;
    }
    try {
        const int year = figures::FirstYear + row;
        const int month = date_->SRCalendar->Month();
        date_->ShowYearAndMonth(year, month, TimeFunc::DaysInMonth(year, month));
        if (StartupDone)
            CalendarChange();
    } catch (const std::exception &) {
        ShowMessage(tr(DayErrorMessage));
    }
}

void TForm1::ListBox2Click() {
    // The row is the month less one; a list without a selection holds no month (the toolkit's words for the
    // empty text read as a number).
    const int row = date_->ListBox2->selectedRow();
    if (row < 0) {
        ShowMessage(QStringLiteral("'' is not a valid integer value"));
        return;
    }
    const int month = row + 1;
    try {
        // February is lowered to the 28th in every year, leap years too.
        const int year = date_->SRCalendar->Year();
        date_->ShowYearAndMonth(year, month, month == 2 ? 28 : TimeFunc::DaysInMonth(year, month));
        if (StartupDone)
            CalendarChange();
    } catch (const std::exception &) {
        ShowMessage(tr(DayErrorMessage));
    }
}

void TForm1::ButtonweekClick() {
    using prefs::WeekStartLine;
    TSRCalendar *grid = date_->SRCalendar;
    if (grid->StartOfWeek() == TSRCalendar::dowMonday) {
        grid->SetStartOfWeek(TSRCalendar::dowSunday);
        Memospara.put(WeekStartLine, "0");
    } else {
        grid->SetStartOfWeek(TSRCalendar::dowMonday);
        Memospara.put(WeekStartLine, "1");
    }
}

} // namespace noctarion
