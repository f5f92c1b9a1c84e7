// Rise, set and transit of the Sun and the Moon on 2020-06-21, the interpolation and the correction step.
#include "astro/CivilDate.h"
#include "astro/TimeFunc.h"
#include "astro/TimeOfDay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace TimeFunc;

namespace {

const double June21 = EncodeDate(2020, 6, 21);

struct Place {
    const char *name;
    double latitude, longitude; // north and west positive
};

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
        const DayEvents e = RiseSetTransitAll(c.body, June21 + 0.5, c.place.latitude, c.place.longitude);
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

TEST(AstroRiseSetTransit, WrappersAndKindsAgreeBitForBit) {
    const Place places[] = {
        {"London", 51.5, 0.1}, {"Sydney", -33.9, -151.2}, {"80N", 80, 0}, {"Quito", -0.2, 78.5}};
    for (const auto &p : places) {
        const double S = June21 + 0.3;
        const DayEvents sun = RiseSetTransitAll(Body::Sun, S, p.latitude, p.longitude);
        const DayEvents moon = RiseSetTransitAll(Body::Moon, S, p.latitude, p.longitude);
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
    const DayEvents sunEarly = RiseSetTransitAll(Body::Sun, early, 51.5, 0.1);
    const DayEvents sunLate = RiseSetTransitAll(Body::Sun, late, 51.5, 0.1);
    EXPECT_EQ(sunEarly.Rise, sunLate.Rise);
    EXPECT_EQ(sunEarly.Set, sunLate.Set);
    EXPECT_EQ(sunEarly.Transit, sunLate.Transit);

    const DayEvents moonEarly = RiseSetTransitAll(Body::Moon, early, 51.5, 0.1);
    const DayEvents moonLate = RiseSetTransitAll(Body::Moon, late, 51.5, 0.1);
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
        const DayEvents e = RiseSetTransitAll(c.body, S, c.latitude, 0);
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
