// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's and the Sun's positions formed with the nutation of their instant already at hand, alone or at
// two instants side by side, and the figures formed from them (the Moon's mean elements and distance, the
// phase angle, the seasons in universal time).
// Not part of the public interface (the tests may use it).
#pragma once

#include "astro/AngleMultiples.h"

#include <array>

namespace noctarion {
namespace TimeFunc::Internal {

// The Moon's mean elements for T (Meeus 47.1 to 47.6), degrees, not reduced.
struct MoonArguments {
    double D, M, Mp, F, Lp, A1, A2, A3, E;
};
MoonArguments MoonArgumentsAt(double T);

// Geocentric distance of the Moon from its mean elements, kilometres (table 47.A, the distance column only).
double MoonDistanceFromArguments(const MoonArguments &a);

// NutationAt with the sine of the longitude of the Moon's ascending node Omega it was formed from (the one
// SinDeg(Omega) gives, Omega as both chapter 22 and the Sun's apparent longitude of chapter 25 take it).
struct NutationAndNode {
    Nutation Angles;
    double SinNode = 0;
};
NutationAndNode NutationAndNodeAt(double T);
// The same at two instants, formed side by side, each the same as alone.
std::array<NutationAndNode, 2> NutationAndNodePairAt(double T1, double T2);

// ApparentEquatorial with the cosine and sine of the nutation's true obliquity given.
void ApparentEquatorialWith(BodyPosition &P, const Nutation &nutation, Rotor obliquity);

// The Moon's position at T with the nutation of that instant given (and the cosine and sine of its true
// obliquity).
BodyPosition MoonPositionAt(double T, const Nutation &nutation);
BodyPosition MoonPositionAt(double T, const Nutation &nutation, Rotor obliquity);
// The Sun's position at T likewise.
BodyPosition SunPositionAt(double T, const Nutation &nutation);
BodyPosition SunPositionAt(double T, const Nutation &nutation, Rotor obliquity);
// The same with the sine of the node of that instant given (NutationAndNodeAt).
BodyPosition SunPositionAt(double T, const Nutation &nutation, Rotor obliquity, double sinNode);
// The ecliptic parts of MoonPositionAt and SunPositionAt only (the same values): apparent longitude,
// latitude and distance, without right ascension and declination; what the phase angle asks for.
BodyPosition MoonEclipticAt(double T, const Nutation &nutation);
// The Moon's geocentric ecliptic longitude (before the nutation), latitude and distance at two instants,
// formed side by side, each the same as alone: ApparentEquatorialWith makes either MoonPositionAt's,
// MoonEclipticFrom MoonEclipticAt's.
std::array<BodyPosition, 2> MoonGeometricPairAt(double T1, double T2);
BodyPosition MoonEclipticFrom(BodyPosition geometric, const Nutation &nutation);
BodyPosition SunEclipticAt(double T, const Nutation &nutation);
BodyPosition SunEclipticAt(double T, const Nutation &nutation, double sinNode);

// Signed phase angle of the Moon (as LunarPhaseAngle) from the apparent positions of the Sun and the Moon
// at one instant.
double LunarPhaseAngleOf(const BodyPosition &sun, const BodyPosition &moon);

// Instant of the season start of a year as SeasonStart gives it, in universal time.
double SeasonStartUniversal(int year, int kind);

} // namespace TimeFunc::Internal

} // namespace noctarion
