// SPDX-License-Identifier: GPL-3.0-or-later
// Value texts of the window and the default error handler.
#include "app/DayReport.h"
#include "app/NoctarionApplication.h"
#include "app/TimeText.h"
#include "window_fixture.h"

#include <stdexcept>

using namespace noctarion;

namespace {

// Compares the exact texts the window shows for times, distances and light with the values behind
// them. Times come in as serial day numbers, whole days with the time of day as the fraction, and
// go through formatTimeOfDay, either directly or as the callable handed to MakeDayReport. The
// format patterns and the finished texts are then checked for remains of the time zone. The last
// test passes callables to the error handler and reads what reached the sink.
struct TimeCase {
    double serial;
    const char *text;
    // Found by the test library through the argument's type, so a failure names the expected text
    // instead of the bytes of the struct.
    friend void PrintTo(const TimeCase &c, std::ostream *out) { *out << c.text; }
};

// 2020-06-21 is serial 44003; 1850-06-20 is -18090 (before 1899-12-30 the count runs on linearly).
class TimeOfDay : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeOfDay, IsRoundedToTheNearestSecondInTheLongFormat) {
    // The locale is passed in, not taken from the default, so the result does not depend on the
    // desktop the tests run on.
    EXPECT_EQ(formatTimeOfDay(GetParam().serial, QLocale(QLocale::English, QLocale::UnitedKingdom)),
              QString::fromLatin1(GetParam().text));
}

constexpr double Second = 1.0 / 86400;
// Rounding may carry over midnight: 86400 - 0.4 seconds is 23:59:59.6, which gives 00:00:00 and
// not 24:00:00. Before the serial's zero the fraction still counts upwards from the whole day
// below: -18090 + 0.25 is -18089.75, and it must read 06:00:00, where cutting towards zero would
// leave -0.75.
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
    // The flags stand in the order of the expected texts below, with the transit last for the Sun
    // as for the Moon. A missing event is told by its flag, not by its value: 44003 is a valid
    // midnight and would otherwise read 00:00:00.
    record.Present = {true, true, true, false, false, true};
    record.MoonIllumination = 0.125; // 12.5 % rounds to even
    record.MoonDistance = 384400.4;
    const auto format = [](double serial) { return formatTimeOfDay(serial, QLocale::c()).toStdString(); };
    const DayReport report = MakeDayReport(record, 44003.5, format);
    // The day count must follow the rounded time. The Sun's transit lies at 44003.99999, so its
    // own whole part would give no mark beside 00:00:00, while the rounded time belongs to 44004
    // and gives +1.
    const std::array<std::string, DayEventCount> expected = {"01:00:00 +1", "23:00:00 -1", "12:00:00",
                                                             "-",           "-",           "00:00:00 +1"};
    EXPECT_EQ(report.timeTexts, expected);
    EXPECT_EQ(report.illumination, "12%");
    EXPECT_EQ(report.kilometres, "384400 km");
    // 384400.4 km at 1.609344 km a mile is about 238855.3.
    EXPECT_EQ(report.miles, "238855 miles");
}

