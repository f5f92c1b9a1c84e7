// SPDX-License-Identifier: GPL-3.0-or-later
// Text building and date steps shared by the almanac's formats.
#pragma once

#include "month/AlmanacRows.h"
#include "month/MonthValues.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace noctarion::almanac {

// "January" .. "December" for month 1..12.
std::string_view MonthName(int month);

void AppendInt(std::string &out, long long value);
// A raw value with 17 significant digits (enough to give the double back exactly); null when not finite.
void AppendRaw(std::string &out, double value);
// A number with `digits` decimals, always with a decimal point whatever the C locale says ("51.500").
void AppendFixed(std::string &out, double value, int digits);
void AppendTwoDigits(std::string &out, int value);
void AppendDate(std::string &out, const CivilDay &date);     // YYYY-MM-DD
void AppendYearMonth(std::string &out, int year, int month); // YYYY-MM
// A JSON string; quotes, backslashes and control characters escaped.
void AppendJsonString(std::string &out, std::string_view text);
// The text padded with blanks to `width`, on the left when `right`.
void AppendPadded(std::string &out, std::string_view text, std::size_t width, bool right);
std::string IntText(long long value);
// `pattern` with "%1" .. "%9" replaced by the values, in their order (one not given: by nothing); any other
// text as it is.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

// A universal instant (SerialDateTime) rounded to the second: "2021-06-24T18:39:46Z", and the date and the
// clock time of a SerialDateTime as they stand: "2021-06-24 18:39:46".
void AppendIsoUtc(std::string &out, double universal);
void AppendDateAndClock(std::string &out, double serial);
// A SerialDateTime rounded to the second, carried into the next day at midnight: its date and the second of
// that day; and a second of the day as "18:39:46".
struct DateAndSecond {
    CivilDay date;
    long second = 0;
};
DateAndSecond RoundToSecond(double serial);
void AppendClock(std::string &out, long secondOfDay);

// The observer's place as "51.500°N  0.128°W" (UTF-8).
std::string PlaceText(const Observer &observer);
// The observer's zone: a fixed offset as "UTC+1", "UTC-3.5", "UTC+0"; a named zone by its name.
std::string ZoneText(const Observer &observer);
// The same with the offsets a named zone keeps over the span, in their order:
// "Europe/London (UTC+1)", "Europe/London (UTC+0, UTC+1)", "Asia/Kathmandu (UTC+5:45)".
std::string ZoneText(const Observer &observer, const DaySpan &span);
// An offset as "UTC+1", "UTC-2:30", "UTC+5:45", to the second where it has seconds ("UTC-0:01:15").
std::string OffsetText(double offsetHours);

CivilDay NextDay(CivilDay day);
CivilDay NextMonth(CivilDay day);     // the first of the next month
CivilDay PreviousMonth(CivilDay day); // the first of the month before
bool IsLastDayOfMonth(const CivilDay &day);

} // namespace noctarion::almanac
