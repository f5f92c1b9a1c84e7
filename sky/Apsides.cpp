// SPDX-License-Identifier: GPL-3.0-or-later
// Perigee and apogee of the Moon (Meeus, Astronomical Algorithms, chapter 50).
#include "sky/Apsides.h"

#include "sky/Geometry.h"

#include "astro/DeltaT.h"
#include "astro/EngineArithmetic.h"
#include "astro/TimeFunc.h"

#include <cmath>

namespace noctarion::sky {

namespace {

using TimeFunc::Internal::Polynomial;

// One periodic term: coefficient c + cT T and the multiples of the Moon's mean elongation D, the Sun's mean
// anomaly M and the Moon's argument of latitude F.
struct ApsisTerm {
    double c, cT;
    int d, m, f;
};

// Meeus, Astronomical Algorithms, table 50.A: perigee (days, sines).
constexpr ApsisTerm PerigeeTimeTerms[] = {
    // clang-format off
    {-1.6769, 0, 2, 0, 0},
    {0.4589, 0, 4, 0, 0},
    {-0.1856, 0, 6, 0, 0},
    {0.0883, 0, 8, 0, 0},
    {-0.0773, 0.00019, 2, -1, 0},
    {0.0502, -0.00013, 0, 1, 0},
    {-0.0460, 0, 10, 0, 0},
    {0.0422, -0.00011, 4, -1, 0},
    {-0.0256, 0, 6, -1, 0},
    {0.0253, 0, 12, 0, 0},
    {0.0237, 0, 1, 0, 0},
    {0.0162, 0, 8, -1, 0},
    {-0.0145, 0, 14, 0, 0},
    {0.0129, 0, 0, 0, 2},
    {-0.0112, 0, 3, 0, 0},
    {-0.0104, 0, 10, -1, 0},
    {0.0086, 0, 16, 0, 0},
    {0.0069, 0, 12, -1, 0},
    {0.0066, 0, 5, 0, 0},
    {-0.0053, 0, 2, 0, 2},
    {-0.0052, 0, 18, 0, 0},
    {-0.0046, 0, 14, -1, 0},
    {-0.0041, 0, 7, 0, 0},
    {0.0040, 0, 2, 1, 0},
    {0.0032, 0, 20, 0, 0},
    {-0.0032, 0, 1, 1, 0},
    {0.0031, 0, 16, -1, 0},
    {-0.0029, 0, 4, 1, 0},
    {0.0027, 0, 9, 0, 0},
    {0.0027, 0, 4, 0, 2},
    {-0.0027, 0, 2, -2, 0},
    {0.0024, 0, 4, -2, 0},
    {-0.0021, 0, 6, -2, 0},
    {-0.0021, 0, 22, 0, 0},
    {-0.0021, 0, 18, -1, 0},
    {0.0019, 0, 6, 1, 0},
    {-0.0018, 0, 11, 0, 0},
    {-0.0014, 0, 8, 1, 0},
    {-0.0014, 0, 4, 0, -2},
    {-0.0014, 0, 6, 0, 2},
    {0.0014, 0, 3, 1, 0},
    {-0.0014, 0, 5, 1, 0},
    {0.0013, 0, 13, 0, 0},
    {0.0013, 0, 20, -1, 0},
    {0.0011, 0, 3, 2, 0},
    {-0.0011, 0, 4, -2, 2},
    {-0.0010, 0, 1, 2, 0},
    {-0.0009, 0, 22, -1, 0},
    {-0.0008, 0, 0, 0, 4},
    {0.0008, 0, 6, 0, -2},
    {0.0008, 0, 2, 1, -2},
    {0.0007, 0, 0, 2, 0},
    {0.0007, 0, 0, -1, 2},
    {0.0007, 0, 2, 0, 4},
    {-0.0006, 0, 0, -2, 2},
    {-0.0006, 0, 2, 2, -2},
    {0.0006, 0, 24, 0, 0},
    {0.0005, 0, 4, 0, -4},
    {0.0005, 0, 2, 2, 0},
    {-0.0004, 0, 1, -1, 0},
    // clang-format on
};

// Meeus, Astronomical Algorithms, table 50.A: apogee (days, sines).
constexpr ApsisTerm ApogeeTimeTerms[] = {
    // clang-format off
    {0.4392, 0, 2, 0, 0},
    {0.0684, 0, 4, 0, 0},
    {0.0456, -0.00011, 0, 1, 0},
    {0.0426, -0.00011, 2, -1, 0},
    {0.0212, 0, 0, 0, 2},
    {-0.0189, 0, 1, 0, 0},
    {0.0144, 0, 6, 0, 0},
    {0.0113, 0, 4, -1, 0},
    {0.0047, 0, 2, 0, 2},
    {0.0036, 0, 1, 1, 0},
    {0.0035, 0, 8, 0, 0},
    {0.0034, 0, 6, -1, 0},
    {-0.0034, 0, 2, 0, -2},
    {0.0022, 0, 2, -2, 0},
    {-0.0017, 0, 3, 0, 0},
    {0.0013, 0, 4, 0, 2},
    {0.0011, 0, 8, -1, 0},
    {0.0010, 0, 4, -2, 0},
    {0.0009, 0, 10, 0, 0},
    {0.0007, 0, 3, 1, 0},
    {0.0006, 0, 0, 2, 0},
    {0.0005, 0, 2, 1, 0},
    {0.0005, 0, 2, 2, 0},
    {0.0004, 0, 6, 0, 2},
    {0.0004, 0, 6, -2, 0},
    {0.0004, 0, 10, -1, 0},
    {-0.0004, 0, 5, 0, 0},
    {-0.0004, 0, 4, 0, -2},
    {0.0003, 0, 0, 1, 2},
    {0.0003, 0, 12, 0, 0},
    {0.0003, 0, 2, -1, 2},
    {-0.0003, 0, 1, -1, 0},
    // clang-format on
};

// Meeus, Astronomical Algorithms, table 50.B: the Moon's equatorial horizontal parallax at perigee
// (arcseconds, cosines; the constant term first).
constexpr ApsisTerm PerigeeParallaxTerms[] = {
    // clang-format off
    {3629.215, 0, 0, 0, 0},
    {63.224, 0, 2, 0, 0},
    {-6.990, 0, 4, 0, 0},
    {2.834, -0.0071, 2, -1, 0},
    {1.927, 0, 6, 0, 0},
    {-1.263, 0, 1, 0, 0},
    {-0.702, 0, 8, 0, 0},
    {0.696, -0.0017, 0, 1, 0},
    {-0.690, 0, 0, 0, 2},
    {-0.629, 0.0016, 4, -1, 0},
    {-0.392, 0, 2, 0, -2},
    {0.297, 0, 10, 0, 0},
    {0.260, 0, 6, -1, 0},
    {0.201, 0, 3, 0, 0},
    {-0.161, 0, 2, 1, 0},
    {0.157, 0, 1, 1, 0},
    {-0.138, 0, 12, 0, 0},
    {-0.127, 0, 8, -1, 0},
    {0.104, 0, 2, 0, 2},
    {0.104, 0, 2, -2, 0},
    {-0.079, 0, 5, 0, 0},
    {0.068, 0, 14, 0, 0},
    {0.067, 0, 10, -1, 0},
    {0.054, 0, 4, 1, 0},
    {-0.038, 0, 12, -1, 0},
    {-0.038, 0, 4, -2, 0},
    {0.037, 0, 7, 0, 0},
    {-0.037, 0, 4, 0, 2},
    {-0.035, 0, 16, 0, 0},
    {-0.030, 0, 3, 1, 0},
    {0.029, 0, 1, -1, 0},
    {-0.025, 0, 6, 1, 0},
    {0.023, 0, 0, 2, 0},
    {0.023, 0, 14, -1, 0},
    {-0.023, 0, 2, 2, 0},
    {0.022, 0, 6, -2, 0},
    {-0.021, 0, 2, -1, -2},
    {-0.020, 0, 9, 0, 0},
    {0.019, 0, 18, 0, 0},
    {0.017, 0, 6, 0, 2},
    {0.014, 0, 0, -1, 2},
    {-0.014, 0, 16, -1, 0},
    {0.013, 0, 4, 0, -2},
    {0.012, 0, 8, 1, 0},
    {0.011, 0, 11, 0, 0},
    {0.010, 0, 5, 1, 0},
    {-0.010, 0, 20, 0, 0},
    // clang-format on
};

// Meeus, Astronomical Algorithms, table 50.B: the parallax at apogee (arcseconds, cosines).
constexpr ApsisTerm ApogeeParallaxTerms[] = {
    // clang-format off
    {3245.251, 0, 0, 0, 0},
    {-9.147, 0, 2, 0, 0},
    {-0.841, 0, 1, 0, 0},
    {0.697, 0, 0, 0, 2},
    {-0.656, 0.0016, 0, 1, 0},
    {0.355, 0, 4, 0, 0},
    {0.159, 0, 2, -1, 0},
    {0.127, 0, 1, 1, 0},
    {0.065, 0, 4, -1, 0},
    {0.052, 0, 6, 0, 0},
    {0.043, 0, 2, 1, 0},
    {0.031, 0, 2, 0, 2},
    {-0.023, 0, 2, 0, -2},
    {0.022, 0, 2, -2, 0},
    {0.019, 0, 2, 2, 0},
    {-0.016, 0, 0, 2, 0},
    {0.014, 0, 6, -1, 0},
    {0.010, 0, 8, 0, 0},
    // clang-format on
};

constexpr double JulianDayOfSerialZero = 2415018.5;
// Serial day of the mean perigee of k = 0 (1999 December 22).
constexpr double MeanPerigeeOfK0 = 2451534.6698 - JulianDayOfSerialZero;
// The Earth's equatorial radius, km (the engine's).
constexpr double EarthRadiusKm = TimeFunc::Internal::EarthEquatorialRadius / 1000;

template <std::size_t N>
double SumOf(const ApsisTerm (&terms)[N], double T, double D, double M, double F, bool cosine) {
    double sum = 0;
    for (const ApsisTerm &t : terms) {
        const double argument = t.d * D + t.m * M + t.f * F;
        sum += (t.c + t.cT * T) * (cosine ? TimeFunc::CosDeg(argument) : TimeFunc::SinDeg(argument));
    }
    return sum;
}

// The engine's distance of the Moon at a terrestrial instant, km.
double Distance(double terrestrial) {
    return TimeFunc::MoonDistanceAt(terrestrial);
}

// The extreme of the engine's distance within half a day of a terrestrial instant, to a hundredth of a
// second.
double ExtremeNear(double estimate, bool perigee) {
    const double sign = perigee ? 1 : -1;
    return geometry::MinimumOf([&](double S) { return sign * Distance(S); }, estimate - 0.5, estimate + 0.5);
}

} // namespace

Apsis MeanApsisCorrected(double k) {
    const double T = k / 1325.55;
    // Mean instant (50.1) and the arguments
    const double JDE = 2451534.6698 + AnomalisticMonth * k +
                       Polynomial(T, {0.0, 0.0, -0.0006691, -0.000001098, 0.0000000052});
    const double D =
        171.9179 + 335.9106046 * k + Polynomial(T, {0.0, 0.0, -0.0100383, -0.00001156, 0.000000055});
    const double M = 347.3477 + 27.1577721 * k + Polynomial(T, {0.0, 0.0, -0.0008130, -0.0000010});
    const double F = 316.6109 + 364.5287911 * k + Polynomial(T, {0.0, 0.0, -0.0125053, -0.0000148});

    const bool perigee = std::fabs(k - std::floor(k)) < 0.25;
    const double correction =
        perigee ? SumOf(PerigeeTimeTerms, T, D, M, F, false) : SumOf(ApogeeTimeTerms, T, D, M, F, false);
    const double parallaxSeconds = perigee ? SumOf(PerigeeParallaxTerms, T, D, M, F, true)
                                           : SumOf(ApogeeParallaxTerms, T, D, M, F, true);
    // Distance from the parallax: a / sin(parallax)
    const double distance = EarthRadiusKm / TimeFunc::SinDeg(parallaxSeconds / 3600);
    return {perigee ? ApsisKind::Perigee : ApsisKind::Apogee, JDE + correction - JulianDayOfSerialZero,
            distance};
}

Apsis ApsisOf(double k) {
    const Apsis mean = MeanApsisCorrected(k);
    const double at = ExtremeNear(mean.at, mean.kind == ApsisKind::Perigee);
    return {mean.kind, TimeFunc::UniversalFromTerrestrial(at), Distance(at)};
}

std::vector<Apsis> ApsidesBetween(double from, double to) {
    std::vector<Apsis> apsides;
    if (!(to > from))
        return apsides;
    // Half-month numbers h = 2k; chapter 50's instant lies within about two days of the mean one
    int h = static_cast<int>(std::floor((from - MeanPerigeeOfK0 - 3) / AnomalisticMonth * 2));
    for (;; ++h) {
        const Apsis a = ApsisOf(h / 2.0);
        if (a.at >= to)
            break;
        if (a.at >= from)
            apsides.push_back(a);
    }
    return apsides;
}

} // namespace noctarion::sky
