// SPDX-License-Identifier: GPL-3.0-or-later
// --day local: each of the six times is the event of the date's local day, in every format, with the
// columns, keys and texts of --day ut.
#include "tests/unit/almanac/AlmanacTestSupport.h"

#include "astro/CivilDate.h"
#include "figures/DayFigures.h"
#include "month/PrintedMonth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace noctarion;

using almanac_test::JsonObject;
using almanac_test::Lines;
using almanac_test::ParseJsonLine;
using almanac_test::RunCommand;

namespace {

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string> &more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The day rows of a JSON run (the month rows left out).
std::vector<JsonObject> DayRows(const std::vector<std::string> &args) {
    const auto result = RunCommand(With(args, {"--format", "json"}));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<JsonObject> rows;
    for (const std::string &line : Lines(result.out)) {
        JsonObject row = ParseJsonLine(line);
        if (row.values.count("date"))
            rows.push_back(std::move(row));
    }
    return rows;
}

double DateSerial(const std::string &date) {
    return TimeFunc::EncodeDate(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                                std::stoi(date.substr(8, 2)));
}

// Every format runs with --day local and keeps the header lines, the CSV columns and the JSON keys.
TEST(AlmanacLocalDay, EveryFormatKeepsItsColumnsKeysAndTexts) {
    const std::vector<std::string> sydney = {"2021-06", "--lat", "33.9S", "--lon", "151.2E", "--zone", "10"};
    // The heading and table header, the CSV header, the calendar's start (JSON: the keys, below).
    const struct {
        const char *format;
        std::size_t headerLines;
    } formats[] = {{"text", 2}, {"csv", 1}, {"json", 0}, {"ics", 3}};
    for (const auto &[format, headerLines] : formats) {
        const auto ut = RunCommand(With(sydney, {"--format", format, "--day", "ut"}));
        const auto local = RunCommand(With(sydney, {"--format", format, "--day", "local"}));
        ASSERT_EQ(ut.exitCode, 0) << ut.err;
        ASSERT_EQ(local.exitCode, 0) << local.err;
        EXPECT_NE(ut.out, local.out) << format;
        const auto utLines = Lines(ut.out);
        const auto localLines = Lines(local.out);
        ASSERT_GT(localLines.size(), headerLines) << format;
        for (std::size_t i = 0; i < headerLines; ++i)
            EXPECT_EQ(utLines[i], localLines[i]) << format;
    }
    EXPECT_EQ(RunCommand(sydney).out, RunCommand(With(sydney, {"--day", "ut"})).out); // ut is the default
    const auto utRows = DayRows(sydney);
    const auto localRows = DayRows(With(sydney, {"--day", "local"}));
    ASSERT_EQ(utRows.size(), localRows.size());
    for (std::size_t i = 0; i < utRows.size(); ++i)
        EXPECT_EQ(utRows[i].keys, localRows[i].keys);
}

// Sydney, 3 June 2021: the universal-time day's moonrise is 00:54 of the next local morning; the local day
// has none (the Moon rose at 23:56 the evening before and rises again after midnight). Its sunrise is the
// one the universal-time day of the day before shows.
TEST(AlmanacLocalDay, SydneyShowsTheEventsOfItsOwnDay) {
    const std::vector<std::string> sydney = {
        "2021-06-02..2021-06-03", "--lat", "33.9S", "--lon", "151.2E", "--zone", "10"};
    const auto ut = DayRows(sydney);
    const auto local = DayRows(With(sydney, {"--day", "local"}));
    ASSERT_EQ(local.size(), 2U);
    EXPECT_EQ(ut[1].values.at("moon_rise"), "00:54:41");
    EXPECT_EQ(local[1].values.at("moon_rise"), "-");
    EXPECT_EQ(local[1].values.at("moon_rise_serial"), "null");
    EXPECT_EQ(local[1].values.at("moon_set"), ut[1].values.at("moon_set"));
    EXPECT_EQ(local[1].values.at("sun_rise"), ut[0].values.at("sun_rise"));
    EXPECT_EQ(local[0].values.at("moon_rise"), ut[0].values.at("moon_rise")); // 23:56 the evening of the 2nd
}

// Far from Greenwich and near the pole, in whole and half-hour zones: every event shown lies in its local
// day, none is shown on two days, and a local day shows an event whenever one of the universal-time days
// around it has that event inside it.
TEST(AlmanacLocalDay, EachEventLiesInItsLocalDayOnceAndNoneIsMissed) {
    const struct {
        const char *latitude, *longitude, *zone;
    } places[] = {
        {"33.9S", "151.2E", "10"}, {"21.3N", "157.9W", "-10"}, {"13.5S", "172.8W", "13.5"},
        {"51.5N", "0.1W", "1"},    {"22.6N", "88.4E", "5.5"},  {"69.6N", "18.9E", "-12"},
    };
    const auto &keys = noctarion::figures::EventKeys;
    for (const auto &place : places) {
        SCOPED_TRACE(std::string(place.latitude) + " " + place.longitude + " zone " + place.zone);
        const std::vector<std::string> args = {"2021-01-30..2021-03-02", "--lat",  place.latitude, "--lon",
                                               place.longitude,          "--zone", place.zone};
        const auto ut = DayRows(args);
        const auto local = DayRows(With(args, {"--day", "local"}));
        ASSERT_EQ(ut.size(), local.size());
        for (const std::string_view name : keys) {
            const std::string key(name);
            for (std::size_t i = 1; i + 1 < local.size(); ++i) {
                const double day = DateSerial(local[i].values.at("date"));
                const std::string &shown = local[i].values.at(key);
                const std::string &serial = local[i].values.at(key + "_serial");
                EXPECT_EQ(shown == "-", serial == "null") << local[i].values.at("date") << " " << key;
                if (serial != "null") {
                    const double at = std::stod(serial);
                    EXPECT_GE(at, day) << local[i].values.at("date") << " " << key;
                    EXPECT_LT(at, day + 1) << local[i].values.at("date") << " " << key;
                    EXPECT_NE(serial, local[i - 1].values.at(key + "_serial"))
                        << local[i].values.at("date") << key;
                }
                // The universal-time days before, of and after the date.
                bool inside = false;
                for (std::size_t j = i - 1; j <= i + 1; ++j) {
                    const std::string &utSerial = ut[j].values.at(key + "_serial");
                    EXPECT_EQ(ut[j].values.at(key) == "-", utSerial == "null")
                        << ut[j].values.at("date") << key;
                    if (utSerial == "null")
                        continue;
                    const double at = std::stod(utSerial);
                    if (at >= day && at < day + 1)
                        inside = true;
                }
                EXPECT_EQ(inside, serial != "null") << local[i].values.at("date") << " " << key;
            }
        }
    }
}

// The printed month's footer says which day the times belong to.
TEST(AlmanacLocalDay, ThePrintedMonthSaysWhichDayTheTimesBelongTo) {
    noctarion::almanac::RowSettings settings;
    settings.observer = {{-33.9F, -151.2F}, zones::Zone::FixedOffset(10)};
    const auto footer = [&settings] {
        return noctarion::almanac::MakeSheetOptions(settings, noctarion::almanac::PaperSize::A4, false)
            .footer;
    };
    EXPECT_NE(footer().find("universal-time day"), std::string::npos);
    settings.day = noctarion::almanac::DayRule::Local;
    EXPECT_NE(footer().find("local day"), std::string::npos);
}

} // namespace
