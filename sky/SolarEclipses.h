// SPDX-License-Identifier: GPL-3.0-or-later
// Eclipses of the Sun: the Moon's shadow on the Earth, and what a place sees of it. From the geometry of the
// shadow cones with the engine's positions of the Sun and the Moon, and for the place from the Sun and the
// Moon as seen from it (the separation of their centres against the sum and the difference of their
// apparent radii), without Besselian elements.
#pragma once

#include <optional>
#include <vector>

namespace noctarion::sky {

// Instants are universal SerialDateTime values; each eclipse is found on the terrestrial time of the series
// and brought to universal time with Delta T (astro/DeltaT.h), and the place turns with universal time.

// Hybrid: total along part of its path and annular along the rest.
enum class SolarEclipseKind { Partial, Annular, Total, Hybrid };

struct SolarEclipse {
    SolarEclipseKind kind;
    double greatest; // universal SerialDateTime at which the shadow's axis passes nearest the Earth's centre
    double axisDistanceKm; // that least distance (the Earth's polar axis stretched to make it a sphere)
    bool central;          // the axis meets the Earth (a total or annular eclipse need not be central: its
                           // umbra or antumbra may touch the Earth near the limb while the axis misses)
};

// Every eclipse of the Sun whose greatest eclipse lies in [from, to), in time order.
std::vector<SolarEclipse> SolarEclipsesBetween(double from, double to);

// What a place sees of an eclipse.
struct LocalSolarEclipse {
    SolarEclipseKind kind; // Partial, Annular or Total as seen from the place
    double begin, maximum,
        end; // universal SerialDateTime of first contact, the least separation, last contact
    std::optional<double> centralBegin, centralEnd; // the total or annular phase
    double obscuration;                             // share of the Sun's disc covered at the maximum, 0..1
    bool seen; // the Sun above the horizon at some moment of the eclipse, at which the discs overlap by more
               // than the engine can be sure of (20")
};

// The Sun and the Moon seen from the place at the universal instant S: the separation of their centres and
// their apparent radii, degrees.
struct LocalView {
    double separation, sunRadius, moonRadius;
};
LocalView LocalViewAt(double S, double latitude, double longitude);

// The eclipse at the place (latitude north positive, longitude WEST positive, degrees); empty where the
// Moon does not touch the Sun's disc there, or only grazes it, overlapping it by no more than 20" (where the
// engine cannot tell a graze from a near miss). Above the horizon: the altitude of the Sun's centre seen
// from the place, without refraction, above -0.8333 degrees (as at sunrise and sunset).
std::optional<LocalSolarEclipse> LocalCircumstances(const SolarEclipse &eclipse, double latitude,
                                                    double longitude);

} // namespace noctarion::sky
