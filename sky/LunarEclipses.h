// SPDX-License-Identifier: GPL-3.0-or-later
// Eclipses of the Moon: the Moon's passage through the Earth's penumbra and umbra, from the shadow's
// geometry with the engine's positions of the Sun and the Moon (Meeus, Astronomical Algorithms, chapter 54,
// for the shadow and its widening by the atmosphere).
#pragma once

#include <optional>
#include <vector>

namespace noctarion::sky {

enum class LunarEclipseKind { Penumbral, Partial, Total };

struct LunarEclipse {
    LunarEclipseKind kind;
    double greatest;           // universal SerialDateTime of the Moon's centre nearest the shadow's axis
    double magnitude;          // umbral magnitude: the share of the Moon's diameter in the umbra (< 0: none)
    double penumbralMagnitude; // the same for the penumbra
    double obscuration;        // share of the Moon's disc in the umbra at greatest eclipse, 0..1
    double penumbralBegin, penumbralEnd;            // first and last contact with the penumbra
    std::optional<double> partialBegin, partialEnd; // with the umbra (partial and total eclipses)
    std::optional<double> totalBegin, totalEnd;     // the Moon wholly in the umbra (total eclipses)
};

// Instants are universal SerialDateTime values; each eclipse is found on the terrestrial time of the series
// and brought to universal time with Delta T (astro/DeltaT.h), and the place turns with universal time.

// The Moon against the Earth's shadow at the universal instant S, km: the distance of the Moon's centre from
// the shadow's axis and the radii of the umbra and the penumbra at the Moon's distance along the axis.
struct ShadowPlace {
    double fromAxis, umbra, penumbra;
};
ShadowPlace ShadowPlaceAt(double S);

// Every eclipse of the Moon whose greatest eclipse lies in [from, to), in time order.
std::vector<LunarEclipse> LunarEclipsesBetween(double from, double to);

// Whether the Moon stands above the horizon of the place (latitude north positive, longitude WEST positive,
// degrees) at some moment of the eclipse: of its penumbral phase for a penumbral eclipse, of its umbral
// phase for the others. Above the horizon: the altitude of its centre seen from the place, without
// refraction, above -0.8333 degrees (as at the Sun's rise and set).
bool MoonAboveHorizonDuring(const LunarEclipse &eclipse, double latitude, double longitude);

} // namespace noctarion::sky
