// SPDX-License-Identifier: GPL-3.0-or-later
// noctarion-almanac: the Moon's phase days, illumination, distance and the rise, set and transit times of
// the Moon and the Sun for a day, a month or a range of days, as text, CSV, JSON lines, an iCalendar
// calendar or a printable PDF month. The same rules
// as the window: the phase model, the month scan, the astronomical record, the window's rounding.
#pragma once

#include "almanac/AlmanacArguments.h"
#include "almanac/AlmanacSettings.h"
#include "month/AlmanacRows.h"
#include "month/MonthSheet.h"
#include "prefs/PreferencesStore.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace noctarion::almanac {

// What the command takes from its surroundings; tests give their own.
struct AlmanacContext {
    CivilDay today; // WHEN when none is given
    std::filesystem::path preferencesFile{
        prefs::DefaultPreferencesFileName};            // the window's saved place and zone
    std::time_t now = 0;                               // the iCalendar DTSTAMP
    bool standardOutputIsTerminal = false;             // a PDF is not written to a terminal
    OpenMonthSheetsFunction openMonthSheets = nullptr; // the PDF writer; none: the module beside the command
    // The system's zone for --zone local, asked only then (none: the system names no zone the tz database
    // holds).
    std::function<std::optional<std::string>()> systemZoneName = [] { return std::optional<std::string>(); };
};

// The command's name, at the start of each of its error lines.
inline constexpr std::string_view ProgramName = "noctarion-almanac";

// Today's date on the local clock.
CivilDay LocalToday();

// Runs the command with its arguments (without the program name): rows to `out`, notes and errors to
// `err`. Returns the exit code: 0 done, 2 a bad argument (one line on err, nothing on out), 1 the output
// could not be written.
int RunAlmanac(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
               const AlmanacContext &context);
// The same with today's local date and "ncpref.ini" of the working directory, else the one in the desktop's
// settings folder (prefs::AlmanacPreferencesFile).
int RunAlmanac(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace noctarion::almanac
