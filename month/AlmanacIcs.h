// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac as one iCalendar (RFC 5545) calendar: all-day events for the phase days and good fish days
// of every whole month, timed events in UTC for the Moon's and the Sun's rise and set of every day, and
// for the month's phase instants, perigees, apogees and eclipses (the solunar periods on request). Lines
// end in CR LF and are folded at 75 octets; texts are escaped. Each event's UID is made of its day, kind
// and place, so that an export made again updates a calendar instead of doubling it.
#pragma once

#include "month/AlmanacRows.h"

#include <array>
#include <ctime>
#include <optional>
#include <string>

namespace noctarion::almanac {

// The words of the calendar file, English unless the caller brings its own (the window brings its
// language's). "%1", "%2" and "%3" stand for the values each names; numbers, instants and the place are
// written the same in every language ("51.500°N  0.128°W", "2021-06-24 18:39:46 UTC").
struct CalendarTexts {
    std::string calendarName = "Noctarion: Moon and Sun at %1"; // the place
    std::string at = "at %1";                                   // the place, under each description
    // Moonrise, moonset, Moon transit, sunrise, sunset, Sun transit (in DayEvent's order).
    std::array<std::string, 6> events = {"Moonrise", "Moonset", "Moon transit",
                                         "Sunrise",  "Sunset",  "Sun transit"};
    std::array<std::string, 4> phases = {"New moon", "First quarter", "Full moon", "Last quarter"};
    std::string fishDay = "Good fish day";
    std::string majorSolunar = "Major solunar period";
    std::string minorSolunar = "Minor solunar period";
    std::string majorSolunarNote = "Two hours round the Moon's transit";
    std::string minorSolunarNote = "One hour round the Moon's rise or set";
    std::string phaseInstant = "%1 (exact time)"; // the phase's name
    std::string phaseInstantSupermoon = "%1 (exact time), supermoon";
    std::string phaseInstantNote =
        "The true instant of the phase; a full moon within 24 hours of a perigee is a supermoon";
    std::string perigee = "Perigee, %1 km"; // the distance
    std::string apogee = "Apogee, %1 km";
    std::string perigeeNote = "The Moon nearest the Earth";
    std::string apogeeNote = "The Moon farthest from the Earth";
    // Penumbral, partial, total.
    std::array<std::string, 3> lunarEclipses = {"Penumbral eclipse of the Moon",
                                                "Partial eclipse of the Moon", "Total eclipse of the Moon"};
    // Partial, annular, total, hybrid.
    std::array<std::string, 4> solarEclipses = {"Partial eclipse of the Sun", "Annular eclipse of the Sun",
                                                "Total eclipse of the Sun", "Hybrid eclipse of the Sun"};
    std::string notSeen = "%1 (not seen here)"; // the eclipse
    // The eclipse, and how much of the Sun is covered ("%2%"), by how it looks here: partial, annular,
    // total, hybrid.
    std::array<std::string, 4> solarEclipseHere = {
        "%1, partial here, %2% covered", "%1, annular here, %2% covered", "%1, total here, %2% covered",
        "%1, hybrid here, %2% covered"};
    std::string greatestEclipse = "Greatest eclipse %1";                    // the instant
    std::string greatestLunarEclipse = "Greatest eclipse %1, magnitude %2"; // the instant, the magnitude
    std::string moonAboveDuring = "the Moon above the horizon here during it";
    std::string moonBelow = "the Moon below the horizon here";
    std::string maximumHere = "Maximum here %1"; // the instant
};

class IcsCalendar {
public:
    // withSky: the month's phase instants, apsides and eclipses as timed events; withSolunar: the day's
    // solunar periods too.
    IcsCalendar(const Observer &observer, std::time_t stamp, bool withSky = false, bool withSolunar = false,
                CalendarTexts texts = {});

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
    CalendarTexts texts_;
    std::string at_; // "at 51.500°N  0.128°W"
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
