// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's JSON lines: one object a day, and after every whole month its month object.
#pragma once

#include "month/AlmanacRows.h"

#include <string>

namespace noctarion::almanac {

// The day's object: the day row's columns, and with --with path its "path" list.
void AppendJsonDay(std::string &out, const DayRow &row);
// The month's object: its phase days and fish days, and its sky ("phases"; with astronomy "apsides" and
// "eclipses").
void AppendJsonMonth(std::string &out, const MonthRow &row, bool astronomy);

} // namespace noctarion::almanac
