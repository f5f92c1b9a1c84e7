// SPDX-License-Identifier: GPL-3.0-or-later
// The years the program shows: the window's year list and the almanac's dates.
#pragma once

namespace noctarion::figures {

inline constexpr int FirstYear = 1700;
inline constexpr int LastYear = 2500;

constexpr bool IsYearInRange(int year) {
    return year >= FirstYear && year <= LastYear;
}

} // namespace noctarion::figures
