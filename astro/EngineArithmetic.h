// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's arithmetic: its named constants, the one polynomial helper, whole-number rounding and the
// reduction of degrees, and the inline sine, cosine and arc functions of its inner loops.
// Not part of the public interface (the tests may use it).
#pragma once

#include "astro/TimeFunc.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace noctarion {
namespace TimeFunc::Internal {

inline constexpr double DegreesToRadians = std::numbers::pi / 180.0;
inline constexpr double RadiansToDegrees = 180.0 * (1.0 / std::numbers::pi);

// Astronomical unit, kilometres.
inline constexpr double AstronomicalUnit = 149597869.0;
// Mean distance of the Moon's centre from the Earth's, kilometres (the constant term of Meeus 47.A).
inline constexpr double MoonMeanDistance = 385000.56;
// The Earth's equatorial radius a, metres, and its axis ratio b / a = 1 - f with the flattening
// f = 1 / 298.257 (Meeus, chapter 11, as its constants round them), and the square of that ratio.
inline constexpr double EarthEquatorialRadius = 6378140.0;
inline constexpr double EarthAxisRatio = 0.99664719;
inline constexpr double EarthAxisRatioSquared = EarthAxisRatio * EarthAxisRatio;
static_assert(EarthAxisRatioSquared == 0.9933056213348961);
// The Sun's equatorial horizontal parallax 8.794", degrees (Meeus 40.1).
inline constexpr double SolarParallax = 0.0024427777777777777;
// The constant of aberration 20.4898" for one astronomical unit, degrees (Meeus 25.10).
inline constexpr double AberrationConstant = 20.4898 / 3600;
// Rate of the hour angle of a fixed point of the sky, degrees per day of universal time (Meeus 15.2).
inline constexpr double SiderealRate = 360.985647;

// Days of a Julian century.
inline constexpr double DaysPerJulianCentury = 36525.0;

// The polynomial c[0] + c[1] x + c[2] x^2 + ..., the one helper for every polynomial of the engine. The
// terms are summed from the constant up, each power formed from the one before (x^2 = x x, x^3 = x^2 x),
// the order in which the book writes them. Horner's rule would round differently: for the Moon's
// arguments, some 10^6 degrees after ten centuries, by up to 2e-9 degree, more than the 1e-9 to which the
// engine's fast forms are held against the plain series.
template <std::size_t N> constexpr double Polynomial(double x, const double (&c)[N]) {
    static_assert(N > 0);
    double sum = c[0];
    double power = 1;
    for (std::size_t k = 1; k < N; ++k) {
        power = k == 1 ? x : power * x;
        sum += c[k] * power;
    }
    return sum;
}

// std::nearbyint in the default rounding mode (to nearest, ties to even), the same value: below 2^52 in
// size, adding and taking away 2^52 rounds to a whole number so.
inline double RoundToEven(double y) {
    constexpr double TwoToThe52 = 4503599627370496.0;
    const double size = std::fabs(y);
    if (!(size < TwoToThe52))
        return std::nearbyint(y);
    return std::copysign(size + TwoToThe52 - TwoToThe52, y);
}

// NormalizeDegrees, inline for the engine's inner loops.
inline double ReduceDegrees(double x) {
    // Within -360..360 the reduction below comes to x, or x + 360 for a negative x (x / 360 rounds to 0 or
    // to the one whole turn that the 360 added back undoes, both exactly): the same value at once. x + 0
    // turns -0 into 0, as the reduction does.
    if (x >= -360.0 && x < 360.0)
        return x < 0 ? x + 360.0 : x + 0.0;
    double r = x - 360.0 * RoundToEven(x / 360.0);
    if (r < 0)
        r += 360.0;
    // Beyond about 1e16 degrees that product no longer matches x to a degree and r can be of any size (near
    // 1e38 it is below -1e22, where adding 360 changes nothing): take its remainder instead.
    if (r < 0 || r > 360.0) [[unlikely]] {
        r = std::fmod(r, 360.0);
        if (r < 0)
            r += 360.0;
    }
    return r;
}

// SinDeg, CosDeg, ArcSinDeg, ArcCosDeg and ArcTan2Deg, and MyMath's ArcSinRad, ArcCosRad and ArcTan2Rad,
// inline for the engine's inner loops (those are these): the same operations, the same values.
inline double SineOfDegrees(double x) {
    return std::sin(ReduceDegrees(x) * DegreesToRadians);
}
inline double CosineOfDegrees(double x) {
    return std::cos(ReduceDegrees(x) * DegreesToRadians);
}
inline double ArcSineInRadians(double x) {
    if (x == 1.0)
        return std::numbers::pi / 2;
    if (x == -1.0)
        return -std::numbers::pi / 2;
    return std::atan(x / std::sqrt(1.0 - x * x));
}
inline double ArcCosineInRadians(double x) {
    return std::numbers::pi / 2 - ArcSineInRadians(x);
}
inline double ArcTangent2InRadians(double y, double x) {
    if (x == 0.0) {
        if (y > 0.0)
            return std::numbers::pi / 2;
        if (y < 0.0)
            return -std::numbers::pi / 2;
        return 0.0;
    }
    const double angle = std::atan(y / x);
    return x < 0.0 ? angle + std::numbers::pi : angle;
}
inline double ArcSineInDegrees(double x) {
    return ArcSineInRadians(x) * RadiansToDegrees;
}
inline double ArcCosineInDegrees(double x) {
    return ArcCosineInRadians(x) * RadiansToDegrees;
}
inline double ArcTangent2InDegrees(double y, double x) {
    return ArcTangent2InRadians(y, x) * RadiansToDegrees;
}

} // namespace TimeFunc::Internal

} // namespace noctarion
