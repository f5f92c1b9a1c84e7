// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's rows: one per day (the phase model's columns and the day's astronomical record as the
// window shows it) and one per whole month (its phase-day labels and good fish days).
#pragma once

#include "astro/HorizonPath.h"
#include "figures/DayFigures.h"
#include "figures/ZonedDay.h"
#include "location/LocationRules.h"
#include "month/MonthSky.h"
#include "month/MonthValues.h"
#include "phase/MonthScan.h"

#include <array>
#include <string>
#include <vector>

namespace noctarion::almanac {

// The observer as the window hands it to the engine: Location (32-bit floats, latitude north positive,
// longitude WEST positive) and the zone: a fixed offset in hours or a tz database zone.
struct Observer {
    location::Location location;
    zones::Zone zone;
};

// How the rows of a span are made: for which observer, with which clock time carried with each date, the
// six times of which day, and whether the engine runs at all (without it only the phase model's columns).
struct RowSettings {
    Observer observer;
    int secondsOfDay = 0;
    DayRule day = DayRule::UniversalTime;
    bool withAstronomy = true;
    PhaseSource phases = PhaseSource::Model;
    bool withSolunarEvents = false; // the calendar file's solunar periods
    bool withDaySky = true;         // the day's twilight and solunar periods (with astronomy)
    double pathStepDays = 0;        // the day's path of both bodies in steps of this (0: none)
    TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model; // the day's events and twilight with Delta T or not
};

// The rises and sets whose azimuths the rows give, in this order.
inline constexpr std::array<DayEvent, 4> RiseSetEvents = {DayEvent::MoonRise, DayEvent::MoonSet,
                                                          DayEvent::SunRise, DayEvent::SunSet};

// One sample of a day's path: its instant on the zone's clock and both bodies there.
struct PathPoint {
    double local = 0; // local SerialDateTime
    TimeFunc::PathSample sample;
};

struct DayRow {
    CivilDay date;
    int phaseValue = 0;
    int nextPhaseValue = 0;
    bool waxing = false;
    int pictureIndex = 1;
    bool fishDay = false; // marked by the month scan, marks starting clear

    bool hasAstronomy = false;   // the fields below are filled only with astronomy
    figures::DayFigures figures; // the day's figures as the window shows them
    UniversalEvents events{};    // the six events (figures shows them on the zone's clock)
    DaySky sky;                  // twilight and the solunar periods (with astronomy), universal time
    zones::Zone zone;            // the clock the formats show the row's instants on
    // The azimuth of each of RiseSetEvents (degrees from north through east), NaN where the day has none.
    std::array<double, RiseSetEvents.size()> riseSetAzimuths{};
    // The day's path (with RowSettings::pathStepDays): the universal-time day or the local day, by the rule.
    std::vector<PathPoint> path;
};

// The universal instants a day's path spans: the universal-time day of the date, or its local day.
struct PathSpan {
    double start = 0, end = 0;
};
PathSpan DayPathSpan(const CivilDay &date, const zones::Zone &zone, DayRule rule);

// The astronomy of one day row: the one place the rows take their six events from.
struct DayAstronomy {
    figures::DayFigures figures; // the six events on the zone's clock, as shown
    UniversalEvents events{};    // the same in universal time
};
// With DayRule::Local the six events are those of the date's local day, else of its universal-time day.
// The sky model as for the day record (astro/AstroDay.h).
DayAstronomy ComputeDayAstronomy(const CivilDay &date, int secondsOfDay, const Observer &observer,
                                 DayRule rule, TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);

// Day row of `date` at `secondsOfDay` (the clock time carried with the date). fishMarks is the month's
// phase::FishDayMarks. The engine runs only when withAstronomy is set; `rule` says which day its six
// events belong to.
DayRow ComputeDayRow(const CivilDay &date, int secondsOfDay, const Observer &observer, bool withAstronomy,
                     DayRule rule, const std::array<bool, 32> &fishMarks,
                     TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);

struct MonthRow {
    int year = 0;
    int month = 0;
    phase::PrincipalPhaseDays phaseDays; // the days of the four principal phases
    std::vector<int> fishDays;           // day numbers, ascending
    std::optional<MonthSky> sky;         // the month's sky, where the rows were made with it
};

MonthRow ComputeMonthRow(int year, int month);

// The rows with the month's sky: the day's twilight and solunar periods (with astronomy), and with
// PhaseSource::True the phase values, picture and fish day from the true elongation and the phase days
// from the true instants.
DayRow ComputeDayRow(const CivilDay &date, const RowSettings &settings, const MonthSky &sky);
MonthRow ComputeMonthRow(int year, int month, const RowSettings &settings, const MonthSky &sky);

} // namespace noctarion::almanac
