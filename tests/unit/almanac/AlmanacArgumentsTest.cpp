// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/unit/almanac/AlmanacTestSupport.h"

#include "Version.h"
#include "almanac/AlmanacArguments.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace noctarion;

namespace alm = noctarion::almanac;
using almanac_test::Lines;
using almanac_test::RunCommand;

namespace {

// Every bad argument: exit code 2, nothing on stdout, one line on stderr naming the argument and the form.
TEST(AlmanacArguments, BadArgumentsAreRefusedWithOneLine) {
    // Both strings are looked for as plain substrings of the error line, so a row may give a piece
    // of prose, such as "FROM lies after TO", where the message explains a relation instead of
    // echoing text. Quotes inside a string matter when the bare value is short: a lone 0 would
    // also be found in "1 to 240", so that row looks for "\"0\"". The zone 0.49999999999999999999
    // rounds to exactly 0.5 as a double, so refusing it takes a look at the written digits and not
    // only at the converted number.
    const struct {
        std::vector<std::string> args;
        const char *named; // the argument the message names
        const char *form;  // a piece of the accepted form
    } cases[] = {
        {{"--frobnicate"}, "--frobnicate", "usage:"},
        {{"-x"}, "-x", "usage:"},
        {{"2000-13"}, "2000-13", "YYYY-MM"},
        {{"2000-02-30"}, "2000-02-30", "YYYY-MM-DD"},
        {{"1900-02-29"}, "1900-02-29", "YYYY-MM-DD"},
        {{"2000-1-05"}, "2000-1-05", "YYYY-MM-DD"},
        {{"20000101"}, "20000101", "YYYY-MM-DD"},
        {{"1699-12-31"}, "1699-12-31", "1700..2500"},
        {{"2501-01"}, "2501-01", "1700..2500"},
        {{"2000-01-01..2501-01-01"}, "2000-01-01..2501-01-01", "1700..2500"},
        {{"2000-01-01..2000-01"}, "2000-01-01..2000-01", "YYYY-MM-DD..YYYY-MM-DD"},
        {{"2000-02-01..2000-01-31"}, "FROM lies after TO", "FROM <= TO"},
        {{"2000-01", "2000-02"}, "2000-02", "YYYY-MM"},
        {{"--lat", "90.5"}, "90.5", "-90..90"},
        {{"--lat", "-91"}, "-91", "-90..90"},
        {{"--lat", "51.5X"}, "51.5X", "N/S"},
        {{"--lat", "-33.9S"}, "-33.9S", "N/S"},
        {{"--lat", "nan"}, "nan", "N/S"},
        {{"--lat", "1e1"}, "\"1e1\" is in exponent notation", "N/S"},
        {{"--lon", "-1.5E+2"}, "\"-1.5E+2\" is in exponent notation", "E/W"},
        {{"--zone", "1e0"}, "\"1e0\" is in exponent notation", "steps of 0.5"},
        {{"--lat", "1e"}, "\"1e\" is not accepted", "N/S"},
        {{"--lat"}, "--lat", "N/S"},
        {{"--lon", "180.992"}, "180.992", "-180.991..180.991"},
        {{"--lon", "181W"}, "181W", "E/W"},
        {{"--lon", "12.5N"}, "12.5N", "E/W"},
        {{"--zone", "13.6"}, "13.6", "-12..13.5"},
        {{"--zone", "14"}, "14", "-12..13.5"},
        {{"--zone", "-12.5"}, "-12.5", "-12..13.5"},
        {{"--zone", "5.25"}, "5.25", "steps of 0.5"},
        {{"--zone", "0.49999999999999999999"}, "0.49999999999999999999", "steps of 0.5"},
        {{"--zone", "UTC+1"}, "UTC+1", "steps of 0.5"},
        {{"--zone", "Europe/Londn"}, "\"Europe/Londn\"", "no zone of that name in the tz database"},
        {{"--zone", "../../etc/passwd"}, "../../etc/passwd", "tz database name"},
        {{"--place"}, "--place", "a place's name"},
        {{"--at", "24:00"}, "24:00", "HH:MM"},
        {{"--at", "7:30"}, "7:30", "HH:MM"},
        {{"--at", "07:60"}, "07:60", "HH:MM"},
        {{"--at", "07:30:60"}, "07:30:60", "HH:MM:SS"},
        {{"--format", "xml"}, "xml", "text, csv, json, ics or pdf"},
        {{"--format=yaml"}, "yaml", "text, csv, json, ics or pdf"},
        {{"--paper", "a5"}, "a5", "a4 or letter"},
        {{"--day", "utc"}, "utc", "ut (the universal-time day) or local"},
        {{"--day"}, "--day", "ut (the universal-time day) or local"},
        {{"--output"}, "--output", "a file name"},
        {{"--output="}, "--output", "a file name"},
        {{"--phases", "mean"}, "mean", "model (the program's own mean lunation) or true"},
        {{"--with", "tides"}, "tides", "solunar"},
        {{"--with", "path"}, "--with path", "--format csv or --format json"},
        {{"--with", "path", "--format", "json", "--phase-only"}, "--with path", "--phase-only"},
        {{"--step", "5", "--format", "csv"}, "--step", "give --with path too"},
        {{"--with", "path", "--format", "csv", "--step", "0"}, "\"0\"", "1 to 240"},
        {{"--with", "path", "--format", "csv", "--step", "241"}, "\"241\"", "1 to 240"},
        {{"--with", "path", "--format", "csv", "--step", "7.5"}, "\"7.5\"", "whole minutes"},
        {{"--with", "path", "--format", "csv", "--step", "+5"}, "\"+5\"", "whole minutes"},
        {{"--sky", "true"}, "true", "model (terrestrial and universal time as one, the window's) or real"},
    };
    // Many rows sit just outside a limit whose inner side another test accepts: longitude 180.992
    // here against 180.991 there, zone 14 against 13.5, the year 1699 against 1700. Moving a limit
    // means changing both places.
    for (const auto &c : cases) {
        const auto result = RunCommand(c.args);
        // The label holds at most the first two arguments, enough to find the row. front() needs a
        // non-empty list, so a row without arguments cannot be added here.
        const std::string where = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(result.exitCode, 2) << where;
        EXPECT_EQ(result.out, "") << where;
        const auto lines = Lines(result.err);
        // This is an ASSERT because lines[0] is read below, which would be out of bounds if
        // nothing was printed. A failure here ends the whole test, so the rows after it are not
        // run.
        ASSERT_EQ(lines.size(), 1U) << where << ": " << result.err;
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.form), std::string::npos) << lines[0];
    }
}

