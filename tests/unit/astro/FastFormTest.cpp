// SPDX-License-Identifier: GPL-3.0-or-later
// The library's fast series (angle addition, shared nutation) against a plain evaluation with one library
// sine or cosine per term, over many random instants and places.
#include "PlainEngine.h"

#include "astro/CivilDate.h"
#include "astro/TimeFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

using namespace noctarion;

using namespace TimeFunc;

namespace {

// Compares the library's positions, nutation, phase and event times with those of PlainEngine at
// the same random arguments. The fixture draws the instants and places, the two tests call both
// sides with them, and the limit here decides each comparison. Worst only gathers the largest
// difference for the closing printout and has no part in passing or failing.
constexpr double Tolerance = 1e-9; // degrees, days

// Difference of two angles, across the seam of their range.
double AngleDifference(double a, double b) {
    // std::remainder brings the difference into -180 to 180: 359.75 against 0.25 gives 359.5, then
    // -0.5, so 0.5 degree instead of 359.5.
    return std::fabs(std::remainder(a - b, 360.0));
}

struct Worst {
    double value = 0;
    // Takes magnitudes. A NaN leaves value as it was, because value < d is then false; the
    // EXPECT_LE beside each call is what reports it.
    void Add(double d) { value = std::max(value, d); }
};

class AstroFastForm : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so both tests start from this seed and a
    // failing draw comes back on the next run.
    std::mt19937_64 random{20200621};
    double RandomInstant() // 1583-01-01 .. 3000-12-31
    {
        return std::uniform_real_distribution<double>(EncodeDate(1583, 1, 1),
                                                      EncodeDate(3000, 12, 31))(random);
    }
    // Shares the generator with RandomInstant, so an added or reordered draw changes the instants
    // and places drawn after it.
    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    }
};

// Longitude and right ascension can fall on either side of the seam and need AngleDifference;
// latitude and declination have no seam. The parallax is left to the caller.
void ExpectSamePosition(const BodyPosition &fast, const BodyPosition &plain, Worst &worst) {
    const double d[] = {AngleDifference(fast.EclipticLongitude, plain.EclipticLongitude),
                        std::fabs(fast.EclipticLatitude - plain.EclipticLatitude),
                        AngleDifference(fast.RightAscension, plain.RightAscension),
                        std::fabs(fast.Declination - plain.Declination),
                        std::fabs(fast.Distance - plain.Distance) / 1e3}; // kilometres, held to a metre
    for (double x : d) {
        EXPECT_LE(x, Tolerance);
        worst.Add(x);
    }
}

} // namespace

TEST_F(AstroFastForm, PositionsNutationAndPhaseAgreeWithThePlainSeries) {
    Worst moon, sun, other;
    for (int i = 0; i < 3000; ++i) {
        const double S = RandomInstant();
        ExpectSamePosition(MoonPosition(S), PlainEngine::MoonPosition(S), moon);
        ExpectSamePosition(SunPosition(S), PlainEngine::SunPosition(S), sun);

        const double T = CenturiesSinceJ2000(S);
        const Nutation fast = NutationAt(T), plain = PlainEngine::NutationAt(T);
        for (double d : {fast.Longitude - plain.Longitude, fast.Obliquity - plain.Obliquity,
                         fast.TrueObliquity - plain.TrueObliquity}) {
            EXPECT_LE(std::fabs(d), Tolerance);
            other.Add(std::fabs(d));
        }
        const double fraction = IlluminatedFraction(S) - PlainEngine::IlluminatedFraction(S);
        EXPECT_LE(std::fabs(fraction), Tolerance);
        other.Add(std::fabs(fraction));
        const double distance = MoonDistanceAt(S) - PlainEngine::MoonPosition(S).Distance;
        EXPECT_LE(std::fabs(distance) / 1e3, Tolerance);

        // TopocentricCorrection works in place, hence the local copy; height 0 matches the
        // observer of PlainEngine::TopocentricMoon.
        BodyPosition topocentric = MoonPosition(S);
        const double longitude = Uniform(-180, 180), latitude = Uniform(-89, 89);
        TopocentricCorrection(topocentric, S, latitude, longitude, 0);
        const BodyPosition plainTopocentric = PlainEngine::TopocentricMoon(S, latitude, longitude);
        ExpectSamePosition(topocentric, plainTopocentric, moon);
        EXPECT_LE(std::fabs(topocentric.HorizontalParallax - plainTopocentric.HorizontalParallax), Tolerance);
    }
    RecordProperty("WorstMoon", std::to_string(moon.value));
    RecordProperty("WorstSun", std::to_string(sun.value));
    std::printf("largest difference: moon %.3g, sun %.3g, nutation and phase %.3g\n", moon.value, sun.value,
                other.value);
}

TEST_F(AstroFastForm, RiseSetAndTransitAgreeWithThePlainSeries) {
    Worst worst;
    for (int i = 0; i < 400; ++i) {
        const double S = RandomInstant();
        const double latitude = Uniform(-65, 65), longitude = Uniform(-180, 180);
        for (Body body : {Body::Sun, Body::Moon}) {
            const RiseSetTransitTimes fast = RiseSetTransitAll(body, S, latitude, longitude);
            const RiseSetTransitTimes plain = PlainEngine::RiseSetTransitAll(body, S, latitude, longitude);
            // Rise equal to set stands for missing events; both sides must agree on that as well
            // as on the times.
            EXPECT_EQ(fast.Rise == fast.Set, plain.Rise == plain.Set) << S << " " << latitude;
            for (double d : {fast.Rise - plain.Rise, fast.Set - plain.Set, fast.Transit - plain.Transit}) {
                // In days here: 1e-9 day is 86.4 microseconds.
                EXPECT_LE(std::fabs(d), Tolerance) << S << " " << latitude << " " << longitude;
                worst.Add(std::fabs(d));
            }
        }
    }
    std::printf("largest difference of an event: %.3g day\n", worst.value);
}
