// SPDX-License-Identifier: GPL-3.0-or-later
// The month scan: principal phase days, good fish days and the calls it makes to the calendar's marks.
#include "phase/MonthScan.h"

#include "astro/CivilDate.h"
#include "phase/PhaseModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>
#include <vector>

namespace noctarion::phase {
// The days in failure messages: "{6} {13} {1, 31} {}".
void PrintTo(const PrincipalPhaseDays &phaseDays, std::ostream *out) {
    for (const PhaseDays &days : phaseDays.days)
        *out << '{' << PhaseDaysText(days) << "} ";
}
} // namespace noctarion::phase

using namespace noctarion;

namespace {

using namespace noctarion::phase;

// The calendar's day marks as the scan leaves them, starting from a chosen state.
struct MarkRecorder {
    std::array<bool, 32> marks{};
    std::vector<int> touchedDays;

    explicit MarkRecorder(bool initiallyMarked = false) { marks.fill(initiallyMarked); }
    SetDayMark sink() {
        return [this](int day, bool marked) {
            marks.at(static_cast<std::size_t>(day)) = marked;
            touchedDays.push_back(day);
        };
    }
    std::vector<int> markedDays() const {
        std::vector<int> days;
        for (int d = 1; d <= 31; ++d)
            if (marks[static_cast<std::size_t>(d)])
                days.push_back(d);
        return days;
    }
};

// The scan walks every day of the month and no further: with the marks hidden it clears days 1..n.
TEST(PhaseMonthScan, WalksTheDaysOfTheMonth) {
    struct {
        int year, month, length;
    } const cases[] = {{2023, 1, 31}, {2023, 4, 30}, {2023, 12, 31}, {2023, 2, 28}, {2024, 2, 29},
                       {2000, 2, 29}, {1900, 2, 28}, {1700, 2, 28},  {2400, 2, 29}, {2023, 13, 0}};
    for (const auto &c : cases) {
        MarkRecorder hidden(true);
        ScanMonth(c.year, c.month, false, hidden.sink());
        const auto last = std::max_element(hidden.touchedDays.begin(), hidden.touchedDays.end());
        EXPECT_EQ(last == hidden.touchedDays.end() ? 0 : *last, c.length) << c.year << "-" << c.month;
    }
}

TEST(PhaseMonthScan, PrincipalPhaseDaysOfWorkedMonths) {
    struct {
        int year, month;
        PhaseDays newMoon, firstQuarter, fullMoon, lastQuarter;
    } const cases[] = {
        {2000, 1, {6}, {13}, {21}, {28}},
        {2023, 8, {16}, {23}, {1, 31}, {9}}, // two full moons
        {1992, 6, {30}, {8}, {15}, {22}},    // day 29 (484) fails g >= f; the last day has g = f
        {1752, 2, {14}, {22}, {29}, {7}},    // leap February: the full moon falls on the 29th
        {1824, 2, {29}, {7}, {14}, {22}},    // leap February: the new moon falls on the 29th
        // The waxing last day 31 has g = f, so it is a candidate of both quarters: too close to the first
        // quarter 16 (15 days), far enough from the last quarter 2 (29 days).
        {1701, 1, {9}, {16}, {24}, {2, 31}},
    };
    for (const auto &c : cases) {
        MarkRecorder recorder;
        const PrincipalPhaseDays expected{{c.newMoon, c.firstQuarter, c.fullMoon, c.lastQuarter}};
        EXPECT_EQ(ScanMonth(c.year, c.month, true, recorder.sink()), expected) << c.year << "-" << c.month;
    }
}

TEST(PhaseMonthScan, PhaseDaysTextAsTheLabelsShowIt) {
    const std::pair<PhaseDays, const char *> cases[] = {{{}, ""}, {{6}, "6"}, {{1, 31}, "1, 31"}};
    for (const auto &[days, text] : cases)
        EXPECT_EQ(PhaseDaysText(days), text);
}

TEST(PhaseMonthScan, GoodFishDaysOfJanuary2000) {
    MarkRecorder recorder;
    ScanMonth(2000, 1, true, recorder.sink());
    const std::vector<int> expected = {1, 2, 3, 6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23, 31};
    EXPECT_EQ(recorder.markedDays(), expected);

    const std::array<bool, 32> marks = FishDayMarks(2000, 1);
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(marks[static_cast<std::size_t>(d)], recorder.marks[static_cast<std::size_t>(d)]) << d;
}

TEST(PhaseMonthScan, FullMoonOfTenThousandKeepsItsMark) {
    ASSERT_EQ(PhaseValue(2016, 5, 21), 10000);
    for (const bool before : {false, true}) {
        MarkRecorder recorder(before);
        ScanMonth(2016, 5, true, recorder.sink());
        EXPECT_EQ(recorder.marks[21], before);
        EXPECT_TRUE(recorder.marks[20]);
        EXPECT_TRUE(recorder.marks[22]);
        EXPECT_EQ(std::count(recorder.touchedDays.begin(), recorder.touchedDays.end(), 21), 0);
    }
}

TEST(PhaseMonthScan, HiddenFishDaysLeaveNoMarkButTheSameLabels) {
    const std::pair<int, int> months[] = {{2000, 1}, {2023, 8}, {2016, 5}, {2024, 2}};
    for (const auto &[year, month] : months) {
        MarkRecorder shown;
        MarkRecorder hidden(true);
        const PrincipalPhaseDays withMarks = ScanMonth(year, month, true, shown.sink());
        EXPECT_EQ(ScanMonth(year, month, false, hidden.sink()), withMarks) << year << "-" << month;
        const int n = TimeFunc::DaysInMonth(year, month);
        for (int d = 1; d <= n; ++d)
            EXPECT_FALSE(hidden.marks[static_cast<std::size_t>(d)]) << year << "-" << month << "-" << d;
    }
}

} // namespace
