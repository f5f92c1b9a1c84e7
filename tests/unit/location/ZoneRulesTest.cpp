#include "location/ZoneRules.h"

#include <gtest/gtest.h>

using namespace noctarion;

namespace loc = noctarion::location;

namespace {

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
    EXPECT_EQ(loc::ZoneRowLineText(12), "12");
}

TEST(LocationZone, SummerLineThatIsNoWholeNumberGivesNoOffset) {
    for (const char *bad : {"", "x", "1 ", " 1", "1.5", "--1", "+", "99999999999"})
        EXPECT_FALSE(loc::ZoneOffsetFromLines(12, bad, "0").has_value()) << '"' << bad << '"';
}

TEST(LocationZone, OptionsAgreeWithTheLinesTheyWrite) {
    for (int row = 0; row < loc::ZoneRowCount; ++row)
        for (const bool summer : {false, true})
            for (const bool half : {false, true}) {
                const double fromOptions = loc::ZoneOffsetFromOptions(row, summer, half);
                EXPECT_EQ(loc::ZoneOffsetFromLines(row, loc::SummerTimeLineText(summer),
                                                   loc::HalfHourLineText(half)),
                          fromOptions);
                EXPECT_EQ(loc::SummerTimeChecked(loc::SummerTimeLineText(summer)), summer);
                EXPECT_EQ(loc::HalfHourChecked(loc::HalfHourLineText(half)), half);
                if (summer) {
                    EXPECT_EQ(loc::ZoneOffsetFromOptions(row, false, half), fromOptions - 1.0);
                }
                EXPECT_GE(fromOptions, loc::MinZoneOffsetHours);
                EXPECT_LE(fromOptions, loc::MaxZoneOffsetHours);
            }
}

TEST(LocationZone, CheckBoxesStartCheckedOnlyOnTheirExactText) {
    EXPECT_FALSE(loc::SummerTimeChecked("1 "));
    EXPECT_FALSE(loc::SummerTimeChecked("01"));
    EXPECT_FALSE(loc::HalfHourChecked("1"));
    EXPECT_FALSE(loc::HalfHourChecked(".5"));
}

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
