// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/AlmanacArguments.h"

#include "astro/CivilDate.h"
#include "prefs/MessageText.h"
#include "zones/Zone.h"

#include <cctype>
#include <charconv>

namespace noctarion {
namespace almanac {

namespace {

// Turns the command's argument list into an AlmanacOptions or, at the first argument it refuses,
// into an ArgumentError with one line of text. ParseAlmanacArguments walks the list once and hands
// each value to a small parser, which checks shape and range and answers nullopt without saying
// why. The loop then builds the message, mostly through BadValue, from the option's name, the
// quoted value and one of the Form texts below. Rules that join several options are tested after
// the loop, since options may come in any order. The functions share no state but these constants.
constexpr std::string_view WhenForm =
    "YYYY-MM-DD (one day), YYYY-MM (a month) or YYYY-MM-DD..YYYY-MM-DD (inclusive), years 1700..2500";
constexpr std::string_view AtForm = "HH:MM or HH:MM:SS (24-hour clock)";
constexpr std::string_view LatForm =
    "degrees -90..90, north positive, or with a suffix N/S (51.5, 51.5N, 33.9S)";
// The range is written out by hand and has to agree with MaxLongitudeMagnitude, which
// ParseEastLongitude enforces.
constexpr std::string_view LonForm =
    "degrees -180.991..180.991, east positive, or with a suffix E/W (-0.1, 0.1W, 151.2E)";
// The hour range and the step repeat the limits coded in ParseZoneHours, so a change there needs
// one here too.
constexpr std::string_view ZoneForm = "hours -12..13.5 in steps of 0.5 (0, 1, -3.5, 5.5), a tz database "
                                      "name (Europe/London, Asia/Kathmandu) or local (the system's zone)";
constexpr std::string_view PlaceForm =
    "a place's name, or the name, a comma and its country code (London, CA)";
constexpr std::string_view FormatForm = "text, csv, json, ics or pdf";
constexpr std::string_view OutputForm = "a file name";
constexpr std::string_view PaperForm = "a4 or letter";
constexpr std::string_view DayForm = "ut (the universal-time day) or local (the day on the zone's clock)";
constexpr std::string_view PhasesForm =
    "model (the program's own mean lunation) or true (the true instants and the Moon's elongation)";
constexpr std::string_view SkyForm = "model (terrestrial and universal time as one, the window's) or real "
                                     "(the day's events and twilight with Delta T)";
constexpr std::string_view WithForm =
    "solunar (the solunar periods as calendar events) or path (the altitude and azimuth of the Moon and the "
    "Sun through the day, with csv or json)";
// The numbers must follow MinPathStepMinutes and MaxPathStepMinutes, against which --step is
// tested.
constexpr std::string_view StepForm = "whole minutes from 1 to 240 between the samples of --with path";

// Empty text counts as no digits, and the decimal parser relies on that to refuse a missing whole
// part or a point with nothing after it. Comparing with '0' and '9' leaves signs, blanks and
// locale out of it.
bool AllDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Exactly `width` decimal digits.
std::optional<int> FixedDigits(std::string_view text, std::size_t width) {
    // The width test comes with the digit test, so "7" or "007" is refused where two digits are
    // due. The callers ask for 2 or 4 digits, so the sum below cannot overflow an int: "2024"
    // grows as 2, 20, 202, 2024.
    if (text.size() != width || !AllDigits(text))
        return std::nullopt;
    int value = 0;
    for (const char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// YYYY-MM: the year and month, both in range.
std::optional<CivilDay> ParseYearMonth(std::string_view text) {
    // The length is settled first, which makes the index and both substr calls below valid for
    // whatever text comes in.
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    const auto year = FixedDigits(text.substr(0, 4), 4);
    const auto month = FixedDigits(text.substr(5, 2), 2);
    if (!year || !month || *year < FirstYear || *year > LastYear || *month < 1 || *month > 12)
        return std::nullopt;
    // The day is set to 1, so the result serves as the first day of a month; ParseCivilDay
    // overwrites it with the day it reads.
    return CivilDay{*year, *month, 1};
}

// An unsigned decimal number: digits with an optional fraction ("51", "51.5", "0.25"); the digits after the
// point are returned too, for the zone's half-hour test.
struct Decimal {
    double value = 0;
    // A view into the text that was parsed, so it may be used only while that text lives.
    std::string_view fraction;
};

// Checks the shape by hand before converting, because std::from_chars would also take "1e1", "inf"
// or "nan". Digits are required on both sides of a point: "51" and "51.5" pass, while ".5", "5."
// and "1.2.3" do not.
std::optional<Decimal> ParseUnsignedDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    // Without a point, find gives npos and substr(0, npos) is the whole text.
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (!AllDigits(whole))
        return std::nullopt;
    if (point != std::string_view::npos && !AllDigits(fraction))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // With the shape already checked, this still catches a run of digits too large for a double.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return Decimal{value, fraction};
}

// A signed decimal number ("-0.1", "+1", "5.5").
std::optional<Decimal> ParseSignedDecimal(std::string_view text) {
    bool negative = false;
    // One sign at most is taken off; a second one, as in "+-5", then fails the digit test. The
    // plus has to go in any case, since std::from_chars does not accept it.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    auto decimal = ParseUnsignedDecimal(text);
    if (decimal && negative)
        decimal->value = -decimal->value;
    return decimal;
}

// Degrees with a sign or with a hemisphere suffix (no sign then): `positive` and `negative` are the suffixes.
std::optional<double> ParseDegrees(std::string_view text, char positive, char negative, double limit) {
    std::optional<double> value;
    // The suffix is compared in upper case, so "33.9s" reads like "33.9S". The cast to unsigned
    // char is needed because toupper is undefined for negative char values, and empty text gives
    // '\0', which matches no suffix.
    const char last =
        text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    if (last == positive || last == negative) {
        // The unsigned parser is used on purpose: "33.9S" becomes -33.9, but "-33.9S", with both
        // sign and suffix, is refused.
        const auto decimal = ParseUnsignedDecimal(text.substr(0, text.size() - 1));
        if (decimal)
            value = last == negative ? -decimal->value : decimal->value;
    } else if (const auto decimal = ParseSignedDecimal(text)) {
        value = decimal->value;
    }
    // Both limits are themselves accepted, so 90 and -90 are latitudes.
    if (!value || *value < -limit || *value > limit)
        return std::nullopt;
    return value;
}

// A number in exponent notation ("1e1", "-2.5E+3"): digits, an optional fraction, e or E, an optional sign
// and digits.
bool IsExponentNotation(std::string_view text) {
    // Used only to choose a clearer message; a text that matches here has already been refused as
    // a number.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    const std::size_t e = text.find_first_of("eE");
    // An e at the very start means there is no mantissa, which also rules out a name such as
    // "Europe/London".
    if (e == std::string_view::npos || e == 0)
        return false;
    std::string_view mantissa = text.substr(0, e);
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-'))
        exponent.remove_prefix(1);
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    // Looser than the decimal parser, so that ".5e1" and "1.e1" are recognised too and get the
    // message about notation. A letter with no digits after it, as in "1e", is not exponent
    // notation.
    return (AllDigits(whole) || (whole.empty() && AllDigits(fraction))) &&
           (fraction.empty() || AllDigits(fraction)) && AllDigits(exponent);
}

// Builds the refusal for a value of the wrong form. Only the options that take a decimal number
// get the exponent wording: "--lat 1e1" is told to use plain decimals, while a bad WHEN gets the
// general sentence.
ArgumentError BadValue(std::string_view option, std::string_view value, std::string_view form) {
    const bool numeric = option == "--lat" || option == "--lon" || option == "--zone";
    if (numeric && IsExponentNotation(value))
        return {std::string(option) + " " + QuotedArgument(value) +
                " is in exponent notation, which is not accepted: write the number in plain decimals; "
                "expected " +
                std::string(form)};
    return {std::string(option) + " " + QuotedArgument(value) + " is not accepted: expected " +
            std::string(form)};
}

} // namespace

// Every argument echoed in an error passes through here, which keeps the message on one line even
// when the argument holds control characters.
std::string QuotedArgument(std::string_view argument) {
    return prefs::QuotedText(argument);
}

// The view is of a string literal, so it stays valid for the whole run.
std::string_view UsageLine() {
    return "usage: noctarion-almanac [WHEN] [--at HH:MM[:SS]] [--place NAME[, CC]] [--lat DEG] [--lon DEG] "
           "[--zone HOURS|NAME|local] "
           "[--format text|csv|json|ics|pdf] [--output FILE] [--paper a4|letter] [--day ut|local] "
           "[--phase-only] [--phases model|true] [--sky model|real] [--with solunar|path] [--step MINUTES]";
}

std::optional<CivilDay> ParseCivilDay(std::string_view text) {
    // Only the second dash is tested here; ParseYearMonth tests the first one in the seven
    // characters it is given.
    if (text.size() != 10 || text[7] != '-')
        return std::nullopt;
    auto day = ParseYearMonth(text.substr(0, 7));
    const auto dayOfMonth = FixedDigits(text.substr(8, 2), 2);
    // The month's length comes from the year and month just parsed, so 2023-02-29 is refused. The
    // test of day has to stand before its use in DaysInMonth.
    if (!day || !dayOfMonth || *dayOfMonth < 1 || *dayOfMonth > TimeFunc::DaysInMonth(day->year, day->month))
        return std::nullopt;
    day->day = *dayOfMonth;
    return day;
}

std::optional<DateSpan> ParseWhen(std::string_view text) {
    // The range is tried first, and both ends must be full dates: "2024-01..2024-03" is refused.
    if (const std::size_t dots = text.find(".."); dots != std::string_view::npos) {
        const auto first = ParseCivilDay(text.substr(0, dots));
        const auto last = ParseCivilDay(text.substr(dots + 2));
        if (!first || !last)
            return std::nullopt;
        // Both flags stay false even when the range happens to cover one day or one month. The
        // order of the ends is not checked here; ParseAlmanacArguments does that with a message of
        // its own.
        return DateSpan{*first, *last, false, false};
    }
    if (const auto day = ParseCivilDay(text))
        return DateSpan{*day, *day, false, true};
    if (const auto month = ParseYearMonth(text)) {
        // "2024-04" becomes 2024-04-01 to 2024-04-30.
        const CivilDay last{month->year, month->month, TimeFunc::DaysInMonth(month->year, month->month)};
        return DateSpan{*month, last, true, false};
    }
    return std::nullopt;
}

std::optional<int> ParseClockTime(std::string_view text) {
    // Only the lengths of HH:MM and HH:MM:SS pass, so the fixed positions read below exist.
    if (text.size() != 5 && text.size() != 8)
        return std::nullopt;
    if (text[2] != ':' || (text.size() == 8 && text[5] != ':'))
        return std::nullopt;
    const auto hours = FixedDigits(text.substr(0, 2), 2);
    const auto minutes = FixedDigits(text.substr(3, 2), 2);
    // Missing seconds count as zero.
    const auto seconds = text.size() == 8 ? FixedDigits(text.substr(6, 2), 2) : std::optional<int>(0);
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    // The result runs from 0 to 86399: "06:30" gives 6 * 3600 + 30 * 60 = 23400. "24:00" and a
    // 60th second have been refused above.
    return *hours * 3600 + *minutes * 60 + *seconds;
}

std::optional<double> ParseLatitude(std::string_view text) {
    return ParseDegrees(text, 'N', 'S', 90.0);
}

std::optional<double> ParseEastLongitude(std::string_view text) {
    return ParseDegrees(text, 'E', 'W', MaxLongitudeMagnitude);
}

std::optional<double> ParseZoneHours(std::string_view text) {
    const auto decimal = ParseSignedDecimal(text);
    if (!decimal)
        return std::nullopt;
    // Whole or half hours, told from the digits themselves: "5.5", "5.50", "5.0", not "5.25".
    std::string_view fraction = decimal->fraction;
    // Trailing zeros carry no value, so "5.50" leaves "5" and "5.0" leaves nothing. What remains
    // must be empty or exactly "5"; "5.25" leaves "25" and is refused.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (!fraction.empty() && fraction != "5")
        return std::nullopt;
    if (decimal->value < -12.0 || decimal->value > 13.5)
        return std::nullopt;
    return decimal->value;
}

// A bad argument is reported even when --help or --version stands beside it, because the whole
// list is parsed before the caller looks at those flags. Where an option with a single value is
// repeated, the last one counts.
std::variant<AlmanacOptions, ArgumentError> ParseAlmanacArguments(const std::vector<std::string> &args) {
    AlmanacOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (optionsEnded) {
            // After "--" every argument is WHEN.
        } else if (arg == "--") {
            // This test has to come before the one for a leading "--", which would otherwise take
            // the bare "--" for an option with an empty name.
            optionsEnded = true;
            continue;
        } else if (arg == "--phase-only") {
            options.phaseOnly = true;
            continue;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        } else if (arg == "--version") {
            options.version = true;
            continue;
        } else if (arg.size() >= 2 && arg[0] == '-' && arg[1] == '-') {
            // An option with a value: --name VALUE or --name=VALUE.
            const std::size_t equals = arg.find('=');
            // Only the first equals sign splits, so "--output=a=b" names the file "a=b". Without
            // one, the name is the whole argument.
            const std::string name = arg.substr(0, equals);
            std::string value;
            // A new option with a value needs an entry here, one in the chain of forms and a
            // branch of its own below. The last arm of both chains stands for --format, so an
            // option added only here would be read as a format.
            const bool known = name == "--at" || name == "--lat" || name == "--lon" || name == "--zone" ||
                               name == "--place" || name == "--format" || name == "--output" ||
                               name == "--paper" || name == "--day" || name == "--phases" ||
                               name == "--sky" || name == "--with" || name == "--step";
            if (!known)
                return ArgumentError{"unknown option " + QuotedArgument(name) + "; " +
                                     std::string(UsageLine())};
            std::string_view form = name == "--at"       ? AtForm
                                    : name == "--lat"    ? LatForm
                                    : name == "--lon"    ? LonForm
                                    : name == "--zone"   ? ZoneForm
                                    : name == "--place"  ? PlaceForm
                                    : name == "--output" ? OutputForm
                                    : name == "--paper"  ? PaperForm
                                    : name == "--day"    ? DayForm
                                    : name == "--phases" ? PhasesForm
                                    : name == "--sky"    ? SkyForm
                                    : name == "--with"   ? WithForm
                                    : name == "--step"   ? StepForm
                                                         : FormatForm;
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it begins with, which is what lets "--lat
                // -33.9" work. Moving i keeps the loop from reading the value again as WHEN.
                value = args[++i];
            } else {
                return ArgumentError{name + " needs a value: " + std::string(form)};
            }
            if (name == "--at") {
                const auto seconds = ParseClockTime(value);
                if (!seconds)
                    return BadValue(name, value, form);
                options.secondsOfDay = *seconds;
            } else if (name == "--lat") {
                options.latitude = ParseLatitude(value);
                if (!options.latitude)
                    return BadValue(name, value, form);
            } else if (name == "--lon") {
                options.eastLongitude = ParseEastLongitude(value);
                if (!options.eastLongitude)
                    return BadValue(name, value, form);
            } else if (name == "--zone") {
                // The last --zone counts, in whichever form
                options.zoneOffsetHours = ParseZoneHours(value);
                options.zoneName.reset();
                options.systemZone = value == "local";
                if (!options.zoneOffsetHours && !options.systemZone) {
                    // Tested before the name lookup, so that "1e1" is told about its notation and
                    // not that no such zone exists.
                    if (IsExponentNotation(value))
                        return BadValue(name, value, form);
                    if (!zones::IsZoneName(value))
                        return ArgumentError{"--zone " + QuotedArgument(value) +
                                             " is not accepted: no zone of that name in the tz database, "
                                             "nor hours; expected " +
                                             std::string(form)};
                    options.zoneName = value;
                }
            } else if (name == "--place") {
                if (value.empty())
                    return BadValue(name, value, form);
                options.place = value;
            } else if (name == "--output") {
                if (value.empty())
                    return BadValue(name, value, form);
                // "-" is standard output, as where no --output is given.
                if (value == "-")
                    options.outputFile.reset();
                else
                    options.outputFile = value;
            } else if (name == "--paper") {
                if (value == "a4")
                    options.paper = PaperSize::A4;
                else if (value == "letter")
                    options.paper = PaperSize::Letter;
                else
                    return BadValue(name, value, form);
            } else if (name == "--phases") {
                if (value == "model")
                    options.phases = PhaseSource::Model;
                else if (value == "true")
                    options.phases = PhaseSource::True;
                else
                    return BadValue(name, value, form);
            } else if (name == "--sky") {
                if (value == "model")
                    options.sky = TimeFunc::SkyModel::Model;
                else if (value == "real")
                    options.sky = TimeFunc::SkyModel::Real;
                else
                    return BadValue(name, value, form);
            } else if (name == "--with") {
                // The two values add up instead of replacing each other: giving --with twice can
                // set both flags.
                if (value == "solunar")
                    options.withSolunar = true;
                else if (value == "path")
                    options.withPath = true;
                else
                    return BadValue(name, value, form);
            } else if (name == "--step") {
                int minutes = 0;
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), minutes);
                // Each test catches something different: AllDigits refuses "-5" and empty text,
                // the error code a number too large for int, and the range values such as 0 or
                // 241.
                if (!AllDigits(value) || error != std::errc() || end != value.data() + value.size() ||
                    minutes < MinPathStepMinutes || minutes > MaxPathStepMinutes)
                    return BadValue(name, value, form);
                options.pathStepMinutes = minutes;
            } else if (name == "--day") {
                if (value == "ut")
                    options.day = DayRule::UniversalTime;
                else if (value == "local")
                    options.day = DayRule::Local;
                else
                    return BadValue(name, value, form);
            } else {
                if (value == "text")
                    options.format = OutputFormat::Text;
                else if (value == "csv")
                    options.format = OutputFormat::Csv;
                else if (value == "json")
                    options.format = OutputFormat::Json;
                else if (value == "ics")
                    options.format = OutputFormat::Ics;
                else if (value == "pdf")
                    options.format = OutputFormat::Pdf;
                else
                    return BadValue(name, value, form);
            }
            continue;
        } else if (arg.size() >= 2 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1]))) {
            return ArgumentError{"unknown option " + QuotedArgument(arg) + "; " + std::string(UsageLine())};
        }
        // One WHEN is allowed, before, between or after the options; a second is an error even if
        // it repeats the first.
        if (options.when)
            return ArgumentError{"a second WHEN " + QuotedArgument(arg) + ": give one of " +
                                 std::string(WhenForm)};
        options.when = ParseWhen(arg);
        if (!options.when)
            return BadValue("WHEN", arg, WhenForm);
        // Only a range can fail this, since a single day or month is built with its ends in order.
        // Equal ends are accepted.
        if (options.when->last < options.when->first)
            return ArgumentError{"WHEN " + QuotedArgument(arg) +
                                 ": FROM lies after TO; expected YYYY-MM-DD..YYYY-MM-DD with FROM <= TO"};
    }
    // Waiting until the loop is over lets "--step 5 --with path" pass in either order.
    if (options.pathStepMinutes && !options.withPath)
        return ArgumentError{"--step sets the samples of --with path; give --with path too"};
    // The format starts as text, so --with path always needs an explicit --format.
    if (options.withPath && options.format != OutputFormat::Csv && options.format != OutputFormat::Json)
        return ArgumentError{"--with path is written as csv or json; give --format csv or --format json"};
    if (options.withPath && options.phaseOnly)
        return ArgumentError{"--with path needs the astronomy that --phase-only leaves out"};
    return options;
}

} // namespace almanac

} // namespace noctarion
