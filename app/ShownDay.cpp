// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShownDay.h"

#include "app/TSRCalendar.h"

#include <algorithm>
#include <cmath>

namespace noctarion {

ShownDay ShownDayOf(const TSRCalendar &grid, const zones::Zone &zone, bool localDay, bool truePhases) {
    ShownDay shown;
    shown.year = grid.Year();
    shown.month = grid.Month();
    shown.day = grid.Day();
    // The clock time the grid carries with its date (the Moon's illumination and distance depend on it).
    const double serial = grid.SelectedDateTime();
    shown.secondsOfDay =
        std::clamp(static_cast<int>(std::lround((serial - std::floor(serial)) * 86400)), 0, 86399);
    shown.observer = {{grid.Latitude(), grid.Longitude()}, zone};
    shown.dayRule = localDay ? almanac::DayRule::Local : almanac::DayRule::UniversalTime;
    shown.phases = truePhases ? almanac::PhaseSource::True : almanac::PhaseSource::Model;
    shown.sky = grid.Sky();
    shown.weekStartsMonday = grid.StartOfWeek() == TSRCalendar::dowMonday;
    return shown;
}

} // namespace noctarion