TEST(AlmanacArguments, AcceptedCoordinateAndZoneForms) {
    // A hemisphere letter supplies the sign, in either case for N, so 33.9S gives -33.9. A minus
    // sign together with S is refused, as the table of bad arguments shows with -33.9S. Both poles
    // are inside the range.
    const struct {
        const char *text;
        double value;
    } latitudes[] = {{"51.5", 51.5}, {"51.5N", 51.5}, {"51.5n", 51.5}, {"33.9S", -33.9}, {"-33.9", -33.9},
                     {"+10", 10.0},  {"90", 90.0},    {"90S", -90.0},  {"0", 0.0},       {"0.0001", 0.0001}};
    // EXPECT_EQ compares the doubles exactly, with no tolerance: the parser must arrive at the
    // same double as the compiler does for the literal.
    for (const auto &c : latitudes)
        EXPECT_EQ(alm::ParseLatitude(c.text), c.value) << c.text;

    // East is positive, so 0.1W gives -0.1. The range runs slightly past 180 degrees on both
    // sides, and its very ends are accepted.
    const struct {
        const char *text;
        double value;
    } longitudes[] = {{"-0.1", -0.1},   {"0.1W", -0.1},       {"151.2E", 151.2},
                      {"151.2", 151.2}, {"180.991", 180.991}, {"180.991W", -180.991}};
    for (const auto &c : longitudes)
        EXPECT_EQ(alm::ParseEastLongitude(c.text), c.value) << c.text;

    // Half-hour steps are judged by value and not by the number of decimals: 5.50 passes as 5.5,
    // while 5.25 is refused. The ends -12 and 13.5 are included.
    const struct {
        const char *text;
        double value;
    } zones[] = {{"0", 0.0},     {"+1", 1.0},    {"-3.5", -3.5}, {"5.50", 5.5},
                 {"-12", -12.0}, {"13.5", 13.5}, {"2.0", 2.0}};
    for (const auto &c : zones)
        EXPECT_EQ(alm::ParseZoneHours(c.text), c.value) << c.text;

    // Giving --zone twice shows that the later one wins and also clears what the earlier one set.
    // If the offset of 1 stayed beside the name, the options would hold two competing zones.
    for (const char *name : {"Europe/London", "America/St_Johns", "Asia/Kathmandu", "UTC"}) {
        const auto parsed = alm::ParseAlmanacArguments({"--zone", "1", "--zone", name});
        // std::get throws when the variant holds another alternative, so a refused zone name is
        // caught here and reported with its name.
        ASSERT_TRUE(std::holds_alternative<alm::AlmanacOptions>(parsed)) << name;
        const auto &options = std::get<alm::AlmanacOptions>(parsed);
        EXPECT_EQ(options.zoneName, name);
        EXPECT_FALSE(options.zoneOffsetHours);
    }
    // The word local is not kept as a zone name; it sets a flag of its own and leaves zoneName
    // unset.
    const auto local = std::get<alm::AlmanacOptions>(alm::ParseAlmanacArguments({"--zone", "local"}));
    EXPECT_TRUE(local.systemZone);
    EXPECT_FALSE(local.zoneName);

    // The result is in seconds after midnight: 07:30 is 7 * 3600 + 30 * 60 = 27000. The largest
    // value is 86399, since 24:00 is refused.
    EXPECT_EQ(alm::ParseClockTime("00:00"), 0);
    EXPECT_EQ(alm::ParseClockTime("07:30"), 27000);
    EXPECT_EQ(alm::ParseClockTime("23:59:59"), 86399);
}

