// SPDX-License-Identifier: GPL-3.0-or-later
// The month grid on its own: the write rules, selection by mouse and arrow keys, the start of the week.
#include "app/TSRCalendar.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace noctarion;

namespace {

// Drives the month grid without the main window. Grid wraps a TSRCalendar together with a clock
// the tests can move, and notes the date the calendar gives at the moment of an event, so the
// lists tell both how often an event came and whether it came before or after the date changed.
// Two tables of cases feed the write rules and the key moves, with all marks set beforehand so
// that their loss can be seen. The tests after them cover the clock, clicks, the start of the
// week, astronomical data and painting.
struct Date {
    int year, month, day;
    friend bool operator==(const Date &, const Date &) = default;
};

// GoogleTest finds this through the argument's namespace and prints a failed date as 2020-6-21;
// without it the message would show raw bytes.
std::ostream &operator<<(std::ostream &out, const Date &d) {
    return out << d.year << '-' << d.month << '-' << d.day;
}

// A grid whose clock stands at 10:30 of the given day; records the date at every event.
class Grid {
public:
    // The calendar gets a function that reads clock at the time of the call, so a test moves the
    // time by assigning to clock.
    explicit Grid(Date start, TSRCalendar::TDayOfWeek weekStart = TSRCalendar::dowSunday)
        : clock(QDate(start.year, start.month, start.day), QTime(10, 30)),
          calendar([this] { return clock; }) {
        calendar.resize(265, 129);
        calendar.SetStartOfWeek(weekStart);
        // Connected after the size and the start of the week are set, so that the setup leaves
        // nothing in the lists.
        QObject::connect(&calendar, &TSRCalendar::OnClick, [this] { clicks.push_back(date()); });
        QObject::connect(&calendar, &TSRCalendar::OnChange, [this] { changes.push_back(date()); });
    }
    Date date() const { return {calendar.Year(), calendar.Month(), calendar.Day()}; }
    // The cell (column, row) that shows a day of the shown month.
    QPoint cellOf(int day) const {
        // Row 0 holds the weekday headings, so days are looked for in rows 1 to 6. A day the shown
        // month lacks gives (-1, -1).
        for (int row = 1; row < 7; ++row)
            for (int column = 0; column < 7; ++column)
                if (calendar.dayAt(column, row) == day)
                    return {column, row};
        return {-1, -1};
    }
    void markAll() {
        // Marks 31 days whatever the month's length, and anyMark reads the same range, so a mark
        // that survives a change of month is found.
        for (int d = 1; d <= 31; ++d)
            calendar.SetDayMark(d, true);
    }
    bool anyMark() const {
        for (int d = 1; d <= 31; ++d)
            if (calendar.DayMark(d))
                return true;
        return false;
    }

