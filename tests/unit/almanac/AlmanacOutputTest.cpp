// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/unit/almanac/AlmanacTestSupport.h"

#include "astro/TimeOfDay.h"
#include "tests/support/LondonTimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

using namespace noctarion;

using almanac_test::JsonObject;
using almanac_test::Lines;
using almanac_test::ParseJsonLine;
using almanac_test::RunCommand;

namespace {

// Runs the almanac command through RunCommand and compares its output, messages and exit codes
// with worked figures. JsonRows is the way to the figures: it appends --format json, expects exit
// code 0 and parses the output line by line, day rows and month rows together in output order. The
// place and zone come from arguments or from a settings file, which AlmanacPreferences writes into
// a folder made for the test. AlmanacInItsFolder also makes that folder the working directory, so
// that relative names, links, permissions and refused outputs can be tried on real files.
std::vector<JsonObject> JsonRows(const std::vector<std::string> &args,
                                 const std::filesystem::path &preferences = "/nonexistent/ncpref.ini") {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--format", "json"});
    const auto result = RunCommand(all, preferences);
    // ASSERT macros need a function returning void, so a failed run is recorded here and parsing
    // goes on with whatever was printed. A caller that indexes the rows should check their number
    // first.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<JsonObject> rows;
    for (const std::string &line : Lines(result.out))
        rows.push_back(ParseJsonLine(line));
    return rows;
}

// Zone 1 is a fixed UTC+1 whatever the date: the January table in TextTableWithThePhaseDaysUnderIt
// is headed UTC+1 as well.
const std::vector<std::string> London = {"--lat", "51.5", "--lon", "0.1W", "--zone", "1"};

// The first list is taken by value, so a shared list such as London stays unchanged. Order is
// kept: With({"2020-06-21"}, London) puts the date before the place.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string> &more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The worked months: the four phase-day texts as the window's labels show them and the fish days.
TEST(AlmanacMonth, WorkedMonthsThroughJson) {
    const struct {
        const char *month;
        int days;
        // Texts of days of the month; nullptr leaves a phase unchecked. A phase that falls twice
        // in a month lists both days, as the full moons of August 2023 do with "1, 31".
        const char *newMoon, *firstQuarter, *fullMoon, *lastQuarter;
        const char *fishDays; // nullptr: not checked
    } cases[] = {
        {"2000-01", 31, "6", "13", "21", "28", "[1,2,3,6,7,8,9,10,11,19,20,21,22,23,31]"},
        {"2023-08", 31, "16", "23", "1, 31", "9", nullptr},
        {"1992-06", 30, "30", nullptr, nullptr, nullptr, nullptr},
        // Leap Februaries are scanned to the 29th: these phase days fall on it.
        {"1752-02", 29, nullptr, nullptr, "29", nullptr, nullptr},
        {"1824-02", 29, "29", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        const auto rows = JsonRows({c.month, "--phase-only"});
        // One row for each day and then the month's own row: 31 + 1 = 32 for January 2000. This
        // has to be an ASSERT, because the last row and the day rows are indexed below.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.days) + 1) << c.month;
        const JsonObject &month = rows.back();
        // The keys are compared as an ordered list, so a key that is added, dropped or moved fails
        // here.
        EXPECT_EQ(month.keys, (std::vector<std::string>{"month", "new_moon", "first_quarter", "full_moon",
                                                        "last_quarter", "fish_days", "phases"}));
        EXPECT_EQ(month.values.at("month"), c.month);
        const std::pair<const char *, const char *> labels[] = {{"new_moon", c.newMoon},
                                                                {"first_quarter", c.firstQuarter},
                                                                {"full_moon", c.fullMoon},
                                                                {"last_quarter", c.lastQuarter}};
        for (const auto &[key, expected] : labels) {
            if (expected) {
                EXPECT_EQ(month.values.at(key), expected) << c.month << " " << key;
            }
        }
        if (c.fishDays) {
            EXPECT_EQ(month.values.at("fish_days"), c.fishDays) << c.month;
        }

        // The day rows' fish_day agrees with the month's list.
        std::string listed;
        // Rows 0 to days - 1 are the days, row d being day d + 1. The list is joined with bare
        // commas to match the raw JSON array, and it is checked for the months without a fishDays
        // text too.
        for (int d = 0; d < c.days; ++d) {
            if (rows[static_cast<std::size_t>(d)].values.at("fish_day") != "true")
                continue;
            if (!listed.empty())
                listed += ',';
            listed += std::to_string(d + 1);
        }
        EXPECT_EQ("[" + listed + "]", month.values.at("fish_days")) << c.month;
    }
}

TEST(AlmanacMonth, JuneNineteenNinetyTwoTakesDayThirtyNotTwentyNine) {
    const auto rows = JsonRows({"1992-06-29..1992-06-30", "--phase-only"});
    ASSERT_EQ(rows.size(), 2U); // a part of a month: no month row
    // The phase value drops from 484 to 194 between the two days, and the worked months above give
    // day 30 as the new moon: the day with the smaller value takes the label.
    EXPECT_EQ(rows[0].values.at("phase_value"), "484");
    EXPECT_EQ(rows[1].values.at("phase_value"), "194");
}

// A range gives a month row after every whole month inside it, and none for the partial months at its ends.
TEST(AlmanacMonth, RangeListsOnlyItsWholeMonths) {
    const auto rows = JsonRows({"2000-01-15..2000-04-01", "--phase-only"});
    std::vector<std::string> months;
    std::size_t dayRows = 0;
    for (const auto &row : rows) {
        // The two kinds of row are told apart by their keys: a month row has "month", while a day
        // row has "date".
        if (row.values.count("month")) {
            months.push_back(row.values.at("month"));
            EXPECT_EQ(row.keys.size(), 7U);
        } else {
            ++dayRows;
        }
    }
    EXPECT_EQ(months, (std::vector<std::string>{"2000-02", "2000-03"}));
    // 15 to 31 January is 17 days, then come the whole of February 2000 (29) and March (31), and 1
    // April: 78 day rows in all.
    EXPECT_EQ(dayRows, 17U + 29U + 31U + 1U);
    // The 17 January rows and 29 February rows take indices 0 to 45, so index 46 is the month row.
    // No January row comes between them, since that month is incomplete.
    EXPECT_EQ(rows[17 + 29].values.at("month"), "2000-02"); // straight after 29 February
    EXPECT_EQ(rows.back().values.at("date"), "2000-04-01");
}

TEST(AlmanacDay, PhaseOnlyRowHasExactlyThePhaseKeys) {
    const auto rows = JsonRows({"2000-01-31", "--phase-only"});
    ASSERT_EQ(rows.size(), 1U);
    const JsonObject &row = rows[0];
    EXPECT_EQ(row.keys, (std::vector<std::string>{"date", "phase_value", "next_phase_value", "waxing",
                                                  "picture_index", "fish_day"}));
    EXPECT_EQ(row.values.at("date"), "2000-01-31");
    // The value falls from 3108 to 2431 by the next day, which goes with waxing being false. The
    // next day's value is given even where that day lies outside the range asked for and in
    // another month.
    EXPECT_EQ(row.values.at("phase_value"), "3108");
    EXPECT_EQ(row.values.at("next_phase_value"), "2431"); // 1 February
    EXPECT_EQ(row.values.at("waxing"), "false");
    EXPECT_EQ(row.values.at("picture_index"), "28");
    EXPECT_EQ(row.values.at("fish_day"), "true");
}

TEST(AlmanacDay, FullDayRow) {
    const auto rows = JsonRows(With({"2020-06-21"}, London));
    ASSERT_EQ(rows.size(), 1U);
    const JsonObject &row = rows[0];
    EXPECT_EQ(row.keys, (std::vector<std::string>{"date",
                                                  "phase_value",
                                                  "next_phase_value",
                                                  "waxing",
                                                  "picture_index",
                                                  "fish_day",
                                                  "moon_illumination",
                                                  "moon_distance_km",
                                                  "illumination_percent",
                                                  "distance_km",
                                                  "distance_miles",
                                                  "moon_rise",
                                                  "moon_set",
                                                  "moon_transit",
                                                  "sun_rise",
                                                  "sun_set",
                                                  "sun_transit",
                                                  "moon_rise_serial",
                                                  "moon_set_serial",
                                                  "moon_transit_serial",
                                                  "sun_rise_serial",
                                                  "sun_set_serial",
                                                  "sun_transit_serial",
                                                  "civil_dawn",
                                                  "civil_dusk",
                                                  "nautical_dawn",
                                                  "nautical_dusk",
                                                  "astronomical_dawn",
                                                  "astronomical_dusk",
                                                  "civil_dawn_serial",
                                                  "civil_dusk_serial",
                                                  "nautical_dawn_serial",
                                                  "nautical_dusk_serial",
                                                  "astronomical_dawn_serial",
                                                  "astronomical_dusk_serial",
                                                  "solunar",
                                                  "moon_rise_azimuth",
                                                  "moon_set_azimuth",
                                                  "sun_rise_azimuth",
                                                  "sun_set_azimuth",
                                                  "moon_all_day",
                                                  "sun_all_day",
                                                  "civil_all_day",
                                                  "nautical_all_day",
                                                  "astronomical_all_day",
                                                  "events"}));
    // The expected Sun times are kept in one shared constant, which the CSV test below uses too.
    constexpr auto &times = noctarion::test_support::London2020June21; // the Sun's times of any instant
    EXPECT_EQ(row.values.at("sun_rise"), times.sunRise);
    EXPECT_EQ(row.values.at("sun_set"), times.sunSet);
    EXPECT_EQ(row.values.at("sun_transit"), times.sunTransit);
    EXPECT_EQ(row.values.at("illumination_percent"), "0"); // new moon
    EXPECT_LT(std::stod(row.values.at("moon_illumination")), 0.002);

    // Rounded figures come from the raw ones as the window rounds them; the texts from the serials.
    const double km = std::stod(row.values.at("moon_distance_km"));
    const long long wholeKm = std::stoll(row.values.at("distance_km"));
    // The miles are worked out from the whole kilometres and not from the raw distance, and the
    // order of rounding can show. A raw 400000.4 km becomes 400000 km and then 248548 miles, while
    // converting the raw figure directly would give 248549.
    EXPECT_EQ(wholeKm, std::llround(km));
    EXPECT_EQ(std::stoll(row.values.at("distance_miles")),
              std::llround(static_cast<double>(wholeKm) * 0.621371));
    for (const char *key : {"moon_rise", "moon_set", "moon_transit", "sun_rise", "sun_set", "sun_transit"}) {
        // The times are quoted JSON strings, whereas their _serial twins are numbers with the day
        // in the whole part and the time of day in the fraction.
        EXPECT_TRUE(row.isString(key)) << key;
        const double serial = std::stod(row.values.at(std::string(key) + "_serial"));
        EXPECT_EQ(row.values.at(key), TimeFunc::FormatTimeOfDay24(serial)) << key;
        // Local times of the universal-time day 2020-06-21 (serial 44003) in zone +1.
        EXPECT_GE(serial, 44003.0 + 1.0 / 24) << key;
        // The upper end is excluded, so an event at exactly 01:00 on the zone's clock belongs to
        // the next day's row. An event at 00:30 local time on 22 June is still in the row of 21
        // June, because it is 23:30 universal time.
        EXPECT_LT(serial, 44004.0 + 1.0 / 24) << key;
    }
}

TEST(AlmanacDay, SouthernAndPolarDays) {
    const struct {
        std::vector<std::string> args;
        const char *sunRise, *sunSet;
        bool transitShown;
    } cases[] = {
        {{"2020-06-21", "--lat", "33.9S", "--lon", "151.2E", "--zone", "10"}, "07:00:18", "16:53:49", true},
        {{"2020-06-21", "--lat", "80", "--lon", "0", "--zone", "0"}, "-", "-", true}, // midnight sun
    };
    for (const auto &c : cases) {
        const auto rows = JsonRows(c.args);
        ASSERT_EQ(rows.size(), 1U);
        // The third argument is the latitude, which names the case in a failure message.
        EXPECT_EQ(rows[0].values.at("sun_rise"), c.sunRise) << c.args[2];
        EXPECT_EQ(rows[0].values.at("sun_set"), c.sunSet) << c.args[2];
        // At latitude 80 on the June solstice the Sun stays up, so rise and set are "-", but it
        // still crosses the meridian and the transit has a time.
        EXPECT_NE(rows[0].values.at("sun_transit"), "-") << c.args[2];
    }
}

// The Moon's distance follows the clock time carried with the date; the phase model does not.
TEST(AlmanacDay, ClockTimeMovesTheDistanceOnly) {
    // The two runs differ in nothing but --at 12:00, so a difference between the rows can come
    // from the clock time alone.
    const auto midnight = JsonRows(With({"2020-06-21"}, London));
    const auto noon = JsonRows(With({"2020-06-21", "--at", "12:00"}, London));
    ASSERT_EQ(midnight.size(), 1U);
    ASSERT_EQ(noon.size(), 1U);
    EXPECT_NE(midnight[0].values.at("moon_distance_km"), noon[0].values.at("moon_distance_km"));
    for (const char *key : {"phase_value", "picture_index", "sun_rise", "moon_illumination"})
        EXPECT_EQ(midnight[0].values.at(key), noon[0].values.at(key)) << key;
}

TEST(AlmanacDay, WithoutWhenTheDayIsToday) {
    const auto rows = JsonRows({"--phase-only"});
    ASSERT_EQ(rows.size(), 1U);
    // The expected date is a constant, so the test holds only while "today" comes from the context
    // handed to the command, like the AlmanacContext built further down, and not from the system
    // clock.
    EXPECT_EQ(rows[0].values.at("date"), "2020-06-21");
}

TEST(AlmanacFormats, CsvHasAHeaderAndOneLinePerDay) {
    const auto phase = RunCommand({"2000-02", "--phase-only", "--format", "csv"});
    ASSERT_EQ(phase.exitCode, 0);
    const auto phaseLines = Lines(phase.out);
    // A header and the 29 days of a leap February. The CSV has no line for the month, although the
    // JSON of the same run would end with a month row.
    ASSERT_EQ(phaseLines.size(), 1U + 29U);
    EXPECT_EQ(phaseLines[0], "date,phase_value,next_phase_value,waxing,picture_index,fish_day");
    // The header takes index 0, so index 29 is the last day. Eleven characters cover the date and
    // the comma after it.
    EXPECT_EQ(phaseLines[29].substr(0, 11), "2000-02-29,");

    const auto full = RunCommand(With({"2020-06-21", "--format", "csv"}, London));
    const auto fullLines = Lines(full.out);
    ASSERT_EQ(fullLines.size(), 2U);
    const auto count = [](const std::string &s, char c) { return std::count(s.begin(), s.end(), c); };
    // 46 commas make 47 fields in both lines. Counting commas is enough because no field holds
    // one: the events field, for example, separates its entries with spaces.
    EXPECT_EQ(count(fullLines[0], ','), 46);
    EXPECT_EQ(count(fullLines[1], ','), 46);
    constexpr auto &times = noctarion::test_support::London2020June21;
    // The commas at both ends make the search match whole fields, and match them only when rise,
    // set and transit stand side by side in this order.
    const std::string sunTimes =
        std::string(",") + times.sunRise + "," + times.sunSet + "," + times.sunTransit + ",";
    EXPECT_NE(fullLines[1].find(sunTimes), std::string::npos) << fullLines[1];
}

// The azimuths of the rises and sets, and the day's path of both bodies, at the London midsummer day: the
// Sun rises in the north-east and sets in the north-west, and stands highest at its transit, due south.
TEST(AlmanacPath, AzimuthsAndThePathThroughTheDay) {
    const auto rows = JsonRows(With({"2020-06-21"}, London));
    ASSERT_EQ(rows.size(), 1U);
    // Azimuths are counted clockwise from north. At the solstice the path is nearly symmetric
    // about the meridian, so the two figures add up to 360: 48.9 + 311.1.
    EXPECT_NEAR(std::stod(rows[0].values.at("sun_rise_azimuth")), 48.9, 0.1);
    EXPECT_NEAR(std::stod(rows[0].values.at("sun_set_azimuth")), 311.1, 0.1);

    const auto csv =
        RunCommand(With({"2020-06-21", "--format", "csv", "--with", "path", "--step", "30"}, London));
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const auto lines = Lines(csv.out);
    // Steps of 30 minutes divide 24 hours into 48 parts, and both ends are sampled: 49 samples
    // below the header.
    ASSERT_EQ(lines.size(), 1U + 49U);
    EXPECT_EQ(lines[0], "date,time,serial,moon_altitude,moon_altitude_refracted,moon_azimuth,sun_altitude,"
                        "sun_altitude_refracted,sun_azimuth");
    // The universal-time day on the zone's clock (+1): 01:00 to 01:00 of the next day
    EXPECT_EQ(lines[1].substr(0, 20), "2020-06-21,01:00:00,");
    // The last sample is 24 hours after the first, yet its date column still says 21 June: that
    // column names the day the path belongs to, not the date of the sample.
    EXPECT_EQ(lines[49].substr(0, 20), "2020-06-21,01:00:00,");
    double highest = -90, azimuthThere = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<double> field;
        // The date, the time and their commas take 20 characters. What is left is seven numbers: 0
        // serial, 1 to 3 the Moon's altitude, refracted altitude and azimuth, 4 to 6 the same for
        // the Sun.
        std::stringstream line(lines[i].substr(20));
        for (std::string cell; std::getline(line, cell, ',');)
            field.push_back(std::stod(cell));
        ASSERT_EQ(field.size(), 7U) << lines[i];
        // The two may be equal, so a sample to which no refraction is applied passes as well.
        EXPECT_GE(field[2], field[1]) << "refraction lifts: " << lines[i];
        if (field[4] > highest) {
            highest = field[4];
            azimuthThere = field[6];
        }
    }
    // The Sun's height at noon is 90 minus the latitude plus its declination at the solstice: 90 -
    // 51.5 + 23.44 = 61.94 degrees. The samples are half an hour apart and can miss the transit
    // itself, so both checks need some room.
    EXPECT_NEAR(highest, 90 - 51.5 + 23.44, 0.3);
    EXPECT_NEAR(azimuthThere, 180, 5);

    // JSON: each day row ends with its path; a local day of 23 hours has 23 hours of samples
    const auto spring = JsonRows({"2021-03-28", "--lat", "51.5", "--lon", "0.1W", "--zone", "Europe/London",
                                  "--day", "local", "--with", "path", "--step", "60"});
    ASSERT_EQ(spring.size(), 1U);
    EXPECT_EQ(spring[0].keys.back(), "path");
    const std::string &path = spring[0].values.at("path");
    // Each sample opens one brace. 23 hourly steps have 24 ends, and both the first and the last
    // are sampled.
    EXPECT_EQ(std::count(path.begin(), path.end(), '{'), 24);
    // With --day local the path starts at the zone's midnight, not at 01:00 as the universal-time
    // day does above.
    EXPECT_EQ(path.substr(0, 20), "[{\"time\":\"00:00:00\",");
}

TEST(AlmanacFormats, TextTableWithThePhaseDaysUnderIt) {
    const auto result = RunCommand(With({"2000-01"}, London));
    ASSERT_EQ(result.exitCode, 0);
    const auto lines = Lines(result.out);
    // rfind with position 0 looks at the start of the line only, so a result of 0 means that the
    // line begins with this text. The rest of the heading is left open.
    EXPECT_EQ(lines[0].rfind("Moon and Sun at 51.500\u00B0N  0.100\u00B0W  zone UTC+1", 0), 0U) << lines[0];
    EXPECT_EQ(lines[1].rfind("Date ", 0), 0U);
    EXPECT_EQ(lines[2].rfind("2000-01-01", 0), 0U);
    EXPECT_NE(
        result.out.find("January 2000:  new moon 6   first quarter 13   full moon 21   last quarter 28\n"
                        "  good fish days: 1 2 3 6 7 8 9 10 11 19 20 21 22 23 31\n"),
        std::string::npos)
        << result.out;
}

// Output that cannot be written is a failure, not a success.
TEST(AlmanacFormats, UnwritableOutputIsReportedAsAFailure) {
    // A stream without a buffer starts with its bad bit set and drops what is written to it, so
    // the command has to look at the stream's state to notice the loss.
    std::ostream out(nullptr); // every write fails
    std::ostringstream err;
    const noctarion::almanac::AlmanacContext context{{2020, 6, 21}, "/nonexistent/ncpref.ini"};
    // RunAlmanac is called directly so that the test can supply the broken stream. Exit code 1
    // stands for output that failed; an --output that is refused because it is the settings file
    // gives 2.
    EXPECT_EQ(noctarion::almanac::RunAlmanac({"2000-01", "--phase-only"}, out, err, context), 1);
    EXPECT_NE(err.str().find("could not be written"), std::string::npos) << err.str();
}

// Place and zone not given come from the window's saved settings.
class AlmanacPreferences : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's name, which keeps the tests of one run out of
        // each other's files. create_directories accepts a folder that is already there.
        folder_ = std::filesystem::temp_directory_path() /
                  ("almanac-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    // GoogleTest runs this after a failed or skipped test body too, so the folder goes away in
    // those cases as well.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Write(const std::string &text) {
        const auto file = folder_ / "ncpref.ini";
        // Binary mode keeps the \r\n line ends as given. The stream is a temporary that closes at
        // the end of this statement, so the file is complete before its path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::filesystem::path folder_;
};

TEST_F(AlmanacPreferences, SavedPlaceAndZoneAreUsed) {
    // 30°N.25, 17°E.05, zone row 13 (+1) with summer time: +2.
    const auto file = Write("59\r\n198\r\n2\r\n13\r\n1\r\n0\r\n0\r\n25\r\n5\r\n0\r\n0\r\n0\r\n");
    // The whole output is compared with that of a run that names the place and zone. The saved
    // 30.25 and 17.05 correspond to the arguments 30.251 and 17.051, just as the defaults 30.00
    // and 18.00 correspond to 30.001 and 18.001 in the next test.
    const auto fromFile = RunCommand({"2020-06-21", "--format", "json"}, file);
    const auto explicitArgs =
        RunCommand({"2020-06-21", "--lat", "30.251", "--lon", "17.051", "--zone", "2", "--format", "json"});
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.err, "");
    EXPECT_EQ(fromFile.out, explicitArgs.out);

