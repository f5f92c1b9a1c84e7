// SPDX-License-Identifier: GPL-3.0-or-later
// The window's refresh chain: the date lists, a click in the grid, the time zone, the fish days, saving.
#include "tests/support/LondonTimes.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

using namespace noctarion;

namespace {

// Drives a whole window through its lists, boxes, grid and timer, then reads back the labels, the
// grid, the preference lines and the window's inner state. Preferences are written before the
// window starts. Tests of a running window use startAndTick, while those that use start alone see
// it before its first tick, when a zone change does not yet refresh the labels. A list is worked
// by selecting a row and running its handler, and messages collect in the sink. The tables run the
// same steps over many dates and zones, each on a window of its own.
class AppWindow : public WindowTest {};

// An aggregate in the order year, month, day, so the tables can write {2020, 1, 31}. Months count
// from 1, while the rows of the month list count from 0.
struct Date {
    int year, month, day;
    friend bool operator==(const Date &, const Date &) = default;
};

// Lets a failed comparison print both dates readably.
std::ostream &operator<<(std::ostream &out, const Date &d) {
    return out << d.year << '-' << d.month << '-' << d.day;
}

// Asks the grid alone. The lists and DisplayDate hold the date separately and are checked on their
// own where a test needs them.
Date shown(const TForm1 &form) {
    return {monthGrid(form)->Year(), monthGrid(form)->Month(), monthGrid(form)->Day()};
}

// Noon keeps the clock half a day away from either neighbouring date.
QDateTime at(Date d) {
    return {QDate(d.year, d.month, d.day), QTime(12, 0)};
}

// ---- One whole refresh of a known day ------------------------------------------------------------

// Expected label texts; nullptr where a case does not check the label.
struct RefreshCase {
    const char *name;
    QDateTime now;
    noctarion::test_support::PlaceRows place;
    // The row as text, counted from 0 at -12 hours, so "12" is offset 0 and "13" is +1.
    const char *zoneRow;
    // Empty braces leave the six times null, so a case can check the distances and phases alone.
    noctarion::test_support::SixTimes times;
    const char *percent, *kilometres, *miles;
    const char *newMoon, *firstQuarter, *fullMoon, *lastQuarter;
    friend void PrintTo(const RefreshCase &c, std::ostream *out) { *out << c.name; }
};

class Refresh : public WindowTest, public testing::WithParamInterface<RefreshCase> {};

TEST_P(Refresh, ShowsTheDaysValues) {
    const RefreshCase &c = GetParam();
    PreferenceLines lines = withPlace(defaultLines(), c.place);
    lines[ZoneRowLine] = c.zoneRow;
    // The file holds the row and the whole hours on separate lines, and they have to agree: row 13
    // goes with 1, row 12 with 0.
    lines[ZoneWholeHoursLine] = std::to_string(std::stoi(c.zoneRow) - 12);
    writePreferences(lines);
    // Comes after the file is written, since the window takes its place and zone from it.
    TForm1 &form = startAndTick(c.now);
    const std::pair<const QLabel *, const char *> expected[] = {
        {control<QLabel>(form, "uppgang"), c.times.moonRise},
        {control<QLabel>(form, "hogstupp"), c.times.moonTransit},
        {control<QLabel>(form, "nedgang"), c.times.moonSet},
        {control<QLabel>(form, "soluppgang"), c.times.sunRise},
        {control<QLabel>(form, "solhogstupp"), c.times.sunTransit},
        {control<QLabel>(form, "solnedgang"), c.times.sunSet},
        {control<QLabel>(form, "ManFasVarde"), c.percent},
        {control<QLabel>(form, "mandistans"), c.kilometres},
        {control<QLabel>(form, "mandistmiles"), c.miles},
        {control<QLabel>(form, "newmoon"), c.newMoon},
        {control<QLabel>(form, "firstq"), c.firstQuarter},
        {control<QLabel>(form, "fullmoon"), c.fullMoon},
        {control<QLabel>(form, "lastq"), c.lastQuarter},
    };
    for (const auto &[label, value] : expected)
        if (value) { // nullptr: not part of this case
            EXPECT_EQ(text(label), QString::fromUtf8(value)) << label->objectName().toStdString();
        }
    EXPECT_TRUE(sink->messages.isEmpty());
}

// 51.5°N 0.1°W (rows "51°N" "50", "00°W" "10"), zone +1, 2020-06-21. 80°N: the Sun neither rises nor sets.
// 1992-04-12 00:00 UT at zone 0: distance 368409.7 km and 67.86 % lit. 1850: times before 1899-12-30 are
// times of day like any other.
INSTANTIATE_TEST_SUITE_P(
    App, Refresh,
    // One row a case, kept as a table by hand.
    // clang-format off
    testing::Values(
        RefreshCase{"London2020", at({2020, 6, 21}), {"38", "50", "180", "10"}, "13",
                    noctarion::test_support::London2020June21FromListRows, "0%", "387136 km", "240555 miles",
                    "20", "28", "6", "13"},
        RefreshCase{"Arctic2020", at({2020, 6, 21}), {"9", "00", "180", "00"}, "12",
                    {"-", "12:13:55", "-", "-", nullptr, "-"}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr},
        RefreshCase{"April1992", QDateTime(QDate(1992, 4, 12), QTime(0, 0)), {"38", "50", "180", "10"}, "12",
                    {}, "68%", "368410 km", "228919 miles", "2", "10", "17", "24"},
        RefreshCase{"London1850", at({1850, 6, 21}), {"38", "50", "180", "10"}, "13",
                    {nullptr, nullptr, nullptr, "04:42:20", nullptr, nullptr}, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr}),
    // clang-format on
    [](const testing::TestParamInfo<RefreshCase> &info) { return std::string(info.param.name); });

// ---- Date lists ------------------------------------------------------------------------------------

struct ClampCase {
    const char *name;
    Date start;
    // From 1 to 12; the list row is one less.
    int monthClicked;
    Date expected;
    friend void PrintTo(const ClampCase &c, std::ostream *out) { *out << c.name; }
};

class MonthList : public WindowTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(MonthList, ClampsTheDayToTheNewMonth) {
    const ClampCase &c = GetParam();
    TForm1 &form = startAndTick(at(c.start));
    choose(control<ListBox>(form, "ListBox2"), c.monthClicked - 1, &TForm1::ListBox2Click, form);
    // February gives 28 in a leap year too: 31 March 2020 goes to 28 February 2020. A day that the
    // new month has is kept, as in the case of the same month.
    EXPECT_EQ(shown(form), c.expected);
    EXPECT_TRUE(sink->messages.isEmpty());
    EXPECT_EQ(insides(form).DisplayDate.Month, c.expected.month); // the display follows
}

INSTANTIATE_TEST_SUITE_P(
    App, MonthList,
    testing::Values(ClampCase{"JanuaryToApril", {2020, 1, 31}, 4, {2020, 4, 30}},
                    ClampCase{"MarchToFebruaryCommonYear", {2021, 3, 31}, 2, {2021, 2, 28}},
                    ClampCase{"MarchToFebruaryLeapYear", {2020, 3, 31}, 2, {2020, 2, 28}},
                    ClampCase{"ThirtiethToFebruary", {2020, 1, 30}, 2, {2020, 2, 28}},
                    ClampCase{"LeapDayToFebruary", {2020, 2, 29}, 2, {2020, 2, 28}},
                    ClampCase{"SameMonth", {2020, 5, 15}, 5, {2020, 5, 15}}),
    [](const testing::TestParamInfo<ClampCase> &info) { return std::string(info.param.name); });

TEST_F(AppWindow, SameMonthAgainRefreshesOnceWithoutAChange) {
    TForm1 &form = startAndTick(at({2020, 5, 15}));
    QSignalSpy changes(monthGrid(form), &TSRCalendar::OnChange);
    // A marker no refresh would write, so its absence afterwards proves that the label was filled
    // again.
    control<QLabel>(form, "uppgang")->setText(QStringLiteral("x"));
    // Row 4 is May, the month the grid already holds, so the grid has no change to signal and the
    // handler itself must refresh.
    choose(control<ListBox>(form, "ListBox2"), 4, &TForm1::ListBox2Click, form);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_NE(text(form, "uppgang"), QStringLiteral("x")); // the explicit CalendarChange
}

TEST_F(AppWindow, YearListBeforeTheFirstTickLeavesTheRefreshToTheGrid) {
    TForm1 &form = start(at({2020, 6, 21}));
    QSignalSpy changes(monthGrid(form), &TSRCalendar::OnChange);
    // The list begins with 1700, so 2019 is row 319.
    choose(control<ListBox>(form, "ListBox1"), 2019 - 1700, &TForm1::ListBox1Click, form);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(shown(form), (Date{2019, 6, 21}));
    EXPECT_EQ(insides(form).DisplayDate.Year, 2019); // the grid's own change event refreshed the display
}

TEST_F(AppWindow, FarYearsAreSelectedInTheYearList) {
    TForm1 &form = start(at({2450, 3, 1}));
    // Reads the text of the current row and not its number, so the list's contents and the
    // selection are checked together.
    EXPECT_EQ(control<ListBox>(form, "ListBox1")->rowText(control<ListBox>(form, "ListBox1")->currentRow()),
              QStringLiteral("2450"));
    EXPECT_EQ(control<ListBox>(form, "ListBox2")->rowText(control<ListBox>(form, "ListBox2")->currentRow()),
              QStringLiteral("3"));
}

// A list without a selection: the month list says so as the toolkit words it, the year list with the day
// error; the date and the display stay as they were.
TEST_F(AppWindow, ListsWithoutSelectionTellAndChangeNothing) {
    const struct {
        const char *list;
        void (TForm1::*handler)();
        const char *message;
    } cases[] = {
        {"ListBox2", &TForm1::ListBox2Click, "'' is not a valid integer value"},
        {"ListBox1", &TForm1::ListBox1Click, "Day error, please choose day manually"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        // The sink lives through both cases, so the first message must not count for the second.
        sink->messages.clear();
        TForm1 &form = startAndTick(at({2020, 5, 31}));
        const QString moonrise = text(form, "uppgang");
        // Clears the selection. The row's text is then empty, which is what the month list's
        // message quotes between its marks.
        control<ListBox>(form, c.list)->selectRow(-1);
        (form.*c.handler)();
        EXPECT_EQ(sink->messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(monthGrid(form)->Month(), 5);
        EXPECT_EQ(monthGrid(form)->Year(), 2020);
        EXPECT_EQ(monthGrid(form)->Day(), 31);
        EXPECT_EQ(text(form, "uppgang"), moonrise);
    }
}

// ---- The day computed once a change ---------------------------------------------------------------

// Each change the user makes computes the day's record once, whatever handlers it runs (the grid's own
// change, the list's refresh, the zone handler and its refresh), also for the local day and a named zone.
TEST_F(AppWindow, EachChangeComputesTheDayOnce) {
    // Each step derives its new value from what the window holds at that moment, so that it stays
    // a real change after the steps before it. The grid step, for one, takes day 21 to 22 and day
    // 28 to 1, and every month has the days it can reach.
    const struct {
        const char *change;
        std::function<void(TForm1 &)> make;
    } changes[] = {
        {"a day in the grid", [](TForm1 &form) { monthGrid(form)->SetDay(monthGrid(form)->Day() % 28 + 1); }},
        {"the year list",
         [](TForm1 &form) {
             // Row 330 is 2030 and row 331 is 2031; whether the day is even or odd picks between
             // them.
             choose(control<ListBox>(form, "ListBox1"), 330 + monthGrid(form)->Day() % 2,
                    &TForm1::ListBox1Click, form);
         }},
        {"the month list",
         [](TForm1 &form) {
             // The month counts from 1 and the rows from 0, so the month number is already the
             // next month's row: 6 selects July, and 12 wraps to row 0, January.
             choose(control<ListBox>(form, "ListBox2"), monthGrid(form)->Month() % 12, &TForm1::ListBox2Click,
                    form);
         }},
        {"the zone list",
         [](TForm1 &form) {
             ListBox *zones = control<ListBox>(form, "ListBox3");
             // Moves between +1 and +2 hours, whichever is not selected, because choosing the held
             // row again would be no change.
             choose(zones, zones->selectedRow() == 14 ? 15 : 14, &TForm1::ListBox3Click, form);
         }},
        {"the latitude list",
         [](TForm1 &form) {
             ListBox *rows = control<ListBox>(form, "ListLat2");
             // Takes the next row, with 99 going round to 0.
             choose(rows, (rows->selectedRow() + 1) % 100, &TForm1::ListLat2Click, form);
         }},
    };
    // An empty zone keeps the hour row the window starts with. A name here means that list row 0,
    // the named zone, gets chosen; the text itself only goes into the failure message.
    const struct {
        const char *zone;
        bool localDay;
    } settings[] = {{"", false}, {"", true}, {"Europe/London", false}, {"Europe/London", true}};
    for (const auto &setting : settings) {
        TForm1 &form = startAndTick();
        if (*setting.zone)
            choose(control<ListBox>(form, "ListBox3"), 0, &TForm1::ListBox3Click, form);
        // Set before the counting starts, so a record computed for the box itself is not charged
        // to the first change.
        control<QCheckBox>(form, "CheckLocalDay")->setChecked(setting.localDay);
        for (const auto &change : changes) {
            if (*setting.zone && std::string(change.change) == "the zone list")
                continue; // an hour row leaves the named zone
            SCOPED_TRACE(testing::Message() << change.change << ", zone '" << setting.zone << "', local day "
                                            << setting.localDay);
            // The count runs on over the window's life, so each change is measured as a
            // difference. A result of 2 would mean that two handlers each computed the day, 0 that
            // the change reached neither.
            const std::size_t before = monthGrid(form)->RecordsComputed();
            change.make(form);
            EXPECT_EQ(monthGrid(form)->RecordsComputed() - before, 1U);
        }
    }
}

// ---- The grid inside the window -------------------------------------------------------------------

TEST_F(AppWindow, ClickOnADayShowsThatDay) {
    TForm1 &form = startAndTick(at({2020, 6, 21}));
    // Keeps the day the grid held at the moment of each click signal, which shows the order of the
    // signal and the move to the new day.
    std::vector<int> displayed;
    QObject::connect(monthGrid(form), &TSRCalendar::OnClick,
                     [&] { displayed.push_back(monthGrid(form)->Day()); });
    // 6 June 2020, the model's full Moon, stands in column 6 of the first week row (weeks start on Sunday).
    ASSERT_EQ(monthGrid(form)->dayAt(6, 1), 6);
    // A real mouse event, so the grid's own hit test and signals run, not just the form's handler.
    QTest::mouseClick(monthGrid(form), Qt::LeftButton, {}, monthGrid(form)->cellRect(6, 1).center());
    EXPECT_EQ(displayed, std::vector<int>{21}); // the phase display ran first for the old day
    EXPECT_EQ(monthGrid(form)->Day(), 6);
    EXPECT_EQ(insides(form).DisplayDate.Day, 7); // the display of the 6th leaves the next day behind
    // TargetPicture is an index into PictureTable, so the entry is compared and not the index.
    EXPECT_EQ(insides(form).PictureTable[insides(form).TargetPicture],
              moonPicture(form, 13)); // the full Moon picture
    EXPECT_EQ(text(form, "fullmoon"), QStringLiteral("6"));
}

TEST_F(AppWindow, ClickOnTheHeldDayShowsItAgain) {
    TForm1 &form = startAndTick(at({2020, 6, 21}));
    auto *calendar = monthGrid(form);
    auto *animation = control<QTimer>(form, "Timer1");
    // Runs the timer's handler by hand until it stops the timer, without waiting for real time.
    // The picture must be at rest first, or the active timer found after the click would prove
    // nothing.
    while (animation->isActive())
        form.Timer1Timer();
    const int target = insides(form).TargetPicture;
    ASSERT_EQ(calendar->dayAt(0, 4), 21); // Sunday 21 June, first column of the fourth week row
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->cellRect(0, 4).center());
    EXPECT_EQ(calendar->Day(), 21);
    EXPECT_TRUE(animation->isActive()); // the display ran: the picture steps to the day's again
    // The same day asks for the same picture, even though the animation towards it starts anew.
    EXPECT_EQ(insides(form).TargetPicture, target);
    EXPECT_EQ(insides(form).DisplayDate.Day, 22);
}

// What the window shows of its date: the lists, the grid, the figures and the day marks.
struct DateOnShow {
    QString listedYear, listedMonth;
    Date grid;
    // Only the year and month of DisplayDate are kept here. Its day can stand one past the day
    // shown, so it is no part of the date on show.
    int displayYear, displayMonth;
    QStringList figures;
    std::vector<int> marks;
    friend bool operator==(const DateOnShow &, const DateOnShow &) = default;
    friend void PrintTo(const DateOnShow &d, std::ostream *out) {
        *out << d.listedYear.toStdString() << '/' << d.listedMonth.toStdString() << " grid " << d.grid << " "
             << d.figures.join(u' ').toStdString() << " marks " << d.marks.size();
    }
};

// Copies everything into texts and numbers, so the result stays valid after the window is gone and
// two windows can be compared.
DateOnShow dateOnShow(TForm1 &form) {
    const auto listed = [&form](const char *name) {
        const ListBox *list = control<ListBox>(form, name);
        return list->rowText(list->currentRow());
    };
    DateOnShow seen{listed("ListBox1"),
                    listed("ListBox2"),
                    shown(form),
                    insides(form).DisplayDate.Year,
                    insides(form).DisplayDate.Month,
                    {},
                    {}};
    // These labels take in the light, the distance, the rises and the month's phases, so a refresh
    // that left out one group would show as a difference.
    for (const char *label : {"ManFasVarde", "mandistans", "uppgang", "soluppgang", "newmoon", "fullmoon"})
        seen.figures << control<QLabel>(form, label)->text();
    // Asks up to 31 whatever the month's length, so a mark left over from a longer month would be
    // seen.
    for (int d = 1; d <= 31; ++d)
        if (monthGrid(form)->DayMark(d))
            seen.marks.push_back(d);
    return seen;
}

struct OneDateCase {
    const char *name;
    Date start;
    // What is done to the window once it runs on the start date; an empty body checks the start
    // itself.
    std::function<void(TForm1 &)> act;
    Date expected;
    friend void PrintTo(const OneDateCase &c, std::ostream *out) { *out << c.name; }
};

// A row of a date list chosen as a user does: select it, then run its handler.
void chooseYear(TForm1 &form, int year) {
    // The same row sums as in the lists: 2021 is row 321, June is row 5.
    control<ListBox>(form, "ListBox1")->selectRow(year - 1700);
    form.ListBox1Click();
}

void chooseMonth(TForm1 &form, int month) {
    control<ListBox>(form, "ListBox2")->selectRow(month - 1);
    form.ListBox2Click();
}

// The key is captured by value because the returned function runs long after this call has ended.
// It goes to the grid, which does its own moving over month and year ends.
std::function<void(TForm1 &)> key(Qt::Key which) {
    return [which](TForm1 &form) { QTest::keyClick(monthGrid(form), which); };
}

// However the grid's date changes, the lists, the grid and every figure show one date: the one a window
// started on that date shows.
class OneDate : public WindowTest, public testing::WithParamInterface<OneDateCase> {};

TEST_P(OneDate, ListsGridAndFiguresShowOneDate) {
    const OneDateCase &c = GetParam();
    PreferenceLines lines = defaultLines();
    lines[FishDaysLine] = "1"; // the marks follow the month too
    writePreferences(lines);
    // The reference comes from a fresh window, not from figures written by hand, so the test asks
    // for agreement of the two ways to a date.
    const DateOnShow expected = dateOnShow(startAndTick(at(c.expected)));
    // Makes sure that the reference window really stands on the wanted date; otherwise two windows
    // wrong in the same way would agree.
    EXPECT_EQ(expected.grid, c.expected);
    TForm1 &form = startAndTick(at(c.start));
    c.act(form);
    EXPECT_EQ(dateOnShow(form), expected);
    EXPECT_TRUE(sink->messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    App, OneDate,
    testing::Values(
        OneDateCase{
            "LeapDayIntoCommonYear", {2020, 2, 29}, [](TForm1 &f) { chooseYear(f, 2021); }, {2021, 2, 28}},
        OneDateCase{
            "LeapDayIntoLeapYear", {2020, 2, 29}, [](TForm1 &f) { chooseYear(f, 2024); }, {2024, 2, 29}},
        OneDateCase{"LeapDayThenJune",
                    {2020, 2, 29},
                    [](TForm1 &f) {
                        // The order matters: 2021 has no 29 February, so the day drops to 28 here,
                        // and June then keeps 28. The earlier 29 is not brought back.
                        chooseYear(f, 2021);
                        chooseMonth(f, 6);
                    },
                    {2021, 6, 28}},
        OneDateCase{"LeftOnDayOne", {2020, 6, 1}, key(Qt::Key_Left), {2020, 5, 31}},
        OneDateCase{"UpInTheFirstRow", {2020, 6, 3}, key(Qt::Key_Up), {2020, 5, 31}},
        OneDateCase{"DownInTheLastRow", {2020, 5, 31}, key(Qt::Key_Down), {2020, 6, 1}},
        OneDateCase{"RightPastTheLastYear", {2500, 12, 31}, key(Qt::Key_Right), {2500, 12, 31}},
        OneDateCase{"LeftBeforeTheFirstYear", {1700, 1, 1}, key(Qt::Key_Left), {1700, 1, 1}},
        OneDateCase{"ClockBeforeTheFirstYear", {1699, 6, 15}, [](TForm1 &) {}, {1700, 1, 1}},
        OneDateCase{"ClockAfterTheLastYear", {2501, 3, 1}, [](TForm1 &) {}, {2500, 12, 31}}),
    [](const testing::TestParamInfo<OneDateCase> &info) { return std::string(info.param.name); });

TEST_F(AppWindow, StartOfWeekSwapsAndGoesIntoLineNine) {
    TForm1 &form = startAndTick(at({2020, 6, 21}));
    // The handler is called directly, since its button is hidden in the window. Each call swaps
    // between the two settings.
    form.ButtonweekClick();
    EXPECT_EQ(monthGrid(form)->StartOfWeek(), TSRCalendar::dowMonday);
    EXPECT_EQ(insides(form).Memospara.get(WeekStartLine), "1");
    // 1 June 2020 is a Monday: column 0 when weeks start on Monday, column 1 when they start on
    // Sunday.
    EXPECT_EQ(monthGrid(form)->dayAt(0, 1), 1);
    form.ButtonweekClick();
    EXPECT_EQ(monthGrid(form)->StartOfWeek(), TSRCalendar::dowSunday);
    EXPECT_EQ(insides(form).Memospara.get(WeekStartLine), "0");
    EXPECT_EQ(monthGrid(form)->dayAt(1, 1), 1);
    // Moving the columns must not move the date.
    EXPECT_EQ(shown(form), (Date{2020, 6, 21}));
}

// ---- Time zone -----------------------------------------------------------------------------------

struct ZoneCase {
    const char *name;
    // Counted from 0 at -12 hours, as in the preferences; the list itself has the named zone's row
    // above these.
    int row;
    bool summer, halfHour;
    // The row less 12, plus 1 for summer time and 0.5 for the half hour: row 24 with both boxes is
    // 12 + 1 + 0.5 = 13.5.
    double offset;
    // The offset's whole hours, cut towards zero: -3.5 is stored as -3, not -4, and summer time is
    // already counted in.
    const char *line2;
    friend void PrintTo(const ZoneCase &c, std::ostream *out) { *out << c.name; }
};

class Zone : public WindowTest, public testing::WithParamInterface<ZoneCase> {};

TEST_P(Zone, FormsTheOffsetAndItsLines) {
    const ZoneCase &c = GetParam();
    TForm1 &form = startAndTick();
    // The boxes are set before the row is chosen, so the choice has to combine all three inputs
    // into one offset.
    control<QCheckBox>(form, "Checksommar")->setChecked(c.summer);
    control<QCheckBox>(form, "Check05")->setChecked(c.halfHour);
    choose(control<ListBox>(form, "ListBox3"), c.row + 1, &TForm1::ListBox3Click,
           form); // below the named row
    EXPECT_EQ(insides(form).ZoneOffsetHours, c.offset);
    EXPECT_EQ(insides(form).Memospara.get(ZoneWholeHoursLine), c.line2);
    EXPECT_EQ(insides(form).Memospara.get(ZoneRowLine), std::to_string(c.row));
    EXPECT_EQ(insides(form).Memospara.get(SummerTimeLine), c.summer ? "1" : "0");
    // This line holds the half hour as a number of hours, unlike the summer line, which holds 1 or
    // 0.
    EXPECT_EQ(insides(form).Memospara.get(HalfHourLine), c.halfHour ? "0.5" : "0");
}

INSTANTIATE_TEST_SUITE_P(App, Zone,
                         testing::Values(ZoneCase{"Utc", 12, false, false, 0.0, "0"},
                                         ZoneCase{"West12", 0, false, false, -12.0, "-12"},
                                         ZoneCase{"East12BothBoxes", 24, true, true, 13.5, "13"},
                                         ZoneCase{"West4HalfHour", 8, false, true, -3.5, "-3"},
                                         ZoneCase{"CetSummer", 13, true, false, 2.0, "2"}),
                         [](const testing::TestParamInfo<ZoneCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(AppWindow, ZoneListHoldsItsRowsExactly) {
    TForm1 &form = start();
    // The named zone's row, then the 25 hour rows.
    ASSERT_EQ(control<ListBox>(form, "ListBox3")->count(), 26);
    // The blank at the end belongs to the row's text and is compared too.
    EXPECT_EQ(control<ListBox>(form, "ListBox3")->rowText(1), QStringLiteral("-12 Pacific Ocean nations "));
    EXPECT_EQ(control<ListBox>(form, "ListBox3")->rowText(22),
              QStringLiteral("+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)"));
    EXPECT_EQ(control<ListBox>(form, "ListBox3")->rowText(23),
              QStringLiteral("+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), "));
}

TEST_F(AppWindow, SummerTimeShiftsTheTimesByOneHour) {
    TForm1 &form = startAndTick();
    // The Sun's transit is used because it falls near midday, so an hour more does not run past
    // midnight.
    const QString transit = text(form, "solhogstupp");
    control<QCheckBox>(form, "Checksommar")->setChecked(true);
    EXPECT_EQ(insides(form).ZoneOffsetHours, 1.0);
    const QTime before = QTime::fromString(transit, QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(QTime::fromString(text(form, "solhogstupp"), QStringLiteral("HH:mm:ss")), before.addSecs(3600));
    control<QCheckBox>(form, "Checksommar")->setChecked(false);
    EXPECT_EQ(insides(form).ZoneOffsetHours, 0.0);
    // Clearing the box must lead back to the very same text, so no part of the hour may stay
    // behind.
    EXPECT_EQ(text(form, "solhogstupp"), transit);
}

TEST_F(AppWindow, ZoneChangeBeforeTheFirstTickDoesNotRefreshTheLabels) {
    TForm1 &form = start();
    control<QLabel>(form, "solhogstupp")->setText(QStringLiteral("x"));
    // List row 16 is hour row 15, which is +3. The offset is taken at once, while the marker in
    // the label stays until a refresh.
    choose(control<ListBox>(form, "ListBox3"), 16, &TForm1::ListBox3Click, form);
    EXPECT_EQ(insides(form).ZoneOffsetHours, 3.0);
    EXPECT_EQ(text(form, "solhogstupp"), QStringLiteral("x"));
}

TEST_F(AppWindow, SummerLineThatIsNoNumberFailsAndKeepsTheOffset) {
    TForm1 &form = startAndTick();
    // Put straight into the stored lines, past the check box, so the handler meets a text it
    // cannot turn into a number.
    insides(form).Memospara.put(SummerTimeLine, "x");
    const QString transit = text(form, "solhogstupp");
    choose(control<ListBox>(form, "ListBox3"), 16, &TForm1::ListBox3Click, form);
    EXPECT_EQ(sink->messages, QStringList{QStringLiteral("'x' is not a valid integer value")});
    // The failure must come before anything is stored. The offset, the zone object, both zone
    // lines and the label still agree on offset 0; a handler that wrote the row first would leave
    // them at odds.
    EXPECT_EQ(insides(form).ZoneOffsetHours, 0.0);
    EXPECT_EQ(insides(form).CurrentZone.fixedOffsetHours(), 0.0);
    EXPECT_EQ(insides(form).Memospara.get(ZoneRowLine), "12");
    EXPECT_EQ(insides(form).Memospara.get(ZoneWholeHoursLine), "0");
    EXPECT_EQ(text(form, "solhogstupp"), transit);
}

// ---- Fish days and saving ------------------------------------------------------------------------

TEST_F(AppWindow, FishDayBoxMarksAndClearsTheMonth) {
    TForm1 &form = startAndTick(at({2000, 1, 15}));
    // The marks are off at first, so the mark found below comes from the box.
    EXPECT_FALSE(monthGrid(form)->DayMark(1));
    control<QCheckBox>(form, "Checkfiske")->setChecked(true);
    EXPECT_EQ(insides(form).Memospara.get(FishDaysLine), "1");
    EXPECT_TRUE(monthGrid(form)->DayMark(1));
    // A day without a mark shows that the box picks days and does not mark the whole month.
    EXPECT_FALSE(monthGrid(form)->DayMark(4));
    control<QCheckBox>(form, "Checkfiske")->setChecked(false);
    EXPECT_EQ(insides(form).Memospara.get(FishDaysLine), "0");
    EXPECT_FALSE(monthGrid(form)->DayMark(1));
    EXPECT_EQ(text(form, "newmoon"), QStringLiteral("6")); // the labels are filled all the same
}

TEST_F(AppWindow, SaveReportsFailureAndKeepsTheStore) {
    TForm1 &form = startAndTick();
    sink->messages.clear();
    // Together with the latitude row below this makes the stored lines differ from those the
    // window started with, so the comparison with the file cannot pass on an old file.
    form.ButtonweekClick();
    insides(form).Memospara.put(LatitudeRowLine, "70");
    // Taken before saving and used twice: as what the file must hold, and as what the store must
    // still hold after a failed save.
    const std::string before = insides(form).Memospara.text();
    form.ButtonSparaClick();
    EXPECT_EQ(sink->messages, QStringList{QStringLiteral("Settings saved")});
    EXPECT_EQ(savedPreferences().toStdString(), before);

    // The file has to go first, since a folder cannot be made under a name in use. A folder there
    // makes writing fail whatever rights the user running the tests has.
    QFile::remove(preferencesPath());
    ASSERT_TRUE(QDir().mkdir(preferencesPath())); // a folder where the file should be
    form.ButtonSparaClick();
    // The written message, and the system's reason on a second line.
    EXPECT_EQ(
        sink->messages.last(),
        QStringLiteral("An error occurred during saving settings\n%1 is a folder").arg(preferencesPath()));
    // A failed save loses nothing, so the settings can still be saved later.
    EXPECT_EQ(insides(form).Memospara.text(), before);
}

TEST_F(AppWindow, WindowIsFixedWithItsTitleAndPlacedControls) {
    TForm1 &form = start();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Noctarion 3.4"));
    EXPECT_EQ(form.size(), QSize(799, 479));
    // Equal limits are what keep the window from being resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    const struct {
        const char *name;
        // Position and size relative to the widget's parent, not to the screen.
        QRect geometry;
    } placed[] = {
        {"ListBox1", {311, 104, 50, 129}},    {"ListBox2", {363, 104, 41, 129}},
        {"SRCalendar", {406, 104, 265, 129}}, {"ListBox3", {310, 24, 360, 61}},
        {"Check05", {388, 8, 110, 14}},       {"Checksommar", {516, 8, 100, 14}},
        {"Checkfiske", {520, 88, 150, 14}},   {"Panel1", {0, 0, 310, 310}},
        {"newimg", {8, 311, 30, 30}},         {"lastimg", {8, 431, 30, 30}},
    };
    for (const auto &control : placed) {
        const auto *widget = form.findChild<QWidget *>(QLatin1String(control.name));
        // Stops the test on a name that is not found, before the pointer is used.
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    }
    const struct {
        const char *name;
        QPoint at;
        // Null for labels that show a computed value; for those the position alone is checked.
        const char *text;
    } labels[] = {
        {"Label17", {313, 7}, "Time Zone:"},    {"Label4", {409, 87}, "Day:"},
        {"Label8", {40, 440}, "Last Quarter:"}, {"Label22", {698, 296}, "Moon Distance:"},
        {"Label18", {698, 406}, "Sun Set:"},    {"mandistmiles", {711, 320}, nullptr},
        {"solnedgang", {698, 419}, nullptr},    {"Label9", {2, 294}, "+/- 1 day"},
    };
    for (const auto &label : labels) {
        const auto *widget = form.findChild<QLabel *>(QLatin1String(label.name));
        ASSERT_NE(widget, nullptr) << label.name;
        EXPECT_EQ(widget->pos(), label.at) << label.name;
        if (label.text) {
            EXPECT_EQ(widget->text(), QString::fromUtf8(label.text)) << label.name;
        }
    }
    // isHidden() tells whether a widget was hidden explicitly. Visibility would say nothing here,
    // as the window has not been shown and so none of its widgets is visible yet.
    for (const char *hidden : {"Button1", "ButtonSpara", "Buttonweek", "Buttonsnurra", "CheckStart"})
        EXPECT_TRUE(form.findChild<QWidget *>(QLatin1String(hidden))->isHidden()) << hidden;
}

TEST_F(AppWindow, PhaseCaptionsEndBeforeTheirValuesCondensedAlike) {
    TForm1 &form = start();
    form.show(); // the captions are fitted when the window is first shown
    std::vector<int> stretches;
    for (const QLabel *caption : {control<QLabel>(form, "Label5"), control<QLabel>(form, "Label6"),
                                  control<QLabel>(form, "Label7"), control<QLabel>(form, "Label8")}) {
        // The values are held to one left edge, that of newmoon. The text's needed width is used,
        // so a caption that is cut off by its own widget does not pass.
        EXPECT_LE(caption->x() + caption->sizeHint().width(), control<QLabel>(form, "newmoon")->x())
            << caption->text().toStdString();
        EXPECT_EQ(caption->width(), caption->sizeHint().width());
        // AnyStretch and 100 both mean letters at their normal width, so only captions that were
        // really condensed are collected.
        if (caption->font().stretch() != QFont::AnyStretch && caption->font().stretch() != 100)
            stretches.push_back(caption->font().stretch());
    }
    ASSERT_FALSE(stretches.empty()); // the window's font is wider than the layout's: some are condensed
    // One stretch serves for every condensed caption, so that the column looks even; captions that
    // already fit may keep the normal width.
    for (const int stretch : stretches)
        EXPECT_EQ(stretch, stretches.front());
}

} // namespace
