// SPDX-License-Identifier: GPL-3.0-or-later
// Julian days, sidereal time, angle reduction, the degree trigonometry and the local time bias.
#include "ScopedTimeZone.h"

#include "astro/MyMath.h"
#include "astro/TimeFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

using namespace noctarion;

using namespace TimeFunc;

TEST(AstroTimeScales, JulianDayEdgesAroundTheGregorianStart) {
    struct Case {
        double serial, julianDay;
    } cases[] = {
        {0, 2415018.5},       {36526, 2451544.5}, {36526.5, 2451545},
        {-115858, 2299160.5}, {-115859, 0},       {-115858.5, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateTimeToJulianDay(c.serial), c.julianDay) << c.serial;

    struct Back {
        double julianDay, serial;
    } back[] = {{2451545, 36526.5}, {2299160.5, -115858}, {2299160, 0}, {0, 0}};
    for (const auto &c : back)
        EXPECT_EQ(JulianDayToDateTime(c.julianDay), c.serial) << c.julianDay;
}

TEST(AstroTimeScales, CenturiesAndSiderealTimeAtJ2000) {
    EXPECT_EQ(CenturiesSinceJ2000(36526.5), 0);
    EXPECT_NEAR(CenturiesSinceJ2000(36526.5 + 36525), 1, 1e-15);
    EXPECT_NEAR(SiderealTime(36526.5), 280.46061837, 1e-9);
    // Meeus, example 12.a: 1987-04-10 0h UT, 13h10m46.3668s = 197.693195 degrees
    EXPECT_NEAR(SiderealTime(31877), 197.693195, 1e-6);
}

TEST(AstroAngles, NormalizeDegreesReducesToZeroTo360) {
    struct Case {
        double x, expected;
    } cases[] = {{-30, 330},  {720, 0},   {900, 180},     {180, 180},
                 {-180, 180}, {540, 180}, {359.5, 359.5}, {-720.25, 359.75}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(NormalizeDegrees(c.x), c.expected) << c.x;
}

// The reduction in its plain form, x - 360 round(x / 360) with ties to even, plus 360 if negative: the
// engine's quick forms (small angles at once, the rounding by 2^52) give its values to the bit, the sign
// of zero included.
TEST(AstroAngles, NormalizeDegreesIsThePlainReductionToTheBit) {
    const auto plain = [](double x) {
        double r = x - 360.0 * std::nearbyint(x / 360.0);
        return r < 0 ? r + 360.0 : r;
    };
    std::vector<double> angles = {0.0, -0.0, 1e-300, -1e-300, 180,   -180,   360,       -360,
                                  540, -540, 900,    1e15,    -1e15, 4.5e15, 1e5 + 0.5, 12345.678};
    for (const double edge : {180.0, 360.0, 540.0, 900.0})
        for (const double x : {edge, -edge})
            for (const double toward : {0.0, 1e300, -1e300})
                angles.push_back(std::nextafter(x, toward));
    std::uint64_t state = 20261221;
    for (int i = 0; i < 100000; ++i) { // spread over sizes from 1e-3 to 1e7 degrees, either sign
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
        angles.push_back((i % 2 ? -1 : 1) * std::pow(10.0, -3 + 10 * unit));
    }
    for (const double x : angles) {
        const double reduced = NormalizeDegrees(x), expected = plain(x);
        EXPECT_TRUE(reduced == expected && std::signbit(reduced) == std::signbit(expected))
            << std::hexfloat << x << " gives " << reduced << ", not " << expected;
    }
}

// Runaway corrections near a pole feed it angles of 1e38 degrees and more, where x - 360 round(x / 360) is
// still below -1e22 and adding 360 changes nothing.
TEST(AstroAngles, NormalizeDegreesEndsForHugeAngles) {
    for (double x : {1e17, -1e17, 2.6e38, -2.6e38, 1e300, -1e300, std::numeric_limits<double>::max()}) {
        const double r = NormalizeDegrees(x);
        EXPECT_TRUE(r >= 0 && r <= 360) << x << " gives " << r;
    }
    for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_TRUE(std::isnan(NormalizeDegrees(x))) << x;
}

TEST(AstroAngles, DegreeTrigonometryAndItsEdges) {
    EXPECT_NEAR(SinDeg(30), 0.5, 1e-15);
    EXPECT_NEAR(CosDeg(-300), 0.5, 1e-15);
    EXPECT_NEAR(TanDeg(405), 1, 1e-15);
    EXPECT_NEAR(ArcTanDeg(1), 45, 1e-13);

    struct Case {
        double y, x, expected;
    } quadrants[] = {{1, -1, 135}, {-1, -1, 225}, {-1, 1, -45}, {1, 1, 45},
                     {1, 0, 90},   {-1, 0, -90},  {0, -1, 180}};
    for (const auto &c : quadrants)
        EXPECT_NEAR(ArcTan2Deg(c.y, c.x), c.expected, 1e-12) << c.y << ", " << c.x;

    EXPECT_EQ(ArcSinDeg(1), 90);
    EXPECT_EQ(ArcSinDeg(-1), -90);
    EXPECT_EQ(ArcCosDeg(1), 0);
    EXPECT_EQ(ArcCosDeg(-1), 180);
    EXPECT_NEAR(ArcSinDeg(0.5), 30, 1e-13);
    EXPECT_NEAR(ArcCosDeg(0.5), 60, 1e-13);
    EXPECT_TRUE(std::isnan(MyMath::ArcSinRad(1.0000001)));
    EXPECT_NEAR(MyMath::ArcTan2Rad(-1, -1), 1.25 * std::numbers::pi, 1e-15);
}

TEST(AstroLocalTime, BiasComesFromTheCLibraryZone) {
    ScopedTimeZone zone("UTC0");
    struct Case {
        const char *zone;
        double bias;
    } cases[] = {{"UTC0", 0}, {"XST-2", -120}, {"YST5", 300}, {"IST-5:30", -330}};
    for (const auto &c : cases) {
        zone.Set(c.zone);
        EXPECT_EQ(LocalTimeBias(), c.bias) << c.zone;
        EXPECT_DOUBLE_EQ(UniversalToLocal(1000.0), 1000.0 - c.bias / 1440) << c.zone;
    }
}
