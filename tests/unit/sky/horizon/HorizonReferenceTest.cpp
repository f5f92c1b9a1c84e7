// SPDX-License-Identifier: GPL-3.0-or-later
// The altitude and azimuth of the Sun and the Moon, and the azimuths of their rises and sets, held against
// reference data of an independent high-precision engine (astronomy-engine, Delta T = 0; see
// make_reference.mjs). Each test prints its RMS and largest error.
#include "astro/AstroDay.h"
#include "astro/HorizonPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <optional>
#include <vector>

using namespace noctarion;
using namespace noctarion::TimeFunc;

namespace {

struct ReferenceHorizon {
    double at, latitude, longitudeEast;
    int body; // 0 Moon, 1 Sun
    double altitude, refractedAltitude, azimuth;
};
struct ReferenceRiseSet {
    double day, latitude, longitudeEast;
    int body;      // 0 Moon, 1 Sun
    int direction; // +1 rise, -1 set
    double at, azimuth;
};

#include "HorizonReference.inc"

constexpr double SecondsPerDay = 86400;

// Errors of one quantity: count, RMS and largest.
struct Errors {
    long n = 0;
    double sumSquares = 0, largest = 0;
    void Add(double e) {
        ++n;
        sumSquares += e * e;
        largest = std::max(largest, std::fabs(e));
    }
    double Rms() const { return n ? std::sqrt(sumSquares / static_cast<double>(n)) : 0; }
    void Print(const char *what, const char *unit) const {
        std::printf("%-44s n %5ld  RMS %8.5f  max %8.5f %s\n", what, n, Rms(), largest, unit);
    }
};

// a - b in -180..180 degrees.
double AngleDifference(double a, double b) {
    return std::remainder(a - b, 360.0);
}

// The angle between two places in the sky, degrees.
double Separation(const HorizonPosition &a, const HorizonPosition &b) {
    constexpr double rad = std::numbers::pi / 180;
    const double c =
        std::sin(a.Altitude * rad) * std::sin(b.Altitude * rad) +
        std::cos(a.Altitude * rad) * std::cos(b.Altitude * rad) * std::cos((a.Azimuth - b.Azimuth) * rad);
    return std::acos(std::clamp(c, -1.0, 1.0)) / rad;
}

Body BodyOf(int body) {
    return body == 0 ? Body::Moon : Body::Sun;
}

} // namespace

TEST(HorizonReference, AltitudeAndAzimuth) {
    Errors altitude[2], refracted[2], azimuth[2], azimuthOnSky[2];
    for (const ReferenceHorizon &r : ReferenceHorizons) {
        const HorizonPosition mine = HorizonPositionAt(BodyOf(r.body), r.at, r.latitude, -r.longitudeEast);
        altitude[r.body].Add(mine.Altitude - r.altitude);
        refracted[r.body].Add(mine.RefractedAltitude - r.refractedAltitude);
        // Near the zenith and the nadir the azimuth turns fast for a small shift on the sky (an error of the
        // position grows as 1 / cos h in the azimuth): the azimuth is held to the goal within 70 degrees of
        // the horizon, and the shift on the sky (the difference times cos h) everywhere
        const double dA = AngleDifference(mine.Azimuth, r.azimuth);
        if (std::fabs(r.altitude) < 70)
            azimuth[r.body].Add(dA);
        azimuthOnSky[r.body].Add(dA * std::cos(r.altitude * std::numbers::pi / 180));
    }
    const char *names[2] = {"Moon", "Sun"};
    for (int b = 0; b < 2; ++b) {
        char what[64];
        std::snprintf(what, sizeof what, "%s altitude, airless", names[b]);
        altitude[b].Print(what, "deg");
        std::snprintf(what, sizeof what, "%s altitude, refracted", names[b]);
        refracted[b].Print(what, "deg");
        std::snprintf(what, sizeof what, "%s azimuth (within 70 of the horizon)", names[b]);
        azimuth[b].Print(what, "deg");
        std::snprintf(what, sizeof what, "%s azimuth times cos altitude", names[b]);
        azimuthOnSky[b].Print(what, "deg");
        EXPECT_LT(altitude[b].largest, 0.05) << names[b];
        EXPECT_LT(refracted[b].largest, 0.05) << names[b];
        EXPECT_LT(azimuth[b].largest, 0.05) << names[b];
        EXPECT_LT(azimuthOnSky[b].largest, 0.05) << names[b];
    }
}