    // clock must stay declared before calendar: members are built in this order, and the calendar
    // starts on the date that its clock function gives.
    QDateTime clock;
    TSRCalendar calendar;
    std::vector<Date> clicks, changes;
};

enum class Part { Year, Month, Day };

struct WriteCase {
    const char *name;
    Date start;
    Part part;
    int value;
    Date expected;
    // Not the same as a changed date: a leap day written into a common year keeps the old date and
    // still fires.
    bool changeFires;
    bool marksCleared;
    friend void PrintTo(const WriteCase &c, std::ostream *out) { *out << c.name; }
};

class CalendarWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(CalendarWrite, FollowsTheWriteRules) {
    const WriteCase &c = GetParam();
    Grid grid(c.start);
    // Without marks to lose, a write that clears them would look like one that does not.
    grid.markAll();
    switch (c.part) {
    case Part::Year:
        grid.calendar.SetYear(c.value);
        break;
    case Part::Month:
        grid.calendar.SetMonth(c.value);
        break;
    case Part::Day:
        grid.calendar.SetDay(c.value);
        break;
    }
    EXPECT_EQ(grid.date(), c.expected);
    EXPECT_EQ(grid.changes.size(), c.changeFires ? 1U : 0U);
    EXPECT_EQ(grid.anyMark(), !c.marksCleared);
    // OnClick belongs to the user's selection; a date set by code must not fire it.
    EXPECT_TRUE(grid.clicks.empty());
}

// A value out of range or equal to the present one is refused without an event. A new day keeps
// the marks, while a new month or year clears them, since they belong to the shown month. The last
// argument makes the case name part of the test name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    App, CalendarWrite,
    testing::Values(
        WriteCase{"DayBelowOne", {2020, 6, 15}, Part::Day, 0, {2020, 6, 15}, false, false},
        WriteCase{"YearBelowOne", {2020, 6, 15}, Part::Year, 0, {2020, 6, 15}, false, false},
        WriteCase{"SameDay", {2020, 6, 15}, Part::Day, 15, {2020, 6, 15}, false, false},
        WriteCase{"SameMonth", {2020, 6, 15}, Part::Month, 6, {2020, 6, 15}, false, false},
        WriteCase{"MonthAboveTwelve", {2020, 6, 15}, Part::Month, 13, {2020, 6, 15}, false, false},
        WriteCase{"DayBeyondMonth", {2020, 6, 15}, Part::Day, 31, {2020, 6, 15}, false, false},
        WriteCase{"Day", {2020, 6, 15}, Part::Day, 30, {2020, 6, 30}, true, false},
        WriteCase{"Month", {2020, 1, 15}, Part::Month, 4, {2020, 4, 15}, true, true},
        WriteCase{"Year", {2020, 1, 15}, Part::Year, 1999, {1999, 1, 15}, true, true},
        // 29 February into a common year: the old date stays, yet the write counts.
        WriteCase{"LeapDayIntoCommonYear", {2020, 2, 29}, Part::Year, 2021, {2020, 2, 29}, true, true},
        WriteCase{"MonthWithoutThatDay", {2020, 1, 31}, Part::Month, 4, {2020, 1, 31}, true, true}),
    [](const testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

TEST(AppCalendar, StartsOnTodayAndStampsTheClockTimeOnEverySetDate) {
    Grid grid({2020, 6, 21});
    const double today = 44003.0; // 2020-06-21
    EXPECT_DOUBLE_EQ(grid.calendar.SelectedDateTime(), today + 10.5 / 24);
    // Moving the clock does not touch the calendar; the next set date takes the new time. 10:30
    // and three hours make 13:30, so day 22 is stamped 44004 + 13.5 / 24 = 44004.5625.
    grid.clock = grid.clock.addSecs(3 * 3600);
    grid.calendar.SetDay(22);
    EXPECT_DOUBLE_EQ(grid.calendar.SelectedDateTime(), today + 1 + 13.5 / 24);
}

TEST(AppCalendar, ClickOnADayFiresClickWithTheOldDateThenChange) {
    Grid grid({2020, 6, 21});
    const QPoint cell = grid.cellOf(9);
    QTest::mouseClick(&grid.calendar, Qt::LeftButton, {},
                      grid.calendar.cellRect(cell.x(), cell.y()).center());
    EXPECT_EQ(grid.clicks, (std::vector<Date>{{2020, 6, 21}}));
    EXPECT_EQ(grid.changes, (std::vector<Date>{{2020, 6, 9}}));

    // A heading or an empty cell is no day: nothing happens.
    QTest::mouseClick(&grid.calendar, Qt::LeftButton, {}, grid.calendar.cellRect(3, 0).center());
    // Column 0 of the first week is a Sunday, and June 2020 begins on the Monday after it, so this
    // cell is blank.
    QTest::mouseClick(&grid.calendar, Qt::LeftButton, {}, grid.calendar.cellRect(0, 1).center());
    EXPECT_EQ(grid.clicks.size(), 1U);
    EXPECT_EQ(grid.date(), (Date{2020, 6, 9}));
}

struct KeyCase {
    const char *name;
    Date start;
    TSRCalendar::TDayOfWeek weekStart;
    Qt::Key key;
    Date expected;
    // Stays false for a step that wraps to another row, such as 14 to 13 June: that fires OnChange
    // alone, though the month is the same.
    bool click;        // OnClick fires (a move inside the month)
    bool marksCleared; // a change of month
    friend void PrintTo(const KeyCase &c, std::ostream *out) { *out << c.name; }
};

class CalendarKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(CalendarKeys, MoveTheSelection) {
    const KeyCase &c = GetParam();
    Grid grid(c.start, c.weekStart);
    grid.markAll();
    QTest::keyClick(&grid.calendar, c.key);
    EXPECT_EQ(grid.date(), c.expected);
    // A click records the date before the move and a change the date after it, so the two lists
    // together fix the order.
    EXPECT_EQ(grid.clicks, c.click ? std::vector<Date>{c.start} : std::vector<Date>{});
    EXPECT_EQ(grid.changes, (std::vector<Date>{c.expected}));
    EXPECT_EQ(grid.anyMark(), !c.marksCleared);
}

// June 2020 starts on a Monday: with Sunday first, day 1 stands in column 1, days 7, 14, 21, 28 in
// column 0 and 6, 13, 20, 27 in column 6. August 2020 starts on a Saturday: its 30 and 31 fill the sixth row.
constexpr auto Sun = TSRCalendar::dowSunday;
constexpr auto Mon = TSRCalendar::dowMonday;
// Up and Down past the edge of the grid do not count seven days. Up from 3 June goes to 31 May,
// not 27 May, and Down from 30 August goes to 1 September, not 6 September: the selection lands on
// the nearest day of the neighbouring month.
INSTANTIATE_TEST_SUITE_P(
    App, CalendarKeys,
    testing::Values(
        KeyCase{"RightInside", {2020, 6, 10}, Sun, Qt::Key_Right, {2020, 6, 11}, true, false},
        KeyCase{"DownInside", {2020, 6, 10}, Sun, Qt::Key_Down, {2020, 6, 17}, true, false},
        KeyCase{"LeftOnDayOne", {2020, 3, 1}, Sun, Qt::Key_Left, {2020, 2, 29}, false, true},
        KeyCase{"LeftOnNewYear", {2020, 1, 1}, Sun, Qt::Key_Left, {2019, 12, 31}, false, true},
        KeyCase{"UpInFirstRow", {2020, 6, 3}, Sun, Qt::Key_Up, {2020, 5, 31}, false, true},
        KeyCase{"RightOnLastDay", {2020, 6, 30}, Sun, Qt::Key_Right, {2020, 7, 1}, false, true},
        KeyCase{"DownInSixthRow", {2020, 8, 30}, Sun, Qt::Key_Down, {2020, 9, 1}, false, true},
        KeyCase{"LeftInFirstColumn", {2020, 6, 14}, Sun, Qt::Key_Left, {2020, 6, 13}, false, false},
        KeyCase{"RightInLastColumn", {2020, 6, 13}, Sun, Qt::Key_Right, {2020, 6, 14}, false, false},
        KeyCase{"RightInLastColumnMonday", {2020, 6, 14}, Mon, Qt::Key_Right, {2020, 6, 15}, false, false},
        // Page Up and Page Down: the same day a month back or on, the month's last day where it
        // is shorter.
        KeyCase{"PageDownKeepsTheDay", {2020, 6, 10}, Sun, Qt::Key_PageDown, {2020, 7, 10}, false, true},
        KeyCase{
            "PageDownIntoShortFebruary", {2020, 1, 31}, Sun, Qt::Key_PageDown, {2020, 2, 29}, false, true},
        KeyCase{"PageUpIntoShortFebruary", {2021, 3, 31}, Sun, Qt::Key_PageUp, {2021, 2, 28}, false, true},
        KeyCase{"PageUpOverNewYear", {2020, 1, 15}, Sun, Qt::Key_PageUp, {2019, 12, 15}, false, true},
        KeyCase{"PageDownOverNewYear", {2019, 12, 31}, Sun, Qt::Key_PageDown, {2020, 1, 31}, false, true}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST(AppCalendar, ArrowOntoAnEmptyCellDoesNothing) {
    // A week on would be 32 June. Down reaches the next month only from the sixth row; here a
    // blank cell lies below, and the selection stays.
    Grid grid({2020, 6, 25}); // the cell below the 25th is empty
    QTest::keyClick(&grid.calendar, Qt::Key_Down);
    EXPECT_EQ(grid.date(), (Date{2020, 6, 25}));
    EXPECT_TRUE(grid.changes.empty());
}

TEST(AppCalendar, StartOfWeekRotatesTheHeadingsAndKeepsTheDate) {
    Grid grid({2020, 6, 21});
    EXPECT_EQ(grid.cellOf(1), QPoint(1, 1));  // Monday 1 June, Sunday first
    EXPECT_EQ(grid.cellOf(21), QPoint(0, 4)); // a Sunday
    grid.calendar.SetStartOfWeek(TSRCalendar::dowMonday);
    // With Monday first, day d stands at slot d - 1: 21 gives 20, which is 2 * 7 + 6, so column 6
    // in the third week, row 3 after the headings.
    EXPECT_EQ(grid.cellOf(1), QPoint(0, 1));
    EXPECT_EQ(grid.cellOf(21), QPoint(6, 3));
    EXPECT_EQ(grid.date(), (Date{2020, 6, 21}));
    EXPECT_TRUE(grid.changes.empty());
}

TEST(AppCalendar, PlaceChangesRecomputeOnlyWhenTheValueDiffers) {
    Grid grid({2020, 6, 21});
    grid.calendar.SetLatitude(51.5F);
    grid.calendar.SetLongitude(0.1F);
    const double sunrise = grid.calendar.AstroDay().SunRise;
    // The setter alone must renew the record; no RecalcDay is called in between.
    grid.calendar.SetLatitude(-33.9F);
    EXPECT_NE(grid.calendar.AstroDay().SunRise, sunrise);
    EXPECT_FLOAT_EQ(grid.calendar.Latitude(), -33.9F);

    // Without coCalcAstroData the record keeps its values.
    const ::AstroDay before = grid.calendar.AstroDay();
    // Clears this one option bit and leaves the other options as they are. After that neither a
    // new latitude nor an explicit RecalcDay may touch the record.
    grid.calendar.SetCalendarOptions(grid.calendar.CalendarOptions() & ~TSRCalendar::coCalcAstroData);
    grid.calendar.SetLatitude(10.0F);
    grid.calendar.RecalcDay(5);
    EXPECT_EQ(grid.calendar.AstroDay().SunRise, before.SunRise);
    EXPECT_EQ(grid.calendar.AstroDay().MoonDistance, before.MoonDistance);
    EXPECT_FALSE(grid.calendar.Recalculating());
}

TEST(AppCalendar, PaintsMarkedDaysLimeAndTodayBlue) {
    Grid grid({2020, 6, 21});
    // The selected day has a look of its own, so the selection is moved away from today and from
    // the marked day before their colours are read.
    grid.calendar.SetDay(10); // today (21st) is no longer selected
    grid.calendar.SetDayMark(3, true);
    QImage picture(grid.calendar.size(), QImage::Format_RGB32);
    grid.calendar.render(&picture);
    const auto colourAt = [&](int day, QPoint offset) {
        const QPoint cell = grid.cellOf(day);
        return picture.pixelColor(grid.calendar.cellRect(cell.x(), cell.y()).topLeft() + offset);
    };
    EXPECT_EQ(colourAt(3, {3, 3}), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(colourAt(10, {0, 0}), grid.calendar.palette().color(QPalette::Highlight)); // the frame
    // Today's number is blue: some pixel of its cell carries it.
    const QPoint todayCell = grid.cellOf(21);
    const QRect today = grid.calendar.cellRect(todayCell.x(), todayCell.y());
    bool blue = false;
    // Where the digits fall depends on the font, so the whole cell is searched for one pixel of
    // pure blue.
    for (int x = today.left(); x <= today.right(); ++x)
        for (int y = today.top(); y <= today.bottom(); ++y)
            blue = blue || picture.pixelColor(x, y) == QColor(0, 0, 0xFF);
    EXPECT_TRUE(blue);
}

} // namespace
