// SPDX-License-Identifier: GPL-3.0-or-later
// True phases of the Moon: the instants of new moon, first quarter, full moon and last quarter (Meeus,
// Astronomical Algorithms, chapter 49), and the Moon's elongation from the Sun on the phase scale.
//
// Instants are SerialDateTime values (days since 1899-12-30 00:00) of universal time, each found on the
// terrestrial time of the series and brought to universal time with Delta T (astro/DeltaT.h), except where a
// name says terrestrial.
#pragma once

#include <vector>

namespace noctarion::sky {

enum class PhaseKind { NewMoon, FirstQuarter, FullMoon, LastQuarter };

struct PhaseInstant {
    PhaseKind kind;
    double at; // universal SerialDateTime
    friend bool operator==(const PhaseInstant &, const PhaseInstant &) = default;
};

// The mean synodic month, days (Meeus 49.1).
inline constexpr double SynodicMonth = 29.530588861;

// Instant of the phase k lunations after the new moon of 2000 January 6: k whole for a new moon, plus 0.25
// for a first quarter, 0.5 for a full moon, 0.75 for a last quarter (Meeus 49.1 with the periodic terms of
// the phase and the planetary arguments A1..A14), terrestrial time (the book's JDE).
double TruePhaseInstant(double k);

// Every phase whose instant lies in [from, to), in time order.
std::vector<PhaseInstant> PhasesBetween(double from, double to);

// The first phase of a kind at or after an instant.
PhaseInstant NextPhase(PhaseKind kind, double from);

// The Moon's elongation at the universal instant S: its apparent longitude less the Sun's, degrees in
// 0..360 (0 at new moon, 180 at full moon), from the engine's positions at S + Delta T (the Sun's apparent
// longitude as the book forms it, see sky/Geometry.h).
double Elongation(double S);

// The Moon's phase at S on the scale of the phase model: 0 at new moon, 10000 at full moon, in proportion
// to the elongation between them (10000 (1 - |E - 180| / 180), rounded to the nearest, ties to even).
int TruePhaseValue(double S);

} // namespace noctarion::sky
