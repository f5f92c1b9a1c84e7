// SPDX-License-Identifier: GPL-3.0-or-later
// Eclipses of the Moon from the geometry of the Earth's shadow (Meeus, Astronomical Algorithms, chapter 54).
#include "sky/LunarEclipses.h"

#include "astro/DeltaT.h"
#include "sky/Geometry.h"
#include "sky/Phases.h"

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace noctarion::sky {

namespace {

using namespace geometry;

// The Earth that casts the shadow: its mean radius with the atmosphere that stops grazing sunlight.
constexpr double ShadowingRadiusKm = EarthMeanRadiusKm + AtmosphereKm;
// Greatest eclipse lies within this many days of the full moon.
constexpr double SearchHalfWidth = 0.25;
// The Moon's centre is above the horizon when its altitude exceeds this, degrees.
constexpr double HorizonAltitude = -0.8333;
// The step of the search for the Moon above the horizon during an eclipse, days (two minutes).
constexpr double VisibilityStep = 2.0 / 1440;

// The Moon against the Earth's shadow at a terrestrial instant.
ShadowPlace ShadowPlaceAtTerrestrial(double terrestrial) {
    const SunAndMoon b = SunAndMoonAt(terrestrial);
    const double sunDistance = Length(b.sun);
    const Vector axis = (-1.0 / sunDistance) * b.sun; // from the Earth away from the Sun
    const double along = Dot(b.moon, axis);
    const double fromAxis = Length(b.moon - along * axis);
    const double umbra = ShadowingRadiusKm - along * (SunRadiusKm - ShadowingRadiusKm) / sunDistance;
    const double penumbra = ShadowingRadiusKm + along * (SunRadiusKm + ShadowingRadiusKm) / sunDistance;
    return {fromAxis, umbra, penumbra};
}

// The contacts: the terrestrial instants before and after greatest eclipse (terrestrial) at which the Moon's
// centre lies at edge(place) from the shadow's axis.
template <class Edge> std::pair<double, double> ContactsOf(double greatest, Edge edge) {
    const auto f = [&](double S) {
        const ShadowPlace p = ShadowPlaceAtTerrestrial(S);
        return p.fromAxis - edge(p);
    };
    return {CrossingOf(f, greatest - SearchHalfWidth, greatest),
            CrossingOf(f, greatest, greatest + SearchHalfWidth)};
}

// The eclipse near a full moon (terrestrial instant), found on terrestrial time, its instants brought to
// universal time.
std::optional<LunarEclipse> EclipseNear(double fullMoon) {
    // The Moon far from the node: no eclipse (its distance from the axis at full moon exceeds the
    // penumbra's reach by more than its nearest approach can make up)
    const ShadowPlace atFull = ShadowPlaceAtTerrestrial(fullMoon);
    if (atFull.fromAxis > 1.2 * (atFull.penumbra + MoonRadiusKm))
        return std::nullopt;
    const double greatest = MinimumOf([](double S) { return ShadowPlaceAtTerrestrial(S).fromAxis; },
                                      fullMoon - SearchHalfWidth, fullMoon + SearchHalfWidth);
    const ShadowPlace p = ShadowPlaceAtTerrestrial(greatest);
    if (p.fromAxis >= p.penumbra + MoonRadiusKm)
        return std::nullopt;

    LunarEclipse e{};
    e.greatest = greatest;
    e.magnitude = (p.umbra + MoonRadiusKm - p.fromAxis) / (2 * MoonRadiusKm);
    e.penumbralMagnitude = (p.penumbra + MoonRadiusKm - p.fromAxis) / (2 * MoonRadiusKm);
    e.obscuration = CoveredShare(MoonRadiusKm, p.umbra, p.fromAxis);
    std::tie(e.penumbralBegin, e.penumbralEnd) =
        ContactsOf(greatest, [](const ShadowPlace &s) { return s.penumbra + MoonRadiusKm; });
    e.kind = LunarEclipseKind::Penumbral;
    if (p.fromAxis < p.umbra + MoonRadiusKm) {
        e.kind = LunarEclipseKind::Partial;
        const auto [begin, end] =
            ContactsOf(greatest, [](const ShadowPlace &s) { return s.umbra + MoonRadiusKm; });
        e.partialBegin = begin;
        e.partialEnd = end;
    }
    if (p.fromAxis + MoonRadiusKm < p.umbra) {
        e.kind = LunarEclipseKind::Total;
        const auto [begin, end] =
            ContactsOf(greatest, [](const ShadowPlace &s) { return s.umbra - MoonRadiusKm; });
        e.totalBegin = begin;
        e.totalEnd = end;
    }
    // Greatest eclipse and the contacts in universal time
    const auto universal = [](double &t) { t = TimeFunc::UniversalFromTerrestrial(t); };
    universal(e.greatest);
    universal(e.penumbralBegin);
    universal(e.penumbralEnd);
    for (std::optional<double> *t : {&e.partialBegin, &e.partialEnd, &e.totalBegin, &e.totalEnd})
        if (*t)
            universal(**t);
    return e;
}

double MoonAltitude(double S, double latitude, double longitude) {
    return AltitudeOf(SeenFrom(S, latitude, longitude).moon, S, latitude, longitude);
}

} // namespace

ShadowPlace ShadowPlaceAt(double S) {
    return ShadowPlaceAtTerrestrial(TimeFunc::TerrestrialFromUniversal(S));
}

std::vector<LunarEclipse> LunarEclipsesBetween(double from, double to) {
    std::vector<LunarEclipse> eclipses;
    for (const PhaseInstant &phase : PhasesBetween(from - 1, to + 1)) {
        if (phase.kind != PhaseKind::FullMoon)
            continue;
        if (const std::optional<LunarEclipse> e = EclipseNear(TimeFunc::TerrestrialFromUniversal(phase.at)))
            if (e->greatest >= from && e->greatest < to)
                eclipses.push_back(*e);
    }
    return eclipses;
}

bool MoonAboveHorizonDuring(const LunarEclipse &eclipse, double latitude, double longitude) {
    const double first = eclipse.partialBegin.value_or(eclipse.penumbralBegin);
    const double last = eclipse.partialEnd.value_or(eclipse.penumbralEnd);
    for (double S = first;; S += VisibilityStep) {
        const double at = S < last ? S : last;
        if (MoonAltitude(at, latitude, longitude) > HorizonAltitude)
            return true;
        if (at == last)
            return false;
    }
}

} // namespace noctarion::sky
