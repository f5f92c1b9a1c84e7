// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/ZoneRules.h"

#include <gtest/gtest.h>

using namespace noctarion;

namespace loc = noctarion::location;

namespace {

// Checks how a zone's offset in hours is worked out, from the text of settings lines or from two
// check boxes. Both ways start from the list row, where row 12 is zero, and add summer time and a
// half hour. The line form can fail and so returns an optional, and for the lines the boxes write
// both forms must agree. The texts derived from rows, boxes and offsets are checked too.
TEST(LocationZone, OffsetAndLineTwoFromTheLines) {
    const struct {
        int row;
        const char *summerLine;
        const char *halfHourLine;
        double offset;
        const char *line2;
    } cases[] = {
        {12, "0", "0", 0.0, "0"},
        {0, "0", "0", -12.0, "-12"},
        {24, "1", "0.5", 13.5, "13"},
        {8, "0", "0.5", -3.5, "-3"},
        {13, "1", "0", 2.0, "2"},
        {17, "0", "0.5", 5.5, "5"},
        {12, "0", "1", 0.5, "0"}, // any line 6 other than "0" is the half hour
        {12, "0", "", 0.5, "0"},
        {11, "0", "0.5", -0.5, "0"}, // -0.5 truncates to "0"
        {12, "+01", "0", 1.0, "1"},
        {12, "-1", "0", -1.0, "-1"},
        {12, "2", "0", 2.0, "2"},
        // a hand-edited line 4 at the ends of the 32-bit range does not overflow
        {24, "2147483647", "0.5", 2147483659.5, "2147483659"},
        {0, "-2147483648", "0", -2147483660.0, "-2147483660"},
    };
    for (const auto &c : cases) {
        const std::optional<double> offset = loc::ZoneOffsetFromLines(c.row, c.summerLine, c.halfHourLine);
        ASSERT_TRUE(offset.has_value()) << c.row << " " << c.summerLine << " " << c.halfHourLine;
        EXPECT_EQ(*offset, c.offset) << c.row << " " << c.summerLine << " " << c.halfHourLine;
        EXPECT_EQ(loc::ZoneHoursLineText(*offset), c.line2) << *offset;
    }
    // This line stores the list row itself, not the hours: row 12 is written "12" although its
    // offset is 0.
    EXPECT_EQ(loc::ZoneRowLineText(12), "12");
}

// The whole text must be one integer within range, so spaces, fractions and a lone sign are
// refused. The result is then empty rather than 0, which would be a valid offset.
TEST(LocationZone, SummerLineThatIsNoWholeNumberGivesNoOffset) {
    for (const char *bad : {"", "x", "1 ", " 1", "1.5", "--1", "+", "99999999999"})
        EXPECT_FALSE(loc::ZoneOffsetFromLines(12, bad, "0").has_value()) << '"' << bad << '"';
}

// The check boxes: the lines they write, the offset they give, and the same from those lines at start-up.
TEST(LocationZone, CheckBoxLinesAndOffsets) {
    const struct {
        int row;
        bool summer, half;
        const char *summerLine, *halfHourLine;
        double offset;
    } cases[] = {
        {12, false, false, "0", "0", 0.0},  {12, true, false, "1", "0", 1.0},
        {12, false, true, "0", "0.5", 0.5}, {0, false, false, "0", "0", -12.0},
        {8, false, true, "0", "0.5", -3.5}, {5, true, false, "1", "0", -6.0},
        {24, true, true, "1", "0.5", 13.5},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(loc::SummerTimeLineText(c.summer), c.summerLine) << c.summer;
        EXPECT_EQ(loc::HalfHourLineText(c.half), c.halfHourLine) << c.half;
        EXPECT_EQ(loc::ZoneOffsetFromOptions(c.row, c.summer, c.half), c.offset) << c.row;
        // An optional compared with a plain number is equal only if it holds a value, so a refused
        // line fails here too.
        EXPECT_EQ(loc::ZoneOffsetFromLines(c.row, c.summerLine, c.halfHourLine), c.offset) << c.row;
        EXPECT_EQ(loc::SummerTimeChecked(c.summerLine), c.summer) << c.summerLine;
        EXPECT_EQ(loc::HalfHourChecked(c.halfHourLine), c.half) << c.halfHourLine;
    }
    // The limits come from the list's ends: row 0 with no box checked gives -12, and row 24 with
    // both gives 12 + 1 + 0.5 = 13.5.
    EXPECT_EQ(loc::ZoneOffsetFromOptions(0, false, false), loc::MinZoneOffsetHours);
    EXPECT_EQ(loc::ZoneOffsetFromOptions(loc::ZoneRowCount - 1, true, true), loc::MaxZoneOffsetHours);
}

// The boxes are stricter than the offset: a half-hour line of "1" leaves its box unchecked, yet
// ZoneOffsetFromLines still adds 0.5 for it.
TEST(LocationZone, CheckBoxesStartCheckedOnlyOnTheirExactText) {
    EXPECT_FALSE(loc::SummerTimeChecked("1 "));
    EXPECT_FALSE(loc::SummerTimeChecked("01"));
    EXPECT_FALSE(loc::HalfHourChecked("1"));
    EXPECT_FALSE(loc::HalfHourChecked(".5"));
}

// The hours are row - 12, with a plus sign above zero, padded so that the place names start at the
// fifth character. Trailing spaces are part of the expected text, and rows outside 0 to 24 give an
// empty one.
TEST(LocationZone, ZoneListRowTexts) {
    const struct {
        int row;
        const char *text;
    } cases[] = {
        {0, "-12 Pacific Ocean nations "},
        {3, "-9  Alaska, Yukon "},
        {12, "0   UTC, Britain, Ireland, Portugal, Western Africa "},
        {21, "+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)"},
        {22, "+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), "},
        {24, "+12 Kamchatka (Russia), Fiji, New Zealand "},
        {25, ""},
        {-1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(loc::ZoneRowText(c.row), c.text) << c.row;
}

} // namespace
