// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry the eclipses share: vectors of the equator of date, angles, shared disc areas, searches.
#include "sky/Geometry.h"

#include "astro/DeltaT.h"
#include "astro/PositionsWithNutation.h"
#include "astro/TimeFunc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace noctarion::sky::geometry {

namespace {

Vector VectorOf(double rightAscension, double declination, double distance) {
    const double cd = TimeFunc::CosDeg(declination);
    return {distance * cd * TimeFunc::CosDeg(rightAscension),
            distance * cd * TimeFunc::SinDeg(rightAscension), distance * TimeFunc::SinDeg(declination)};
}

} // namespace

double Length(Vector a) {
    return std::sqrt(Dot(a, a));
}

double AngleBetween(Vector a, Vector b) {
    // atan2 of the cross and dot products keeps its precision at small angles
    const Vector c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    return std::atan2(Length(c), Dot(a, b)) * TimeFunc::Internal::RadiansToDegrees;
}

TimeFunc::BodyPosition ApparentSunAt(double T, const TimeFunc::Nutation &nutation) {
    using namespace TimeFunc;
    BodyPosition sun = Internal::SunPositionAt(T, nutation);
    // The engine's apparent longitude of the Sun holds the aberration twice (the constant 0.00569 and
    // 20.4898" / R) and the nutation twice (0.00478 sin omega and delta psi): one of each taken out
    // (Meeus 25.8)
    sun.EclipticLongitude =
        NormalizeDegrees(sun.EclipticLongitude +
                         Internal::AberrationConstant / (sun.Distance * (1.0 / Internal::AstronomicalUnit)) -
                         nutation.Longitude);
    const double l = sun.EclipticLongitude, e = nutation.TrueObliquity;
    sun.RightAscension = ArcTan2Deg(SinDeg(l) * CosDeg(e), CosDeg(l));
    sun.Declination = ArcSinDeg(SinDeg(e) * SinDeg(l));
    return sun;
}

SunAndMoon SunAndMoonAt(double terrestrial) {
    const double T = TimeFunc::CenturiesSinceJ2000(terrestrial);
    const TimeFunc::Nutation nutation = TimeFunc::NutationAt(T);
    const TimeFunc::BodyPosition sun = ApparentSunAt(T, nutation);
    const TimeFunc::BodyPosition moon = TimeFunc::Internal::MoonPositionAt(T, nutation);
    return {VectorOf(sun.RightAscension, sun.Declination, sun.Distance),
            VectorOf(moon.RightAscension, moon.Declination, moon.Distance)};
}

Vector ObserverAt(double universal, double latitude, double longitude) {
    // rho cos phi' and rho sin phi' of the observer (Meeus 11.1) and the local sidereal time
    using TimeFunc::Internal::EarthAxisRatio;
    using TimeFunc::Internal::EarthAxisRatioSquared;
    const double u = TimeFunc::ArcTanDeg(EarthAxisRatioSquared * TimeFunc::TanDeg(latitude));
    const double rhoSinPhi = EarthAxisRatio * TimeFunc::SinDeg(u);
    const double rhoCosPhi = TimeFunc::CosDeg(u);
    const double theta = TimeFunc::SiderealTime(universal) - longitude;
    return {EarthEquatorialRadiusKm * rhoCosPhi * TimeFunc::CosDeg(theta),
            EarthEquatorialRadiusKm * rhoCosPhi * TimeFunc::SinDeg(theta),
            EarthEquatorialRadiusKm * rhoSinPhi};
}

double AltitudeOf(Vector direction, double universal, double latitude, double longitude) {
    // The zenith: the normal of the ellipsoid, of geodetic latitude
    const double theta = TimeFunc::SiderealTime(universal) - longitude;
    const double cl = TimeFunc::CosDeg(latitude);
    const Vector zenith{cl * TimeFunc::CosDeg(theta), cl * TimeFunc::SinDeg(theta),
                        TimeFunc::SinDeg(latitude)};
    return 90 - AngleBetween(direction, zenith);
}

SunAndMoon SeenFrom(double universal, double latitude, double longitude) {
    const SunAndMoon b = SunAndMoonAt(TimeFunc::TerrestrialFromUniversal(universal));
    const Vector observer = ObserverAt(universal, latitude, longitude);
    return {b.sun - observer, b.moon - observer};
}

double CoveredShare(double r, double R, double d) {
    if (d >= r + R)
        return 0;
    if (d <= R - r)
        return 1;
    if (d <= r - R)
        return (R * R) / (r * r);
    // The lens of two overlapping circles
    const double a = std::acos(std::clamp((d * d + r * r - R * R) / (2 * d * r), -1.0, 1.0));
    const double b = std::acos(std::clamp((d * d + R * R - r * r) / (2 * d * R), -1.0, 1.0));
    const double lens = r * r * (a - std::sin(2 * a) / 2) + R * R * (b - std::sin(2 * b) / 2);
    return lens / (std::numbers::pi * r * r);
}

double MinimumOf(const std::function<double(double)> &f, double a, double b, double tolerance) {
    constexpr double ratio = 0.6180339887498949;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double fc = f(c), fd = f(d);
    while (b - a > tolerance) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = f(d);
        }
    }
    return 0.5 * (a + b);
}

double CrossingOf(const std::function<double(double)> &f, double a, double b, double tolerance) {
    const bool lowNegative = f(a) < 0;
    while (b - a > tolerance) {
        const double m = 0.5 * (a + b);
        if ((f(m) < 0) == lowNegative)
            a = m;
        else
            b = m;
    }
    return 0.5 * (a + b);
}

} // namespace noctarion::sky::geometry
