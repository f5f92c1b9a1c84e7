// TForm1: the refresh of a date (CalendarChange) and the year, month and start-of-week controls.
#include "app/main_window.h"

#include "app/TSRCalendar.h"
#include "app/TimeText.h"
#include "controls/ListBox.h"
#include "figures/DayFigures.h"
#include "prefs/PreferencesStore.h"

#include <QLabel>

#include <exception>

namespace {

const char *const DayErrorMessage = "Day error, please choose day manually";

} // namespace

void TForm1::WriteTimeLabels()
{
    namespace figures = noctarion::figures;
    const figures::DayFigures shown = figures::DayFiguresOf(SRCalendar->AstroDay());
    const figures::TimeFormatter format = windowTimeFormatter();
    // In the order of figures::AllEvents.
    QLabel *const labels[figures::EventCount] = {uppgang,    nedgang,    hogstupp,
                                                 soluppgang, solnedgang, solhogstupp};
    for (const figures::Event event : figures::AllEvents)
        SetCaption(labels[figures::EventIndex(event)], fromStd(shown.eventText(event, format)));
}

void TForm1::CalendarChange()
{
    SRCalendar->RecalcDay(ZoneOffsetHours);
    const int listedMonth = ListBox2->selectedNumber();
    try {
        WriteTimeLabels();
        // The phase display follows only while the month list agrees with the calendar.
        if (listedMonth == SRCalendar->Month()) {
            DisplayDate = {static_cast<std::uint16_t>(SRCalendar->Year()),
                           static_cast<std::uint16_t>(SRCalendar->Month()),
                           static_cast<std::uint16_t>(SRCalendar->Day())};
            Button1Click();
        }
    } catch (const std::exception &) {
        ShowMessage(DayErrorMessage);
    }
}

void TForm1::SRCalendarClick(int day)
{
    // A new day of the listed month is shown by the change that follows, whose CalendarChange runs the phase
    // display. A click on the day the grid holds brings no change, and while the month list disagrees with
    // the grid the change shows nothing: then the display runs here, for the day the grid still holds.
    if (day == SRCalendar->Day() || ListBox2->selectedNumber() != SRCalendar->Month())
        Button1Click();
}

void TForm1::ListBox1Click()
{
    try {
        SRCalendar->SetYear(ListBox1->selectedNumber());
        if (StartupDone)
            CalendarChange();
    } catch (const std::exception &) {
        ShowMessage(DayErrorMessage);
    }
}

void TForm1::ListBox2Click()
{
    const int month = ListBox2->selectedNumber();
    try {
        // Lower the day while the old month, always long enough for it, is still shown.
        if (SRCalendar->Day() > 30 && (month == 4 || month == 6 || month == 9 || month == 11)) {
            SRCalendar->SetDay(30);
            SRCalendar->SetMonth(month);
        }
        if (SRCalendar->Day() > 28 && month == 2) {
            SRCalendar->SetDay(28);
            SRCalendar->SetMonth(month);
        }
        SRCalendar->SetMonth(month);
        if (StartupDone)
            CalendarChange();
    } catch (const std::exception &) {
        ShowMessage(DayErrorMessage);
    }
}

void TForm1::ButtonweekClick()
{
    using noctarion::prefs::WeekStartLine;
    if (SRCalendar->StartOfWeek() == TSRCalendar::dowMonday) {
        SRCalendar->SetStartOfWeek(TSRCalendar::dowSunday);
        Memospara.put(WeekStartLine, "0");
    } else {
        SRCalendar->SetStartOfWeek(TSRCalendar::dowMonday);
        Memospara.put(WeekStartLine, "1");
    }
}
