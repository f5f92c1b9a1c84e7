// SPDX-License-Identifier: GPL-3.0-or-later
// Time of day of a SerialDateTime, as the window and the almanac show it.
#pragma once

#include <string>

namespace noctarion {
namespace TimeFunc {

// Second of the day of serial (the linear fraction serial - floor(serial), also before 1899-12-30), rounded
// to the nearest second (halves away from zero): 0..86399; a value that rounds up to 86400 wraps to 0.
int RoundedSecondOfDay(double serial);
// "HH:MM:SS" (24-hour, two digits each) of RoundedSecondOfDay(serial).
std::string FormatTimeOfDay24(double serial);

} // namespace TimeFunc

} // namespace noctarion
