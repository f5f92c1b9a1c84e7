// TForm1: the refresh of a date (CalendarChange) and the year, month and start-of-week controls.
#include "app/main_window.h"

#include "app/TSRCalendar.h"
#include "app/TimeText.h"
#include "astro/CivilDate.h"
#include "astro/LocalDay.h"
#include "controls/ListBox.h"
#include "figures/DayFigures.h"
#include "figures/YearRange.h"
#include "prefs/PreferencesStore.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <exception>

namespace noctarion {
namespace {

const char *const DayErrorMessage = "Day error, please choose day manually";

} // namespace

void TForm1::WriteTimeLabels() {
    const noctarion::AstroDay &day = SRCalendar->AstroDay();
    // The events of the universal-time day, or with "Local day" those of the date's own local day.
    const figures::DayFigures shown =
        CheckLocalDay->isChecked()
            ? figures::MakeDayFigures(CalcLocalDayEvents(SRCalendar->SelectedDateTime(),
                                                         SRCalendar->Latitude(), SRCalendar->Longitude(),
                                                         ZoneOffsetHours),
                                      day.MoonIllumination, day.MoonDistance)
            : figures::DayFiguresOf(day);
    const figures::TimeFormatter format = windowTimeFormatter();
    // In the order of AllDayEvents.
    QLabel *const labels[DayEventCount] = {uppgang, nedgang, hogstupp, soluppgang, solnedgang, solhogstupp};
    for (const DayEvent event : AllDayEvents)
        SetCaption(labels[DayEventIndex(event)], fromStd(shown.eventText(event, format)));
}

bool TForm1::BringGridIntoRange() {
    using noctarion::figures::FirstYear, noctarion::figures::LastYear;
    const int year = SRCalendar->Year();
    if (noctarion::figures::IsYearInRange(year))
        return false;
    if (year < FirstYear)
        SRCalendar->SetDate(FirstYear, 1, 1);
    else
        SRCalendar->SetDate(LastYear, 12, 31);
    return true;
}

void TForm1::ListGridDate() {
    ListBox1->selectRow(
        std::clamp(SRCalendar->Year() - noctarion::figures::FirstYear, 0, ListBox1->count() - 1));
    ListBox2->selectRow(std::clamp(SRCalendar->Month() - 1, 0, ListBox2->count() - 1));
}

void TForm1::ShowYearAndMonth(int year, int month, int lastDay) {
    SRCalendar->SetDate(year, month, std::min(SRCalendar->Day(), lastDay));
}

void TForm1::CalendarChange() {
    // The grid stepped past the years the program shows (an arrow key): back to the nearest day in range,
    // whose change refreshes.
    if (BringGridIntoRange())
        return;
    SRCalendar->RecalcDay(ZoneOffsetHours);
    ListGridDate();
    try {
        WriteTimeLabels();
        Button1Click();
    } catch (const std::exception &) {
        ShowMessage(DayErrorMessage);
    }
}

void TForm1::SRCalendarClick(int day) {
    // A new day is shown by the change that follows, whose CalendarChange runs the phase display; a click
    // on the day the grid holds brings no change: then the display runs here.
    if (day == SRCalendar->Day())
        Button1Click();
}

void TForm1::ListBox1Click() {
    try {
        const int year = ListBox1->selectedNumber();
        ShowYearAndMonth(year, SRCalendar->Month(), TimeFunc::DaysInMonth(year, SRCalendar->Month()));
        if (StartupDone)
            CalendarChange();
    } catch (const std::exception &) {
        ShowMessage(DayErrorMessage);
    }
}

void TForm1::ListBox2Click() {
    const int month = ListBox2->selectedNumber();
    try {
        // February is lowered to the 28th in every year, leap years too.
        ShowYearAndMonth(SRCalendar->Year(), month,
                         month == 2 ? 28 : TimeFunc::DaysInMonth(SRCalendar->Year(), month));
        if (StartupDone)
            CalendarChange();
    } catch (const std::exception &) {
        ShowMessage(DayErrorMessage);
    }
}

void TForm1::ButtonweekClick() {
    using noctarion::prefs::WeekStartLine;
    if (SRCalendar->StartOfWeek() == TSRCalendar::dowMonday) {
        SRCalendar->SetStartOfWeek(TSRCalendar::dowSunday);
        Memospara.put(WeekStartLine, "0");
    } else {
        SRCalendar->SetStartOfWeek(TSRCalendar::dowMonday);
        Memospara.put(WeekStartLine, "1");
    }
}

} // namespace noctarion