    // An argument overrides its own setting only.
    const auto zoneGiven = RunCommand({"2020-06-21", "--zone", "2", "--format", "json"}, file);
    EXPECT_EQ(zoneGiven.out, explicitArgs.out);
    // The value -10 starts with a dash but must be read as the latitude. Longitude and zone still
    // come from the file.
    const auto latitudeGiven = RunCommand({"2020-06-21", "--lat", "-10", "--format", "json"}, file);
    EXPECT_EQ(
        latitudeGiven.out,
        RunCommand({"2020-06-21", "--lat", "-10", "--lon", "17.051", "--zone", "2", "--format", "json"}).out);
}

TEST_F(AlmanacPreferences, WithoutAFileTheDefaultsAreUsed) {
    // Defaults: 30°N.00 (row 59), 18°E.00 (row 199), zone 0.
    const auto defaults = RunCommand({"2020-06-21", "--format", "json"});
    // No settings file at all is an ordinary case and gets no note, unlike a settings link that
    // leads nowhere (see AnUnusableSettingsLinkIsTold).
    EXPECT_EQ(defaults.err, "");
    EXPECT_EQ(defaults.out, RunCommand({"2020-06-21", "--lat", "30.001", "--lon", "18.001", "--zone", "0",
                                        "--format", "json"})
                                .out);
}

