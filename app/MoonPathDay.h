// SPDX-License-Identifier: GPL-3.0-or-later
// What the "Moon's path" view shows of the shown day, formed from the engine in one place.
#pragma once

#include "app/ShownDay.h"
#include "month/AlmanacRows.h"

#include <vector>

namespace noctarion {

// What the view shows of a day: the path in steps of PathStepMinutes, the day's events and the Moon's phase.
struct MoonPathDay {
    static constexpr int PathStepMinutes = 5;
    almanac::CivilDay date;
    almanac::DayRule rule = almanac::DayRule::UniversalTime;
    std::vector<almanac::PathPoint> path; // from the day's start to its end, both included
    struct Event {
        DayEvent kind{};
        double local = 0;     // local SerialDateTime
        double universal = 0; // universal SerialDateTime
        double azimuth = 0;   // degrees from north through east
        double altitude = 0;  // geometric, degrees
    };
    std::vector<Event> events; // the ones the day has, in the order of their instants
    double illumination = 0;   // lit fraction of the Moon's disc at the day's middle
    bool waxing = false;
    bool southern = false; // seen from south of the equator: the lit limb mirrored
};
MoonPathDay MoonPathDayOf(const ShownDay &shown);

} // namespace noctarion
