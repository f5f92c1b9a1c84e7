// STAND-IN, to be replaced: the engine's own function for the events of the local day is being written in
// astro/; until it lands, this one takes its place with the same result type (figures::DayEvents).
//
// The six events of the local calendar day of the selected date: for each event, the one whose local
// SerialDateTime falls between the date's local midnight and the next, found among the events computed
// for the universal-time days before, of and after the date; each on its own, missing when the local day
// has none.
#pragma once

#include "figures/DayFigures.h"

namespace noctarion::almanac {

// selectedDateTime: the selected date (its whole part) on the zone's clock; latitude north positive,
// longitude WEST positive, degrees; offsetHours the zone.
figures::DayEvents CalcLocalDayEvents(double selectedDateTime, float latitude, float longitude,
                                      double offsetHours);

} // namespace noctarion::almanac
