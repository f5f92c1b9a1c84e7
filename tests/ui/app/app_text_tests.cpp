// SPDX-License-Identifier: GPL-3.0-or-later
// Value texts of the window and the default error handler.
#include "app/DayReport.h"
#include "app/NoctarionApplication.h"
#include "app/TimeText.h"
#include "window_fixture.h"

#include <stdexcept>

using namespace noctarion;

namespace {

struct TimeCase {
    double serial;
    const char *text;
    friend void PrintTo(const TimeCase &c, std::ostream *out) { *out << c.text; }
};

// 2020-06-21 is serial 44003; 1850-06-20 is -18090 (before 1899-12-30 the count runs on linearly).
class TimeOfDay : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeOfDay, IsRoundedToTheNearestSecondInTheLongFormat) {
    EXPECT_EQ(formatTimeOfDay(GetParam().serial, QLocale(QLocale::English, QLocale::UnitedKingdom)),
              QString::fromLatin1(GetParam().text));
}

constexpr double Second = 1.0 / 86400;
INSTANTIATE_TEST_SUITE_P(App, TimeOfDay,
                         testing::Values(TimeCase{44003 + (7 * 3600 + 17.83) * Second, "07:00:18"},
                                         TimeCase{44003 + (7 * 3600 + 17.4) * Second, "07:00:17"},
                                         TimeCase{44003 + (86400 - 0.4) * Second, "00:00:00"},
                                         TimeCase{44004 - 1e-12, "00:00:00"},
                                         TimeCase{44003 + 0.5, "12:00:00"},
                                         TimeCase{-18090 + 0.25, "06:00:00"},
                                         TimeCase{-18090 + 0.75, "18:00:00"}));

// A day's report: each time with the days it lies away from the shown local date, "-" for a missing
// event, and the Moon's values as shown. The shown day is 2020-06-21 (44003) at 12:00.
TEST(AppText, DayReportMarksTimesOnAnotherLocalDate) {
    AstroDay record;
    record.MoonRise = 44004 + 1.0 / 24;      // the next local morning
    record.MoonSet = 44002 + 23.0 / 24;      // the evening before
    record.MoonTransit = 44003 + 0.5;        // the shown day
    record.SunRise = record.SunSet = 44003;  // neither rises nor sets: missing
    record.SunTransit = 44004 - 0.4 / 86400; // 23:59:59.6 shows as the next day's 00:00:00
    record.Present = {true, true, true, false, false, true};
    record.MoonIllumination = 0.125; // 12.5 % rounds to even
    record.MoonDistance = 384400.4;
    const auto format = [](double serial) { return formatTimeOfDay(serial, QLocale::c()).toStdString(); };
    const DayReport report = MakeDayReport(record, 44003.5, format);
    const std::array<std::string, DayEventCount> expected = {"01:00:00 +1", "23:00:00 -1", "12:00:00",
                                                             "-",           "-",           "00:00:00 +1"};
    EXPECT_EQ(report.timeTexts, expected);
    EXPECT_EQ(report.illumination, "12%");
    EXPECT_EQ(report.kilometres, "384400 km");
    EXPECT_EQ(report.miles, "238855 miles");
}

TEST(AppText, LongTimeFormatLeavesOutTheZoneName) {
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const QLocale &locale : {british, american, german})
        EXPECT_FALSE(longTimeFormatWithoutZone(locale).contains(u't')) << locale.name().toStdString();
    const double sevenPm = 44003 + 19.0 / 24 + 5 * Second;
    EXPECT_EQ(formatTimeOfDay(sevenPm, british), QStringLiteral("19:00:05"));
    EXPECT_EQ(formatTimeOfDay(sevenPm, german), QStringLiteral("19:00:05"));
    EXPECT_TRUE(formatTimeOfDay(sevenPm, american).startsWith(QStringLiteral("7:00:05")));
}

TEST(AppErrorHandler, ShowsTheFailureAndGoesOn) {
    RecordingSink sink;
    EXPECT_TRUE(deliverShowingFailures(
        []() -> bool { throw std::runtime_error("'' is not a valid integer value"); }, sink));
    EXPECT_FALSE(deliverShowingFailures([] { return false; }, sink));
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("'' is not a valid integer value")});
}

} // namespace