TEST(AppText, TheZoneLeavesNoBracketsOrSeparatorsInTheFormat) {
    struct Case {
        const char16_t *format, *without;
    };
    // A bare t goes together with the blank, comma or brackets that served it alone. Brackets that
    // hold more than the zone stay, as in the case of the whole time in brackets. Quoted text is
    // literal, so 't' stays, and a doubled quote inside it does not end it.
    const Case cases[] = {
        {u"HH:mm:ss t", u"HH:mm:ss"},
        {u"H:mm:ss (t)", u"H:mm:ss"}, // es_ES
        {u"h:mm:ss AP, t", u"h:mm:ss AP"},
        {u"t HH:mm:ss", u"HH:mm:ss"},
        {u"APh:mm:ss [t]", u"APh:mm:ss"},
        {u"Bh:mm:ss [t]", u"h:mm:ss"},
        {u"H:mm:ss '\u0447'. t", u"H:mm:ss '\u0447'."}, // bg_BG: "ч." ends a word
        {u"HH 'h' mm 'min' ss 's' t", u"HH 'h' mm 'min' ss 's'"},
        {u"'Klock' H.mm:ss (t)", u"'Klock' H.mm:ss"},
        {u"h:mm:ss (t) AP", u"h:mm:ss AP"},
        {u"h:mm:ss\u00A0t\u00A0AP", u"h:mm:ss\u00A0AP"},
        {u"(HH:mm:ss t)", u"(HH:mm:ss)"},
        {u"HH:mm:ss tttt", u"HH:mm:ss"},
        {u"HH:mm:ss 't'", u"HH:mm:ss 't'"},
        {u"HH:mm:ss 'o''clock' t", u"HH:mm:ss 'o''clock'"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatWithoutZone(QString::fromUtf16(c.format)), QString::fromUtf16(c.without))
            << QString::fromUtf16(c.format).toStdString();
}

// Every locale's long time: the clock's digits, nothing left of the zone.
TEST(AppText, EveryLocaleShowsTheClockWithoutTheZone) {
    const double evening = 44003 + (19 * 3600 + 27 * 60 + 43) * Second;
    const QString loose = QStringLiteral(" ,;:-/|([{\u3001\uFF0C\uFF08\uFF3B");
    const QStringList empties = {QStringLiteral("()"), QStringLiteral("[]"), QStringLiteral("( )"),
                                 QStringLiteral("\uFF08\uFF09"), QStringLiteral("  ")};
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Without this a short or empty list would let the loop below pass having checked next to
    // nothing.
    ASSERT_GT(locales.size(), 300);
    for (const QLocale &locale : locales) {
        const QString text = formatTimeOfDay(evening, locale);
        const std::string name = locale.name().toStdString() + " " + text.toStdString();
        // Must stop the test here, since front() and back() below need a text that is not empty.
        ASSERT_FALSE(text.isEmpty()) << name;
        EXPECT_FALSE(text.front().isSpace() || text.back().isSpace()) << name;
        EXPECT_FALSE(loose.contains(text.front()) || loose.contains(text.back())) << name;
        for (const QString &empty : empties)
            EXPECT_FALSE(text.contains(empty)) << name;
        // Compared in the locale's own digits. The hour is left out because a 12-hour clock shows
        // 7 for 19.
        EXPECT_TRUE(text.contains(locale.toString(27)) && text.contains(locale.toString(43))) << name;
    }
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        const char16_t *text;
    };
    const Case cases[] = {
        {QLocale::Spanish, QLocale::Spain, u"19:27:43"},
        {QLocale::German, QLocale::Germany, u"19:27:43"},
        {QLocale::French, QLocale::France, u"19:27:43"},
        {QLocale::English, QLocale::UnitedKingdom, u"19:27:43"},
        {QLocale::English, QLocale::UnitedStates, u"7:27:43 PM"},
        {QLocale::Catalan, QLocale::Spain, u"19:27:43"},
        {QLocale::Chinese, QLocale::China, u"19:27:43"},
        {QLocale::Chinese, QLocale::Taiwan, u"19:27:43"},
        {QLocale::Japanese, QLocale::Japan, u"19\u664227\u520643\u79D2"},
        {QLocale::Korean, QLocale::SouthKorea, u"\uC624\uD6C4 7\uC2DC 27\uBD84 43\uCD08"},
        {QLocale::Bulgarian, QLocale::Bulgaria, u"19:27:43 \u0447."},
        {QLocale::Persian, QLocale::Iran, u"\u06F1\u06F9:\u06F2\u06F7:\u06F4\u06F3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatTimeOfDay(evening, QLocale(c.language, c.territory)), QString::fromUtf16(c.text))
            << QLocale(c.language, c.territory).name().toStdString();
}

TEST(AppText, TheWindowTimeIsRoundedInTheLocalesFormat) {
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const double sevenPm = 44003 + 19.0 / 24 + 5 * Second;
    EXPECT_EQ(formatTimeOfDay(sevenPm, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("19:00:05"));
    // Compares the start alone, which leaves the day-half marker and the blank before it open.
    EXPECT_TRUE(formatTimeOfDay(sevenPm, american).startsWith(QStringLiteral("7:00:05")));
}

TEST(AppErrorHandler, ShowsTheFailureAndGoesOn) {
    RecordingSink sink;
    // A thrown exception counts as handled: the result is true and what() goes to the sink. The
    // lambda names its return type because a body that only throws would be deduced as void.
    EXPECT_TRUE(deliverShowingFailures(
        []() -> bool { throw std::runtime_error("'' is not a valid integer value"); }, sink));
    // Without an exception the callable's own result passes through, and the single message
    // expected below shows that this call added none.
    EXPECT_FALSE(deliverShowingFailures([] { return false; }, sink));
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("'' is not a valid integer value")});
}

} // namespace
