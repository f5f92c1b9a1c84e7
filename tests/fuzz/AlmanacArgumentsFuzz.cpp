// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the almanac's command line, one argument per line: the parser either names a bad argument in
// one line or gives options inside their accepted ranges; the command then exits 2 with that one line on
// stderr and nothing on stdout, or (for spans short enough to run on every input) 0 with its rows. Inputs
// that name an output file or the PDF writer are checked as parsed but not run: they would write files.
#include "almanac/Almanac.h"
#include "astro/CivilDate.h"
#include "tests/fuzz/FuzzSupport.h"
#include "zones/Zone.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace noctarion;

namespace {

using namespace noctarion::almanac;
using noctarion::fuzz::Require;

// Longest span run through the command on each input, in days.
constexpr double LongestRunDays = 62;

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n') {
            if (i > start || i < bytes.size())
                args.emplace_back(bytes.substr(start, i - start));
            start = i + 1;
        }
    }
    return args;
}

bool IsDay(const CivilDay &day) {
    return day.year >= FirstYear && day.year <= LastYear && day.month >= 1 && day.month <= 12 &&
           day.day >= 1 && day.day <= TimeFunc::DaysInMonth(day.year, day.month);
}

double SerialOf(const CivilDay &day) {
    return TimeFunc::EncodeDate(day.year, day.month, day.day);
}

void CheckOptions(const AlmanacOptions &options) {
    if (options.when) {
        Require(IsDay(options.when->first) && IsDay(options.when->last),
                "WHEN names real days of 1700..2500");
        Require(!(options.when->last < options.when->first), "FROM is not after TO");
        Require(!(options.when->singleDay && options.when->wholeMonth), "WHEN is one form");
    }
    Require(options.secondsOfDay >= 0 && options.secondsOfDay < 86400, "--at is a time of day");
    if (options.latitude)
        Require(std::isfinite(*options.latitude) && std::fabs(*options.latitude) <= 90,
                "--lat within -90..90");
    if (options.eastLongitude)
        Require(std::isfinite(*options.eastLongitude) &&
                    std::fabs(*options.eastLongitude) <= MaxLongitudeMagnitude,
                "--lon within -180.991..180.991");
    if (options.zoneOffsetHours) {
        const double zone = *options.zoneOffsetHours;
        Require(zone >= -12 && zone <= 13.5 && std::floor(zone * 2) == zone * 2,
                "--zone a half hour of -12..13.5");
    }
    if (options.zoneName)
        Require(zones::IsZoneName(*options.zoneName), "--zone names a zone of the tz database");
    if (options.outputFile)
        Require(!options.outputFile->empty(), "--output names a file");
}

// Whether the parsed options name a place by --place.
bool NamesAPlace(const std::variant<AlmanacOptions, ArgumentError> &parsed) {
    const auto *options = std::get_if<AlmanacOptions>(&parsed);
    return options && options->place.has_value();
}

// Whether the text holds a control character other than the line ends.
bool HoldsControlBytes(const std::string &text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::vector<std::string> args =
        SplitLines(std::string_view(reinterpret_cast<const char *>(data), size));
    const auto parsed = ParseAlmanacArguments(args);

    bool run = true;
    if (const auto *error = std::get_if<ArgumentError>(&parsed)) {
        Require(!error->message.empty() && error->message.find('\n') == std::string::npos,
                "a bad argument is named in one line");
        Require(std::none_of(error->message.begin(), error->message.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
                "a bad argument's control characters are escaped");
    } else {
        const AlmanacOptions &options = std::get<AlmanacOptions>(parsed);
        CheckOptions(options);
        if (options.when)
            run = SerialOf(options.when->last) - SerialOf(options.when->first) < LongestRunDays;
        if (options.outputFile || options.format == OutputFormat::Pdf)
            run = false;
    }
    if (!run)
        return 0;

    // The preferences file does not exist: place and zone come from the defaults. The system's zone, for
    // --zone local, is a named one.
    AlmanacContext context{CivilDay{2020, 6, 21}, noctarion::fuzz::ScratchFolder() / "ncpref.ini"};
    context.systemZoneName = [] { return std::optional<std::string>("Europe/Berlin"); };
    std::ostringstream out, err;
    const int code = RunAlmanac(args, out, err, context);
    Require(!HoldsControlBytes(err.str()), "the messages' control characters are escaped");
    if (std::holds_alternative<ArgumentError>(parsed)) {
        const std::string message = err.str();
        Require(code == 2, "a bad argument exits with 2");
        Require(out.str().empty(), "a bad argument prints nothing on stdout");
        Require(!message.empty() && message.find('\n') == message.size() - 1, "one line on stderr");
    } else if (NamesAPlace(parsed) && code == 2) {
        // A place is only looked up when the command runs: a name of no place is told in one line.
        const std::string message = err.str();
        Require(out.str().empty(), "a place of no name prints nothing on stdout");
        Require(!message.empty() && message.find('\n') == message.size() - 1, "one line on stderr");
    } else {
        Require(code == 0, "good arguments exit with 0");
        Require(!out.str().empty(), "good arguments print rows");
    }
    return 0;
}
