// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's CSV: a header line and one line a day, or with --with path one line a sample of each day's
// path.
#pragma once

#include "month/AlmanacRows.h"

#include <string>
#include <string_view>

namespace noctarion::almanac {

// The CSV of --with path: one line a sample of each day's path.
constexpr std::string_view PathCsvHeader =
    "date,time,serial,moon_altitude,moon_altitude_refracted,moon_azimuth,"
    "sun_altitude,sun_altitude_refracted,sun_azimuth\n";

void AppendCsvPath(std::string &out, const DayRow &row);
void AppendCsvHeader(std::string &out, bool astronomy);
void AppendCsvDay(std::string &out, const DayRow &row);

} // namespace noctarion::almanac
