// SPDX-License-Identifier: GPL-3.0-or-later
// The worked examples of Meeus' chapters 49 and 50 and the edges of the sky library's searches.
#include "sky/Apsides.h"
#include "sky/Phases.h"
#include "sky/Solunar.h"
#include "sky/Twilight.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace noctarion::sky;

namespace {
constexpr double SerialOfJulianDay(double jd) {
    return jd - 2415018.5;
}
} // namespace

// Meeus, Astronomical Algorithms, examples 49.a (p. 353) and 49.b (p. 353), and 50.a (p. 357): the instants
// before any difference of time scales, to the book's last digit.
TEST(SkyExamples, MeeusPhasesAndApogee) {
    EXPECT_NEAR(TruePhaseInstant(-283), SerialOfJulianDay(2443192.65118), 1e-5);   // new moon 1977 Feb 18
    EXPECT_NEAR(TruePhaseInstant(544.75), SerialOfJulianDay(2467636.49186), 1e-5); // last quarter 2044 Jan
    const Apsis apogee = MeanApsisCorrected(-148.5);                               // 1988 Oct 7
    EXPECT_EQ(apogee.kind, ApsisKind::Apogee);
    EXPECT_NEAR(apogee.at, SerialOfJulianDay(2447442.3543), 1e-4);
}

// The phases of a span come in time order, cycling through the four kinds, and none is lost at the ends.
TEST(SkyExamples, PhasesOfASpanInOrder) {
    const std::vector<PhaseInstant> year = PhasesBetween(44197, 44562); // 2021
    ASSERT_EQ(year.size(), 49u);
    for (std::size_t i = 1; i < year.size(); ++i) {
        EXPECT_GT(year[i].at, year[i - 1].at);
        EXPECT_EQ(static_cast<int>(year[i].kind), (static_cast<int>(year[i - 1].kind) + 1) % 4);
    }
    const std::vector<PhaseInstant> split = PhasesBetween(44197, year[10].at);
    EXPECT_EQ(split.size(), 10u);
    for (const PhaseInstant &p : year)
        EXPECT_EQ(NextPhase(p.kind, p.at - 20), p);
}

// The phase value at the phases themselves: 0 at new moon, 10000 at full moon, 5000 at the quarters.
TEST(SkyExamples, TruePhaseValueAtThePhases) {
    const int expected[4] = {0, 5000, 10000, 5000};
    for (const PhaseInstant &p : PhasesBetween(44197, 44300))
        EXPECT_NEAR(TruePhaseValue(p.at), expected[static_cast<int>(p.kind)], 3);
}

// Twilight where the Sun never goes so deep (midsummer at 60 N: no astronomical dusk, astronomical twilight
// all night; at 63 N civil twilight all night, a white night) or never comes so high (midwinter at 80 N: no
// civil dawn, the Sun below 6 degrees all day).
TEST(SkyExamples, TwilightMissingNearThePoles) {
    const double midsummer = 44368, midwinter = 44551; // 2021-06-21, 2021-12-21
    const DayTwilight summer = TwilightOfDay(midsummer, 60, 0);
    EXPECT_TRUE(summer[0].dawn && summer[0].dusk);
    EXPECT_FALSE(summer[0].allDay);
    EXPECT_FALSE(summer[2].dawn || summer[2].dusk);
    EXPECT_EQ(summer[2].allDay, noctarion::AllDay::Up);
    const DayTwilight whiteNight = TwilightOfDay(midsummer, 63, 0);
    EXPECT_FALSE(whiteNight[0].dawn || whiteNight[0].dusk);
    EXPECT_EQ(whiteNight[0].allDay, noctarion::AllDay::Up);
    const DayTwilight winter = TwilightOfDay(midwinter, 80, 0);
    EXPECT_FALSE(winter[0].dawn || winter[0].dusk);
    EXPECT_EQ(winter[0].allDay, noctarion::AllDay::Down);
    EXPECT_EQ(winter[1].allDay, noctarion::AllDay::Down);
    EXPECT_TRUE(winter[2].dawn && winter[2].dusk);
    EXPECT_FALSE(winter[2].allDay);
}

// The solunar periods: two hours round each transit, one hour round rise and set.
TEST(SkyExamples, SolunarPeriodsSpanTheirEvents) {
    const SolunarPeriods p = SolunarPeriodsOfDay(44368, 51.5, 0.1, 44368.25, std::nullopt);
    ASSERT_EQ(p.minor.size(), 1u);
    EXPECT_NEAR(p.minor[0].begin, 44368.25 - 1.0 / 48, 1e-9);
    EXPECT_NEAR(p.minor[0].end, 44368.25 + 1.0 / 48, 1e-9);
    ASSERT_GE(p.major.size(), 1u);
    for (const Period &major : p.major)
        EXPECT_NEAR(major.end - major.begin, 1.0 / 12, 1e-9);
}
