// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the preferences restored into the controls, the first display, the first tick of Timer4.
#include "controls/TImage.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QTimer>

using namespace noctarion;

namespace {

// Starts TForm1 on preference files in different states and checks what ends up in the controls,
// the form's fields and the Memospara store. A test writes or removes the file before calling
// start(), because start-up reads it there. start() returns with start-up still unfinished, so the
// tests call Timer4Timer() by hand to see what is left for the first tick. Messages shown to the
// user are gathered in sink, where a test can read them.
class AppStartup : public WindowTest {};

TEST_F(AppStartup, WithoutAFileShowsTheLoadMessageAndStartsOnTheDefaults) {
    // The removal has to succeed: with a file still in place the missing-file case would not be
    // tested.
    ASSERT_TRUE(QFile::remove(preferencesPath()));
    TForm1 &form = start();
    EXPECT_EQ(sink->messages, QStringList{QStringLiteral("An error occurred while loading preferences")});
    EXPECT_EQ(control<ListBox>(form, "ListBox3")->selectedRow(), 13); // 0 hours, below the named zone
    EXPECT_EQ(insides(form).ZoneOffsetHours, 0.0);
    EXPECT_FALSE(control<QCheckBox>(form, "Checksommar")->isChecked() ||
                 control<QCheckBox>(form, "Check05")->isChecked() ||
                 control<QCheckBox>(form, "Checkfiske")->isChecked());
    EXPECT_EQ(monthGrid(form)->StartOfWeek(), TSRCalendar::dowSunday);
    // Row 59 (30°N) and row 199 (18°E), hundredths 0.
    EXPECT_EQ(monthGrid(form)->Latitude(), 30.001F);
    // East is negative here: list row 199 stands for 18°E and gives -18.001.
    EXPECT_EQ(monthGrid(form)->Longitude(), -18.001F);
    // The first display brought the lists to today and started the animation; start-up is not done yet.
    EXPECT_EQ(control<ListBox>(form, "ListBox1")->rowText(control<ListBox>(form, "ListBox1")->currentRow()),
              QStringLiteral("2020"));
    EXPECT_EQ(control<ListBox>(form, "ListBox2")->rowText(control<ListBox>(form, "ListBox2")->currentRow()),
              QStringLiteral("6"));
    EXPECT_TRUE(control<QTimer>(form, "Timer1")->isActive());
    EXPECT_TRUE(control<QTimer>(form, "Timer4")->isActive());
    EXPECT_FALSE(insides(form).StartupDone);
    // Slots count from 1. The assertion ends the test at the first empty slot, before anything is
    // saved.
    for (int slot = 1; slot <= 31; ++slot)
        ASSERT_NE(insides(form).PictureTable[slot], nullptr);

    // Saving now writes the twelve lines, the hundredths as the location step rewrote them.
    form.ButtonSparaClick();
    // last() is needed because the load error from the start is still in the list.
    EXPECT_EQ(sink->messages.last(), QStringLiteral("Settings saved"));
    EXPECT_EQ(savedPreferences(),
              QByteArray("59\r\n199\r\n0\r\n12\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"));
}

TEST_F(AppStartup, FirstTickCompletesStartupOnce) {
    TForm1 &form = start();
    // The marker is a text no refresh produces, so whether it survives tells whether the tick
    // refilled the label.
    control<QLabel>(form, "uppgang")->setText(QStringLiteral("x"));
    form.Timer4Timer();
    EXPECT_TRUE(insides(form).StartupDone);
    EXPECT_NE(control<QLabel>(form, "uppgang")->text(), QStringLiteral("x")); // the first full refresh ran
    control<QLabel>(form, "uppgang")->setText(QStringLiteral("x"));
    form.Timer4Timer(); // later ticks have no start-up duties
    EXPECT_EQ(control<QLabel>(form, "uppgang")->text(), QStringLiteral("x"));
}

struct ZoneRestoreCase {
    const char *name;
    const char *line2, *line3, *line4, *line6;
    double offset;
    bool summer, halfHour;
    const char *line2After;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const ZoneRestoreCase &c, std::ostream *out) { *out << c.name; }
};