TEST_F(AlmanacPreferences, InvalidLinesFallBackToTheirDefaultsWithANote) {
    // Line 1 is no row, line 5 no whole number: both take their defaults (59, "0"); the zone is then
    // line 3 + line 5 = 1. The notes count the lines from 1.
    const auto file = Write("x\r\n198\r\n1\r\n13\r\nyes\r\n0\r\n0\r\n25\r\n5\r\n");
    const auto result = RunCommand({"2020-06-21", "--format", "json"}, file);
    EXPECT_EQ(result.exitCode, 0);
    const auto notes = Lines(result.err);
    // The text has nine lines where the complete settings above have twelve. Just the two unusable
    // lines are noted; lines that are absent at the end draw no note.
    ASSERT_EQ(notes.size(), 2U) << result.err;
    EXPECT_NE(notes[0].find("line 1 holds"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("line 5 holds"), std::string::npos) << notes[1];
    EXPECT_EQ(result.out, RunCommand({"2020-06-21", "--lat", "30.251", "--lon", "17.051", "--zone", "1",
                                      "--format", "json"})
                              .out);
}

// Stream buffer iterators copy the bytes without skipping white space. A file that cannot be
// opened gives an empty string, which then fails a comparison with the expected text.
std::string ReadBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs in the fixture's folder, with "ncpref.ini" of the working directory as the program has it.
class AlmanacInItsFolder : public AlmanacPreferences {
protected:
    void SetUp() override {
        // The base class must run first, because the folder has to exist before it can become the
        // working directory. The old directory is kept, since the working directory belongs to the
        // whole process and later tests rely on it.
        AlmanacPreferences::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        // The process leaves the folder before the folder is removed; the other order would leave
        // it in a directory that no longer exists.
        std::filesystem::current_path(previous_);
        AlmanacPreferences::TearDown();
    }
    // Empties the folder between the cases of a loop but keeps the folder itself, which is the
    // working directory. A link is removed as a link; what it points to is not touched through it.
    void Clear() {
        for (const auto &entry : std::filesystem::directory_iterator(folder_))
            std::filesystem::remove_all(entry.path());
    }
    std::filesystem::path previous_;
};

// Valid settings, so a refusal has to do with the output's name and not with the contents. The
// bytes are compared after a run to show that nothing was written.
const std::string SettingsText = "59\r\n198\r\n2\r\n13\r\n1\r\n0\r\n0\r\n25\r\n5\r\n0\r\n0\r\n0\r\n";

// The settings the command reads are no output, however the output names them; nothing is written.
TEST_F(AlmanacInItsFolder, TheSettingsFileIsRefusedAsOutput) {
    namespace fs = std::filesystem;
    const struct {
        const char *kind;
        // When false, ncpref.ini is not made, so the output must be recognised from its path:
        // there is no file yet whose identity could be compared.
        bool settingsExist;
        std::string output;
        const char *link;     // made as a link to ncpref.ini first, or nullptr
        const char *hardLink; // made as a second name of ncpref.ini first, or nullptr
    } cases[] = {
        {"its own name", true, "ncpref.ini", nullptr, nullptr},
        {"through ./", true, "./ncpref.ini", nullptr, nullptr},
        {"through its folder", true, "../" + folder_.filename().string() + "/ncpref.ini", nullptr, nullptr},
        {"absolute", true, (folder_ / "ncpref.ini").string(), nullptr, nullptr},
        {"a link to it", true, "alias.ini", "alias.ini", nullptr},
        {"a second hard name", true, "second.ini", nullptr, "second.ini"},
        {"not yet made", false, "ncpref.ini", nullptr, nullptr},
        {"not yet made, through ./", false, "./ncpref.ini", nullptr, nullptr},
        {"a link to it, not yet made", false, "alias.ini", "alias.ini", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        Clear();
        if (c.settingsExist)
            Write(SettingsText);
        if (c.link)
            fs::create_symlink("ncpref.ini", c.link);
        // A hard link needs its file to exist, so the settings are written first. A symbolic link
        // may be made with no file behind it, as the last case does.
        if (c.hardLink)
            fs::create_hard_link("ncpref.ini", c.hardLink);
        const auto result = RunCommand({"2021-06", "--format", "csv", "--output", c.output}, "ncpref.ini");
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        // The message repeats the output as it was typed, not in a resolved form, followed by the
        // settings file's own name.
        EXPECT_EQ(result.err, "noctarion-almanac: --output " + c.output +
                                  " is the settings file ncpref.ini; give another file\n");
        // The settings must be unchanged, or still absent if they were. symlink_status looks at
        // the name without following it, so even a dangling link left there would be noticed.
        if (c.settingsExist)
            EXPECT_EQ(ReadBytes("ncpref.ini"), SettingsText);
        else
            EXPECT_FALSE(fs::exists(fs::symlink_status("ncpref.ini")));
    }
    // The settings' own link, when that link is the settings file's name, is the settings too.
    Clear();
    std::ofstream("real.ini", std::ios::binary) << SettingsText;
    // Here the settings file's name is the link and real.ini holds the text, so writing to
    // real.ini would overwrite the settings. The run with other.csv shows that a linked settings
    // file does not block other outputs.
    fs::create_symlink("real.ini", "ncpref.ini");
    EXPECT_EQ(RunCommand({"2021-06", "--output", "real.ini"}, "ncpref.ini").exitCode, 2);
    EXPECT_EQ(RunCommand({"2021-06", "--output", "other.csv"}, "ncpref.ini").exitCode, 0);
    EXPECT_EQ(ReadBytes("real.ini"), SettingsText);
}

// A settings link that leads to no file is told, as an unreadable file is, and the defaults are used.
TEST_F(AlmanacInItsFolder, AnUnusableSettingsLinkIsTold) {
    const struct {
        // The text stored in the link. A missing file, a link to itself and a missing folder are
        // told apart, each with its own reason in the note.
        const char *target;
        const char *reason;
    } cases[] = {
        {"gone.ini", "it is a link to gone.ini, which does not exist"},
        {"ncpref.ini", "its links form a loop"},
        {"missing/ncpref.ini", "it is a link to missing/ncpref.ini, in a folder that does not exist"},
    };
    // Taken once, from a run without settings. A broken link must give exactly the same figures
    // and exit code 0, with the note as the one difference.
    const std::string defaults = RunCommand({"2020-06-21", "--format", "json"}).out;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        Clear();
        std::filesystem::create_symlink(c.target, "ncpref.ini");
        const auto result = RunCommand({"2020-06-21", "--format", "json"}, "ncpref.ini");
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.err, std::string("noctarion-almanac: note: ncpref.ini could not be read (") +
                                  c.reason + "); using the default place and zone\n");
        EXPECT_EQ(result.out, defaults);
    }
}

