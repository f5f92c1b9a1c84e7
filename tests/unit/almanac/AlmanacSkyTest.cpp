// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's sky: true phases against the model, the month's instants, twilight and solunar periods
// following the day rule, and the day in the real sky.
#include "tests/unit/almanac/AlmanacTestSupport.h"

#include "astro/CivilDate.h"
#include "month/AlmanacRows.h"
#include "month/MonthSky.h"
#include "phase/MonthScan.h"
#include "sky/Phases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace noctarion;

using almanac_test::JsonObject;
using almanac_test::Lines;
using almanac_test::ParseJsonLine;
using almanac_test::RunCommand;

namespace {

std::vector<JsonObject> JsonRows(std::vector<std::string> args) {
    args.insert(args.end(), {"--format", "json"});
    const auto result = RunCommand(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<JsonObject> rows;
    for (const std::string &line : Lines(result.out))
        rows.push_back(ParseJsonLine(line));
    return rows;
}

double Serial(const std::string &quotedOrPlain) {
    return quotedOrPlain == "null" ? std::nan("") : std::stod(quotedOrPlain);
}

} // namespace

// With --phases true the lists hold the dates of the true instants on the zone's clock, where the model is
// a day off: June 2021's first quarter falls at 03:55 UT on the 18th (the model: the 17th).
TEST(AlmanacSky, TruePhasesListTheDatesOfTheTrueInstants) {
    const struct {
        std::vector<std::string> args;
        const char *newMoon, *firstQuarter, *fullMoon, *lastQuarter;
    } cases[] = {
        {{"2021-06", "--lat", "51.5", "--lon", "-0.1", "--zone", "1"}, "10", "18", "24", "2"},
        {{"2021-05", "--lat", "33.9S", "--lon", "151.2E", "--zone", "10"}, "12", "20", "26", "4"},
        {{"2023-08", "--lat", "0", "--lon", "0", "--zone", "0"}, "16", "24", "1, 31", "8"},
        {{"2023-08", "--lat", "0", "--lon", "0", "--zone", "-12"}, "15", "23", "1, 30", "7"},
    };
    for (const auto &c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--phases", "true"});
        const auto rows = JsonRows(args);
        const JsonObject &month = rows.back();
        const std::string where = c.args[0] + " zone " + c.args[6];
        EXPECT_EQ(month.values.at("new_moon"), c.newMoon) << where;
        EXPECT_EQ(month.values.at("first_quarter"), c.firstQuarter) << where;
        EXPECT_EQ(month.values.at("full_moon"), c.fullMoon) << where;
        EXPECT_EQ(month.values.at("last_quarter"), c.lastQuarter) << where;
        // The day of a true new moon has the lowest phase value of the month and shows the new moon
        const std::size_t newMoonDay = static_cast<std::size_t>(std::atoi(c.newMoon));
        EXPECT_LT(std::stoi(rows[newMoonDay - 1].values.at("phase_value")), 400) << where;
        EXPECT_EQ(rows[newMoonDay - 1].values.at("picture_index"), "1") << where;
    }
    // The model stays the default.
    const std::vector<std::string> june = {"2021-06", "--lat", "51.5", "--lon", "-0.1", "--zone", "1"};
    std::vector<std::string> model = june;
    model.insert(model.end(), {"--phases", "model"});
    EXPECT_EQ(RunCommand(june).out, RunCommand(model).out);
    EXPECT_EQ(JsonRows(june).back().values.at("first_quarter"), "17");
}

// How often the model's phase days are the true dates: over 600 random months 1700..2500 in random zones,
// each day the model lists against the date of the nearest true instant of its kind on the zone's clock.
TEST(AlmanacSky, ModelPhaseDaysAgainstTheTrueDates) {
    std::srand(20261221);
    long days = 0, offBy[3] = {0, 0, 0};
    for (int i = 0; i < 600; ++i) {
        const int year = 1700 + std::rand() % 801, month = 1 + std::rand() % 12;
        const double zone = -12 + 0.5 * (std::rand() % 52);
        const phase::PrincipalPhaseDays model = phase::ScanMonth(year, month, true, [](int, bool) {});
        for (const phase::PrincipalPhase p : phase::AllPrincipalPhases)
            for (const int day : model[p]) {
                const double localMidnight =
                    almanac::LocalDayUniversal({year, month, day}, zones::Zone::FixedOffset(zone)).start;
                const sky::PhaseInstant near = sky::NextPhase(
                    static_cast<sky::PhaseKind>(phase::PrincipalPhaseIndex(p)), localMidnight - 15);
                const double trueDate = std::floor(near.at + zone / 24);
                const double off = std::fabs(trueDate - TimeFunc::EncodeDate(year, month, day));
                ++days;
                ++offBy[off == 0 ? 0 : off == 1 ? 1 : 2];
            }
    }
    std::printf(
        "model phase days against the true dates: %ld days, the true date %.1f %%, one day off %.1f %%, "
        "further %.1f %%\n",
        days, 100.0 * offBy[0] / days, 100.0 * offBy[1] / days, 100.0 * offBy[2] / days);
    EXPECT_GT(offBy[0], days / 2);
    EXPECT_LT(offBy[2], days / 50);
}

// Twilight and the solunar periods follow --day: with the local day each instant lies within the date's
// local midnight and the next; the major periods are centred on the Moon's transits (the shown transit
// among them), the minor ones on the shown moonrise and moonset.
TEST(AlmanacSky, TwilightAndSolunarFollowTheDay) {
    for (const char *rule : {"ut", "local"}) {
        const auto rows = JsonRows(
            {"2021-06-01..2021-06-07", "--lat", "33.9S", "--lon", "151.2E", "--zone", "10", "--day", rule});
        for (const JsonObject &row : rows) {
            const std::string date = row.values.at("date");
            const double day = TimeFunc::EncodeDate(
                std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2)));
            // The span of the day on the zone's clock: the local day, or the universal-time day + 10 h
            const double start = std::string(rule) == "local" ? day : day + 10.0 / 24;
            for (const char *key :
                 {"civil_dawn_serial", "civil_dusk_serial", "nautical_dawn_serial", "nautical_dusk_serial",
                  "astronomical_dawn_serial", "astronomical_dusk_serial"}) {
                const double at = Serial(row.values.at(key));
                ASSERT_FALSE(std::isnan(at)) << date << " " << key;
                EXPECT_GE(at, start) << date << " " << key << " " << rule;
                EXPECT_LT(at, start + 1) << date << " " << key << " " << rule;
            }
            const std::string solunar = row.values.at("solunar");
            const auto clock = [](double serial) {
                const int s = static_cast<int>(std::lround((serial - std::floor(serial)) * 86400)) % 86400;
                char text[16];
                std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
                return std::string(text);
            };
            // (the universal-time day's record can hold a transit just past the day's end)
            const double transit = Serial(row.values.at("moon_transit_serial"));
            if (transit >= start && transit < start + 1) {
                EXPECT_NE(solunar.find(clock(transit - 1.0 / 24)), std::string::npos)
                    << date << " " << solunar;
            }
            for (const char *key : {"moon_rise_serial", "moon_set_serial"}) {
                const double at = Serial(row.values.at(key));
                const std::string shown = std::string(key).substr(0, std::string(key).size() - 7);
                if (!std::isnan(at) && row.values.at(shown) != "-") {
                    EXPECT_NE(solunar.find(clock(at - 1.0 / 48)), std::string::npos)
                        << date << " " << solunar;
                }
            }
        }
    }
}

