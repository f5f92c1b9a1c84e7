// SPDX-License-Identifier: GPL-3.0-or-later
// A day's astronomy in a zone: the events computed in universal time, each shown at the zone's offset at
// its own instant (summer time included), and the local day running from local midnight to the next.
#pragma once

#include "astro/AstroDay.h"
#include "astro/Instants.h"
#include "figures/DayFigures.h"
#include "zones/Zone.h"

namespace noctarion::figures {

// The day record of the universal-time day of selectedDateTime: the six times of CalcMoonData and
// CalcSunData, each at the zone's offset at its instant; the illumination at D0 plus the offset at D0. For a
// fixed offset, exactly the record those give with its hours.
struct ZonedDay {
    AstroDay record;
    UniversalEvents universal{}; // the record's present events in universal time
};
// The sky model as for the day record (astro/AstroDay.h).
ZonedDay CalcZonedDay(double selectedDateTime, float latitude, float longitude, const zones::Zone &zone,
                      TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);

// The Moon's distance and illumination alone, as CalcZonedDay forms them (CalcMoonFigures at the offset of
// D0), for a reader that takes the six events from the local day.
void CalcZonedMoonFigures(AstroDay &day, double selectedDateTime, const zones::Zone &zone,
                          TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);

// The events of the local day of selectedDateTime (a local date with the clock time it was selected at) in
// the zone, 23 or 25 hours long when the clocks change; each at the zone's offset at its instant. For a
// fixed offset, exactly CalcLocalDayEvents with its hours.
struct ZonedLocalDay {
    DayEventTimes events;        // on the zone's clock
    UniversalEvents universal{}; // the same in universal time
};
ZonedLocalDay CalcZonedLocalDay(double selectedDateTime, float latitude, float longitude,
                                const zones::Zone &zone, TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);

} // namespace noctarion::figures
