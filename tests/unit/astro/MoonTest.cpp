// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's position, the observer's correction and the phase (Meeus, example 47.a for 1992-04-12 0h).
#include "astro/CivilDate.h"
#include "astro/TimeFunc.h"

#include <gtest/gtest.h>

using namespace noctarion;

using namespace TimeFunc;

TEST(AstroMoon, PositionOf1992April12) {
    const BodyPosition moon = MoonPosition(33706);
    EXPECT_NEAR(moon.EclipticLongitude, 133.1673, 5e-5);
    EXPECT_NEAR(moon.EclipticLatitude, -3.2291, 5e-5);
    EXPECT_NEAR(moon.Distance, 368409.7, 0.05);
    EXPECT_NEAR(moon.RightAscension, 134.6885, 5e-5);
    EXPECT_NEAR(moon.Declination, 13.7684, 5e-5);
    EXPECT_EQ(MoonDistanceAt(33706), moon.Distance);
}

TEST(AstroMoon, TopocentricCorrectionAtLondon) {
    BodyPosition moon = MoonPosition(33706);
    TopocentricCorrection(moon, 33706, 51.5, 0.1, 0);
    EXPECT_NEAR(moon.HorizontalParallax, 0.9920, 5e-5);
    EXPECT_NEAR(moon.RightAscension, 134.104, 5e-4);
    EXPECT_NEAR(moon.Declination, 13.074, 5e-4);
    // Longitude, latitude and distance stay geocentric.
    EXPECT_EQ(moon.Distance, MoonDistanceAt(33706));
}

TEST(AstroMoon, PhaseAngleAndIlluminatedFraction) {
    EXPECT_NEAR(LunarPhaseAngle(33706), 69.07, 0.005);
    EXPECT_NEAR(IlluminatedFraction(33706), 0.6786, 5e-5);

    // The sign of the phase angle marks the waxing and waning halves of 2020's June-July lunation.
    struct Case {
        int month, day;
        double lowest, highest; // range of the fraction
        int sign;
    } cases[] = {
        {6, 21, 0, 0.001, 0},
        {6, 28, 0.4, 0.6, 1},
        {7, 5, 0.99, 1, 0},
        {7, 12, 0.4, 0.6, -1},
    };
    for (const auto &c : cases) {
        const double S = EncodeDate(2020, c.month, c.day) + 1.0 / 24;
        const double fraction = IlluminatedFraction(S);
        EXPECT_GE(fraction, c.lowest) << c.month << "-" << c.day;
        EXPECT_LE(fraction, c.highest) << c.month << "-" << c.day;
        if (c.sign != 0) {
            EXPECT_EQ(LunarPhaseAngle(S) > 0 ? 1 : -1, c.sign) << c.month << "-" << c.day;
        }
    }
    EXPECT_NEAR(IlluminatedFraction(EncodeDate(2020, 6, 21) + 1.0 / 24), 0.0006, 5e-5);
}
