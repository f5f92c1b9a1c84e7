// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's text table: a heading, a table of days under its header line, and after every whole month
// its lines (phase days, fish days, the month's sky on the zone's clock).
#pragma once

#include "month/AlmanacRows.h"

#include <string>

namespace noctarion::almanac {

// "Moon and Sun at 51.500°N  0.128°W  zone UTC+1  clock 00:00:00", a named zone with the offsets it keeps
// over the span: "zone Europe/London (UTC+1)".
void AppendTextHeading(std::string &out, const Observer &observer, const DaySpan &span, int secondsOfDay);
void AppendTextTableHeader(std::string &out, bool astronomy);
void AppendTextDay(std::string &out, const DayRow &row);
void AppendTextMonth(std::string &out, const MonthRow &row, const Observer &observer, bool astronomy);

} // namespace noctarion::almanac
