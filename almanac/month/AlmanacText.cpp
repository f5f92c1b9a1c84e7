/*
 * Turns numbers, dates, places and zones into text and steps dates by day or month, for the
 * formats to share. The Append functions add to the end of the caller's string, so a row is built
 * up in one buffer, and the larger ones are made of the smaller: dates use AppendInt and
 * AppendTwoDigits. Ranges are mostly left to the caller.
 */
#include "almanac/month/AlmanacText.h"

#include "astro/CivilDate.h"
#include "location/LocationRules.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace noctarion {
namespace almanac {

namespace {

constexpr std::array<const char *, 12> MonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

} // namespace

// The month must be 1 to 12, as the index is not checked; 0 would wrap to a huge one.
std::string_view MonthName(int month) {
    return MonthNames[static_cast<std::size_t>(month - 1)];
}

void AppendInt(std::string &out, long long value) {
    // The longest value takes 20 characters with its sign. to_chars writes no terminating zero, so
    // the end comes from its result.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// A raw value with 17 significant digits (enough to give the double back exactly); null when not finite.
void AppendRaw(std::string &out, double value) {
    // JSON has no NaN or infinity, so a missing value becomes its null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}

// For 0 to 99: 7 gives "07". A value of 100 would give ':' as its first character.
void AppendTwoDigits(std::string &out, int value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

void AppendDate(std::string &out, const CivilDay &date) {
    AppendInt(out, date.year);
    out += '-';
    AppendTwoDigits(out, date.month);
    out += '-';
    AppendTwoDigits(out, date.day);
}

void AppendYearMonth(std::string &out, int year, int month) {
    AppendInt(out, year);
    out += '-';
    AppendTwoDigits(out, month);
}

// A JSON string; the texts of the almanac are plain, but quotes, backslashes and control characters are
// escaped all the same.
void AppendJsonString(std::string &out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
            out += buffer;
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendPadded(std::string &out, std::string_view text, std::size_t width, bool right) {
    // Width is counted in bytes, so text with a degree sign would get too few blanks. Text longer
    // than the field is kept whole and shifts what follows.
    const std::size_t pad = text.size() < width ? width - text.size() : 0;
    if (right)
        out.append(pad, ' ');
    out += text;
    if (!right)
        out.append(pad, ' ');
}

std::string IntText(long long value) {
    std::string text;
    AppendInt(text, value);
    return text;
}

std::string PlaceText(const Observer &observer) {
    char buffer[64];
    const double latitude = observer.location.latitude;
    // Longitude is positive to the west: -0.1 prints as 0.100°E. The number is printed without its
    // sign, and the letter carries it.
    const double west = observer.location.longitude;
    std::string out;
    std::snprintf(buffer, sizeof buffer, "%.3f", std::fabs(latitude));
    out += buffer;
    out += location::DegreeSign;
    out += std::signbit(latitude) ? "S  " : "N  ";
    std::snprintf(buffer, sizeof buffer, "%.3f", std::fabs(west));
    out += buffer;
    out += location::DegreeSign;
    out += std::signbit(west) ? "E" : "W";
    return out;
}

std::string ZoneText(const Observer &observer) {
    char buffer[32];
    // The format forces a sign and drops needless zeros, giving UTC+1, UTC-3.5 and UTC+0.
    std::snprintf(buffer, sizeof buffer, "UTC%+g", observer.zoneOffsetHours);
    return buffer;
}

CivilDay NextDay(CivilDay day) {
    // The day overflows into the month and the month into the year: 31 December 2021 becomes 1
    // January 2022.
    if (++day.day > TimeFunc::DaysInMonth(day.year, day.month)) {
        day.day = 1;
        if (++day.month > 12) {
            day.month = 1;
            ++day.year;
        }
    }
    return day;
}

CivilDay NextMonth(CivilDay day) {
    // The day is set to 1 instead of kept, so 31 January leads to 1 February and not to a date
    // that does not exist.
    return day.month == 12 ? CivilDay{day.year + 1, 1, 1} : CivilDay{day.year, day.month + 1, 1};
}

CivilDay PreviousMonth(CivilDay day) {
    return day.month == 1 ? CivilDay{day.year - 1, 12, 1} : CivilDay{day.year, day.month - 1, 1};
}

bool IsLastDayOfMonth(const CivilDay &day) {
    return day.day == TimeFunc::DaysInMonth(day.year, day.month);
}

} // namespace almanac

} // namespace noctarion
