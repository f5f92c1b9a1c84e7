// SPDX-License-Identifier: GPL-3.0-or-later
// Rise, set and transit of the Sun and the Moon on 2020-06-21, the interpolation and the correction step.
#include "astro/CivilDate.h"
#include "astro/EventSearch.h"
#include "astro/TimeFunc.h"
#include "astro/TimeOfDay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace noctarion;

using namespace TimeFunc;
using namespace TimeFunc::Internal;

namespace {

const double June21 = EncodeDate(2020, 6, 21);

struct Place {
    const char *name;
    double latitude, longitude; // north and west positive
};

// Day fraction of an expected moonrise or moonset that is missing.
constexpr double Missing = -99;

// Places near the polar circles, where the Moon's rise and set are hard to find.
const Place reykjavik{"Reykjavik", 64.15, 21.94}, tromso{"Tromso", 69.65, -18.96},
    mcmurdo{"McMurdo", -77.85, -166.67}, murmansk{"Murmansk", 68.97, -33.08},
    anchorage{"Anchorage", 61.22, 149.90};

// A day at a place and the day fractions of the Moon's rise and set there, or Missing.
struct MoonDay {
    Place place;
    int year, month, day;
    double rise, set;
};

// The Moon's rise and set of a day at a place: near the expected day fractions (1e-3 day), at h0 (1e-4
// degree) and crossing it in their own direction; or, where expected Missing, rise == set == transit.
void ExpectMoonRiseAndSet(const MoonDay &c) {
    const Place &place = c.place;
    const double rise = c.rise, set = c.set;
    const double D0 = EncodeDate(c.year, c.month, c.day);
    const std::string where = std::string(place.name) + " " + std::to_string(c.year) + "-" +
                              std::to_string(c.month) + "-" + std::to_string(c.day);
    const RiseSetTransitTimes e = RiseSetTransitAll(Body::Moon, D0 + 0.5, place.latitude, place.longitude);
    if (rise == Missing) {
        EXPECT_EQ(e.Rise, e.Set) << where << ": a missing event shows as rise == set";
        EXPECT_EQ(e.Rise, e.Transit) << where;
        return;
    }
    const EventDay day = EventDayOf(Body::Moon, D0 + 0.5, place.latitude, place.longitude);
    const struct {
        const char *name;
        double expected, found, rising;
    } events[] = {{"rise", rise, e.Rise - D0, 1}, {"set", set, e.Set - D0, -1}};
    for (const auto &event : events) {
        EXPECT_NEAR(event.found, event.expected, 1e-3) << where << " " << event.name;
        EXPECT_NEAR(EventAltitude(event.found, day), day.StandardAltitude, 1e-4)
            << where << " " << event.name;
        const double step = 1e-3;
        EXPECT_GT(event.rising *
                      (EventAltitude(event.found + step, day) - EventAltitude(event.found - step, day)),
                  0)
            << where << " " << event.name << " crosses h0 the wrong way";
    }
}

} // namespace

TEST(AstroRiseSetTransit, TimesOfJune21ToTheSecond) {
    struct Case {
        Place place;
        Body body;
        const char *rise, *set, *transit; // universal time; rise and set empty where they are missing
    } cases[] = {
        {{"London", 51.5, 0.1}, Body::Sun, "03:43:03", "20:21:25", "12:02:15"},
        {{"London", 51.5, 0.1}, Body::Moon, "03:44:59", "20:48:31", "12:14:19"},
        {{"Sydney", -33.9, -151.2}, Body::Sun, "21:00:18", "06:53:49", "01:56:57"},
        {{"Sydney", -33.9, -151.2}, Body::Moon, "21:40:28", "06:48:26", "01:46:16"},
        {{"80N", 80, 0}, Body::Sun, "", "", "12:01:51"},
        {{"80N", 80, 0}, Body::Moon, "", "", "12:13:54"},
    };
    for (const auto &c : cases) {
        const std::string where = std::string(c.place.name) + (c.body == Body::Sun ? " sun" : " moon");
        const RiseSetTransitTimes e =
            RiseSetTransitAll(c.body, June21 + 0.5, c.place.latitude, c.place.longitude);
        EXPECT_EQ(FormatTimeOfDay24(e.Transit), c.transit) << where;
        EXPECT_EQ(std::floor(e.Transit), June21) << where;
        if (*c.rise == '\0') {
            EXPECT_EQ(e.Rise, e.Set) << where << ": a missing event shows as rise == set";
        } else {
            EXPECT_EQ(FormatTimeOfDay24(e.Rise), c.rise) << where;
            EXPECT_EQ(FormatTimeOfDay24(e.Set), c.set) << where;
            // The events belong to the universal-time day, also where that is the next local morning.
            EXPECT_EQ(std::floor(e.Rise), June21) << where;
            EXPECT_EQ(std::floor(e.Set), June21) << where;
        }
    }
}

