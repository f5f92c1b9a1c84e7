// Text building and date steps shared by the almanac's formats.
#pragma once

#include "almanac/month/AlmanacRows.h"
#include "almanac/month/MonthValues.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace noctarion::almanac {

// "January" .. "December" for month 1..12.
std::string_view MonthName(int month);

void AppendInt(std::string &out, long long value);
// A raw value with 17 significant digits (enough to give the double back exactly); null when not finite.
void AppendRaw(std::string &out, double value);
void AppendTwoDigits(std::string &out, int value);
void AppendDate(std::string &out, const CivilDay &date);     // YYYY-MM-DD
void AppendYearMonth(std::string &out, int year, int month); // YYYY-MM
// A JSON string; quotes, backslashes and control characters escaped.
void AppendJsonString(std::string &out, std::string_view text);
// The text padded with blanks to `width`, on the left when `right`.
void AppendPadded(std::string &out, std::string_view text, std::size_t width, bool right);
std::string IntText(long long value);

// The observer's place as "51.500°N  0.128°W" (UTF-8).
std::string PlaceText(const Observer &observer);
// The observer's zone as "UTC+1", "UTC-3.5", "UTC+0".
std::string ZoneText(const Observer &observer);

CivilDay NextDay(CivilDay day);
CivilDay NextMonth(CivilDay day);     // the first of the next month
CivilDay PreviousMonth(CivilDay day); // the first of the month before
bool IsLastDayOfMonth(const CivilDay &day);

} // namespace noctarion::almanac
