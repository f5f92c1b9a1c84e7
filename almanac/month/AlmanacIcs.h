// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac as one iCalendar (RFC 5545) calendar: all-day events for the phase days and good fish days
// of every whole month, timed events in UTC for the Moon's and the Sun's rise and set of every day, and
// for the month's phase instants, perigees, apogees and eclipses (the solunar periods on request). Lines
// end in CR LF and are folded at 75 octets; texts are escaped. Each event's UID is made of its day, kind
// and place, so that an export made again updates a calendar instead of doubling it.
#pragma once

#include "almanac/month/AlmanacRows.h"

#include <ctime>
#include <optional>
#include <string>

namespace noctarion::almanac {

class IcsCalendar {
public:
    // withSky: the month's phase instants, apsides and eclipses as timed events; withSolunar: the day's
    // solunar periods too.
    IcsCalendar(const Observer &observer, std::time_t stamp, bool withSky = false, bool withSolunar = false);

    void AppendBegin(std::string &out) const;
    void AppendDay(std::string &out, const DayRow &row) const; // with astronomy: the timed events
    // The all-day events, and with the month's sky its phase instants, perigees, apogees and eclipses.
    void AppendMonth(std::string &out, const MonthRow &row) const;
    void AppendEnd(std::string &out) const;

private:
    // A timed event from `start` to `end` (universal SerialDateTime values; no end: an instant).
    void AppendTimed(std::string &out, std::string_view uidKind, double start, std::optional<double> end,
                     std::string_view summary, const std::string &description) const;

    void AppendMonthSky(std::string &out, const MonthSky &sky) const;

    Observer observer_;
    bool withSky_ = false;
    bool withSolunar_ = false;
    std::string stamp_; // DTSTAMP value
    std::string place_; // the place in UIDs: "51.5000N-0.1000W"
    std::string geo_;   // GEO value
};

// One content line, its TEXT value escaped (backslash, semicolon, comma, line end) or not, folded into
// lines of at most 75 octets without splitting a UTF-8 character, each ended by CR LF.
void AppendIcsLine(std::string &out, std::string_view name, std::string_view value, bool escapeText);

} // namespace noctarion::almanac
