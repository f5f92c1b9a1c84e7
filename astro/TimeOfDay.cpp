// SPDX-License-Identifier: GPL-3.0-or-later
// Time of day of a SerialDateTime.
#include "astro/TimeOfDay.h"

#include <cmath>
#include <cstdio>

namespace noctarion {
namespace TimeFunc {

// Rounds the day fraction once to whole seconds and splits that single integer into the clock
// fields, so a carry runs through them: 11:59:59.6 becomes second 43200 and prints as 12:00:00.
int RoundedSecondOfDay(double serial) {
    const double fraction = serial - std::floor(serial);
    const long second = std::lround(fraction * 86400.0);
    return second >= 86400 ? 0 : static_cast<int>(second);
}

std::string FormatTimeOfDay24(double serial) {
    const int second = RoundedSecondOfDay(serial);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
    return text;
}

} // namespace TimeFunc

} // namespace noctarion