// Text from files and paths is escaped in every message, as an argument is: a settings file, a link or an
// output name planted in the folder cannot steer the terminal (set its title, colour its text).
TEST_F(AlmanacInItsFolder, MessagesEscapeTheControlBytesOfFilesAndPaths) {
    namespace fs = std::filesystem;
    const std::string twelve = "38\r\n180\r\n0\r\n12\r\n0\r\n0\r\n0\r\n50\r\n10\r\n0\r\n0\r\n0\r\n";
    const struct {
        const char *kind;
        std::string settings;               // ncpref.ini's text; empty: none
        std::string settingsLink;           // ncpref.ini made a link to this; empty: none
        std::string folder;                 // made first; empty: none
        std::vector<std::string> arguments; // after 2021-06 --phase-only
        int exitCode;
        // The doubled backslash in these literals stands for one printed backslash, so the message
        // holds the four characters \x1b in place of the byte. The byte 0x9b, which lies above the
        // ASCII range, is written the same way.
        std::string err;
    } cases[] = {
        {"a zone name setting the title",
         twelve + "0\r\n\x1b]0;pwned\x07\r\n",
         "",
         "",
         {},
         0,
         "noctarion-almanac: note: ncpref.ini line 14 names no zone of the tz database "
         "(\"\\x1b]0;pwned\\x07\"); using UTC+0\n"},
        {"a zone name with a NUL",
         twelve + std::string("0\r\nEurope/\0London\r\n", 19),
         "",
         "",
         {},
         0,
         "noctarion-almanac: note: ncpref.ini line 14 names no zone of the tz database "
         "(\"Europe/\\x00London\"); using UTC+0\n"},
        {"a link to nothing",
         "",
         "gone\x1b[2J.ini",
         "",
         {},
         0,
         "noctarion-almanac: note: ncpref.ini could not be read (it is a link to gone\\x1b[2J.ini, which "
         "does "
         "not exist); using the default place and zone\n"},
        {"an output in no folder",
         "",
         "",
         "",
         {"--output", "/nonexistent/\x1b[31mred"},
         1,
         "noctarion-almanac: cannot write /nonexistent/\\x1b[31mred: No such file or directory\n"},
        {"an output that is a folder",
         "",
         "",
         "dir\x9b",
         {"--output", "dir\x9b"},
         1,
         "noctarion-almanac: dir\\x9b is a folder\n"},
        {"an output that is the settings",
         twelve,
         "",
         "\x1b[8m",
         {"--output", "./\x1b[8m/../ncpref.ini"},
         2,
         "noctarion-almanac: --output ./\\x1b[8m/../ncpref.ini is the settings file ncpref.ini; give another "
         "file\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        Clear();
        if (!c.settings.empty())
            std::ofstream("ncpref.ini", std::ios::binary) << c.settings;
        if (!c.settingsLink.empty())
            fs::create_symlink(c.settingsLink, "ncpref.ini");
        // The folder must be there before the run: the path ./<folder>/../ncpref.ini leads back to
        // the settings only if the folder in its middle exists.
        if (!c.folder.empty())
            fs::create_directory(c.folder);
        // The settings are read with --phase-only as well; otherwise the notes expected above
        // would not appear.
        std::vector<std::string> arguments{"2021-06", "--phase-only"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = RunCommand(arguments, "ncpref.ini");
        EXPECT_EQ(result.exitCode, c.exitCode);
        // The whole of the error output is compared, so a second message or a raw control byte
        // fails the case.
        EXPECT_EQ(result.err, c.err);
    }
}

// --output over an existing file: a file its owner may not write is refused and kept; any other gets its
// old bits without set-id and sticky bits, plus read and write for the owner.
TEST_F(AlmanacInItsFolder, OutputKeepsThePermissionBitsItMay) {
    namespace fs = std::filesystem;
    const struct {
        fs::perms old;
        // The marker's value is no permission set used in this table, so it cannot be mistaken for
        // an expected result. Two examples of the rule: 04755 loses its set-id bit and becomes
        // 0755, and 0200 gains read for the owner and becomes 0600.
        fs::perms written; // fs::perms::unknown: refused
    } cases[] = {
        {fs::perms(0644), fs::perms(0644)},    {fs::perms(0640), fs::perms(0640)},
        {fs::perms(0200), fs::perms(0600)},    {fs::perms(04755), fs::perms(0755)},
        {fs::perms(02644), fs::perms(0644)},   {fs::perms(01644), fs::perms(0644)},
        {fs::perms(0444), fs::perms::unknown}, {fs::perms(0000), fs::perms::unknown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.old));
        const bool refused = c.written == fs::perms::unknown;
        if (refused && ::geteuid() == 0)
            continue; // root may write any file in place
        Clear();
        std::ofstream("out.csv", std::ios::binary) << "old\n";
        // The old text is written before the bits are set, because a mode such as 0444 would stop
        // the test itself from writing it.
        fs::permissions("out.csv", c.old);
        const auto result = RunCommand({"2021-06", "--phase-only", "--format", "csv", "--output", "out.csv"});
        fs::permissions("out.csv", fs::perms::owner_read, fs::perm_options::add); // to read it back
        if (refused) {
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err, "noctarion-almanac: cannot write out.csv: Permission denied\n");
            // A refused run must leave the old contents whole, neither emptied nor partly
            // replaced.
            EXPECT_EQ(ReadBytes("out.csv"), "old\n");
        } else {
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_EQ(fs::status("out.csv").permissions() & fs::perms::mask, c.written);
            EXPECT_EQ(ReadBytes("out.csv").substr(0, 5), "date,");
        }
        // out.csv must be the folder's one entry, whether the run wrote it or was refused, so no
        // temporary file may be left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    }
}

// --output through a link that another user planted in a shared folder such as /tmp writes nothing: not the
// file it names, not a file where it names none, not a pipe.
TEST_F(AlmanacInItsFolder, OutputRefusesALinkAnotherUserPlantedInASharedFolder) {
    namespace fs = std::filesystem;
    const struct {
        const char *kind;
        const char *target; // "pipe": a named pipe is made there; nullptr: nothing is
    } cases[] = {{"to a file", "victim.txt"}, {"to a missing file", nullptr}, {"to a pipe", "pipe"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        Clear();
        // The full path is needed because a relative link target is resolved from the folder the
        // link is in, which is shared, and not from the working directory. In the missing case the
        // link names victim.txt, which is not made.
        const fs::path victim = folder_ / (c.target ? c.target : "victim.txt");
        // Opening a pipe for writing normally waits for a reader, and there is none here. A
        // command that followed the link would be likely to hang rather than fail an expectation.
        if (c.target && std::string_view(c.target) == "pipe")
            ASSERT_EQ(::mkfifo(victim.c_str(), 0600), 0);
        else if (c.target)
            std::ofstream(victim, std::ios::binary) << "the user's own\n";
        fs::create_directory("shared");
        // Writable by everyone and with the sticky bit, the usual mode of /tmp.
        fs::permissions("shared", fs::perms(01777));
        fs::create_symlink(victim, "shared/moon.ics");
        // lchown changes the owner of the link itself and not of its target; the group -1 means
        // unchanged. Giving a file away normally needs root, so without that right the test is
        // skipped.
        if (::lchown("shared/moon.ics", 65534, static_cast<gid_t>(-1)) != 0)
            GTEST_SKIP() << "a link of another user cannot be made here: " << std::strerror(errno);

        const auto result = RunCommand({"2021-06", "--format", "ics", "--output", "shared/moon.ics"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "noctarion-almanac: cannot write shared/moon.ics: it is a link of another user "
                              "(uid 65534) in the shared folder shared; such a link is not followed\n");
        // A missing target must still be missing, and a regular file must keep its text. The pipe
        // is not read, since opening it without a writer would wait.
        if (!c.target) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(victim)));
        } else if (fs::is_regular_file(victim)) {
            EXPECT_EQ(ReadBytes(victim), "the user's own\n");
        }
        // The link is still the folder's one entry: no output and no temporary file was put beside
        // it.
        EXPECT_EQ(std::distance(fs::directory_iterator("shared"), fs::directory_iterator()), 1);
    }
}

} // namespace