TEST(HorizonReference, RiseAndSetAzimuths) {
    Errors errors[2][2], seconds;
    long unmatched = 0;
    for (const ReferenceRiseSet &r : ReferenceRiseSets) {
        AstroDay day;
        CalcDayRecord(day, r.day, static_cast<float>(r.latitude), static_cast<float>(-r.longitudeEast), 0);
        const bool rise = r.direction > 0;
        const DayEvent event = r.body == 0 ? (rise ? DayEvent::MoonRise : DayEvent::MoonSet)
                                           : (rise ? DayEvent::SunRise : DayEvent::SunSet);
        const double at =
            r.body == 0 ? (rise ? day.MoonRise : day.MoonSet) : (rise ? day.SunRise : day.SunSet);
        // The record holds the first event of a kind; a second one of the day (near the poles) is not ours
        if (!day.Present[DayEventIndex(event)] || std::fabs(at - r.at) > 0.02) {
            ++unmatched;
            continue;
        }
        seconds.Add((at - r.at) * SecondsPerDay);
        const HorizonPosition mine = HorizonPositionAt(BodyOf(r.body), at, r.latitude, -r.longitudeEast);
        errors[r.body][rise ? 0 : 1].Add(AngleDifference(mine.Azimuth, r.azimuth));
    }
    seconds.Print("rise and set instants", "s");
    errors[0][0].Print("moonrise azimuth", "deg");
    errors[0][1].Print("moonset azimuth", "deg");
    errors[1][0].Print("sunrise azimuth", "deg");
    errors[1][1].Print("sunset azimuth", "deg");
    std::printf("reference events not in the day record: %ld of %zu\n", unmatched,
                std::size(ReferenceRiseSets));
    for (const auto &body : errors)
        for (const Errors &e : body) {
            EXPECT_GT(e.n, 100);
            EXPECT_LT(e.largest, 0.1);
        }
    EXPECT_LT(unmatched, 5);
}

// The path through a day: its samples, their instants, and what each holds.
TEST(HorizonPath, SamplesTheDayToItsEnd) {
    const double day = 43999; // 2020-06-17
    const std::vector<PathSample> path = DayPath(day, day + 1, 10.0 / 1440, 51.5, 0.1);
    ASSERT_EQ(path.size(), 145U);
    EXPECT_DOUBLE_EQ(path.front().Universal, day);
    EXPECT_DOUBLE_EQ(path.back().Universal, day + 1);
    const HorizonPosition noon = HorizonPositionAt(Body::Sun, path[72].Universal, 51.5, 0.1);
    EXPECT_DOUBLE_EQ(path[72].Sun.Altitude, noon.Altitude);
    // A step that does not divide the day ends on the day's end all the same; no step, no samples
    EXPECT_EQ(DayPath(day, day + 1, 7.0 / 1440, 51.5, 0.1).size(), 207U);
    EXPECT_DOUBLE_EQ(DayPath(day, day + 1, 7.0 / 1440, 51.5, 0.1).back().Universal, day + 1);
    EXPECT_TRUE(DayPath(day, day + 1, 0, 51.5, 0.1).empty());
    EXPECT_TRUE(DayPath(day + 1, day, 0.01, 51.5, 0.1).empty());
}

TEST(HorizonPath, RefractionAtTheHorizonAndBelow) {
    struct Case {
        double altitude, refraction, tolerance;
    };
    // Saemundsson's formula gives 28.9' at 0 degrees, 5.3' at 10, 0 at the zenith; below -1 degree tapered
    const Case cases[] = {{0, 28.9 / 60, 0.005}, {10, 5.3 / 60, 0.005}, {90, 0, 1e-4},
                          {-90, 0, 1e-12},       {-100, 0, 0},          {std::nan(""), 0, 0}};
    for (const Case &c : cases)
        EXPECT_NEAR(AtmosphericRefraction(c.altitude), c.refraction, c.tolerance) << c.altitude;
    EXPECT_NEAR(AtmosphericRefraction(-45.5), AtmosphericRefraction(-1) / 2, 1e-12);
}

// A Delta T moves the bodies along their paths while the Earth turns at the universal instant.
TEST(HorizonPath, DeltaTMovesTheBodiesOnly) {
    const double S = 43999.4;
    const HorizonPosition model = HorizonPositionAt(Body::Moon, S, 51.5, 0.1);
    const HorizonPosition later = HorizonPositionAt(Body::Moon, S, 51.5, 0.1, 3600);
    const HorizonPosition terrestrial = HorizonPositionAt(Body::Moon, S + 3600 / SecondsPerDay, 51.5, 0.1);
    // The Moon moves about half a degree an hour among the stars; the sky turns 15 degrees
    EXPECT_GT(Separation(later, model), 0.2);
    EXPECT_LT(Separation(later, model), 1.0);
    EXPECT_GT(Separation(terrestrial, model), 5);
}