class StartupZone : public WindowTest, public testing::WithParamInterface<ZoneRestoreCase> {};

TEST_P(StartupZone, RestoresTheOffsetAndTheBoxes) {
    const ZoneRestoreCase &c = GetParam();
    PreferenceLines lines = defaultLines();
    lines[ZoneWholeHoursLine] = c.line2;
    lines[ZoneRowLine] = c.line3;
    lines[SummerTimeLine] = c.line4;
    lines[HalfHourLine] = c.line6;
    writePreferences(lines);
    TForm1 &form = start();
    EXPECT_TRUE(sink->messages.isEmpty());
    EXPECT_EQ(insides(form).ZoneOffsetHours, c.offset);
    EXPECT_EQ(control<QCheckBox>(form, "Checksommar")->isChecked(), c.summer);
    EXPECT_EQ(control<QCheckBox>(form, "Check05")->isChecked(), c.halfHour);
    EXPECT_EQ(insides(form).Memospara.get(ZoneWholeHoursLine), c.line2After);
    EXPECT_EQ(insides(form).Memospara.get(ZoneRowLine), c.line3);
}

// With summer time or the half hour restored, the zone rule re-forms the offset from lines 3, 4 and 6 (line 2
// does not count); with neither, the offset is line 2 + line 4. A line 6 of "1" leaves the box unchecked.
INSTANTIATE_TEST_SUITE_P(
    App, StartupZone,
    testing::Values(ZoneRestoreCase{"Plain", "5", "17", "0", "0", 5.0, false, false, "5"},
                    ZoneRestoreCase{"SummerTime", "9", "13", "1", "0", 2.0, true, false, "2"},
                    ZoneRestoreCase{"HalfHour", "0", "17", "0", "0.5", 5.5, false, true, "5"},
                    ZoneRestoreCase{"Both", "0", "8", "1", "0.5", -2.5, true, true, "-2"},
                    ZoneRestoreCase{"HalfHourLineOne", "3", "15", "0", "1", 3.0, false, false, "3"}),
    [](const testing::TestParamInfo<ZoneRestoreCase> &info) { return std::string(info.param.name); });

TEST_F(AppStartup, StartMinimizedWaitsForTheFirstTick) {
    PreferenceLines lines = defaultLines();
    lines[StartMinimizedLine] = "1";
    writePreferences(lines);
    TForm1 &form = start();
    EXPECT_TRUE(control<QCheckBox>(form, "CheckStart")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(form, "CheckStart")->isHidden());
    EXPECT_TRUE(insides(form).StartMinimizedPending);
    EXPECT_FALSE(control<QTimer>(form, "Timer1")->isActive()); // no animation before the tick
    EXPECT_EQ(insides(form).Memospara.get(StartMinimizedLine), "1");
    // One tick does the waiting work: the pending flag falls, the window goes to the tray and the
    // animation starts.
    form.Timer4Timer();
    EXPECT_FALSE(insides(form).StartMinimizedPending);
    EXPECT_TRUE(insides(form).HiddenToTray);
    EXPECT_TRUE(control<QTimer>(form, "Timer1")->isActive());
    EXPECT_TRUE(insides(form).StartupDone);
}