// Meeus, Astronomical Algorithms, example 15.a, p. 103: Venus at Boston (42.3333 N, 71.0833 W) on
// 1988-03-20, h0 = -0.5667, apparent sidereal time at 0h 177.74208, the right ascensions and declinations
// of 03-19, 03-20 and 03-21 at 0h. The book interpolates at m + 56 s of Delta T; without it the corrected
// day fractions differ by some 2e-6 day. Book: H0 = 108.5344; m0, m1, m2 = 0.81965, 0.51817, 0.12113, and
// after one correction 0.81980, 0.51766, 0.12130 (transit 19h40m, rise 12h25m, set 2h55m UT).
TEST(AstroRiseSetTransit, Example15aPage103) {
    const EventDay venus{.SiderealTime0 = 177.74208,
                         .Latitude = 42.3333,
                         .Longitude = 71.0833,
                         .StandardAltitude = -0.5667,
                         .RightAscension = {40.68021, 41.73129, 42.78204},
                         .Declination = {18.04761, 18.44092, 18.82742}};
    const EventEstimates first = FirstEstimates(venus);
    EXPECT_NEAR(first.HourAngle, 108.5344, 1e-4);
    const double estimates[3] = {0.81965, 0.51817, 0.12113}, corrected[3] = {0.81980, 0.51766, 0.12130};
    const double minutes[3] = {19 * 60 + 40, 12 * 60 + 25, 2 * 60 + 55}; // the book's times, to the minute
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(first.m[i], estimates[i], 1e-5) << i;
        const std::optional<double> correction = EventCorrection(DayFractionKinds[i], first.m[i], venus);
        ASSERT_TRUE(correction) << i;
        const double m = first.m[i] + *correction;
        EXPECT_NEAR(m, corrected[i], 2e-5) << i;
        EXPECT_NEAR(m * 1440, minutes[i], 1) << i;
    }
    // The Sun's single pass gives the same three from the same day data.
    const std::optional<DayFractionsFound> sunLike = EventDayFractions(Body::Sun, venus);
    ASSERT_TRUE(sunLike && sunLike->Rise && sunLike->Set);
    EXPECT_NEAR(sunLike->Transit, corrected[0], 2e-5);
    EXPECT_NEAR(*sunLike->Rise, corrected[1], 2e-5);
    EXPECT_NEAR(*sunLike->Set, corrected[2], 2e-5);
}

TEST(AstroRiseSetTransit, WrappersAndKindsAgreeBitForBit) {
    const Place places[] = {
        {"London", 51.5, 0.1}, {"Sydney", -33.9, -151.2}, {"80N", 80, 0}, {"Quito", -0.2, 78.5}};
    for (const auto &p : places) {
        const double S = June21 + 0.3;
        const RiseSetTransitTimes sun = RiseSetTransitAll(Body::Sun, S, p.latitude, p.longitude);
        const RiseSetTransitTimes moon = RiseSetTransitAll(Body::Moon, S, p.latitude, p.longitude);
        EXPECT_EQ(CalcSunRise(S, p.latitude, p.longitude), sun.Rise) << p.name;
        EXPECT_EQ(CalcSunSet(S, p.latitude, p.longitude), sun.Set) << p.name;
        EXPECT_EQ(CalcSunTransit(S, p.latitude, p.longitude), sun.Transit) << p.name;
        EXPECT_EQ(CalcMoonRise(S, p.latitude, p.longitude), moon.Rise) << p.name;
        EXPECT_EQ(CalcMoonSet(S, p.latitude, p.longitude), moon.Set) << p.name;
        EXPECT_EQ(CalcMoonTransit(S, p.latitude, p.longitude), moon.Transit) << p.name;
        EXPECT_EQ(RiseSetTransit(Body::Moon, static_cast<EventKind>(3), S, p.latitude, p.longitude), 0)
            << p.name;
    }
}

