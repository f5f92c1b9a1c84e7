// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's rise and set at the places where its corrections are hardest: towns near the polar circles, and
// the list's own extreme latitude 89.991°. Found by the sweep of every day; kept here as quick tests.
#include "astro/AstroDay.h"
#include "astro/CivilDate.h"
#include "astro/TimeOfDay.h"
#include "location/LocationRules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

using namespace noctarion;

namespace {

struct Town {
    const char *name;
    float latitude;  // north positive
    float longitude; // WEST positive
};

constexpr Town Towns[] = {
    {"Reykjavik 64.15N 21.94W", 64.15F, 21.94F},
    {"Tromso 69.65N 18.96E", 69.65F, -18.96F},
    {"McMurdo 77.85S 166.67E", -77.85F, -166.67F},
};

// On the days the Moon only just reaches its standard altitude (it rises without setting, sets without
// rising, or grazes the horizon) the record must still give either the missing-event signal (rise equal to
// set, shown as "-") or times around the day itself: a moonrise weeks from its day shows a time of day that
// means nothing.
TEST(HighLatitudeMoon, RiseAndSetLieAroundTheirDayOrAreMissing) {
    long wrong = 0;
    std::string examples;
    for (const Town &town : Towns) {
        for (double D0 = TimeFunc::EncodeDate(2000, 1, 1); D0 <= TimeFunc::EncodeDate(2099, 12, 31);
             D0 += 1) {
            AstroDay record;
            CalcMoonData(record, D0 + 0.5, town.latitude, town.longitude, 0);
            if (record.MoonRise == record.MoonSet)
                continue;
            const double rise = record.MoonRise - D0;
            const double set = record.MoonSet - D0;
            if (rise >= -1 && rise <= 2 && set >= -1 && set <= 2)
                continue;
            if (wrong++ < 10) {
                int year = 0, month = 0, day = 0;
                TimeFunc::DecodeDate(D0, year, month, day);
                char line[200];
                std::snprintf(
                    line, sizeof line, "%04d-%02d-%02d at %s: rise %+.3f days (%s), set %+.3f days (%s)\n",
                    year, month, day, town.name, rise, TimeFunc::FormatTimeOfDay24(record.MoonRise).c_str(),
                    set, TimeFunc::FormatTimeOfDay24(record.MoonSet).c_str());
                examples += line;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "days of 2000..2099 whose moonrise or moonset lies more than a day from its day:\n"
                        << examples;
}

struct PolarInstant {
    const char *id; // the test's name
    const char *name;
    int latitudeRow; // "89°N" or "89°S", with hundredths 99: 89.991°
    int longitudeRow;
    int year, month, day, minuteOfDay;
};

constexpr PolarInstant PolarInstants[] = {
    {"North1946", "1946-09-08 01:03 UT at 89.991N 0.001W", 0, 180, 1946, 9, 8, 63},
    {"South1898", "1898-04-07 15:18 UT at 89.991S 0.001E", 179, 181, 1898, 4, 7, 918},
};

class PolarMoon : public testing::TestWithParam<PolarInstant> {};

// The day record comes back, in a child process stopped by an alarm after 10 s (one record takes
// microseconds), so that a record that never returns fails here instead of hanging the run.
TEST_P(PolarMoon, TheDayRecordReturns) {
    const PolarInstant instant = GetParam();
    const noctarion::location::Location place =
        noctarion::location::LocationFromRows(instant.latitudeRow, 99, instant.longitudeRow, 0);
    const double S =
        TimeFunc::EncodeDate(instant.year, instant.month, instant.day) + instant.minuteOfDay / 1440.0;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::alarm(10);
            AstroDay record;
            CalcMoonData(record, S, place.latitude, place.longitude, 0);
            CalcSunData(record, S, place.latitude, place.longitude, 0);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "")
        << instant.name << ": the day record did not return";
}

INSTANTIATE_TEST_SUITE_P(ListExtremes, PolarMoon, testing::ValuesIn(PolarInstants),
                         [](const testing::TestParamInfo<PolarInstant> &info) { return info.param.id; });

} // namespace