TEST_F(AppStartup, InvalidLinesFallBackToTheirDefaultsAndStartupCompletes) {
    PreferenceLines lines = defaultLines();
    lines[LatitudeRowLine] = "abc";  // no whole number
    lines[LongitudeRowLine] = "999"; // outside the longitude list
    lines[ZoneRowLine] = "25";       // outside the zone list
    lines[SummerTimeLine] = "";      // empty where an integer is read
    // A negative number of hundredths; the latitude checked below comes out as it does for 0.
    lines[LatitudeHundredthsLine] = "-1";
    writePreferences(lines);
    TForm1 &form = start();
    // Bad lines are replaced silently, unlike a missing file, which is reported.
    EXPECT_TRUE(sink->messages.isEmpty());
    EXPECT_EQ(control<ListBox>(form, "ListBox3")->selectedRow(), 13); // 0 hours, below the named zone
    EXPECT_EQ(monthGrid(form)->Latitude(), 30.001F);
    EXPECT_EQ(monthGrid(form)->Longitude(), -18.001F);
    // The defaults also replace the bad texts in the store, so a later save would write 59 and not
    // abc.
    EXPECT_EQ(insides(form).Memospara.get(LatitudeRowLine), "59");
    EXPECT_EQ(insides(form).Memospara.get(LongitudeRowLine), "199");
    EXPECT_EQ(insides(form).Memospara.get(ZoneRowLine), "12");
    EXPECT_EQ(insides(form).Memospara.get(SummerTimeLine), "0");
    EXPECT_TRUE(control<QTimer>(form, "Timer4")->isActive());
    for (int slot = 1; slot <= 31; ++slot)
        ASSERT_NE(insides(form).PictureTable[slot], nullptr);
}

TEST_F(AppStartup, ShortFileIsCompletedWithDefaults) {
    QFile file(preferencesPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Just two of the twelve lines. They are written by hand because the lines from defaultLines()
    // would already be complete.
    file.write("40\r\n200\r\n");
    // Closing flushes the buffered bytes, which have to be on disk before start() reads the file.
    file.close();
    TForm1 &form = start();
    EXPECT_TRUE(sink->messages.isEmpty());
    // Row 40 is 89 - 40 = 49°N. The default row 59 would give 30.001, so this shows that a line
    // present in the file is kept.
    EXPECT_EQ(monthGrid(form)->Latitude(), 49.001F);
    EXPECT_EQ(insides(form).Memospara.lineCount(), 12U);
}

struct WeekStartCase {
    const char *line9;
    TSRCalendar::TDayOfWeek expected;
    friend void PrintTo(const WeekStartCase &c, std::ostream *out) { *out << "line 9 '" << c.line9 << "'"; }
};

class StartupWeek : public WindowTest, public testing::WithParamInterface<WeekStartCase> {};

TEST_P(StartupWeek, LineNineZeroMeansSundayAnythingElseMonday) {
    PreferenceLines lines = defaultLines();
    lines[WeekStartLine] = GetParam().line9;
    writePreferences(lines);
    EXPECT_EQ(control<TSRCalendar>(start(), "SRCalendar")->StartOfWeek(), GetParam().expected);
}

// The window itself stores 0 or 1; the cases 2 and empty show that other texts end as Monday too.
INSTANTIATE_TEST_SUITE_P(App, StartupWeek,
                         testing::Values(WeekStartCase{"0", TSRCalendar::dowSunday},
                                         WeekStartCase{"1", TSRCalendar::dowMonday},
                                         WeekStartCase{"2", TSRCalendar::dowMonday},
                                         WeekStartCase{"", TSRCalendar::dowMonday}));

TEST_F(AppStartup, RestoredFishDaysMarkTheMonth) {
    PreferenceLines lines = defaultLines();
    lines[FishDaysLine] = "1";
    writePreferences(lines);
    // No tick follows: the marks and the phase labels are already filled by the first display.
    TForm1 &form = start(QDateTime(QDate(2000, 1, 15), QTime(9, 0)));
    EXPECT_TRUE(control<QCheckBox>(form, "Checkfiske")->isChecked());
    std::vector<int> marked;
    for (int d = 1; d <= 31; ++d)
        if (monthGrid(form)->DayMark(d))
            marked.push_back(d);
    // The gaps matter as much as the marks: 4 and 5 stay free, while 19 to 23 enclose the full
    // Moon on the 21st.
    EXPECT_EQ(marked, (std::vector<int>{1, 2, 3, 6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23, 31}));
    EXPECT_EQ(control<QLabel>(form, "newmoon")->text(), QStringLiteral("6"));
    EXPECT_EQ(control<QLabel>(form, "firstq")->text(), QStringLiteral("13"));
    EXPECT_EQ(control<QLabel>(form, "fullmoon")->text(), QStringLiteral("21"));
    EXPECT_EQ(control<QLabel>(form, "lastq")->text(), QStringLiteral("28"));
}

} // namespace