TEST(AstroRiseSetTransit, TimeWithinTheDayMattersOnlyForTheMoonsStandardAltitude) {
    const double early = June21 + 0.05, late = June21 + 0.95;
    const RiseSetTransitTimes sunEarly = RiseSetTransitAll(Body::Sun, early, 51.5, 0.1);
    const RiseSetTransitTimes sunLate = RiseSetTransitAll(Body::Sun, late, 51.5, 0.1);
    EXPECT_EQ(sunEarly.Rise, sunLate.Rise);
    EXPECT_EQ(sunEarly.Set, sunLate.Set);
    EXPECT_EQ(sunEarly.Transit, sunLate.Transit);

    const RiseSetTransitTimes moonEarly = RiseSetTransitAll(Body::Moon, early, 51.5, 0.1);
    const RiseSetTransitTimes moonLate = RiseSetTransitAll(Body::Moon, late, 51.5, 0.1);
    EXPECT_EQ(moonEarly.Transit, moonLate.Transit);
    EXPECT_NE(moonEarly.Rise, moonLate.Rise);
    EXPECT_NEAR(moonEarly.Rise, moonLate.Rise, 60.0 / 86400);
    EXPECT_NEAR(moonEarly.Set, moonLate.Set, 60.0 / 86400);
}

TEST(AstroRiseSetTransit, PolarDayAndNightGiveRiseEqualToSet) {
    struct Case {
        int month, day;
        double latitude;
        Body body;
    } cases[] = {
        {6, 21, 80, Body::Sun},   // midnight sun
        {12, 21, 80, Body::Sun},  // polar night
        {12, 21, -80, Body::Sun}, // midnight sun of the south
        {6, 21, 80, Body::Moon},
    };
    for (const auto &c : cases) {
        const double S = EncodeDate(2020, c.month, c.day) + 0.5;
        const RiseSetTransitTimes e = RiseSetTransitAll(c.body, S, c.latitude, 0);
        EXPECT_EQ(e.Rise, e.Set) << c.month << "-" << c.day << " at " << c.latitude;
        EXPECT_EQ(std::floor(e.Transit), std::floor(S));
    }
}

