// SPDX-License-Identifier: GPL-3.0-or-later
// The events of the local calendar day: for each of the six events, the one that happens between local
// midnight and the next local midnight of the selected date in the chosen zone.
#pragma once

#include "astro/DayEvent.h"
#include "astro/DeltaT.h"
#include "astro/Instants.h"

namespace noctarion {

// The events of the local day that contains selectedDateTime (a local SerialDateTime: the selected date
// with the clock time at which it was selected) at latitude (degrees, north positive) and longitude
// (degrees, WEST positive), in the zone offsetHours ahead of universal time (-12 .. +13.5, half hours and
// summer time included), each missing where the local day has none. Each event on its own: a local day with a
// moonrise and no moonset gives the rise. They are found among the events of the universal-time days around
// the local day (an event can fall past the end of the day it was computed for); one event found from two of
// those days counts once. Of two events of one kind within the local day (near the poles), the first. The
// Moon's standard altitude comes from its parallax at each day's own 0h plus the clock time of
// selectedDateTime, as the day record's does. The sky model as for the day record (Delta T of the local day's
// start in the real sky).
DayEventTimes CalcLocalDayEvents(double selectedDateTime, float latitude, float longitude, double offsetHours,
                                 TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);
// The same events in universal time: CalcLocalDayEvents gives each of them plus offsetHours / 24.
UniversalEvents CalcLocalDayUniversalEvents(double selectedDateTime, float latitude, float longitude,
                                            double offsetHours,
                                            TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);

} // namespace noctarion