// What a "-" of a rise and set means (the body up or down all day; twilight all night or none), and every
// event of the day, two sunsets near midnight included: in JSON, CSV, the text's day line and the calendar
// file, each second event its own with a UID of its own. Zone 0.
TEST(AlmanacDay, AllDayStatesAndEveryEventInEachFormat) {
    const struct {
        const char *date, *lat, *lon;
        // JSON values as raw text, so a null is the word "null". At 63N in June the Sun sets but
        // goes no lower than 63 + 23.44 - 90 = -3.56 degrees, short of the 6 that end civil
        // twilight: hence civil "above". At 78N in December it reaches -11.44 at noon, so civil is
        // "below" while nautical twilight does occur.
        std::map<std::string, std::string> json; // keys and raw values
        // nullptr leaves out the text check and the CSV check together.
        const char *textNote;                    // the end of the text's day line
        const char *csvTail;                     // the CSV row's last fields
        // In October the second sunset comes 23 hours 58 minutes 7 seconds after the first, so
        // 00:01:27 and 23:59:34 both fall in one day. The JSON sun_set holds the first, and the
        // events list has both.
        int sunsets;                             // Sunset events in the calendar file
    } cases[] = {
        {"2026-10-15",
         "47.676N",
         "102.004W",
         {{"sun_all_day", "null"}, {"sun_set", "00:01:27"}},
         "18:33:43  sunsets 00:01:27 23:59:34",
         ",null,null,null,null,null,sun_set@00:01:27 moon_set@01:36:26 sun_rise@13:07:08 "
         "sun_transit@18:33:43 "
         "moon_rise@18:52:42 moon_transit@22:38:05 sun_set@23:59:34",
         2},
        {"2021-12-21",
         "78N",
         "15E",
         {{"moon_all_day", "up"},
          {"sun_all_day", "down"},
          {"civil_all_day", "below"},
          {"nautical_all_day", "null"}},
         "10:58:06  moon up all day; polar night",
         ",up,down,below,null,null,moon_transit@00:26:27 sun_transit@10:58:06",
         0},
        {"2021-06-21",
         "63N",
         "15E",
         {{"sun_all_day", "null"}, {"civil_all_day", "above"}, {"nautical_all_day", "above"}},
         nullptr,
         nullptr,
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date);
        const std::vector<std::string> place = {c.date, "--lat", c.lat, "--lon", c.lon, "--zone", "0"};
        // Copies the place before adding to it, so the calls do not affect one another. It hands
        // back the standard output alone, without the exit code.
        const auto with = [&](std::vector<std::string> more) {
            std::vector<std::string> args = place;
            args.insert(args.end(), more.begin(), more.end());
            return RunCommand(args).out;
        };
        const JsonObject row = ParseJsonLine(Lines(with({"--format", "json"}))[0]);
        for (const auto &[key, value] : c.json)
            EXPECT_EQ(row.values.at(key), value) << key;
        EXPECT_EQ(row.keys.back(), "events");
        if (c.textNote) {
            // A single day is not a whole month, so no phase-day lines follow the table and the
            // last line is the day's own.
            EXPECT_TRUE(Lines(with({})).back().ends_with(c.textNote)) << Lines(with({})).back();
            EXPECT_TRUE(Lines(with({"--format", "csv"})).back().ends_with(c.csvTail))
                << Lines(with({"--format", "csv"})).back();
        }
        const std::string ics = with({"--format", "ics"});
        std::size_t sunsets = 0;
        // The line end is part of the search text, so a summary that merely begins with "Sunset"
        // is not counted.
        for (std::size_t at = ics.find("SUMMARY:Sunset\r\n"); at != std::string::npos;
             at = ics.find("SUMMARY:Sunset\r\n", at + 1))
            ++sunsets;
        EXPECT_EQ(sunsets, static_cast<std::size_t>(c.sunsets));
        if (c.sunsets == 2) {
            // The first sunset keeps the plain UID and the second has -2 after the event's name.
            // Calendar programs take entries with the same UID for one event, so a shared UID
            // could lose one of the sunsets.
            EXPECT_NE(ics.find("UID:20261015-sunset-47.6760N-102.0040W@noctarion"), std::string::npos);
            EXPECT_NE(ics.find("UID:20261015-sunset-2-47.6760N-102.0040W@noctarion"), std::string::npos);
            EXPECT_NE(ics.find("DTSTART:20261015T235934Z"), std::string::npos);
        }
    }
}
