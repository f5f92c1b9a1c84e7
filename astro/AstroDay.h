// SPDX-License-Identifier: GPL-3.0-or-later
// The astronomical record of one selected day for one observer.
#pragma once

#include "astro/DayEvent.h"
#include "astro/DeltaT.h"
#include "astro/Instants.h"

#include <array>

namespace noctarion {

// Moon and Sun data of a day. The six times are local SerialDateTime values (universal time + zone offset)
// of the events that happen within the universal-time day D0 that contains the selected instant, each on
// its own: Present tells which the day has. A missing event's time holds D0 + offset (so a day without
// rise and set still shows rise == set), never an event of another day.
struct AstroDay {
    double MoonDistance = 0;     // km, geocentric, at the selected instant itself
    double MoonIllumination = 0; // lit fraction 0..1 at D0 + offset / 24 (universal time)
    double MoonRise = 0, MoonSet = 0, MoonTransit = 0;
    double SunRise = 0, SunSet = 0, SunTransit = 0;
    // Whether the day has each event, indexed by DayEventIndex.
    std::array<bool, DayEventCount> Present = {};
};

// Fills MoonDistance, MoonRise, MoonSet, MoonTransit (and their Present) and MoonIllumination for the
// selected instant S (universal time), latitude (degrees, north positive), longitude (degrees, WEST
// positive) and the zone offset in hours. In the real sky the Moon and the Sun stand where they are at the
// terrestrial instant of each universal one (Delta T of S); in the model (the default) at that instant read
// as terrestrial time.
void CalcMoonData(AstroDay &day, double selectedDateTime, float latitude, float longitude, double offsetHours,
                  TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);
// Fills MoonDistance and MoonIllumination only, as CalcMoonData does (for a reader that takes the six events
// from another day, such as the local day).
void CalcMoonFigures(AstroDay &day, double selectedDateTime, double offsetHours,
                     TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);
// Fills SunRise, SunSet and SunTransit (and their Present) likewise.
void CalcSunData(AstroDay &day, double selectedDateTime, float latitude, float longitude, double offsetHours,
                 TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);
// The whole record, CalcMoonData and CalcSunData at once (bit for bit the same), the two bodies' event days
// sharing the nutation of their instants.
void CalcDayRecord(AstroDay &day, double selectedDateTime, float latitude, float longitude,
                   double offsetHours, TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);
// The same, with the six events as found in universal time besides: each record time is its universal
// instant plus offsetHours / 24.
void CalcDayRecord(AstroDay &day, UniversalEvents &universal, double selectedDateTime, float latitude,
                   float longitude, double offsetHours, TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);

} // namespace noctarion
