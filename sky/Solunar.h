// SPDX-License-Identifier: GPL-3.0-or-later
// The solunar periods anglers plan by: the major periods, two hours centred on the Moon's upper and lower
// transit, and the minor periods, one hour centred on moonrise and moonset. The transits by the engine's
// transit correction (Meeus, Astronomical Algorithms, chapter 15), for the lower transit at an hour angle of
// 180 degrees.
#pragma once

#include "astro/DeltaT.h"

#include <optional>
#include <vector>

namespace noctarion::sky {

struct Period {
    double begin, end; // universal SerialDateTime
};

struct SolunarPeriods {
    std::vector<Period> major, minor; // each in time order
};

inline constexpr double MajorPeriodDays = 2.0 / 24;
inline constexpr double MinorPeriodDays = 1.0 / 24;

struct MoonTransits {
    std::vector<double> upper, lower; // universal SerialDateTime, in time order
};

// The Moon's upper transits (across the meridian) and lower transits (hour angle 180 degrees) within
// [start, start + 1) at latitude (north positive) and longitude (WEST positive), degrees. The sky model as
// for the day's events (astro/AstroDay.h).
MoonTransits MoonTransitsWithin(double start, double latitude, double longitude,
                                TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);
// The same within [start, end) (a local day of 23 or 25 hours).
MoonTransits MoonTransitsWithin(double start, double end, double latitude, double longitude,
                                TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);

// The periods of a day [start, start + 1): a major period for each transit within the day and a minor
// period for the day's moonrise and moonset (as the day shows them; empty where it has none).
SolunarPeriods SolunarPeriodsOfDay(double start, double latitude, double longitude,
                                   std::optional<double> moonrise, std::optional<double> moonset,
                                   TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);
// The same for the day [start, end).
SolunarPeriods SolunarPeriodsWithin(double start, double end, double latitude, double longitude,
                                    std::optional<double> moonrise, std::optional<double> moonset,
                                    TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model);

} // namespace noctarion::sky