TEST(AlmanacArguments, WhenNamesADayAMonthOrARange) {
    // 2000 is divisible by 400 and so is a leap year, which makes 29 February a real day.
    const auto day = alm::ParseWhen("2000-02-29");
    ASSERT_TRUE(day);
    EXPECT_TRUE(day->singleDay);
    EXPECT_EQ(day->first, (alm::CivilDay{2000, 2, 29}));

    // A month is widened to its days, and its last day follows the Gregorian rule: 1900 is
    // divisible by 100 but not by 400, so February ends on the 28th.
    const auto month = alm::ParseWhen("1900-02");
    ASSERT_TRUE(month);
    EXPECT_TRUE(month->wholeMonth);
    EXPECT_EQ(month->last, (alm::CivilDay{1900, 2, 28}));

    // The first and last days of the accepted years, both included. One day earlier, 1699-12-31,
    // is refused.
    const auto range = alm::ParseWhen("1700-01-01..2500-12-31");
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, (alm::CivilDay{1700, 1, 1}));
    EXPECT_EQ(range->last, (alm::CivilDay{2500, 12, 31}));
}

TEST(AlmanacArguments, OptionsTakeTheirValueAfterAnEqualsSignToo) {
    // The value -0.1 starts with a dash and must still be taken as the value of --lon, not as an
    // option.
    const auto spaced =
        RunCommand({"2020-06-21", "--lat", "51.5", "--lon", "-0.1", "--zone", "1", "--format", "json"});
    const auto joined = RunCommand({"2020-06-21", "--lat=51.5", "--lon=-0.1", "--zone=1", "--format=json"});
    // Checked before the outputs are compared, because two refused commands would both leave
    // stdout empty and compare equal. The comparison is byte for byte, so the JSON must not differ
    // between two runs of the same request.
    ASSERT_EQ(spaced.exitCode, 0) << spaced.err;
    EXPECT_EQ(spaced.out, joined.out);
}

