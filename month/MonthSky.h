// SPDX-License-Identifier: GPL-3.0-or-later
// The sky of a month on the zone's clock: the true instants of its phases, its perigees and apogees, its
// eclipses with what the place sees of them, and the days' phase values from the Moon's true elongation.
// Computed once a month; the day rows and the month row read it. Numbers only: the formats make the text.
#pragma once

#include "location/LocationRules.h"
#include "month/MonthValues.h"
#include "phase/MonthScan.h"
#include "sky/Apsides.h"
#include "sky/LunarEclipses.h"
#include "sky/Phases.h"
#include "sky/SolarEclipses.h"
#include "sky/Solunar.h"
#include "sky/Twilight.h"
#include "zones/Zone.h"

#include <array>
#include <optional>
#include <vector>

namespace noctarion::almanac {

struct Observer;

// One eclipse of the month: of the Moon or of the Sun, whether the place sees it, and for the Sun what it
// sees.
struct MonthEclipse {
    bool lunar = true;
    sky::LunarEclipse moon{};                      // when lunar
    sky::SolarEclipse sun{};                       // when not lunar
    std::optional<sky::LocalSolarEclipse> local{}; // the Sun's eclipse at the place, where it happens there
    bool seen = false;                             // the Moon or the Sun above the horizon during it
    double greatest() const { return lunar ? moon.greatest : sun.greatest; }
};

// A phase instant, and for a full moon whether a perigee lies within a day of it.
struct MonthPhase {
    sky::PhaseInstant instant;
    bool supermoon = false;
};

struct MonthSky {
    int year = 0, month = 0;
    std::vector<MonthPhase> phases;     // the true instants whose date on the zone's clock lies in the month
    std::vector<sky::Apsis> apsides;    // the same for perigee and apogee (with place: empty without)
    std::vector<MonthEclipse> eclipses; // greatest eclipse in the month (with place: empty without)
    phase::PrincipalPhaseDays truePhaseDays; // the dates of the true instants
    std::array<int, 33> truePhaseValues{};   // element d: day d's true phase value, d = 1..n + 1
    std::array<bool, 32> trueFishMarks{};    // the fish days of the true values
    std::array<bool, 32> modelFishMarks{};   // the phase model's (phase::FishDayMarks)
};

// A date on the zone's clock in universal time: from its local midnight to the next.
zones::Zone::Interval LocalDayUniversal(const CivilDay &date, const zones::Zone &zone);

// The date on the zone's clock of a universal instant.
CivilDay LocalDateOf(double universal, const zones::Zone &zone);

// The true phase value of a date: the Moon's elongation in the middle of the date on the zone's clock, on
// the 0..10000 scale.
int TruePhaseValueOfDate(const CivilDay &date, const zones::Zone &zone);

// Which parts of the month's sky to compute: its phase instants (events), with the place its apsides and
// eclipses too, and the days' true phase values with their fish days.
struct MonthSkyParts {
    bool events = true;
    bool place = true;
    bool trueValues = true;
};
MonthSky ComputeMonthSky(int year, int month, const Observer &observer, MonthSkyParts parts = {});

// The day's twilight and solunar periods, universal SerialDateTime values (the formats show them on the
// zone's clock).
struct DaySky {
    std::array<std::optional<double>, 6> twilight{}; // civil dawn, civil dusk, nautical .., astronomical ..
    sky::SolunarPeriods solunar;
};
// The universal-time span of the day that the six times belong to: the universal-time day, or the date on
// the zone's clock.
zones::Zone::Interval DaySpanUniversal(const CivilDay &date, const zones::Zone &zone, DayRule rule);
// moonrise and moonset: the day's as shown (universal instants), empty where it shows none. The sky model as
// for the day's events.
DaySky ComputeDaySky(const CivilDay &date, const Observer &observer, DayRule rule,
                     std::optional<UniversalTime> moonrise, std::optional<UniversalTime> moonset,
                     TimeFunc::SkyModel skyModel = TimeFunc::SkyModel::Model);

} // namespace noctarion::almanac
