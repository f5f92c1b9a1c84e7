// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry the eclipses share: the Sun, the Moon and the observer as vectors of the equator of date,
// angles between directions, the area two discs share, and the searches for an extreme and a crossing.
// Internal to the sky library.
#pragma once

#include "astro/TimeFunc.h"

#include <functional>

namespace noctarion::sky::geometry {

struct Vector {
    double x = 0, y = 0, z = 0;
};

inline Vector operator-(Vector a, Vector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector operator+(Vector a, Vector b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector operator*(double s, Vector a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline double Dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(Vector a);
// Angle between two directions, degrees.
double AngleBetween(Vector a, Vector b);

// Radii, km: the Sun's, the Moon's mean radius, the Earth's equatorial and mean radius, and the depth of
// the atmosphere that stops the sunlight grazing the Earth, which widens the Earth's shadow on the Moon.
inline constexpr double SunRadiusKm = 695700.0;
inline constexpr double MoonRadiusKm = 1737.4;
inline constexpr double EarthEquatorialRadiusKm = 6378.14;
inline constexpr double EarthMeanRadiusKm = 6371.0;
inline constexpr double AtmosphereKm = 88.0;

// The apparent geocentric position of the Sun at T with the nutation of that instant given: the engine's
// position (Meeus, chapter 25) with the apparent longitude as the book forms it.
TimeFunc::BodyPosition ApparentSunAt(double T, const TimeFunc::Nutation &nutation);

// Apparent geocentric places of the Sun and the Moon at a terrestrial instant (a SerialDateTime of
// terrestrial time, the time of the series) as vectors of the equator of date, km, from the engine's
// positions (Meeus, chapters 25 and 47).
struct SunAndMoon {
    Vector sun, moon;
};
SunAndMoon SunAndMoonAt(double terrestrial);

// The observer at latitude (degrees, north positive) and longitude (degrees, WEST positive) on the
// ellipsoid, at sea level, as a vector of the equator of date at a universal instant, km (Meeus 11.1, with
// the sidereal time of that instant: the Earth turns with universal time).
Vector ObserverAt(double universal, double latitude, double longitude);

// Altitude of a direction (a vector of the equator of date seen from the observer) above the observer's
// horizon at a universal instant, degrees, without refraction.
double AltitudeOf(Vector direction, double universal, double latitude, double longitude);

// The Sun and the Moon seen from the observer at a universal instant: their places at its terrestrial
// instant (plus Delta T) less the observer's at it, km.
SunAndMoon SeenFrom(double universal, double latitude, double longitude);

// Share of the area of a disc of radius r covered by a disc of radius R whose centre lies at distance d
// (any units), 0..1.
double CoveredShare(double r, double R, double d);

// The minimum of f within [a, b] by golden-section search, to within tolerance (days).
double MinimumOf(const std::function<double(double)> &f, double a, double b, double tolerance = 1e-7);

// The instant in [a, b] at which f changes sign (f(a) and f(b) of opposite signs), by bisection to within
// tolerance (days).
double CrossingOf(const std::function<double(double)> &f, double a, double b, double tolerance = 1e-7);

} // namespace noctarion::sky::geometry
