// SPDX-License-Identifier: GPL-3.0-or-later
// Twilight: civil, nautical and astronomical dawn and dusk, the instants at which the Sun's centre stands 6,
// 12 and 18 degrees below the horizon (no refraction), by the engine's rise and set search (Meeus,
// Astronomical Algorithms, chapter 15) with those altitudes in place of the standard altitude.
#pragma once

#include "astro/DeltaT.h"

#include <array>
#include <optional>

namespace noctarion::sky {

enum class TwilightKind { Civil, Nautical, Astronomical };

// The depression of the Sun's centre below the horizon of each kind, degrees.
inline constexpr std::array<double, 3> TwilightDepression = {6, 12, 18};

struct TwilightTimes {
    std::optional<double> dawn, dusk; // universal SerialDateTime; empty where the day has none
};

// Civil, nautical and astronomical twilight, in the order of TwilightKind.
using DayTwilight = std::array<TwilightTimes, 3>;

// The first dawn and the first dusk of each kind within the day [start, start + 1) of universal time
// (start = D0 for the universal-time day D0, local midnight less the zone offset for a local day), at
// latitude (north positive) and longitude (WEST positive), degrees. The sky model as for the day's events
// (astro/AstroDay.h): in the real sky the Sun stands where it is at each instant plus Delta T.
DayTwilight TwilightOfDay(double start, double latitude, double longitude,
                          TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);
// The same for the span [start, end) of universal time (a local day of 23 or 25 hours).
DayTwilight TwilightWithin(double start, double end, double latitude, double longitude,
                           TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);

} // namespace noctarion::sky
