// noctarion-almanac: the Moon's phase days, illumination, distance and the rise, set and transit times of
// the Moon and the Sun for a day, a month or a range of days, as text, CSV or JSON lines. The same rules
// as the window: the phase model, the month scan, the astronomical record, the window's rounding.
#pragma once

#include "tools/almanac/AlmanacArguments.h"
#include "tools/almanac/AlmanacRows.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace noctarion::almanac {

// What the command takes from its surroundings; tests give their own.
struct AlmanacContext {
    CivilDay today;                                     // WHEN when none is given
    std::filesystem::path preferencesFile = "ncpref.ini";  // the window's saved place and zone
};

// Today's date on the local clock.
CivilDay LocalToday();

// Runs the command with its arguments (without the program name): rows to `out`, notes and errors to
// `err`. Returns the exit code: 0 done, 2 a bad argument (one line on err, nothing on out), 1 the output
// could not be written.
int RunAlmanac(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const AlmanacContext& context);
// The same with today's local date and "ncpref.ini" of the working directory.
int RunAlmanac(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The observer for the options: each of latitude, longitude and zone not given comes from the preferences
// file (read with the window's rules and fallbacks), or from the defaults when there is none. Notes about
// a file that cannot be read or holds invalid lines go to err.
Observer ResolveObserver(const AlmanacOptions& options, const std::filesystem::path& preferencesFile,
                         std::ostream& err);

}  // namespace noctarion::almanac
