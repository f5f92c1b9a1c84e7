// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/LocationRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace noctarion;

namespace loc = noctarion::location;

namespace {

// Checks the rules that tie rows of the coordinate lists to a place. Whole-degree rows run from
// north to south and from west to east, with north and west positive, and zero degrees has a
// separate row for each hemisphere. A whole-degree row and a hundredths row together make a signed
// coordinate, and NearestRows goes the other way from a latitude and an east-positive longitude.
// The same rows also feed the two text forms, while minutes are converted to and from hundredths.
struct RowTextCase {
    int row;
    const char *text;
};

// A row of a whole-degree list, its text and the whole degrees it stands for.
struct DegreeRowCase {
    int row;
    const char *text;
    int whole;
};

// Rows 0 to 89 are north and stand for 89 - row; rows 90 to 179 are south and stand for 90 - row,
// so row 95 is -5. Rows 89 and 90 both give 0, and only the row or its text tells the hemispheres
// apart.
TEST(LocationRows, LatitudeRowTextsAndWholeDegrees) {
    const DegreeRowCase cases[] = {
        {0, "89\u00B0N", 89}, {84, "05\u00B0N", 5},  {89, "00\u00B0N", 0},
        {90, "00\u00B0S", 0}, {95, "05\u00B0S", -5}, {179, "89\u00B0S", -89},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(loc::LatitudeRowText(c.row), c.text) << "row " << c.row;
        EXPECT_EQ(loc::WholeLatitude(c.row), c.whole) << "row " << c.row;
    }
    // A row outside the list has no text, but the whole-degree rule still computes a number for
    // -1: 89 - (-1) = 90.
    EXPECT_EQ(loc::LatitudeRowText(-1), "");
    EXPECT_EQ(loc::LatitudeRowText(180), "");
    EXPECT_EQ(loc::WholeLatitude(-1), 90); // an unselected list, as the window's rules give it
}

// West is positive: rows 0 to 180 stand for 180 - row and rows 181 to 361 for 181 - row, so row
// 198 is -17. Degrees are padded to two digits, not three, hence 99 follows 100 without a leading
// zero.
TEST(LocationRows, LongitudeRowTextsAndWholeDegrees) {
    const DegreeRowCase cases[] = {
        {0, "180\u00B0W", 180},    {80, "100\u00B0W", 100}, {81, "99\u00B0W", 99},
        {175, "05\u00B0W", 5},     {180, "00\u00B0W", 0},   {181, "00\u00B0E", 0},
        {198, "17\u00B0E", -17},   {280, "99\u00B0E", -99}, {281, "100\u00B0E", -100},
        {361, "180\u00B0E", -180},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(loc::LongitudeRowText(c.row), c.text) << "row " << c.row;
        EXPECT_EQ(loc::WholeLongitude(c.row), c.whole) << "row " << c.row;
    }
    EXPECT_EQ(loc::LongitudeRowText(-1), "");
    EXPECT_EQ(loc::LongitudeRowText(362), "");
    // The western rule carried on to row -1 gives 180 + 1, one more than any real row.
    EXPECT_EQ(loc::WholeLongitude(-1), 181);
}

TEST(LocationRows, HundredthsAndMinutesRowTexts) {
    const RowTextCase hundredths[] = {{0, "00"}, {5, "05"}, {99, "99"}, {100, ""}, {-1, ""}};
    for (const auto &c : hundredths)
        EXPECT_EQ(loc::HundredthsRowText(c.row), c.text) << c.row;
    const RowTextCase minutes[] = {{0, "00"}, {7, "07"}, {59, "59"}, {60, ""}};
    for (const auto &c : minutes)
        EXPECT_EQ(loc::MinutesRowText(c.row), c.text) << c.row;
}

// Every row text is distinct and every list has exactly its number of rows.
TEST(LocationRows, ListsHaveDistinctTextsOfTheirLength) {
    // The four text functions share one signature, so a single loop can hold each of them to its
    // own row count.
    const struct {
        std::string (*text)(int);
        int count;
    } lists[] = {{loc::LatitudeRowText, loc::LatitudeRowCount},
                 {loc::LongitudeRowText, loc::LongitudeRowCount},
                 {loc::HundredthsRowText, loc::HundredthsRowCount},
                 {loc::MinutesRowText, loc::MinutesRowCount}};
    for (const auto &list : lists) {
        for (int row = 0; row < list.count; ++row) {
            ASSERT_FALSE(list.text(row).empty()) << row;
            // Neighbours are compared, which includes the pair at zero, where 00°N and 00°S differ
            // only in the letter.
            if (row > 0) {
                ASSERT_NE(list.text(row), list.text(row - 1)) << row;
            }
        }
        // The loop shows the list is not shorter than its count; an empty text one row further
        // shows it is not longer.
        EXPECT_TRUE(list.text(list.count).empty());
    }
}

// The size of a coordinate is degrees + hundredths / 100 + 0.001, and the hemisphere then sets its
// sign: 17°E with 05 gives -(17 + 0.05 + 0.001) = -17.051. The extra 0.001 keeps 00°N.00 and
// 00°S.00 apart as 0.001 and -0.001, where a plain zero would lose the hemisphere.
TEST(LocationValue, FormedFromRowsWithTheHemisphereOffset) {
    const struct {
        int latitudeRow, latitudeHundredths, longitudeRow, longitudeHundredths;
        float latitude, longitude;
    } cases[] = {
        {89, 0, 180, 0, 0.001F, 0.001F},      // "00°N"/"00", "00°W"/"00"
        {90, 0, 181, 0, -0.001F, -0.001F},    // "00°S"/"00", "00°E"/"00"
        {59, 25, 198, 5, 30.251F, -17.051F},  // "30°N"/"25", "17°E"/"05"
        {179, 99, 0, 99, -89.991F, 180.991F}, // "89°S"/"99", "180°W"/"99"
        {0, 99, 361, 99, 89.991F, -180.991F}, // the other two extremes
        {90, 25, 181, 5, -0.251F, -0.051F},   // the map's 0°, 0° with hundredths kept
    };
    for (const auto &c : cases) {
        const loc::Location got =
            loc::LocationFromRows(c.latitudeRow, c.latitudeHundredths, c.longitudeRow, c.longitudeHundredths);
        EXPECT_EQ(got.latitude, c.latitude) << c.latitudeRow << "/" << c.latitudeHundredths;
        EXPECT_EQ(got.longitude, c.longitude) << c.longitudeRow << "/" << c.longitudeHundredths;
    }
}

// Nearest is measured against the values LocationFromRows forms, with their 0.001 included.
// London's 0.1257 west lies 0.0047 from 0.121 and 0.0053 from 0.131, so the row is 12, although
// plain rounding to hundredths would give 13.
TEST(LocationValue, NearestRowsOfAPlace) {
    struct {
        double latitude, eastLongitude;
        loc::CoordinateRows rows;
    } const cases[] = {
        {51.5085, -0.1257, {38, 51, 180, 12}},    // London: 51°N.51, 00°W.12
        {78.2233, 15.6469, {11, 22, 196, 65}},    // Longyearbyen: 78°N.22, 15°E.65
        {-54.8108, -68.3159, {144, 81, 112, 31}}, // Ushuaia: 54°S.81, 68°W.31
        {0.0004, 0.0, {89, 0, 180, 0}},           // 00°N.00, 00°W.00 (west is the positive side at 0)
        {-90.0, 180.0, {179, 99, 361, 0}},        // 89°S.99 the list's end, 180°E.00
    };
    for (const auto &c : cases) {
        const loc::CoordinateRows rows = loc::NearestRows(c.latitude, c.eastLongitude);
        EXPECT_EQ(rows, c.rows) << c.latitude << " " << c.eastLongitude;
        const loc::Location location = loc::LocationFromRows(rows.latitudeRow, rows.latitudeHundredths,
                                                             rows.longitudeRow, rows.longitudeHundredths);
        // The latitude tolerance is wider because of the pole: -90 has no row, and the last one
        // forms -89.991, which is 0.009 away. The minus sign on the next line turns east-positive
        // longitude into the west-positive form.
        EXPECT_NEAR(location.latitude, c.latitude, 0.01);
        EXPECT_NEAR(location.longitude, -c.eastLongitude, 0.006);
    }
}

// The decimal form pads hundredths to two digits, but the minutes form does not pad: 05 hundredths
// are 3 minutes, written as a bare 3. Minutes are rounded, so 41 hundredths, or 24.6 minutes, show
// as 25.
TEST(LocationTexts, DecimalAndDegreesMinutes) {
    const struct {
        int latitudeRow, latitudeHundredths, longitudeRow, longitudeHundredths;
        const char *decimal;
        const char *degreesMinutes;
    } cases[] = {
        {59, 25, 198, 5, "30\u00B0N.25  17\u00B0E.05", "30\u00B0N\u00B015  17\u00B0E\u00B03"},
        {30, 50, 162, 41, "59\u00B0N.50  18\u00B0W.41", "59\u00B0N\u00B030  18\u00B0W\u00B025"},
        {89, 0, 180, 0, "00\u00B0N.00  00\u00B0W.00", "00\u00B0N\u00B00  00\u00B0W\u00B00"},
        {90, 0, 181, 0, "00\u00B0S.00  00\u00B0E.00", "00\u00B0S\u00B00  00\u00B0E\u00B00"},
        {179, 99, 0, 99, "89\u00B0S.99  180\u00B0W.99", "89\u00B0S\u00B059  180\u00B0W\u00B059"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(
            loc::DecimalText(c.latitudeRow, c.latitudeHundredths, c.longitudeRow, c.longitudeHundredths),
            c.decimal);
        EXPECT_EQ(loc::DegreesMinutesText(c.latitudeRow, c.latitudeHundredths, c.longitudeRow,
                                          c.longitudeHundredths),
                  c.degreesMinutes);
    }
}

// Most entries are minutes / 0.6 rounded to nearest, but 50, 53, 56 and 59 hold the next hundredth
// up: 50 / 0.6 = 83.3, yet the table has 84. Replacing the table with plain rounding would change
// those four. The way back still works, since 84 x 0.6 = 50.4 gives 50.
TEST(LocationMinutes, MinutesToHundredthsTable) {
    const int expected[loc::MinutesRowCount] = {0,  2,  3,  5,  7,  8,  10, 12, 13, 15, 17, 18, 20, 22, 23,
                                                25, 27, 28, 30, 32, 33, 35, 37, 38, 40, 42, 43, 45, 47, 48,
                                                50, 52, 53, 55, 57, 58, 60, 62, 63, 65, 67, 68, 70, 72, 73,
                                                75, 77, 78, 80, 82, 84, 85, 87, 89, 90, 92, 94, 95, 97, 99};
    for (int m = 0; m < loc::MinutesRowCount; ++m) {
        EXPECT_EQ(loc::MinutesToHundredths(m), expected[m]) << "minutes " << m;
        // A minutes row chosen by the user comes back unchanged through the location step.
        EXPECT_EQ(loc::HundredthsToMinutes(loc::MinutesToHundredths(m)), m) << "minutes " << m;
    }
}

// Several hundredths can share a minute: 98 gives 58.8 and 99 gives 59.4, both 59, so the result
// never reaches 60.
TEST(LocationMinutes, HundredthsToMinutesIsNearestMinute) {
    const struct {
        int hundredths, minutes;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {25, 15}, {41, 25}, {50, 30}, {98, 59}, {99, 59}};
    for (const auto &c : cases)
        EXPECT_EQ(loc::HundredthsToMinutes(c.hundredths), c.minutes) << c.hundredths;
    // A whole number times 0.6 never ends in exactly one half, so the way std::lround treats ties
    // has no bearing on this check.
    for (int h = 0; h < loc::HundredthsRowCount; ++h)
        EXPECT_EQ(loc::HundredthsToMinutes(h), std::lround(h * 0.6)) << h;
}

// The sides are rows 0 to 89 and 90 to 179. Moving from 89 to 90 counts as a crossing although
// both rows stand for zero degrees, while staying on one side or on the same row does not.
TEST(LocationEquator, CrossingNeedsOneRowOnEachSide) {
    const struct {
        int oldRow, newRow;
        bool crosses;
    } cases[] = {
        {1, 100, true},   {100, 1, true},    {89, 90, true},   {90, 89, true},
        {0, 179, true},   {1, 89, false},    {90, 179, false}, {59, 59, false},
        {-1, 100, false}, {100, 180, false}, // a row outside the list is on neither side
    };
    for (const auto &c : cases)
        EXPECT_EQ(loc::CrossesEquator(c.oldRow, c.newRow), c.crosses) << c.oldRow << " -> " << c.newRow;
}

} // namespace
