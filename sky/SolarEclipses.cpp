// SPDX-License-Identifier: GPL-3.0-or-later
// Eclipses of the Sun from the geometry of the Moon's shadow, and their local circumstances from the
// Sun and the Moon seen from the place.
#include "sky/SolarEclipses.h"

#include "astro/DeltaT.h"
#include "astro/EngineArithmetic.h"
#include "sky/Geometry.h"
#include "sky/Phases.h"

#include <cmath>

namespace noctarion::sky {

namespace {

using namespace geometry;

// Greatest eclipse lies within this many days of the new moon; the maximum at a place within this many
// days of greatest eclipse, its contacts within this many of its maximum.
constexpr double SearchHalfWidth = 0.25;
constexpr double LocalHalfWidth = 0.2;
// The Sun's centre is above the horizon when its altitude exceeds this, degrees.
constexpr double HorizonAltitude = -0.8333;
// The discs seen from a place are taken to overlap where they do so by more than this, degrees: the engine's
// separation of their edges agrees with a high-precision engine's to some 16" (its Moon's series and its
// Sun), so a shallower graze may as well be a near miss, and near the horizon the moment the Sun rises or
// sets during the eclipse as well one in which the discs have parted.
constexpr double OverlapMargin = 20.0 / 3600;
// The step of the search for the Sun above the horizon during an eclipse, days (two minutes).
constexpr double VisibilityStep = 2.0 / 1440;

// The Sun and the Moon with the Earth's polar axis stretched by the inverse of its axis ratio, so that the
// Earth becomes a sphere of its equatorial radius.
SunAndMoon Stretched(SunAndMoon b) {
    const double s = 1 / TimeFunc::Internal::EarthAxisRatio;
    b.sun.z *= s;
    b.moon.z *= s;
    return b;
}

// The Moon's shadow at S, km: the least distance of its axis from the Earth's centre, the distance from the
// Moon along the axis to that nearest point, the distance of the Moon from the Sun, and the factor by which
// the stretch widens the shadow towards the Earth's centre (1 + (1 / axis ratio - 1) n_z^2, n the direction
// from the Earth's centre to the axis).
struct Shadow {
    double axisDistance, alongAxis, sunToMoon, widening;
    // Radius of the umbra at a distance behind the Moon along the axis; negative beyond the umbra's vertex
    // (there the antumbra, of an annular eclipse).
    double UmbraAt(double behindMoon) const {
        return MoonRadiusKm - behindMoon * (SunRadiusKm - MoonRadiusKm) / sunToMoon;
    }
    double PenumbraAt(double behindMoon) const {
        return MoonRadiusKm + behindMoon * (SunRadiusKm + MoonRadiusKm) / sunToMoon;
    }
};

// At a terrestrial instant.
Shadow ShadowAt(double terrestrial) {
    const SunAndMoon b = Stretched(SunAndMoonAt(terrestrial));
    const Vector sunToMoon = b.moon - b.sun;
    const double length = Length(sunToMoon);
    const Vector axis = (1 / length) * sunToMoon;
    const double along = -Dot(b.moon, axis);
    const Vector nearest = b.moon + along * axis;
    const double distance = Length(nearest);
    const double nz = distance > 0 ? nearest.z / distance : 0;
    return {distance, along, length, 1 + (1 / TimeFunc::Internal::EarthAxisRatio - 1) * nz * nz};
}

// The kind where the axis meets the Earth at S: total where the umbra reaches the surface point under it.
bool TotalAt(const Shadow &s) {
    const double depth = std::sqrt(
        std::max(0.0, EarthEquatorialRadiusKm * EarthEquatorialRadiusKm - s.axisDistance * s.axisDistance));
    return s.UmbraAt(s.alongAxis - depth) > 0;
}

// The eclipse near a new moon (terrestrial instant), found on terrestrial time, greatest eclipse brought to
// universal time.
std::optional<SolarEclipse> EclipseNear(double newMoon) {
    const Shadow atNew = ShadowAt(newMoon);
    if (atNew.axisDistance >
        1.5 * (EarthEquatorialRadiusKm + atNew.widening * atNew.PenumbraAt(atNew.alongAxis)))
        return std::nullopt;
    const double greatest = MinimumOf([](double S) { return ShadowAt(S).axisDistance; },
                                      newMoon - SearchHalfWidth, newMoon + SearchHalfWidth);
    const Shadow s = ShadowAt(greatest);
    if (s.axisDistance >= EarthEquatorialRadiusKm + s.widening * s.PenumbraAt(s.alongAxis))
        return std::nullopt;

    SolarEclipse e{SolarEclipseKind::Partial, greatest, s.axisDistance, true};
    e.central = s.axisDistance < EarthEquatorialRadiusKm;
    if (s.axisDistance < EarthEquatorialRadiusKm) {
        e.kind = TotalAt(s) ? SolarEclipseKind::Total : SolarEclipseKind::Annular;
        if (e.kind == SolarEclipseKind::Total) {
            // Where the axis enters and leaves the Earth the surface lies farthest from the Moon: annular
            // there makes the eclipse hybrid
            const auto f = [](double S) { return ShadowAt(S).axisDistance - EarthEquatorialRadiusKm; };
            for (const double end : {CrossingOf(f, greatest - SearchHalfWidth, greatest),
                                     CrossingOf(f, greatest, greatest + SearchHalfWidth)}) {
                const Shadow atEnd = ShadowAt(end);
                if (atEnd.UmbraAt(atEnd.alongAxis) < 0)
                    e.kind = SolarEclipseKind::Hybrid;
            }
        }
    } else if (const double umbra = s.UmbraAt(s.alongAxis);
               s.axisDistance < EarthEquatorialRadiusKm + s.widening * std::fabs(umbra)) {
        // The axis misses the Earth, the umbra or antumbra still touches it near the limb
        e.kind = umbra > 0 ? SolarEclipseKind::Total : SolarEclipseKind::Annular;
        e.central = false;
    }
    e.greatest = TimeFunc::UniversalFromTerrestrial(e.greatest);
    return e;
}

double SunAltitude(double S, double latitude, double longitude) {
    return AltitudeOf(SeenFrom(S, latitude, longitude).sun, S, latitude, longitude);
}

} // namespace

LocalView LocalViewAt(double S, double latitude, double longitude) {
    const SunAndMoon seen = SeenFrom(S, latitude, longitude);
    const Vector sun = seen.sun, moon = seen.moon;
    const double toDegrees = TimeFunc::Internal::RadiansToDegrees;
    return {AngleBetween(sun, moon), std::asin(SunRadiusKm / Length(sun)) * toDegrees,
            std::asin(MoonRadiusKm / Length(moon)) * toDegrees};
}

std::vector<SolarEclipse> SolarEclipsesBetween(double from, double to) {
    std::vector<SolarEclipse> eclipses;
    for (const PhaseInstant &phase : PhasesBetween(from - 1, to + 1)) {
        if (phase.kind != PhaseKind::NewMoon)
            continue;
        if (const std::optional<SolarEclipse> e = EclipseNear(TimeFunc::TerrestrialFromUniversal(phase.at)))
            if (e->greatest >= from && e->greatest < to)
                eclipses.push_back(*e);
    }
    return eclipses;
}

std::optional<LocalSolarEclipse> LocalCircumstances(const SolarEclipse &eclipse, double latitude,
                                                    double longitude) {
    const auto view = [&](double S) { return LocalViewAt(S, latitude, longitude); };
    const double maximum = MinimumOf([&](double S) { return view(S).separation; },
                                     eclipse.greatest - LocalHalfWidth, eclipse.greatest + LocalHalfWidth);
    const LocalView atMaximum = view(maximum);
    if (atMaximum.separation >= atMaximum.sunRadius + atMaximum.moonRadius - OverlapMargin)
        return std::nullopt;

    LocalSolarEclipse e{};
    e.kind = SolarEclipseKind::Partial;
    e.maximum = maximum;
    const auto outer = [&](double S) {
        const LocalView v = view(S);
        return v.separation - (v.sunRadius + v.moonRadius);
    };
    e.begin = CrossingOf(outer, maximum - SearchHalfWidth, maximum);
    e.end = CrossingOf(outer, maximum, maximum + SearchHalfWidth);
    if (atMaximum.separation < std::fabs(atMaximum.sunRadius - atMaximum.moonRadius)) {
        e.kind =
            atMaximum.moonRadius > atMaximum.sunRadius ? SolarEclipseKind::Total : SolarEclipseKind::Annular;
        const auto inner = [&](double S) {
            const LocalView v = view(S);
            return v.separation - std::fabs(v.sunRadius - v.moonRadius);
        };
        e.centralBegin = CrossingOf(inner, e.begin, maximum);
        e.centralEnd = CrossingOf(inner, maximum, e.end);
    }
    e.obscuration = CoveredShare(atMaximum.sunRadius, atMaximum.moonRadius, atMaximum.separation);
    // Seen: the Sun above the horizon at some moment at which the discs overlap by more than the margin
    const auto covered = [&](double S) { return outer(S) + OverlapMargin; };
    const double first = CrossingOf(covered, e.begin, maximum), last = CrossingOf(covered, maximum, e.end);
    e.seen = false;
    for (double S = first; !e.seen; S += VisibilityStep) {
        const double at = S < last ? S : last;
        e.seen = SunAltitude(at, latitude, longitude) > HorizonAltitude;
        if (at == last)
            break;
    }
    return e;
}

} // namespace noctarion::sky
