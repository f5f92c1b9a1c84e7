// SPDX-License-Identifier: GPL-3.0-or-later
// Every event of a day: two of one kind where an event's time passes midnight (two sunsets) and near the
// poles (two moonrises), the first of them the day record's; and the bodies that stay up or down all day.
#include "astro/AstroDay.h"
#include "astro/CivilDate.h"
#include "astro/LocalDay.h"
#include "astro/TimeOfDay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace noctarion;

using TimeFunc::EncodeDate;

namespace {

std::vector<std::string> Clocks(const EventsOfAKind &events) {
    std::vector<std::string> clocks;
    for (std::size_t i = 0; i < events.Count; ++i)
        clocks.push_back(TimeFunc::FormatTimeOfDay24(events.Instants[i]));
    return clocks;
}

} // namespace

// Latitudes north positive, longitudes WEST positive, the universal-time day (zone 0).
TEST(EveryEvent, ADayHoldsEveryEventOfEachKindTheFirstShown) {
    const struct {
        int year, month, day;
        float latitude, longitude;
        DayEvent kind;
        std::vector<std::string> clocks;
    } cases[] = {
        {2026, 10, 15, 47.676F, 102.004F, DayEvent::SunSet, {"00:01:27", "23:59:34"}},
        {2021, 6, 5, 78, -15, DayEvent::MoonRise, {"00:31:51", "23:29:19"}},
        {2021, 6, 18, 70, -15, DayEvent::MoonSet, {"00:17:07", "23:56:59"}},
        {2026, 10, 15, 51.5F, 0.1F, DayEvent::SunSet, {"17:07:15"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const double date = EncodeDate(c.year, c.month, c.day);
        AstroDay record;
        CalcDayRecord(record, date, c.latitude, c.longitude, 0);
        const std::size_t e = DayEventIndex(c.kind);
        EXPECT_EQ(Clocks(record.Every[e]), c.clocks);
        const double times[DayEventCount] = {record.MoonRise, record.MoonSet, record.MoonTransit,
                                             record.SunRise,  record.SunSet,  record.SunTransit};
        for (std::size_t k = 0; k < DayEventCount; ++k) {
            ASSERT_EQ(record.Every[k].Count > 0, record.Present[k]) << k;
            if (record.Present[k]) {
                EXPECT_EQ(record.Every[k].Instants[0], times[k]) << k; // zone 0: local is universal
            }
        }
        // The local day of zone 0 is the same day
        const LocalDayInFull local = CalcLocalDayInFull(date, c.latitude, c.longitude, 0);
        EXPECT_EQ(Clocks(local.Every[e]), c.clocks);
    }
}

TEST(EveryEvent, ABodyWithoutRiseOrSetStaysUpOrDownAllDay) {
    const struct {
        int year, month, day;
        float latitude;
        std::optional<AllDay> moon, sun;
    } cases[] = {
        {2021, 6, 21, 78, AllDay::Down, AllDay::Up},      // the midnight sun, a full moon low in the south
        {2021, 12, 21, 78, AllDay::Up, AllDay::Down},     // polar night, a full moon high
        {2021, 6, 1, 78, AllDay::Down, AllDay::Up},       //
        {2021, 6, 8, 78, AllDay::Up, AllDay::Up},         //
        {2021, 6, 21, 51.5F, std::nullopt, std::nullopt}, // rises and sets
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const double date = EncodeDate(c.year, c.month, c.day);
        AstroDay record;
        CalcDayRecord(record, date, c.latitude, -15, 0);
        EXPECT_EQ(record.StaysAllDay[0], c.moon);
        EXPECT_EQ(record.StaysAllDay[1], c.sun);
        EXPECT_EQ(CalcLocalDayInFull(date, c.latitude, -15, 0).StaysAllDay, record.StaysAllDay);
    }
}
