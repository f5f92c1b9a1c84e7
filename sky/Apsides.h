// SPDX-License-Identifier: GPL-3.0-or-later
// Perigee and apogee of the Moon: instants and distances (Meeus, Astronomical Algorithms, chapter 50), each
// brought to the extreme of the engine's own distance of the Moon.
#pragma once

#include <vector>

namespace noctarion::sky {

enum class ApsisKind { Perigee, Apogee };

struct Apsis {
    ApsisKind kind;
    double at;         // universal SerialDateTime (terrestrial where a name says so)
    double distanceKm; // geocentric distance of the Moon's centre
};

// The mean anomalistic month, days (Meeus 50.1).
inline constexpr double AnomalisticMonth = 27.55454989;

// The perigee (k whole) or apogee (k + 0.5) k anomalistic months after the perigee of 1999 December 22,
// as chapter 50 gives it: instant (50.1 with the periodic terms of table 50.A), terrestrial time (the
// book's JDE), and distance from the parallax (table 50.B).
Apsis MeanApsisCorrected(double k);

// The apsis k, its instant and distance moved to the extreme of the engine's distance of the Moon (its
// series of chapter 47) near the instant of chapter 50; the instant in universal time.
Apsis ApsisOf(double k);

// Every perigee and apogee in [from, to), in time order.
std::vector<Apsis> ApsidesBetween(double from, double to);

// A full moon within this many days of a perigee makes a supermoon.
inline constexpr double SupermoonWindowDays = 1.0;

} // namespace noctarion::sky
