// SPDX-License-Identifier: GPL-3.0-or-later
// The events of the local calendar day: each event between local midnight and the next local midnight of
// the selected date, found among the events of the universal-time days around it.
#include "astro/LocalDay.h"
#include "astro/AstroDay.h"
#include "astro/CivilDate.h"
#include "astro/TimeOfDay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace noctarion;

using TimeFunc::EncodeDate;

namespace {

const char *const EventNames[6] = {"moonrise", "moonset", "moon transit", "sunrise", "sunset", "sun transit"};

} // namespace

// Sydney in zone +10 on 2020-06-21: the universal-time day's sunrise is the next local morning's; the local
// day's is the one of the universal-time day before, its sunset that of the day itself, bit for bit.
TEST(LocalDay, SydneyTakesItsSunriseFromTheUniversalDayBefore) {
    const float latitude = -33.9F, longitude = -151.2F;
    const double June21 = EncodeDate(2020, 6, 21), clock = 0.4;
    const DayEventTimes local = CalcLocalDayEvents(June21 + clock, latitude, longitude, 10);
    AstroDay dayBefore, day;
    CalcSunData(dayBefore, June21 - 1 + clock, latitude, longitude, 10);
    CalcSunData(day, June21 + clock, latitude, longitude, 10);
    ASSERT_TRUE(local[DayEventIndex(DayEvent::SunRise)] && local[DayEventIndex(DayEvent::SunSet)]);
    EXPECT_EQ(*local[DayEventIndex(DayEvent::SunRise)], dayBefore.SunRise);
    EXPECT_EQ(*local[DayEventIndex(DayEvent::SunSet)], day.SunSet);
    EXPECT_EQ(TimeFunc::FormatTimeOfDay24(day.SunSet), "16:53:49");
    for (std::size_t e = 0; e < 6; ++e) {
        ASSERT_TRUE(local[e]) << EventNames[e];
        EXPECT_EQ(std::floor(*local[e]), June21) << EventNames[e];
    }
}

// Far from Greenwich, in the zones at both ends (-12 at 177 W, +13.5 at 178 E), and at Sydney, London and
// Tromso, over a year: every event lies in its local day, and no event shows on two days (consecutive days'
// events of one kind lie more than half a day apart).
TEST(LocalDay, EveryEventLiesInItsLocalDayAndShowsOnce) {
    struct Place {
        const char *name;
        float latitude, longitude; // WEST positive
        double zone;
    } places[] = {{"177W zone -12", 5.0F, 177.0F, -12}, {"178E zone +13.5", -10.0F, -178.0F, 13.5},
                  {"Sydney +10", -33.9F, -151.2F, 10},  {"London 0", 51.5F, 0.1F, 0},
                  {"Tromso +1", 69.65F, -18.96F, 1},    {"Honolulu -10", 21.3F, 157.86F, -10}};
    for (const Place &p : places) {
        DayEventTimes before;
        long shown[6] = {0, 0, 0, 0, 0, 0};
        for (double L = EncodeDate(2021, 1, 1); L <= EncodeDate(2021, 12, 31); L += 1) {
            const DayEventTimes local = CalcLocalDayEvents(L + 0.5, p.latitude, p.longitude, p.zone);
            for (std::size_t e = 0; e < 6; ++e) {
                if (!local[e])
                    continue;
                ++shown[e];
                EXPECT_EQ(std::floor(*local[e]), L) << p.name << " " << EventNames[e] << " on day " << L;
                if (before[e]) {
                    EXPECT_GT(*local[e] - *before[e], 0.5)
                        << p.name << " " << EventNames[e] << " on day " << L;
                }
            }
            before = local;
        }
        // Away from the poles the Sun rises, sets and transits every day, and the Moon misses about one day
        // in 29.5 for each of its events (its day is 24 h 50 min); its transit comes every month there too.
        const bool polar = std::fabs(p.latitude) >= 60;
        for (std::size_t e = 0; e < 3; ++e) {
            if (!polar || e == DayEventIndex(DayEvent::MoonTransit)) {
                EXPECT_GE(shown[e], 365 - 14) << p.name << " " << EventNames[e];
            }
        }
        for (std::size_t e = 3; e < 6; ++e) {
            if (!polar || e == DayEventIndex(DayEvent::SunTransit)) {
                EXPECT_EQ(shown[e], 365) << p.name << " " << EventNames[e];
            }
        }
    }
}

// Days near the poles (the real events from astronomy-engine, Delta T = 0), zone 0, so that the local day is
// the universal-time day: each event on its own, where the day record can only show both missing.
TEST(LocalDay, PolarDaysGiveEachRiseAndSetOnItsOwn) {
    struct Case {
        const char *name;
        int year, month, day;
        float latitude, longitude; // WEST positive
        DayEvent event;
        double seconds;   // universal time of the real event; -1 where the day has none
        double tolerance; // seconds, widened where the Moon's altitude changes slowly
    } cases[] = {
        // a moonset and a moonrise on a day the Moon starts below h0
        {"69.336N 143.2885E", 2380, 5, 11, 69.336F, -143.2885F, DayEvent::MoonSet, 65575.7, 120},
        {"69.336N 143.2885E", 2380, 5, 11, 69.336F, -143.2885F, DayEvent::MoonRise, 81255.7, 120},
        // a moonset and no moonrise
        {"89.174N 111.4752E", 2453, 4, 21, 89.174F, -111.4752F, DayEvent::MoonSet, 41874.1, 1500},
        {"89.174N 111.4752E", 2453, 4, 21, 89.174F, -111.4752F, DayEvent::MoonRise, -1, 0},
        // two moonrises in one universal-time day, at 00:08:14 and 23:44:43: the local day of zone 0 shows
        // the first (the second is the next local day's in zone -1, below)
        {"74.1683N 155.9912E", 2185, 2, 2, 74.1683F, -155.9912F, DayEvent::MoonRise, 494.1, 120},
        // the Sun stays 0.26 degree above h0 all day: neither rise nor set
        {"76.5294N 26.5563E", 1851, 4, 24, 76.5294F, -26.5563F, DayEvent::SunRise, -1, 0},
        {"76.5294N 26.5563E", 1851, 4, 24, 76.5294F, -26.5563F, DayEvent::SunSet, -1, 0},
    };
    for (const Case &c : cases) {
        const double D0 = EncodeDate(c.year, c.month, c.day);
        const std::string where = std::string(c.name) + " " + std::to_string(c.year) + "-" +
                                  std::to_string(c.month) + "-" + std::to_string(c.day) + " " +
                                  EventNames[DayEventIndex(c.event)];
        const DayEventTimes local = CalcLocalDayEvents(D0 + 0.5, c.latitude, c.longitude, 0);
        const std::optional<double> found = local[DayEventIndex(c.event)];
        if (c.seconds < 0) {
            EXPECT_FALSE(found) << where;
            continue;
        }
        ASSERT_TRUE(found) << where;
        EXPECT_NEAR((*found - D0) * 86400, c.seconds, c.tolerance) << where;
    }
    // The same day in zone -1, from 01:00 UT to 01:00 UT the day after: the second moonrise.
    const double D0 = EncodeDate(2185, 2, 2);
    const DayEventTimes west = CalcLocalDayEvents(D0 + 0.5, 74.1683F, -155.9912F, -1);
    ASSERT_TRUE(west[DayEventIndex(DayEvent::MoonRise)]);
    EXPECT_NEAR((*west[DayEventIndex(DayEvent::MoonRise)] + 1.0 / 24 - D0) * 86400, 85482.7, 120);
}
