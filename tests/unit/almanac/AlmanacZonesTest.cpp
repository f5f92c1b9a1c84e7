// SPDX-License-Identifier: GPL-3.0-or-later
// Named zones and places in the command: the heading names the zone and its offsets, each event at the
// offset of its instant on the days the clocks change, --zone local, --place with its notes and errors, and
// the named zone the window saved.
#include "tests/unit/almanac/AlmanacTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace noctarion {
namespace {

using almanac_test::Lines;
using almanac_test::ParseJsonLine;
using almanac_test::RunCommand;

// Only the position is held here; each test appends its own date and zone, so the command must
// accept a date that comes after options.
const std::vector<std::string> London = {"--lat", "51.5N", "--lon", "0.1W"};

// The first list is taken by value, so a shared one such as London stays unchanged from test to
// test.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string> &more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A failed run is reported with EXPECT because the ASSERT macros need a function returning void.
// Only the first output line is parsed, and with no output at(0) throws, which fails the test.
almanac_test::JsonObject DayJson(const std::vector<std::string> &args) {
    const auto result = RunCommand(With(args, {"--format", "json"}));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return ParseJsonLine(Lines(result.out).at(0));
}

// The clocks in London go forward within March 2021, so the month's heading lists both offsets,
// while a single day lists one. A zone given as hours has no name to show.
TEST(AlmanacZones, TheHeadingNamesTheZoneAndItsOffsets) {
    const struct {
        std::vector<std::string> args;
        // The expected text runs on to the word clock, so that "UTC+1" cannot also match "UTC+10"
        // or "UTC+1:30".
        const char *zone;
    } cases[] = {
        {{"2021-06-21", "--zone", "Europe/London"}, "zone Europe/London (UTC+1)  clock"},
        {{"2021-03", "--zone", "Europe/London"}, "zone Europe/London (UTC+0, UTC+1)  clock"},
        {{"2021-06-21", "--zone", "America/St_Johns"}, "zone America/St_Johns (UTC-2:30)  clock"},
        {{"2021-06-21", "--zone", "Asia/Kathmandu"}, "zone Asia/Kathmandu (UTC+5:45)  clock"},
        {{"2021-06-21", "--zone", "1"}, "zone UTC+1  clock"},
    };
    for (const auto &c : cases) {
        const auto result = RunCommand(With(London, c.args));
        // The run must succeed before its first line is read below.
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(Lines(result.out).at(0).find(c.zone), std::string::npos) << Lines(result.out).at(0);
    }
}

TEST(AlmanacZones, EachEventAtTheOffsetOfItsInstant) {
    // In summer a named zone gives what its summer hours give, keys and serials alike.
    const auto named = DayJson(With(London, {"2021-06-21", "--zone", "Europe/London"}));
    const auto hours = DayJson(With(London, {"2021-06-21", "--zone", "1"}));
    // The keys are held in line order, so this compares their order as well as their names.
    EXPECT_EQ(named.keys, hours.keys);
    for (const char *key : {"moon_rise", "moon_set", "sun_rise", "sun_set", "sun_transit"})
        EXPECT_EQ(named.values.at(key), hours.values.at(key)) << key;
    // Serials count days, so 1e-9 allows a difference of about 0.09 ms.
    EXPECT_NEAR(std::stod(named.values.at("sun_rise_serial")), std::stod(hours.values.at("sun_rise_serial")),
                1e-9);

    // 2021-10-31, the local day the clocks go back at 01:00 UT: the moonrise at 00:33 UT is shown in
    // summer time, the Sun's events in winter time.
    const std::vector<std::string> autumn = With(London, {"2021-10-31", "--day", "local"});
    // The same date is run at the named zone and at both of its fixed offsets. London's local day
    // lasts 25 hours here, from 23:00 UT on the 30th to 24:00 UT on the 31st.
    const auto change = DayJson(With(autumn, {"--zone", "Europe/London"}));
    const auto summer = DayJson(With(autumn, {"--zone", "1"}));
    const auto winter = DayJson(With(autumn, {"--zone", "0"}));
    // 00:33:13 UT lies before the change at 01:00 UT, so one hour is added; the winter offset
    // would give 00:33:13.
    EXPECT_EQ(change.values.at("moon_rise"), "01:33:13");
    EXPECT_EQ(change.values.at("moon_rise"), summer.values.at("moon_rise"));
    for (const char *key : {"sun_rise", "sun_set", "sun_transit", "moon_set"})
        EXPECT_EQ(change.values.at(key), winter.values.at(key)) << key;
}

// RunAlmanac is called directly, with a context whose systemZoneName returns a chosen name, so the
// result does not depend on the machine's own zone.
TEST(AlmanacZones, LocalIsTheSystemsZone) {
    const auto run = [](std::optional<std::string> system) {
        std::ostringstream out, err;
        // The arguments carry no date, so the day comes from this context: 21 June 2021.
        almanac::AlmanacContext context{{2021, 6, 21}, "/nonexistent/ncpref.ini"};
        context.systemZoneName = [system] { return system; };
        const int code =
            almanac::RunAlmanac({"--zone", "local", "--lat", "27.7", "--lon", "85.3"}, out, err, context);
        // The tuple holds copies of the texts, which outlive the local streams.
        return std::make_tuple(code, out.str(), err.str());
    };
    const auto [code, out, err] = run("Asia/Kathmandu");
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(out.find("zone Asia/Kathmandu (UTC+5:45)"), std::string::npos) << out;
    // When the system gives no zone name, the run must end with code 2, print nothing on standard
    // output and name the option in its message.
    const auto [unknownCode, unknownOut, unknownErr] = run(std::nullopt);
    EXPECT_EQ(unknownCode, 2);
    EXPECT_EQ(unknownOut, "");
    EXPECT_NE(unknownErr.find("--zone local"), std::string::npos) << unknownErr;
}

TEST(AlmanacPlaces, APlaceGivesItsPositionAndZone) {
    const auto tromso = RunCommand({"2021-06-21", "--place", "tromso"});
    ASSERT_EQ(tromso.exitCode, 0) << tromso.err;
    EXPECT_EQ(tromso.err, "");
    EXPECT_EQ(Lines(tromso.out).at(0),
              "Moon and Sun at 69.649°N  18.955°E  zone Europe/Oslo (UTC+2)  clock 00:00:00");

    // --lat, --lon and --zone still count
    const auto overridden = RunCommand({"2021-06-21", "--place", "Ushuaia", "--lat", "60S", "--zone", "-4"});
    ASSERT_EQ(overridden.exitCode, 0) << overridden.err;
    // The longitude still comes from the place, while the latitude and the zone come from the
    // options.
    EXPECT_EQ(Lines(overridden.out).at(0), "Moon and Sun at 60.000°S  68.316°W  zone UTC-4  clock 00:00:00");

    // Several: the most populous, told on standard error with the number of the others
    const auto london = RunCommand({"2021-06-21", "--place", "London"});
    ASSERT_EQ(london.exitCode, 0) << london.err;
    EXPECT_NE(london.out.find("51.508°N  0.126°W  zone Europe/London (UTC+1)"), std::string::npos);
    // An ambiguous name is not an error: the exit code stays 0 and the choice is told as a note.
    EXPECT_NE(london.err.find("London, England, GB, the most populous of 6 places of that name"),
              std::string::npos)
        << london.err;
    const auto canada = RunCommand({"2021-06-21", "--place", "London, CA"});
    // The country code leaves one London to choose, hence the Toronto zone and no note.
    EXPECT_NE(canada.out.find("zone America/Toronto (UTC-4)"), std::string::npos) << canada.out;
    EXPECT_EQ(canada.err, "");

    // A region among namesakes, by its name or its short form
    for (const char *illinois : {"Springfield, IL, US", "Springfield, Illinois, US", "Springfield, IL"}) {
        const auto springfield = RunCommand({"2021-06-21", "--place", illinois});
        ASSERT_EQ(springfield.exitCode, 0) << springfield.err;
        // An empty error stream shows that the region settled the choice, since picking among
        // namesakes would leave a note.
        EXPECT_EQ(springfield.err, "") << illinois;
        EXPECT_NE(springfield.out.find("39.802°N  89.644°W  zone America/Chicago (UTC-5)"), std::string::npos)
            << illinois << ": " << springfield.out;
    }
}

TEST(AlmanacPlaces, AnUnknownPlaceExitsWithCloseNames) {
    const auto result = RunCommand({"2021-06-21", "--place", "Longyearbyn"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // The count is asserted first because the next check indexes the line without a bounds check.
    ASSERT_EQ(Lines(result.err).size(), 1U);
    EXPECT_EQ(Lines(result.err)[0], "noctarion-almanac: --place \"Longyearbyn\": no place of that name; "
                                    "close names: Longyearbyen, Svalbard, SJ");
}

TEST(AlmanacZones, TheWindowsSavedZoneName) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "noctarion-zones-ncpref.ini";
    // Twelve lines come before the part that varies; each case adds a thirteenth, "0", and a
    // fourteenth holding the zone name.
    const std::string twelve = "38\r\n180\r\n0\r\n12\r\n0\r\n0\r\n0\r\n50\r\n10\r\n0\r\n0\r\n0\r\n";
    for (const auto &[lines, zone, note] :
         {std::tuple{twelve + "0\r\nAsia/Kathmandu\r\n", "zone Asia/Kathmandu (UTC+5:45)", ""},
          std::tuple{twelve + "0\r\n\r\n", "zone UTC+0", ""},
          std::tuple{twelve + "0\r\nMars/Olympus\r\n", "zone UTC+0", "names no zone of the tz database"}}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the command reads it. Binary mode keeps the line ends exactly as written.
        std::ofstream(file, std::ios::binary) << lines;
        const auto result = RunCommand({"2021-06-21"}, file);
        // An unknown saved name does not stop the command, unlike an unknown --place: it falls
        // back to UTC+0 and adds a note.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find(zone), std::string::npos) << result.out;
        EXPECT_NE(result.err.find(note), std::string::npos) << result.err;
    }
    // The loop uses only EXPECT checks, so a failed one still reaches this removal.
    std::filesystem::remove(file);
}

} // namespace
} // namespace noctarion
