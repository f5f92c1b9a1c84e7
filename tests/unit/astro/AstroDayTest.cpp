// SPDX-License-Identifier: GPL-3.0-or-later
// The day record: local times of the universal-time day, distance at the selected instant, illumination.
#include "astro/AstroDay.h"
#include "astro/CivilDate.h"
#include "astro/TimeFunc.h"
#include "astro/TimeOfDay.h"
#include "tests/support/LondonTimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace noctarion;

using namespace TimeFunc;

namespace {

AstroDay Record(double S, float latitude, float longitude, double offsetHours) {
    AstroDay day;
    CalcMoonData(day, S, latitude, longitude, offsetHours);
    CalcSunData(day, S, latitude, longitude, offsetHours);
    return day;
}

const double June21 = EncodeDate(2020, 6, 21);

} // namespace

TEST(AstroDayRecord, LocalTimesOfJune21) {
    struct Case {
        float latitude, longitude;
        double offset;
        const char *sunRise, *sunSet, *sunTransit, *moonRise, *moonSet, *moonTransit;
        int sunRiseDay; // day of SunRise relative to the selected day
    };
    constexpr auto &London = noctarion::test_support::London2020June21;
    const Case cases[] = {
        {51.5f, 0.1f, 1, London.sunRise, London.sunSet, London.sunTransit, London.moonRise, London.moonSet,
         London.moonTransit, 0},
        {51.5f, 0.1f, 0, "03:43:03", "20:21:25", "12:02:15", "03:44:59", "20:48:31", "12:14:19", 0},
        {-33.9f, -151.2f, 10, "07:00:18", "16:53:49", "11:56:57", "07:40:28", "16:48:26", "11:46:16", 1},
    };
    for (const auto &c : cases) {
        const AstroDay day = Record(June21 + 0.5, c.latitude, c.longitude, c.offset);
        EXPECT_EQ(FormatTimeOfDay24(day.SunRise), c.sunRise) << c.latitude << " +" << c.offset;
        EXPECT_EQ(FormatTimeOfDay24(day.SunSet), c.sunSet) << c.latitude << " +" << c.offset;
        EXPECT_EQ(FormatTimeOfDay24(day.SunTransit), c.sunTransit) << c.latitude << " +" << c.offset;
        EXPECT_EQ(FormatTimeOfDay24(day.MoonRise), c.moonRise) << c.latitude << " +" << c.offset;
        EXPECT_EQ(FormatTimeOfDay24(day.MoonSet), c.moonSet) << c.latitude << " +" << c.offset;
        EXPECT_EQ(FormatTimeOfDay24(day.MoonTransit), c.moonTransit) << c.latitude << " +" << c.offset;
        EXPECT_EQ(std::floor(day.SunRise), June21 + c.sunRiseDay) << c.latitude;
        EXPECT_EQ(std::floor(day.SunSet), June21) << c.latitude;
    }
}

TEST(AstroDayRecord, FieldsAreTheEngineFunctionsOfTheWidenedCoordinates) {
    const float latitude = 51.6f, longitude = -7.5f;
    const double lat = latitude, lon = longitude; // the single-precision values, widened
    const double S = June21 + 0.37, offset = 5.5, t = offset / 24;
    const AstroDay day = Record(S, latitude, longitude, offset);
    EXPECT_EQ(day.MoonDistance, MoonDistanceAt(S));
    EXPECT_EQ(day.MoonIllumination, IlluminatedFraction(June21 + t)); // hours after 0h UT, not local midnight
    EXPECT_EQ(day.MoonRise, t + CalcMoonRise(S, lat, lon));
    EXPECT_EQ(day.MoonSet, t + CalcMoonSet(S, lat, lon));
    EXPECT_EQ(day.MoonTransit, t + CalcMoonTransit(S, lat, lon));
    EXPECT_EQ(day.SunRise, t + CalcSunRise(S, lat, lon));
    EXPECT_EQ(day.SunSet, t + CalcSunSet(S, lat, lon));
    EXPECT_EQ(day.SunTransit, t + CalcSunTransit(S, lat, lon));
}

