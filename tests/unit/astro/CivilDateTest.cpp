// SPDX-License-Identifier: GPL-3.0-or-later
// Civil dates, serial day numbers and the time of day.
#include "astro/CivilDate.h"
#include "astro/TimeOfDay.h"

#include <gtest/gtest.h>

using namespace noctarion;

using namespace TimeFunc;

// Ties civil dates to serial day numbers in both directions and reads the weekday and the time of
// day back from a serial. The whole part of a serial counts days, with 0 at 1899-12-30, and the
// fraction runs forward from midnight, also below zero. Fixed dates anchor the scale, and a walk
// through ten centuries then checks that it has no gaps. The tests share no state and can run in
// any order.
TEST(AstroCivilDate, KnownSerialDays) {
    struct Case {
        int year, month, day;
        double serial;
        int weekday;
    } cases[] = {
        {1899, 12, 30, 0, 6},     {2000, 1, 1, 36526, 6},    {1582, 10, 15, -115858, 5},
        {1700, 1, 1, -73046, 5},  {2500, 12, 31, 219512, 5}, {2020, 6, 21, 44003, 0},
        {1750, 6, 21, -54613, 0}, {1900, 3, 1, 61, 4},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.serial) << c.year << "-" << c.month << "-" << c.day;
        // Three quarters of a day on top tells rounding down from truncation: -115858 + 0.75 is
        // -115857.25, which truncates to the following day.
        EXPECT_EQ(DayOfWeek(c.serial + 0.75), c.weekday) << c.serial;
        int y = 0, m = 0, d = 0;
        DecodeDate(c.serial + 0.75, y, m, d);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.year * 10000 + c.month * 100 + c.day);
    }
}

TEST(AstroCivilDate, EncodeAndDecodeAgreeOverCenturies) {
    // Starts from the function under test, so the walk proves only steps of one day;
    // KnownSerialDays fixes the absolute values.
    double expected = EncodeDate(1600, 1, 1);
    for (int year = 1600; year <= 2600; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                ASSERT_EQ(EncodeDate(year, month, day), expected) << year << "-" << month << "-" << day;
                int y = 0, m = 0, d = 0;
                DecodeDate(expected, y, m, d);
                ASSERT_TRUE(y == year && m == month && d == day) << expected;
                expected += 1;
            }
}

TEST(AstroCivilDate, LeapYearsMonthLengthsAndDaysBefore1899) {
    struct Leap {
        int year;
        bool leap;
    } leaps[] = {{1700, false}, {1900, false}, {2000, true}, {2024, true},
                 {2100, false}, {2400, true},  {2023, false}};
    for (const auto &c : leaps) {
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    EXPECT_EQ(DaysInMonth(2021, 4), 30);
    EXPECT_EQ(DaysInMonth(2021, 12), 31);
    // A month outside 1 to 12 has length 0 instead of failing.
    EXPECT_EQ(DaysInMonth(2021, 0), 0);
    EXPECT_EQ(DaysInMonth(2021, 13), 0);

    // The day containing a negative serial: -0.25 is 1899-12-29 18:00, a Friday.
    int y = 0, m = 0, d = 0;
    DecodeDate(-0.25, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
    EXPECT_EQ(DayOfWeek(-0.25), 5);
}

TEST(AstroTimeOfDay, RoundedToTheNearestSecond) {
    struct Case {
        double serial;
        // Stays within 0 to 86399: 86399.6 s rounds to 86400, which wraps to 0.
        int second;
        const char *text;
    } cases[] = {
        {44003.5, 43200, "12:00:00"},
        {44003 + (7 * 3600 + 17.83) / 86400, 7 * 3600 + 18, "07:00:18"},
        {44003 + (7 * 3600 + 17.49) / 86400, 7 * 3600 + 17, "07:00:17"},
        {44003 + 86399.6 / 86400, 0, "00:00:00"},
        {44003, 0, "00:00:00"},
        {-0.25, 18 * 3600, "18:00:00"},
        {-54613 + 0.75, 18 * 3600, "18:00:00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RoundedSecondOfDay(c.serial), c.second) << c.serial;
        EXPECT_EQ(FormatTimeOfDay24(c.serial), c.text) << c.serial;
    }
}
