// SPDX-License-Identifier: GPL-3.0-or-later
// Delta T against the values observed (NASA's table of Delta T, Espenak and Meeus), across the seams of its
// expressions, and its inverse.
#include "astro/DeltaT.h"
#include "astro/TimeFunc.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace noctarion::TimeFunc;

TEST(DeltaT, AgreesWithTheObservedValues) {
    // Year, Delta T in seconds (rounded as the table gives it)
    const struct {
        double year, seconds;
    } observed[] = {{1700, 9},    {1750, 13},   {1800, 14},   {1850, 7},    {1900, -3},
                    {1950, 29.1}, {1970, 40.2}, {1990, 56.9}, {2000, 63.8}, {2005, 64.7}};
    for (const auto &o : observed)
        EXPECT_NEAR(DeltaTSecondsOfYear(o.year), o.seconds, 1.0) << o.year;
}

TEST(DeltaT, NearlyContinuousAtTheSeamsOfTheExpressions) {
    for (const double year : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0,
                              1986.0, 2005.0, 2050.0, 2150.0})
        EXPECT_LT(std::fabs(DeltaTSecondsOfYear(year) - DeltaTSecondsOfYear(year - 1e-9)), 0.3) << year;
}

TEST(DeltaT, OfAnInstantAndBack) {
    // 2000 January 15 12:00 UT is the decimal year 2000.0
    EXPECT_NEAR(DeltaTDays(36540.5) * 86400, 63.86, 1e-9);
    EXPECT_EQ(DeltaTDays(SkyModel::Model, 36540.5), 0.0);
    EXPECT_EQ(DeltaTDays(SkyModel::Real, 36540.5), DeltaTDays(36540.5));
    // 1700-01-01 .. 2500-12-31: from universal to terrestrial time and back to well below a microsecond
    for (double S = -73048; S < 219511; S += 997.3) {
        const double terrestrial = TerrestrialFromUniversal(S);
        EXPECT_NEAR(UniversalFromTerrestrial(terrestrial), S, 1e-11) << S;
        EXPECT_GT(terrestrial - S, -10.0 / 86400);
        EXPECT_LT(terrestrial - S, 1500.0 / 86400);
    }
}