// --sky real: the day's events and twilight with Delta T (some 21 minutes in 2450), the model's without it
// (the default, to the byte); the month's true instants are in universal time either way. In May 2450 the
// Moon, 12 to 15 degrees a day along its orbit and moving in declination, rises and sets from 15 s to a
// minute and a half later than the model has it in London, the Sun a few seconds earlier or later.
TEST(AlmanacSky, RealSkyMovesTheDaysEventsByDeltaT) {
    const std::vector<std::string> place = {"2450-05", "--lat", "51.5", "--lon", "-0.1", "--zone", "1"};
    const auto withSky = [&](std::vector<std::string> more) {
        std::vector<std::string> args = place;
        args.insert(args.end(), more.begin(), more.end());
        args.insert(args.end(), {"--format", "json"});
        return RunCommand(args).out;
    };
    EXPECT_EQ(withSky({"--sky", "model"}), withSky({}));
    const auto model = JsonRows(place), real = JsonRows({place[0], place[1], place[2], place[3], place[4],
                                                         place[5], place[6], "--sky", "real"});
    ASSERT_EQ(model.size(), real.size());
    int moonEvents = 0;
    for (std::size_t i = 0; i + 1 < model.size(); ++i) {
        const auto shift = [&](const char *key) {
            return (Serial(real[i].values.at(key)) - Serial(model[i].values.at(key))) * 86400;
        };
        for (const char *key : {"moon_rise_serial", "moon_set_serial"})
            if (!std::isnan(shift(key))) {
                ++moonEvents;
                EXPECT_GT(shift(key), 10) << model[i].values.at("date") << " " << key;
                EXPECT_LT(shift(key), 120) << model[i].values.at("date") << " " << key;
            }
        for (const char *key :
             {"sun_rise_serial", "sun_set_serial", "civil_dawn_serial", "civil_dusk_serial"}) {
            EXPECT_GT(std::fabs(shift(key)), 0.5) << model[i].values.at("date") << " " << key;
            EXPECT_LT(std::fabs(shift(key)), 10) << model[i].values.at("date") << " " << key;
        }
    }
    EXPECT_GT(moonEvents, 50);
    // The month row: the same true instants
    EXPECT_EQ(model.back().values.at("phases"), real.back().values.at("phases"));
}
