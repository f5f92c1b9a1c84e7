// SPDX-License-Identifier: GPL-3.0-or-later
#include "month/AlmanacText.h"

#include "astro/CivilDate.h"
#include "location/LocationRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace noctarion {
namespace almanac {

namespace {

// Builds the small pieces of text that the almanac's formats are made of, and steps civil dates by
// day and month. The Append functions write at the end of a string the caller owns, so a long
// output can grow in one buffer; the others return a new value. Times come in as serial day
// numbers: RoundToSecond splits one into a date and a second of the day, and AppendDateAndClock
// and AppendIsoUtc build on that. Nothing is remembered between calls.
constexpr std::array<const char *, 12> MonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

} // namespace

// The month must be 1..12: it is turned into an index without a range check.
std::string_view MonthName(int month) {
    return MonthNames[static_cast<std::size_t>(month - 1)];
}

void AppendInt(std::string &out, long long value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion always fits
    // and its error code needs no look.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// A raw value with 17 significant digits (enough to give the double back exactly); null when not finite.
void AppendRaw(std::string &out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}

void AppendFixed(std::string &out, double value, int digits) {
    // The largest double has 309 digits before the point; with sign and point that leaves room for
    // 41 decimals.
    char buffer[352]; // the longest double in fixed form with a few decimals
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    // When the text does not fit, result.ptr is the end of the buffer and its contents are
    // unspecified, so an empty range is appended instead.
    out.append(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

// Takes 0..99: 7 gives "07". A larger value would make the first character something other than a
// digit.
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
            // The cast in the next test matters where char is signed: UTF-8 bytes from 0x80 up
            // would be negative there and be taken for control characters. As it is, they pass
            // through unchanged.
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
    // The width counts bytes, not characters, so a degree sign in UTF-8 counts as two. Text wider
    // than the field is kept whole; the comparison also keeps the unsigned subtraction from
    // wrapping.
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

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    // One pass over the pattern, so a "%1" inside an inserted value is not replaced again. Just
    // one digit is read: "%12" is the first value followed by "2".
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            if (const auto n = static_cast<std::size_t>(pattern[i + 1] - '1'); n < values.size())
                out += values.begin()[n];
            // The digit is skipped even when no value was given for it, so the placeholder leaves
            // no trace.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string PlaceText(const Observer &observer) {
    const double latitude = observer.location.latitude;
    // Longitude counts positive to the west: 0.128 gives "0.128°W" and -2.35 gives "2.350°E".
    const double west = observer.location.longitude;
    std::string out;
    AppendFixed(out, std::fabs(latitude), 3);
    out += location::DegreeSign;
    out += std::signbit(latitude) ? "S  " : "N  ";
    AppendFixed(out, std::fabs(west), 3);
    out += location::DegreeSign;
    out += std::signbit(west) ? "E" : "W";
    return out;
}

std::string ZoneText(const Observer &observer) {
    if (observer.zone.isNamed())
        return std::string(observer.zone.name());
    // As printf's "%+g" would write it in the C locale: "UTC+1", "UTC-3.5"
    const double hours = observer.zone.fixedOffsetHours();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, hours, std::chars_format::general, 6);
    // std::to_chars writes a minus sign but no plus, so just the plus has to be supplied here.
    return (std::signbit(hours) ? "UTC" : "UTC+") + std::string(buffer, result.ptr);
}

std::string OffsetText(double offsetHours) {
    // Rounding to whole seconds first makes the remainder tests exact. 5.75 hours is 20700
    // seconds: no odd seconds, but 2700 past the hour, so "UTC+5:45". The sign is written apart
    // from the magnitude because -75 seconds has zero hours, which could not carry it.
    const long seconds = std::lround(offsetHours * 3600);
    const long magnitude = std::labs(seconds);
    char buffer[32];
    if (magnitude % 60 != 0)
        std::snprintf(buffer, sizeof buffer, "UTC%c%ld:%02ld:%02ld", seconds < 0 ? '-' : '+',
                      magnitude / 3600, magnitude / 60 % 60, magnitude % 60);
    else if (magnitude % 3600 != 0)
        std::snprintf(buffer, sizeof buffer, "UTC%c%ld:%02ld", seconds < 0 ? '-' : '+', magnitude / 3600,
                      magnitude / 60 % 60);
    else
        std::snprintf(buffer, sizeof buffer, "UTC%c%ld", seconds < 0 ? '-' : '+', magnitude / 3600);
    return buffer;
}

std::string ZoneText(const Observer &observer, const DaySpan &span) {
    if (!observer.zone.isNamed())
        return ZoneText(observer);
    // The offsets at each local midnight of the span and at its end
    std::vector<double> offsets;
    // Looks at a day's first instant and at one second before its end, since the end already
    // belongs to the next day. A clock change within the day shows as two different offsets; an
    // offset already listed is not added again.
    const auto add = [&](const CivilDay &day) {
        const int serial = static_cast<int>(TimeFunc::EncodeDate(day.year, day.month, day.day));
        const zones::Zone::Interval local = observer.zone.localDayInUniversalTime(serial);
        for (const double instant : {local.start, local.end - 1.0 / 86400})
            if (const double hours = observer.zone.offsetHoursAt(instant);
                std::find(offsets.begin(), offsets.end(), hours) == offsets.end())
                offsets.push_back(hours);
    };
    for (CivilDay day = span.first; !(span.last < day); day = NextDay(day))
        add(day);
    std::string text(observer.zone.name());
    for (std::size_t i = 0; i < offsets.size(); ++i)
        (text += i == 0 ? " (" : ", ") += OffsetText(offsets[i]);
    // A span whose last day comes before its first collects no offsets, and the bare name is
    // returned without a bracket.
    return offsets.empty() ? text : text + ")";
}

DateAndSecond RoundToSecond(double serial) {
    // The second of the day rounded, carried into the next day at midnight
    double whole = std::floor(serial);
    long second = std::lround((serial - whole) * 86400.0);
    if (second >= 86400) {
        second -= 86400;
        whole += 1;
    }
    DateAndSecond rounded{{}, second};
    TimeFunc::DecodeDate(whole, rounded.date.year, rounded.date.month, rounded.date.day);
    return rounded;
}

// Expects 0..86399, as RoundToSecond gives: 67186 becomes "18:39:46".
void AppendClock(std::string &out, long secondOfDay) {
    AppendTwoDigits(out, static_cast<int>(secondOfDay / 3600));
    out += ':';
    AppendTwoDigits(out, static_cast<int>(secondOfDay / 60 % 60));
    out += ':';
    AppendTwoDigits(out, static_cast<int>(secondOfDay % 60));
}

void AppendDateAndClock(std::string &out, double serial) {
    // Date and clock come from the same rounding, so 23:59:59.6 appears as 00:00:00 under the next
    // date.
    const DateAndSecond rounded = RoundToSecond(serial);
    AppendDate(out, rounded.date);
    out += ' ';
    AppendClock(out, rounded.second);
}

void AppendIsoUtc(std::string &out, double universal) {
    const std::size_t start = out.size();
    AppendDateAndClock(out, universal);
    // Replaces the blank after the date. The position counts from where this text began, and
    // relies on a ten-character date, that is, a year of four characters.
    out[start + 10] = 'T';
    out += 'Z';
}

CivilDay NextDay(CivilDay day) {
    // 31 December 2021 first becomes day 32, then month 13, and ends as 1 January 2022.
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
    // The day is dropped rather than carried over, so 31 January gives 1 February and never a date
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
