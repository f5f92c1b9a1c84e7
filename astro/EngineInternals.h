// Shared pieces of the engine's fast evaluation: the sine and cosine of whole multiples of an angle by angle
// addition, and the positions computed with a nutation already at hand. Not part of the public interface.
#pragma once

#include "astro/TimeFunc.h"

#include <cmath>
#include <numbers>

namespace TimeFunc::Internal {

inline constexpr double DegreesToRadians = std::numbers::pi / 180.0;
inline constexpr double RadiansToDegrees = 180.0 * (1.0 / std::numbers::pi);

// Astronomical unit, kilometres.
inline constexpr double AstronomicalUnit = 149597869.0;

// cos and sin of one angle.
struct Rotor {
    double c = 1, s = 0;
};

inline Rotor operator*(Rotor a, Rotor b) {
    return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

// cos and sin of k x for k = -N .. N, from one sine and cosine of x (reduced like SinDeg and CosDeg).
template <int N> struct Multiples {
    Rotor z[2 * N + 1];

    explicit Multiples(double degrees) {
        const double r = NormalizeDegrees(degrees) * DegreesToRadians;
        z[N] = Rotor{};
        z[N + 1] = Rotor{std::cos(r), std::sin(r)};
        for (int k = 2; k <= N; ++k)
            z[N + k] = z[N + k - 1] * z[N + 1];
        for (int k = 1; k <= N; ++k)
            z[N - k] = Rotor{z[N + k].c, -z[N + k].s};
    }
    const Rotor &operator[](int k) const { return z[k + N]; }
};

// The Moon's mean elements for T (Meeus 47.1 to 47.6), degrees, not reduced.
struct MoonArguments {
    double D, M, Mp, F, Lp, A1, A2, A3, E;
};
MoonArguments MoonArgumentsAt(double T);

// Geocentric distance of the Moon from its mean elements, kilometres (table 47.A, the distance column only).
double MoonDistanceFromArguments(const MoonArguments &a);

// The Moon's position at T with the nutation of that instant given.
BodyPosition MoonPositionAt(double T, const Nutation &nutation);
// The Sun's position at T with the nutation of that instant given.
BodyPosition SunPositionAt(double T, const Nutation &nutation);

// Horizontal parallax of the Moon at a distance in kilometres, degrees (Meeus 40.1 with sin 8.794").
double MoonHorizontalParallax(double distanceKm);

} // namespace TimeFunc::Internal
