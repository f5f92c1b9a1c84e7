// SPDX-License-Identifier: GPL-3.0-or-later
// The Sun's apparent position and the equinoxes and solstices.
#include "ScopedTimeZone.h"

#include "astro/CivilDate.h"
#include "astro/PositionsWithNutation.h"
#include "astro/TimeFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace noctarion;

using namespace TimeFunc;
using TimeFunc::Internal::SeasonStartUniversal;

TEST(AstroSun, PositionAtJ2000) {
    const BodyPosition sun = SunPosition(36526.5); // 2000-01-01 12:00
    EXPECT_NEAR(sun.Distance / 1e6, 147.10, 0.005);
    EXPECT_NEAR(sun.EclipticLongitude, 280.36, 0.005);
    EXPECT_EQ(sun.EclipticLatitude, 0);
    EXPECT_NEAR(sun.Declination, -23.03, 0.005);
    EXPECT_NEAR(sun.RightAscension, -78.73, 0.005); // 281.27 degrees, kept in -90..270
}

TEST(AstroSeasons, InstantsOfTheYear2000InUniversalTime) {
    // The December solstice fell at 13:37 UTC, 13:38 dynamical time, which the series give without ΔT.
    struct Case {
        int kind, month, day, hour, minute;
    } cases[] = {
        {1, 3, 20, 7, 36},
        {2, 6, 21, 1, 49},
        {3, 9, 22, 17, 29},
        {0, 12, 21, 13, 38},
    };
    for (const auto &c : cases) {
        const double expected = EncodeDate(2000, c.month, c.day) + (c.hour * 60 + c.minute) / 1440.0;
        EXPECT_NEAR(SeasonStartUniversal(2000, c.kind), expected, 1.0 / 1440) << "kind " << c.kind;
    }
}

TEST(AstroSeasons, LocalTimeShiftAndRangeOfTheAlgorithm) {
    {
        ScopedTimeZone zone("XST-2");
        EXPECT_DOUBLE_EQ(SeasonStart(2000, 1), SeasonStartUniversal(2000, 1) + 2.0 / 24);
    }

    const double year3000 = SeasonStartUniversal(3000, 1);
    int y = 0, m = 0, d = 0;
    DecodeDate(year3000, y, m, d);
    EXPECT_EQ(y, 3000);
    EXPECT_EQ(m, 3);

    for (int year : {3001, -1001, 100000}) {
        try {
            SeasonStart(year, 1);
            ADD_FAILURE() << year << " was computed";
        } catch (const E_OutOfAlgorithRange &e) {
            EXPECT_EQ(std::string(e.what()), "Out of range of the algorithm");
        }
        EXPECT_THROW(SeasonStartUniversal(year, 2), E_OutOfAlgorithRange);
    }
    // Years before the Gregorian start are in range but fall before the serial dates the engine keeps.
    EXPECT_NO_THROW(SeasonStartUniversal(-1000, 1));
    EXPECT_EQ(SeasonStartUniversal(999, 1), 0);
}

// Meeus, Astronomical Algorithms, example 25.a, p. 165: the Sun on 1992-10-13 0h TD (taken as UT here).
// R = 0.99766 AU, apparent longitude 199.90895 (the book's own correction for nutation and aberration),
// right ascension 198.38083 (13h13m31.4s), declination -7.78507. This engine subtracts the aberration both
// as 0.00569 and as 20.4898" / R and adds the full nutation in longitude once more, which leaves its
// longitude 0.0014 degree below the book's (and within 0.0003 of the accurate 199.907372 the book quotes).
TEST(AstroSun, Example25aPage165) {
    const BodyPosition sun = SunPosition(EncodeDate(1992, 10, 13));
    EXPECT_NEAR(sun.Distance / 149597869.0, 0.99766, 5e-6);
    EXPECT_NEAR(sun.EclipticLongitude, 199.90895, 0.002);
    EXPECT_NEAR(sun.EclipticLongitude, 199.907372, 0.0005);
    EXPECT_NEAR(sun.RightAscension, 198.38083, 0.002);
    EXPECT_NEAR(sun.Declination, -7.78507, 0.001);
}
