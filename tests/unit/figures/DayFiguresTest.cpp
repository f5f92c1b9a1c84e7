// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/DayFigures.h"
#include "figures/YearRange.h"

#include "astro/AstroDay.h"
#include "astro/TimeOfDay.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace noctarion;

namespace {

using noctarion::figures::DayFigures;
using noctarion::figures::DayFiguresOf;
using noctarion::figures::EventsOfAstroDay;
using noctarion::figures::MakeDayFigures;
using noctarion::figures::RoundHalfEven;

// Checks the figures shown for one day, from single numbers up to a whole record. Rounding comes
// first because the percentage, kilometres and miles all depend on it. MakeDayFigures takes events
// and raw numbers directly, while DayFiguresOf fills the same type from an AstroDay, whose Present
// flags decide which times become events. The text methods then turn those stored values into what
// is shown.
TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    const struct {
        double value;
        long long rounded;
    } cases[] = {{0.5, 0},        {1.5, 2},           {2.5, 2},   {-0.5, 0},  {-1.5, -2}, {0.49999999, 0},
                 {0.50000001, 1}, {384400.5, 384400}, {12.5, 12}, {13.5, 14}, {-2.6, -3}, {7.0, 7}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

// Each text is rounded half to even from the value before it: 0.125 is 12.5 percent and gives 12,
// while 0.135 gives 14. Miles take a second rounding, from whole kilometres. The 4.5 km row
// depends on that order: 4.5 goes to 4, and 4 x 0.621371 = 2.49 gives 2 miles, whereas 4.5 x
// 0.621371 = 2.80 would give 3.
TEST(DayFigures, PercentKilometresAndMilesOfTheShownKilometres) {
    const struct {
        double illumination, kilometres;
        const char *percent, *km, *miles;
    } cases[] = {
        {0.125, 384400.5, "12%", "384400 km", "238855 miles"},
        {0.135, 384401.5, "14%", "384402 km", "238856 miles"},
        {0.375, 384402.5, "38%", "384402 km", "238856 miles"},
        {0.0006, 356500.0, "0%", "356500 km", "221519 miles"},
        {1.0, 406700.49, "100%", "406700 km", "252712 miles"},
        // 3.5 km round to 4 (not 3.5 x 0.621371 = 2.17 rounded to 2): the miles come from the shown km.
        {0.5, 3.5, "50%", "4 km", "2 miles"},
        {0.5, 4.5, "50%", "4 km", "2 miles"},
        {0.5, 5.0, "50%", "5 km", "3 miles"},
    };
    for (const auto &c : cases) {
        const DayFigures figures = MakeDayFigures({}, c.illumination, c.kilometres);
        EXPECT_EQ(figures.illuminationText(), c.percent) << c.illumination;
        EXPECT_EQ(figures.kilometresText(), c.km) << c.kilometres;
        EXPECT_EQ(figures.milesText(), c.miles) << c.kilometres;
        // The raw inputs must survive unrounded beside the rounded texts, so exact equality is
        // intended here.
        EXPECT_EQ(figures.moonIllumination, c.illumination);
        EXPECT_EQ(figures.moonDistanceKm, c.kilometres);
    }
}

// The events a record has are shown, each on its own; the others are "-", whatever their times hold.
TEST(DayFigures, TheRecordsEventsEachOnItsOwn) {
    // A whole serial is midnight, so the fractions added below are the times of day: 0.1 of a day
    // is 2.4 hours, shown as 02:24:00, and 11.0 / 24 is 11:00:00.
    const double day = 44003.0;
    const struct {
        const char *name;
        std::array<bool, 6> present;
        const char *shown; // the six texts joined by spaces
    } cases[] = {
        {"all present",
         {true, true, true, true, true, true},
         "02:24:00 14:24:00 11:00:00 04:48:00 19:12:00 12:00:00"},
        {"a moonrise without its moonset",
         {true, false, true, true, true, true},
         "02:24:00 - 11:00:00 04:48:00 19:12:00 12:00:00"},
        {"a moonset and no moon transit",
         {false, true, false, true, true, true},
         "- 14:24:00 - 04:48:00 19:12:00 12:00:00"},
        {"polar day", {true, true, true, false, false, true}, "02:24:00 14:24:00 11:00:00 - - 12:00:00"},
        {"none", {}, "- - - - - -"},
    };
    for (const auto &c : cases) {
        // All six times are filled in for every case, so the Present flags alone can account for a
        // "-". The flags stand in the order of AllDayEvents: Moon rise, set and transit, then the
        // same for the Sun.
        AstroDay record;
        record.MoonRise = day + 0.1;
        record.MoonSet = day + 0.6;
        record.MoonTransit = day + 11.0 / 24;
        record.SunRise = day + 0.2;
        record.SunSet = day + 0.8;
        record.SunTransit = day + 0.5;
        record.Present = c.present;
        const DayFigures figures = DayFiguresOf(record);
        std::string shown;
        for (const DayEvent event : AllDayEvents) {
            // An empty string marks the first event only, because a missing event still adds "-".
            // Six events therefore give exactly five spaces.
            if (!shown.empty())
                shown += ' ';
            shown += figures.eventText(event, TimeFunc::FormatTimeOfDay24);
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

// The record's own serials where present, its Moon's lit fraction and distance rounded as shown.
TEST(DayFigures, FiguresOfARecord) {
    // Sunrise and sunset hold a plausible 44003.2 but are flagged absent, so they must come out as
    // nullopt. A version that judged presence by the value of the time would fail here.
    AstroDay record;
    record.MoonRise = 44003.125;
    record.MoonSet = 44003.625;
    record.MoonTransit = 44003.375;
    record.SunRise = 44003.2;
    record.SunSet = 44003.2;
    record.SunTransit = 44003.5;
    record.Present = {true, true, true, false, false, true};
    record.MoonIllumination = 0.135;
    record.MoonDistance = 384401.5;
    const DayEventTimes expected = {44003.125, 44003.625, 44003.375, std::nullopt, std::nullopt, 44003.5};
    EXPECT_EQ(EventsOfAstroDay(record), expected);
    const DayFigures figures = DayFiguresOf(record);
    EXPECT_EQ(figures.events, expected);
    EXPECT_EQ(figures.moonIllumination, 0.135);
    EXPECT_EQ(figures.moonDistanceKm, 384401.5);
    // The whole-number fields are checked apart from the texts: 13.5 percent goes to the even 14,
    // 384401.5 km to 384402, and 384402 x 0.621371 = 238856.3 to 238856 miles.
    EXPECT_EQ(figures.illuminationPercent, 14);
    EXPECT_EQ(figures.distanceKm, 384402);
    EXPECT_EQ(figures.distanceMiles, 238856);
}

TEST(DayFigures, TheFormatterGetsThePresentSerials) {
    // Illumination and distance play no part here, so both are zero. The serials are quarters of a
    // day, which a double holds exactly.
    DayFigures figures = MakeDayFigures({44003.25, std::nullopt, 44003.5}, 0, 0);
    EXPECT_EQ(figures.eventText(DayEvent::MoonRise, [](double serial) { return std::to_string(serial); }),
              std::to_string(44003.25));
    // An absent event yields "-" without consulting the formatter; if it were called, its own text
    // would appear instead. Formatters can thus rely on getting a real serial.
    EXPECT_EQ(figures.eventText(DayEvent::MoonSet, [](double) { return std::string("never called"); }), "-");
}

// Joining the names in AllDayEvents order pins the order as well as the spelling, so swapping two
// events fails even if each keeps its own name.
TEST(DayFigures, EventNames) {
    std::string keys, titles;
    for (const DayEvent event : AllDayEvents) {
        keys += std::string(noctarion::figures::EventKey(event)) + ",";
        titles += std::string(noctarion::figures::EventTitle(event)) + ",";
    }
    EXPECT_EQ(keys, "moon_rise,moon_set,moon_transit,sun_rise,sun_set,sun_transit,");
    EXPECT_EQ(titles, "Moonrise,Moonset,Moon transit,Sunrise,Sunset,Sun transit,");
}

// Both end years belong to the range, so each end is tested with the year just outside it.
TEST(YearRange, SeventeenHundredToTwentyFiveHundred) {
    using noctarion::figures::IsYearInRange;
    EXPECT_FALSE(IsYearInRange(1699));
    EXPECT_TRUE(IsYearInRange(1700));
    EXPECT_TRUE(IsYearInRange(2500));
    EXPECT_FALSE(IsYearInRange(2501));
}

} // namespace
