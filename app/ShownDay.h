// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows, as one value: the grid's date with the clock time it carries, the place and the
// zone in force, which day the six times belong to, where the phases come from, how the engine reads the
// day's instants, and the week's first day.
// Formed from the controls in one place; the phase display, the month's sky, the exports and the morning's
// notice read it instead of each asking the controls.
#pragma once

#include "month/AlmanacRows.h"
#include "month/MonthValues.h"
#include "zones/Zone.h"

namespace noctarion {

class TSRCalendar;

struct ShownDay {
    int year = 0, month = 0, day = 0;
    int secondsOfDay = 0;       // the clock time the grid carries with its date, whole seconds 0..86399
    almanac::Observer observer; // the grid's place, the zone in force
    almanac::DayRule dayRule = almanac::DayRule::UniversalTime;
    almanac::PhaseSource phases = almanac::PhaseSource::Model;
    TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model; // the grid's: the model, or the real sky
    bool weekStartsMonday = false;
};

ShownDay ShownDayOf(const TSRCalendar &grid, const zones::Zone &zone, bool localDay, bool truePhases);

} // namespace noctarion
