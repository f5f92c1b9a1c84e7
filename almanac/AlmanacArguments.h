// SPDX-License-Identifier: GPL-3.0-or-later
// Command line of noctarion-almanac:
//   noctarion-almanac [WHEN] [--at HH:MM[:SS]] [--place NAME[, CC]] [--lat DEG] [--lon DEG]
//                     [--zone HOURS|NAME|local]
//                     [--format text|csv|json|ics|pdf] [--output FILE|-] [--paper a4|letter] [--day ut|local]
//                     [--phase-only] [--phases model|true] [--sky model|real] [--with solunar|path]
//                     [--step MINUTES] [--help] [--version] [--] [WHEN]
// Each option also takes its value as --option=VALUE; "--" ends the options. almanac/CommandLineHelp.txt
// describes them for --help and the manual page.
#pragma once

#include "astro/DeltaT.h"
#include "figures/YearRange.h"
#include "month/MonthValues.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace noctarion::almanac {

using figures::FirstYear;
using figures::LastYear;
inline constexpr double MaxLongitudeMagnitude = 180.991; // the largest the coordinate lists can give
// Minutes between the samples of --with path: the default and the range --step takes.
inline constexpr int DefaultPathStepMinutes = 10;
inline constexpr int MinPathStepMinutes = 1, MaxPathStepMinutes = 240;

enum class OutputFormat { Text, Csv, Json, Ics, Pdf };

// What WHEN names: one day, a whole month, or an inclusive range of days.
struct DateSpan {
    CivilDay first;
    CivilDay last;
    bool wholeMonth = false; // WHEN was YYYY-MM
    bool singleDay = false;  // WHEN was YYYY-MM-DD
};

struct AlmanacOptions {
    std::optional<DateSpan> when;          // none: today
    int secondsOfDay = 0;                  // --at
    std::optional<double> latitude;        // --lat, degrees north positive
    std::optional<double> eastLongitude;   // --lon, degrees EAST positive
    std::optional<double> zoneOffsetHours; // --zone HOURS
    std::optional<std::string> zoneName;   // --zone NAME, a name the tz database holds
    bool systemZone = false;               // --zone local
    std::optional<std::string> place;      // --place NAME or "NAME, CC"
    OutputFormat format = OutputFormat::Text;
    std::optional<std::string> outputFile; // --output; none: standard output
    PaperSize paper = PaperSize::A4;       // --paper, for --format pdf
    DayRule day = DayRule::UniversalTime;  // --day
    bool phaseOnly = false;
    PhaseSource phases = PhaseSource::Model;            // --phases
    TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model; // --sky: the day's events and twilight with Delta T
    bool withSolunar = false;           // --with solunar: the solunar periods in the calendar file
    bool withPath = false;              // --with path: both bodies' altitude and azimuth through the day
    std::optional<int> pathStepMinutes; // --step, minutes between the samples (none: the default)
    bool help = false;
    bool version = false;
};

// An argument as a message quotes it: in double quotes, control characters, bytes that are no UTF-8 and
// the quote and backslash escaped (\n, \t, \", \\, \xHH), cut after 40 bytes with "...".
std::string QuotedArgument(std::string_view argument);

// The one-line usage summary.
std::string_view UsageLine();

// Parses the arguments (without the program name). On a bad argument, the error holds one line naming the
// argument and the accepted form.
struct ArgumentError {
    std::string message;
};
std::variant<AlmanacOptions, ArgumentError> ParseAlmanacArguments(const std::vector<std::string> &args);

// The pieces, for reuse and tests. Each gives nullopt when the text is not of its accepted form or range.
std::optional<CivilDay> ParseCivilDay(std::string_view text);    // YYYY-MM-DD, years 1700..2500
std::optional<DateSpan> ParseWhen(std::string_view text);        // the three forms of WHEN
std::optional<int> ParseClockTime(std::string_view text);        // HH:MM or HH:MM:SS -> seconds
std::optional<double> ParseLatitude(std::string_view text);      // 51.5, -33.9, 51.5N, 33.9S
std::optional<double> ParseEastLongitude(std::string_view text); // -0.1, 0.1W, 151.2E
std::optional<double> ParseZoneHours(std::string_view text);     // -12..13.5, steps of 0.5

} // namespace noctarion::almanac
