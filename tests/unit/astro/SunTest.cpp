// The Sun's apparent position and the equinoxes and solstices.
#include "astro/CivilDate.h"
#include "astro/TimeFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace TimeFunc;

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
        EXPECT_NEAR(SeasonStart(2000, c.kind, 0), expected, 1.0 / 1440) << "kind " << c.kind;
    }
}

TEST(AstroSeasons, LocalTimeShiftAndRangeOfTheAlgorithm) {
    EXPECT_DOUBLE_EQ(SeasonStart(2000, 1, -120), SeasonStart(2000, 1, 0) + 2.0 / 24);

    const double year3000 = SeasonStart(3000, 1, 0);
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
        EXPECT_THROW(SeasonStart(year, 2, 0), E_OutOfAlgorithRange);
    }
    // Years before the Gregorian start are in range but fall before the serial dates the engine keeps.
    EXPECT_NO_THROW(SeasonStart(-1000, 1, 0));
    EXPECT_EQ(SeasonStart(999, 1, 0), 0);
}