TEST(AstroRiseSetTransit, InterpolateAngleWrapsDifferencesBeyond100Degrees) {
    struct Case {
        double n, y1, y2, y3, expected;
    } cases[] = {
        {0, 5, 7, 9, 7},
        {0.5, 1, 2, 3, 2.5},
        {0.5, 1, 2, 4, 2.875},
        {-1, 1, 2, 4, 1},
        {0.5, 265, -88, -80, -84.125}, // right ascension across the -90/270 seam
        {0.5, 10, -20, -25, -25.625},
        {0.5, -88, 267, 262, 264.5}, // and back across it
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(InterpolateAngle(c.n, c.y1, c.y2, c.y3), c.expected) << c.n << " " << c.y2;
}

TEST(AstroRiseSetTransit, EventCorrectionFailsOnAZeroDivisorOrAnArcsineBeyondOne) {
    // The body on the meridian at m = 0 (hour angle 0): rise and set have a zero divisor, the transit none.
    EventDay onMeridian;
    onMeridian.SiderealTime0 = 10;
    onMeridian.Latitude = 20;
    onMeridian.Longitude = 0;
    onMeridian.StandardAltitude = -0.8333;
    for (int k = 0; k < 3; ++k) {
        onMeridian.RightAscension[k] = 10;
        onMeridian.Declination[k] = 10;
    }
    EXPECT_FALSE(EventCorrection(EventKind::Rise, 0, onMeridian));
    EXPECT_FALSE(EventCorrection(EventKind::Set, 0, onMeridian));
    ASSERT_TRUE(EventCorrection(EventKind::Transit, 0, onMeridian));
    EXPECT_EQ(*EventCorrection(EventKind::Transit, 0, onMeridian), 0);

    // In the zenith sin^2 + cos^2 of 2.5 degrees rounds to just above 1: no altitude can be formed.
    EventDay zenith = onMeridian;
    zenith.Latitude = 2.5;
    for (double &d : zenith.Declination)
        d = 2.5;
    EXPECT_FALSE(EventCorrection(EventKind::Transit, 0, zenith));
    EXPECT_FALSE(EventCorrection(EventKind::Rise, 0, zenith));

    // An ordinary case: the correction of a transit is minus the hour angle in days.
    EventDay ordinary = onMeridian;
    ordinary.RightAscension[1] = 7;
    ASSERT_TRUE(EventCorrection(EventKind::Transit, 0, ordinary));
    EXPECT_NEAR(*EventCorrection(EventKind::Transit, 0, ordinary), -3.0 / 360, 1e-15);
    EXPECT_TRUE(EventCorrection(EventKind::Rise, 0.3, ordinary));
}

// Near the polar circles, on days the Moon only just reaches its standard altitude, the repeated corrections
// of a moonrise or moonset wander off (sin H in their divisor comes near 0). Such an event is found by a
// search of the day's altitude instead: it lies around its day, at h0, in its own direction; or, when the
// Moon has no crossing of that direction, rise and set are missing together.
TEST(AstroRiseSetTransit, MoonNearThePolarCirclesRisesAndSetsAroundItsDayOrIsMissing) {
    const MoonDay cases[] = {
        {reykjavik, 2002, 9, 30, 0.9002, 0.8031},   // the passes alone: rise -3.164 days
        {reykjavik, 2003, 9, 18, -0.1685, -0.2971}, // rise +11.83 days, set wavering around a graze at 0.8
        {tromso, 2000, 6, 3, 0.0039, -0.0787},      // set +4.050 days
        {mcmurdo, 2001, 9, 8, -0.4234, -0.2441},    // rise +4.996 days, set +329.96 days
        {reykjavik, 2004, 1, 19, Missing, Missing}, // set -6.34 days; the Moon stays below h0
        {tromso, 2000, 4, 23, Missing, Missing},    // set +41.95 days
        {mcmurdo, 2000, 10, 15, Missing, Missing},  // rise -4.097 days, set +2.263 days
    };
    for (const MoonDay &c : cases)
        ExpectMoonRiseAndSet(c);
}

// On other days there the corrections of a moonrise do settle, but on a crossing where the Moon sinks (or
// those of a moonset where it climbs), often the very crossing the other event settled on. Such an event is
// searched for like one that does not settle.
TEST(AstroRiseSetTransit, MoonriseOrMoonsetSettledOnACrossingOfTheOtherDirectionIsSearched) {
    const MoonDay cases[] = {
        // the passes alone settle on:
        {reykjavik, 2002, 9, 3, 1.0146, 0.8766},   // rise at the moonset 0.877 (1e-4 s from the set)
        {murmansk, 2000, 7, 3, 1.0966, 0.9177},    // rise at the moonset 0.918
        {mcmurdo, 2002, 4, 14, -0.0031, 0.1373},   // rise at the moonset 0.137
        {anchorage, 2004, 12, 13, 0.9380, 1.0619}, // set at the moonrise 0.938
        {reykjavik, 2003, 1, 17, 0.5649, 0.5079},  // rise at the next day's moonset 1.512
        {reykjavik, 2003, 1, 3, 0.5591, 0.6321},   // set at the moonrise 0.559 bit for bit: read as missing
        {tromso, 2004, 10, 16, Missing, Missing},  // rise at the moonset -0.408; no moonrise in -0.5..1.5
        {mcmurdo, 2002, 12, 2, Missing, Missing},  // set at the moonrise -0.450; no moonset in -0.5..1.5
    };
    for (const MoonDay &c : cases)
        ExpectMoonRiseAndSet(c);
}

// A hundredth of a degree from a pole, on days the Moon does not cross h0, the rise and set corrections run
// off to day fractions of 1e20 and more; on these two days they once ended in an angle reduction that never
// returned. Rise and set stay equal (missing).
TEST(AstroRiseSetTransit, MoonNearAPoleEndsWhereItsCorrectionsRunAway) {
    struct Case {
        double S;
        float latitude, longitude;
    } cases[] = {
        {EncodeDate(1946, 9, 8) + 0.04375, 89.991F, 0.001F},
        {EncodeDate(1898, 4, 7) + 0.6375, -89.991F, -0.001F},
    };
    for (const auto &c : cases) {
        const RiseSetTransitTimes e = RiseSetTransitAll(Body::Moon, c.S, c.latitude, c.longitude);
        EXPECT_EQ(e.Rise, e.Set) << c.S;
        EXPECT_EQ(std::floor(e.Transit), std::floor(c.S)) << c.S;
    }
}
