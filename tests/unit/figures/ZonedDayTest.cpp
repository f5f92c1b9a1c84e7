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

TEST(ZonedDay, TheDayTheClocksGoBackHasTwentyFiveHours) {
    // 2021-10-31 in London: summer time until 01:00 UT, then GMT. Each event within the 25 hours from
    // 23:00 UT of the 30th, at the offset of its own instant.
    const zones::Zone london = *zones::Zone::Named("Europe/London");
    const ZonedLocalDay local = CalcZonedLocalDay(October31 + 0.5, Latitude, Longitude, london);
    const double change = October31 + 1.0 / 24;
    for (std::size_t i = 0; i < DayEventCount; ++i) {
        ASSERT_TRUE(local.events[i]) << i;
        const double universal = *local.events[i] - local.offsets[i];
        EXPECT_GE(universal, October31 - 1.0 / 24);
        EXPECT_LT(universal, October31 + 1);
        EXPECT_EQ(local.offsets[i], universal < change ? 1.0 / 24 : 0.0);
        EXPECT_EQ(std::floor(*local.events[i]), October31);
    }
    // The Sun's events come after the change: those of the day at +0.
    const DayEventTimes winter = CalcLocalDayEvents(October31 + 0.5, Latitude, Longitude, 0);
    for (const DayEvent event : {DayEvent::SunRise, DayEvent::SunSet, DayEvent::SunTransit})
        EXPECT_DOUBLE_EQ(*local.events[DayEventIndex(event)], *winter[DayEventIndex(event)]);
}

} // namespace
} // namespace noctarion::figures
