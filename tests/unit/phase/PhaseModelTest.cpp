// SPDX-License-Identifier: GPL-3.0-or-later
// Julian Day Number, PhaseValue, the waxing test, the picture ladders and the tray icon table.
#include "phase/PhaseModel.h"

#include <gtest/gtest.h>

#include <set>

using namespace noctarion;

namespace {

using namespace noctarion::phase;

// Tests the phase arithmetic from the day number up to the tray icon. Worked dates pin the Julian
// Day Number and the phase value on a scale of 0 to 10000; that value together with the next day's
// tells waxing from waning and chooses a picture slot, and the slot chooses an icon holder. The
// two ladders are checked on both sides of each rung, then swept over the whole scale. The tests
// share no state and may run in any order.
struct DayCase {
    int year, month, day;
    int phaseValue;
};

TEST(PhaseModel, JulianDayNumberOfFirstJanuary2000) {
    EXPECT_EQ(JulianDayNumber(2000, 1, 1), 2451545);
}

// A caller can ask for day + 1 without knowing the month length, because a day past the end runs
// on into the next month, across a year end too.
TEST(PhaseModel, DayPastTheMonthEndIsTheFirstOfTheNextMonth) {
    EXPECT_EQ(JulianDayNumber(2000, 1, 32), JulianDayNumber(2000, 2, 1));
    EXPECT_EQ(JulianDayNumber(2000, 2, 30), JulianDayNumber(2000, 3, 1)); // leap year
    EXPECT_EQ(JulianDayNumber(1900, 2, 29), JulianDayNumber(1900, 3, 1)); // not a leap year
    EXPECT_EQ(JulianDayNumber(2023, 12, 32), JulianDayNumber(2024, 1, 1));
    // The span holds 801 years: 801 * 365 = 292365 days plus 194 leap days (201 multiples of four,
    // less 9 century years, plus 2000 and 2400) make 292559, and the difference between first and
    // last day is one less.
    EXPECT_EQ(JulianDayNumber(2500, 12, 31) - JulianDayNumber(1700, 1, 1), 292558);
}

TEST(PhaseModel, PhaseValueOfWorkedDays) {
    const DayCase cases[] = {
        {2000, 1, 1, 3426},   {2000, 1, 2, 2748},
        {2000, 1, 6, 39},     {2000, 1, 13, 4701},
        {2000, 1, 14, 5379},  {2000, 1, 21, 9880},
        {2000, 1, 22, 9203},  {2000, 1, 31, 3108},
        {2000, 1, 32, 2431},  {1992, 6, 29, 484},
        {1992, 6, 30, 194},   {1705, 2, 7, 9141}, // 9142 if x were not rounded to 40 significant bits
        {2016, 5, 21, 10000},
    };
    for (const DayCase &c : cases)
        EXPECT_EQ(PhaseValue(c.year, c.month, c.day), c.phaseValue)
            << c.year << "-" << c.month << "-" << c.day;
}

// The tolerance is half a unit of the scaled value, so 0.9880 here agrees with the 9880 of the
// worked days.
TEST(PhaseModel, PhaseRatioIsPhaseValueUnscaled) {
    EXPECT_NEAR(static_cast<double>(PhaseRatio(2000, 1, 21)), 0.9880, 0.00005);
    EXPECT_NEAR(static_cast<double>(PhaseRatio(2000, 1, 6)), 0.0039, 0.00005);
}

TEST(PhaseModel, NextDayIgnoresTheMonthLength) {
    // January 31 takes its next value from day 32, the 2431 listed among the worked days.
    EXPECT_EQ(NextDayPhaseValue(2000, 1, 31), 2431);
    EXPECT_EQ(NextDayPhaseValue(2023, 12, 31), PhaseValue(2024, 1, 1));
}

// Only a strictly greater next value is waxing, so a tie goes to the waning ladder.
TEST(PhaseModel, EqualValuesAreWaning) {
    EXPECT_TRUE(IsWaxing(4701, 5379));
    EXPECT_FALSE(IsWaxing(3426, 2748));
    EXPECT_FALSE(IsWaxing(5000, 5000));
}

struct LadderCase {
    // The value of the day and that of the day after; hn decides only the ladder, h the rung. For
    // 4701 and 5379 the rise chooses the waxing ladder, and 4701 lies in its rung 3960 to 4751,
    // slot 8.
    int h, hn;
    int pictureIndex;
};

TEST(PhaseModel, PictureIndexLadders) {
    const LadderCase cases[] = {
        // worked days
        {3426, 2748, 27},
        {4701, 5379, 8},
        {9880, 9203, 17},
        {3108, 2431, 28},
        // waxing rung edges
        {0, 1, 1},
        {349, 350, 1},
        {350, 351, 2},
        {499, 500, 2},
        {500, 501, 3},
        {791, 792, 3},
        {792, 793, 4},
        {1583, 1584, 4},
        {1584, 1585, 5},
        {2375, 2376, 5},
        {2376, 2377, 6},
        {3167, 3168, 6},
        {3168, 3169, 7},
        {3959, 3960, 7},
        {3960, 3961, 8},
        {4751, 4752, 8},
        {4752, 4753, 9},
        {5543, 5544, 9},
        {5544, 5545, 10},
        {6335, 6336, 10},
        {6336, 6337, 11},
        {7127, 7128, 11},
        {7128, 7129, 12},
        {7919, 7920, 12},
        {7920, 7921, 14},
        {8579, 8580, 14},
        {8580, 8581, 15},
        {9294, 9295, 15},
        {9295, 9296, 16},
        {9999, 10000, 16},
        // waning rung edges
        {0, 0, 1},
        {349, 0, 1},
        {350, 0, 31},
        {791, 0, 31},
        {792, 0, 30},
        {1583, 0, 30},
        {1584, 0, 29},
        {2375, 0, 29},
        {2376, 0, 28},
        {3167, 0, 28},
        {3168, 0, 27},
        {3959, 0, 27},
        {3960, 0, 26},
        {4751, 0, 26},
        {4752, 0, 25},
        {5543, 0, 25},
        {5544, 0, 24},
        {6335, 0, 24},
        {6336, 0, 23},
        {7127, 0, 23},
        {7128, 0, 22},
        {7919, 0, 22},
        {7920, 0, 21},
        {8711, 0, 21},
        {8712, 0, 19},
        {9294, 0, 19},
        {9295, 0, 17},
        {10000, 10000, 17},
        {5000, 5000, 25},
    };
    for (const LadderCase &c : cases)
        EXPECT_EQ(PictureIndex(c.h, c.hn), c.pictureIndex) << "h " << c.h << ", hn " << c.hn;
}

TEST(PhaseModel, PictureIndexSkipsSlots13And18And20) {
    // The neighbours h - 1 and h take the waning ladder and h + 1 the waxing one, so both are
    // swept without a gap. At the ends hn reaches -1 and 10001, just outside the scale.
    for (int h = 0; h <= 10000; ++h)
        for (const int hn : {h - 1, h, h + 1}) {
            const int index = PictureIndex(h, hn);
            ASSERT_TRUE(index >= 1 && index <= 31 && index != 13 && index != 18 && index != 20)
                << "h " << h << ", hn " << hn << " gives " << index;
        }
}

TEST(PhaseModel, TrayIconTable) {
    // Neighbouring slots may share a holder, as 14 and 15 share 12. Slots 13, 18 and 20 have
    // holders although PictureIndex does not return them, and the indexes 0 and 32 outside the
    // table give 0.
    struct {
        int pictureIndex, holder;
    } const cases[] = {{1, 24},  {2, 25},  {3, 1},   {13, 11}, {14, 12}, {15, 12},
                       {16, 13}, {17, 13}, {18, 14}, {19, 14}, {20, 15}, {24, 19},
                       {25, 27}, {26, 20}, {30, 26}, {31, 28}, {0, 0},   {32, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(TrayIconHolder(c.pictureIndex), c.holder) << "slot " << c.pictureIndex;

    // Twenty-eight different whole numbers with least 1 and greatest 28 must be every number from
    // 1 to 28, so no holder is left unused and no slot falls back to 0.
    std::set<int> used;
    for (int slot = 1; slot <= PictureSlotCount; ++slot)
        used.insert(TrayIconHolder(slot));
    EXPECT_EQ(used.size(), 28U);
    EXPECT_EQ(*used.begin(), 1);
    EXPECT_EQ(*used.rbegin(), 28);
}

} // namespace