TEST(AlmanacArguments, HelpAndVersionArePrintedWhateverElseIsGiven) {
    // The first element spells out its type so that the element type of the list can be deduced;
    // the others convert to it. The last one puts --help after a valid request, which must then
    // print the help and no almanac.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"2000-01", "--format", "csv", "--help"}}) {
        const auto result = RunCommand(args);
        EXPECT_EQ(result.exitCode, 0);
        // rfind with position 0 can match only at the start, so this is a prefix test and the rest
        // of the help may change freely.
        EXPECT_EQ(result.out.rfind("Usage: noctarion-almanac [OPTION]... [--] [WHEN]\n", 0), 0U)
            << result.out;
        EXPECT_EQ(result.err, "");
    }
    const auto version = RunCommand({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // NOCTARION_VERSION is joined to its neighbours as adjacent literals, so it has to be a string
    // literal macro.
    EXPECT_EQ(version.out.rfind("noctarion-almanac (Noctarion) " NOCTARION_VERSION "\n", 0), 0U)
        << version.out;
}

// The help text is written apart from the parser: every option the usage line names has its entry there,
// and every option the help describes is one the parser takes.
TEST(AlmanacArguments, TheHelpDescribesEveryOption) {
    // Collects the long option names in a text, each once. The pattern wants a letter after the
    // two dashes, so the bare "--" of the usage line and short forms such as -h are left out.
    const auto optionsIn = [](const std::string &text) {
        std::set<std::string> names;
        const std::regex option("--[a-z][a-z-]*");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator();
             ++it)
            names.insert(it->str());
        return names;
    };
    const std::string help = RunCommand({"--help"}).out;
    std::string entries; // the lines of the help's option list
    // An entry line starts with two spaces and a dash. Only the part up to the next double space
    // is kept, so an option merely mentioned in another's description does not count as described.
    // A line without a second double space is kept whole.
    for (const std::string &line : Lines(help))
        if (line.rfind("  -", 0) == 0)
            entries += line.substr(0, line.find("  ", 2)) + "\n";
    const std::set<std::string> described = optionsIn(entries);
    for (const std::string &name : optionsIn(std::string(alm::UsageLine())))
        EXPECT_TRUE(described.count(name)) << name << " has no entry in the help";
    // The value x may well be refused, and some options take none; only the "unknown option"
    // message would show that the parser lacks the name.
    for (const std::string &name : described) {
        const auto result = RunCommand({name, "x"});
        EXPECT_EQ(result.err.find("unknown option"), std::string::npos) << name << ": " << result.err;
    }
    // With nothing collected the loop above would pass without testing anything. This floor
    // catches a change in the help's layout that stops the entries from being recognised.
    EXPECT_GE(described.size(), 10U) << entries;
}

// A bad argument is quoted with its control characters, quotes and stray bytes escaped, and cut when long,
// so that the message is one line that shows what was given and cannot steer the terminal.
TEST(AlmanacArguments, BadArgumentsAreQuotedSafely) {
    // The expected strings are escaped twice, once for C++ and once as the quoted result: \\n
    // stands for a backslash and an n in the message. Valid UTF-8 alone is not enough to be shown
    // as is, since the control character is escaped byte by byte while the ü of Zürich stays. The
    // literal with \x9b is split because a hex escape would otherwise swallow the digit 1 after
    // it.
    const struct {
        std::string argument;
        const char *quoted;
    } cases[] = {
        {"a\nb\tc", "\"a\\nb\\tc\""},
        {"\x1b[2J\x7f", "\"\\x1b[2J\\x7f\""},
        {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
        {"\xc2\x9b"
         "1m",
         "\"\\xc2\\x9b1m\""},           // a C1 control character in UTF-8
        {"\xff\xc3", "\"\\xff\\xc3\""}, // bytes that are no UTF-8
        {"Zürich", "\"Zürich\""},
        {std::string(41, 'x'), "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(alm::QuotedArgument(c.argument), c.quoted) << c.argument;
        // The same quoting is checked through a whole command. --paper takes only a4 or letter, so
        // each of these values is refused, and an unescaped newline would show up as a second
        // line.
        const auto result = RunCommand({"--paper", c.argument});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(Lines(result.err).size(), 1U) << result.err;
        EXPECT_NE(result.err.find(c.quoted), std::string::npos) << result.err;
    }
}

TEST(AlmanacArguments, DoubleDashEndsTheOptionsAndADashIsStandardOutput) {
    // The plain run is the reference for the three spellings below, so it must succeed first;
    // otherwise empty outputs could match.
    const auto plain = RunCommand({"2000-01-01", "--phase-only"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(RunCommand({"--phase-only", "--", "2000-01-01"}).out, plain.out);
    EXPECT_EQ(RunCommand({"2000-01-01", "--phase-only", "--output", "-"}).out, plain.out);
    EXPECT_EQ(RunCommand({"2000-01-01", "--phase-only", "--output=-"}).out, plain.out);

    // After "--" an option's name is WHEN, and refused as one.
    const auto after = RunCommand({"--", "--help"});
    EXPECT_EQ(after.exitCode, 2);
    EXPECT_NE(after.err.find("WHEN \"--help\" is not accepted"), std::string::npos) << after.err;
}

} // namespace
