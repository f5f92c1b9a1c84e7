// SPDX-License-Identifier: GPL-3.0-or-later
// The six local times of 21 June 2020 at London in zone +1, which several layers check: the engine's day
// record, the almanac's rows and the window's labels.
#pragma once

namespace noctarion::test_support {

struct SixTimes {
    const char *moonRise, *moonTransit, *moonSet, *sunRise, *sunTransit, *sunSet;
};

// At 51.5°N 0.1°W, the day's record formed for 12:00 (the Sun's times are those of any instant of the day).
inline constexpr SixTimes London2020June21 = {"04:44:59", "13:14:19", "21:48:31",
                                              "04:43:03", "13:02:15", "21:21:25"};

// At the window's list rows for that place ("51°N" "50", "00°W" "10"), which it widens to 51.501°N 0.101°W,
// with the clock at 12:00.
inline constexpr SixTimes London2020June21FromListRows = {"04:44:59", "13:14:20", "21:48:32",
                                                          "04:43:03", "13:02:15", "21:21:26"};

} // namespace noctarion::test_support
