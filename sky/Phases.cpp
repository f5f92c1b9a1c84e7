// SPDX-License-Identifier: GPL-3.0-or-later
// True phases of the Moon (Meeus, Astronomical Algorithms, chapter 49).
#include "sky/Phases.h"

#include "sky/Geometry.h"

#include "astro/DeltaT.h"
#include "astro/PositionsWithNutation.h"
#include "astro/TimeFunc.h"

#include <cmath>
#include <numbers>

namespace noctarion::sky {

namespace {

using TimeFunc::Internal::Polynomial;

// One periodic term: coefficient (days), power of the eccentricity factor E, and the multiples of the Sun's
// mean anomaly M, the Moon's mean anomaly M', the argument of latitude F and the longitude of the node.
struct PhaseTerm {
    double coefficient;
    int ePower, m, mp, f, omega;
};

// Meeus, Astronomical Algorithms, chapter 49: the corrections of new moon.
constexpr PhaseTerm NewMoonTerms[] = {
    // clang-format off
    {-0.40720, 0, 0, 1, 0, 0},
    {0.17241, 1, 1, 0, 0, 0},
    {0.01608, 0, 0, 2, 0, 0},
    {0.01039, 0, 0, 0, 2, 0},
    {0.00739, 1, -1, 1, 0, 0},
    {-0.00514, 1, 1, 1, 0, 0},
    {0.00208, 2, 2, 0, 0, 0},
    {-0.00111, 0, 0, 1, -2, 0},
    {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},
    {-0.00042, 0, 0, 3, 0, 0},
    {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0},
    {-0.00024, 1, -1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0},
    {0.00004, 0, 0, 2, -2, 0},
    {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 0, 2, 2, 0},
    {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0},
    {-0.00002, 0, -1, 1, -2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
    // clang-format on
};

// Meeus, Astronomical Algorithms, chapter 49: the corrections of full moon.
constexpr PhaseTerm FullMoonTerms[] = {
    // clang-format off
    {-0.40614, 0, 0, 1, 0, 0},
    {0.17302, 1, 1, 0, 0, 0},
    {0.01614, 0, 0, 2, 0, 0},
    {0.01043, 0, 0, 0, 2, 0},
    {0.00734, 1, -1, 1, 0, 0},
    {-0.00515, 1, 1, 1, 0, 0},
    {0.00209, 2, 2, 0, 0, 0},
    {-0.00111, 0, 0, 1, -2, 0},
    {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},
    {-0.00042, 0, 0, 3, 0, 0},
    {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0},
    {-0.00024, 1, -1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0},
    {0.00004, 0, 0, 2, -2, 0},
    {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 0, 2, 2, 0},
    {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0},
    {-0.00002, 0, -1, 1, -2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
    // clang-format on
};

// Meeus, Astronomical Algorithms, chapter 49: the corrections of the first and last quarters.
constexpr PhaseTerm QuarterTerms[] = {
    // clang-format off
    {-0.62801, 0, 0, 1, 0, 0},
    {0.17172, 1, 1, 0, 0, 0},
    {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},
    {0.00804, 0, 0, 0, 2, 0},
    {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},
    {-0.00180, 0, 0, 1, -2, 0},
    {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0},
    {-0.00034, 1, -1, 2, 0, 0},
    {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0},
    {-0.00028, 2, 2, 1, 0, 0},
    {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},
    {-0.00005, 0, -1, 1, -2, 0},
    {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0},
    {0.00004, 0, -2, 1, 0, 0},
    {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},
    {0.00002, 0, 0, 2, -2, 0},
    {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
    // clang-format on
};

// One planetary argument A = a0 + a1 k + a2 T^2 (degrees) and its coefficient (days).
struct PlanetaryTerm {
    double coefficient, a0, a1, a2;
};

// Meeus, Astronomical Algorithms, chapter 49: the planetary arguments A1..A14, common to all phases.
constexpr PlanetaryTerm PlanetaryTerms[] = {
    // clang-format off
    {0.000325, 299.77, 0.107408, -0.009173},
    {0.000165, 251.88, 0.016321, 0},
    {0.000164, 251.83, 26.651886, 0},
    {0.000126, 349.42, 36.412478, 0},
    {0.000110, 84.66, 18.206239, 0},
    {0.000062, 141.74, 53.303771, 0},
    {0.000060, 207.14, 2.453732, 0},
    {0.000056, 154.84, 7.306860, 0},
    {0.000047, 34.52, 27.261239, 0},
    {0.000042, 207.19, 0.121824, 0},
    {0.000040, 291.34, 1.844379, 0},
    {0.000037, 161.72, 24.198154, 0},
    {0.000035, 239.56, 25.513099, 0},
    {0.000023, 331.55, 3.592518, 0},
    // clang-format on
};

// Julian day of the serial day 0.
constexpr double JulianDayOfSerialZero = 2415018.5;
// Serial day of the mean new moon of k = 0 (2000 January 6).
constexpr double MeanNewMoonOfK0 = 2451550.09766 - JulianDayOfSerialZero;

PhaseKind KindOfQuarter(int quarter) {
    return static_cast<PhaseKind>(((quarter % 4) + 4) % 4);
}

} // namespace

double TruePhaseInstant(double k) {
    const double T = k / 1236.85;
    // Mean phase (49.1), the eccentricity factor (47.6) and the arguments (49.4 to 49.7)
    const double JDE =
        Polynomial(T, {0.0, 0.0, 0.00015437, -0.000000150, 0.00000000073}) + 2451550.09766 + SynodicMonth * k;
    const double E = Polynomial(T, {1, -0.002516, -0.0000074});
    const double M = 2.5534 + 29.10535670 * k + Polynomial(T, {0.0, 0.0, -0.0000014, -0.00000011});
    const double Mp =
        201.5643 + 385.81693528 * k + Polynomial(T, {0.0, 0.0, 0.0107582, 0.00001238, -0.000000058});
    const double F =
        160.7108 + 390.67050284 * k + Polynomial(T, {0.0, 0.0, -0.0016118, -0.00000227, 0.000000011});
    const double Omega = 124.7746 - 1.56375588 * k + Polynomial(T, {0.0, 0.0, 0.0020672, 0.00000215});

    const double fraction = k - std::floor(k);
    const int quarter = static_cast<int>(std::lround(fraction * 4)) % 4;
    const auto &terms = quarter == 0 ? NewMoonTerms : quarter == 2 ? FullMoonTerms : QuarterTerms;
    const double e[3] = {1, E, E * E};
    double sum = 0;
    for (const PhaseTerm &t : terms)
        sum +=
            t.coefficient * e[t.ePower] * TimeFunc::SinDeg(t.m * M + t.mp * Mp + t.f * F + t.omega * Omega);

    if (quarter == 1 || quarter == 3) {
        // The further correction W of the quarters, added at first and subtracted at last quarter
        const double W = 0.00306 - 0.00038 * E * TimeFunc::CosDeg(M) + 0.00026 * TimeFunc::CosDeg(Mp) -
                         0.00002 * TimeFunc::CosDeg(Mp - M) + 0.00002 * TimeFunc::CosDeg(Mp + M) +
                         0.00002 * TimeFunc::CosDeg(2 * F);
        sum += quarter == 1 ? W : -W;
    }
    for (const PlanetaryTerm &t : PlanetaryTerms)
        sum += t.coefficient * TimeFunc::SinDeg(t.a0 + t.a1 * k + t.a2 * T * T);
    return JDE + sum - JulianDayOfSerialZero;
}

std::vector<PhaseInstant> PhasesBetween(double from, double to) {
    std::vector<PhaseInstant> phases;
    if (!(to > from))
        return phases;
    // Quarter numbers q = 4k; the true instant lies within about 0.6 day of the mean one
    int q = static_cast<int>(std::floor((from - MeanNewMoonOfK0 - 1) / SynodicMonth * 4));
    for (;; ++q) {
        const double at = TimeFunc::UniversalFromTerrestrial(TruePhaseInstant(q / 4.0));
        if (at >= to)
            break;
        if (at >= from)
            phases.push_back({KindOfQuarter(q), at});
    }
    return phases;
}

PhaseInstant NextPhase(PhaseKind kind, double from) {
    const int offset = static_cast<int>(kind);
    int k = static_cast<int>(std::floor((from - MeanNewMoonOfK0 - 1) / SynodicMonth)) - 1;
    for (;; ++k) {
        const double at = TimeFunc::UniversalFromTerrestrial(TruePhaseInstant(k + offset / 4.0));
        if (at >= from)
            return {kind, at};
    }
}

double Elongation(double S) {
    const double T = TimeFunc::CenturiesSinceJ2000(TimeFunc::TerrestrialFromUniversal(S));
    const TimeFunc::Nutation nutation = TimeFunc::NutationAt(T);
    const double moon = TimeFunc::Internal::MoonPositionAt(T, nutation).EclipticLongitude;
    const double sun = geometry::ApparentSunAt(T, nutation).EclipticLongitude;
    return TimeFunc::NormalizeDegrees(moon - sun);
}

int TruePhaseValue(double S) {
    const double share = 1 - std::fabs(Elongation(S) - 180) / 180;
    return static_cast<int>(std::nearbyint(share * 10000));
}

} // namespace noctarion::sky
