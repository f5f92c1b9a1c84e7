// SPDX-License-Identifier: GPL-3.0-or-later
// The day's astronomy in a zone: a fixed offset gives the records of the hour rows bit for bit; a named
// zone shows each event at its own instant's offset, and its local day is 25 hours when the clocks go back.
#include "figures/ZonedDay.h"

#include "astro/LocalDay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace noctarion::figures {
namespace {

constexpr double June21 = 44368, October31 = 44500; // 2021
constexpr float Latitude = 51.5F, Longitude = 0.1F; // London, west positive

AstroDay RecordWithHours(double selected, double hours) {
    AstroDay day;
    CalcMoonData(day, selected, Latitude, Longitude, hours);
    CalcSunData(day, selected, Latitude, Longitude, hours);
    return day;
}

std::array<double, DayEventCount> Times(const AstroDay &d) {
    return {d.MoonRise, d.MoonSet, d.MoonTransit, d.SunRise, d.SunSet, d.SunTransit};
}

TEST(ZonedDay, AFixedOffsetGivesTheRecordOfItsHours) {
    for (const double hours : {-3.5, 0.0, 1.0, 13.5}) {
        const zones::Zone zone = zones::Zone::FixedOffset(hours);
        const ZonedDay day = CalcZonedDay(June21 + 0.4, Latitude, Longitude, zone);
        const AstroDay expected = RecordWithHours(June21 + 0.4, hours);
        EXPECT_EQ(Times(day.record), Times(expected));
        EXPECT_EQ(day.record.MoonIllumination, expected.MoonIllumination);
        EXPECT_EQ(CalcZonedLocalDay(June21 + 0.4, Latitude, Longitude, zone).events,
                  CalcLocalDayEvents(June21 + 0.4, Latitude, Longitude, hours));
    }
}

TEST(ZonedDay, ANamedZoneInSummerGivesItsSummerHours) {
    const zones::Zone london = *zones::Zone::Named("Europe/London");
    const ZonedDay day = CalcZonedDay(June21, Latitude, Longitude, london);
    const AstroDay expected = RecordWithHours(June21, 1);
    for (std::size_t i = 0; i < DayEventCount; ++i)
        EXPECT_DOUBLE_EQ(Times(day.record)[i], Times(expected)[i]);
    EXPECT_DOUBLE_EQ(day.record.MoonIllumination, expected.MoonIllumination);
    const ZonedLocalDay local = CalcZonedLocalDay(June21 + 0.5, Latitude, Longitude, london);
    const DayEventTimes fixed = CalcLocalDayEvents(June21 + 0.5, Latitude, Longitude, 1);
    for (std::size_t i = 0; i < DayEventCount; ++i) {
        ASSERT_EQ(local.events[i].has_value(), fixed[i].has_value());
        if (fixed[i]) {
            EXPECT_DOUBLE_EQ(*local.events[i], *fixed[i]);
        }
    }
}

TEST(ZonedDay, DaysTheClocksChangeHaveTheirOwnLength) {
    // Each event within the local day's span of universal time, at the offset of its own instant.
    struct Case {
        const char *zone;
        double day, start, hours, change, offsetBefore, offsetAfter;
        float latitude, longitude;
    } const cases[] = {
        // London: summer time ends at 01:00 UT (25 hours from 23:00 UT) and begins at 01:00 UT (23 hours)
        {"Europe/London", October31, October31 - 1.0 / 24, 25, October31 + 1.0 / 24, 1, 0, Latitude,
         Longitude},
        {"Europe/London", 44283, 44283, 23, 44283 + 1.0 / 24, 0, 1, Latitude, Longitude},
        // Santiago: the clocks skip midnight on 2021-09-05, so the day begins at the change, 04:00 UT
        {"America/Santiago", 44444, 44444 + 4.0 / 24, 23, 44444 + 4.0 / 24, -4, -3, -33.45F, 70.67F},
    };
    for (const Case &c : cases) {
        const zones::Zone zone = *zones::Zone::Named(c.zone);
        const ZonedLocalDay local = CalcZonedLocalDay(c.day + 0.5, c.latitude, c.longitude, zone);
        int found = 0;
        for (std::size_t i = 0; i < DayEventCount; ++i) {
            if (!local.events[i])
                continue;
            ++found;
            ASSERT_TRUE(local.universal[i].has_value()) << c.zone << " " << i;
            const double universal = local.universal[i]->serial;
            EXPECT_GE(universal, c.start - 1e-9) << c.zone << " " << i;
            EXPECT_LT(universal, c.start + c.hours / 24) << c.zone << " " << i;
            EXPECT_EQ(zone.offsetHoursAt(universal), universal < c.change ? c.offsetBefore : c.offsetAfter);
            EXPECT_EQ(*local.events[i], zone.local(*local.universal[i]).serial) << c.zone << " " << i;
            EXPECT_EQ(std::floor(*local.events[i]), c.day) << c.zone << " " << i;
        }
        EXPECT_GE(found, 4) << c.zone;
    }
    // London's Sun on the day the clocks go back: the events of that day at +0.
    const ZonedLocalDay autumn =
        CalcZonedLocalDay(October31 + 0.5, Latitude, Longitude, *zones::Zone::Named("Europe/London"));
    const DayEventTimes winter = CalcLocalDayEvents(October31 + 0.5, Latitude, Longitude, 0);
    for (const DayEvent event : {DayEvent::SunRise, DayEvent::SunSet, DayEvent::SunTransit})
        EXPECT_DOUBLE_EQ(*autumn.events[DayEventIndex(event)], *winter[DayEventIndex(event)]);
}

} // namespace
} // namespace noctarion::figures