TEST(AstroDayRecord, NewMoonMissingSunsetAndDistanceThroughTheDay) {
    const AstroDay london = Record(June21 + 0.5, 51.5f, 0.1f, 1);
    EXPECT_NEAR(london.MoonIllumination, 0.0006, 5e-5);
    EXPECT_EQ(std::nearbyint(london.MoonIllumination * 100), 0);

    const AstroDay polar = Record(June21 + 0.5, 80, 0, 0);
    EXPECT_EQ(polar.SunRise, polar.SunSet);
    EXPECT_EQ(polar.MoonRise, polar.MoonSet);
    EXPECT_EQ(FormatTimeOfDay24(polar.SunTransit), "12:01:51");

    // The distance is taken at the clock time carried by the selected instant; the rest is of the day.
    const AstroDay morning = Record(June21 + 0.1, 51.5f, 0.1f, 1);
    const AstroDay evening = Record(June21 + 0.9, 51.5f, 0.1f, 1);
    EXPECT_GT(std::fabs(morning.MoonDistance - evening.MoonDistance), 1000);
    EXPECT_EQ(morning.MoonIllumination, evening.MoonIllumination);
    EXPECT_EQ(morning.SunRise, evening.SunRise);
    EXPECT_EQ(morning.MoonTransit, evening.MoonTransit);
}

TEST(AstroDayRecord, DaysBefore1900BelongToTheirOwnDay) {
    // 1750-06-21 at 12:00 is the serial -54613 + 0.5, a plain linear count like every later day.
    const double day1750 = EncodeDate(1750, 6, 21);
    const AstroDay day = Record(day1750 + 0.5, 51.5f, 0.1f, 0);
    const AstroDay year2020 = Record(June21 + 0.5, 51.5f, 0.1f, 0);
    EXPECT_EQ(std::floor(day.SunTransit), day1750);
    EXPECT_EQ(std::floor(day.SunRise), day1750);
    // Same season, same place: the Sun's times agree with those of 2020 within a few minutes.
    EXPECT_NEAR(RoundedSecondOfDay(day.SunRise), RoundedSecondOfDay(year2020.SunRise), 300);
    EXPECT_NEAR(RoundedSecondOfDay(day.SunSet), RoundedSecondOfDay(year2020.SunSet), 300);
    EXPECT_NEAR(RoundedSecondOfDay(day.SunTransit), RoundedSecondOfDay(year2020.SunTransit), 300);
}

// The calendar's one call forms the same record as the Moon part and the Sun part, to the bit: at zone 0
// (the illumination from the positions of 0h), in a half-hour zone, on a day whose events lie near its
// ends (the neighbouring days searched), near the pole and before 1900.
TEST(AstroDayRecord, OneCallIsTheMoonPartAndTheSunPart) {
    const struct {
        double S;
        float latitude, longitude;
        double zone;
    } cases[] = {
        {June21 + 0.5, 51.5F, 0.1F, 0},
        {June21 + 0.25, -33.9F, -151.2F, 9.5},
        {EncodeDate(2021, 6, 3) + 0.5, 51.5F, 0.1F, 1},
        {EncodeDate(1914, 5, 6) + 0.75, 89.6443F, -99.6746F, 7},
        {EncodeDate(1750, 1, 1) + 0.1, -45.0F, 170.0F, -12},
    };
    for (const auto &c : cases) {
        const AstroDay parts = Record(c.S, c.latitude, c.longitude, c.zone);
        AstroDay once;
        CalcDayRecord(once, c.S, c.latitude, c.longitude, c.zone);
        const auto fields = [](const AstroDay &d) {
            return std::tuple(d.MoonDistance, d.MoonIllumination, d.MoonRise, d.MoonSet, d.MoonTransit,
                              d.SunRise, d.SunSet, d.SunTransit, d.Present);
        };
        EXPECT_EQ(fields(once), fields(parts)) << c.S;
        // The record forms its positions two instants at a time; alone, each instant gives the same.
        EXPECT_EQ(once.MoonDistance, TimeFunc::MoonDistanceAt(c.S)) << c.S;
        EXPECT_EQ(once.MoonIllumination, TimeFunc::IlluminatedFraction(std::floor(c.S) + c.zone / 24.0))
            << c.S;
    }
}
