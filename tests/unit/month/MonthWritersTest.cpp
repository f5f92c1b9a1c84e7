// SPDX-License-Identifier: GPL-3.0-or-later
#include "month/MonthWriters.h"
#include "month/PrintedMonth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <sstream>

namespace {

namespace almanac = noctarion::almanac;
using almanac::CivilDay;

// The whole months a span covers: from the first of a month to the last of one.
TEST(MonthWriters, WholeMonthsOfASpan) {
    const struct {
        CivilDay first;
        CivilDay last;
        bool any;
        CivilDay firstMonth;
        CivilDay lastMonth;
    } cases[] = {
        {{2021, 6, 1}, {2021, 6, 30}, true, {2021, 6, 1}, {2021, 6, 1}},
        {{2021, 6, 2}, {2021, 8, 31}, true, {2021, 7, 1}, {2021, 8, 1}},
        {{2021, 12, 1}, {2022, 1, 30}, true, {2021, 12, 1}, {2021, 12, 1}},
        {{2020, 2, 1}, {2020, 2, 29}, true, {2020, 2, 1}, {2020, 2, 1}},
        {{2020, 2, 1}, {2020, 2, 28}, false, {}, {}},
        {{2021, 6, 21}, {2021, 6, 21}, false, {}, {}},
    };
    for (const auto &c : cases) {
        const auto months = almanac::WholeMonths({c.first, c.last});
        ASSERT_EQ(months.has_value(), c.any) << c.first.month << "-" << c.first.day;
        if (months) {
            EXPECT_EQ(months->first, c.firstMonth);
            EXPECT_EQ(months->second, c.lastMonth);
        }
    }
}

// A failed write comes back as a sentence without a program's name.
TEST(MonthWriters, AFailedOutputIsAnErrorValue) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    const almanac::Outcome outcome = almanac::WriteCalendar({{2021, 6, 1}, {2021, 6, 30}}, {}, 0, out);
    EXPECT_EQ(outcome.error, "the output could not be written");
}

// Under a desktop's C locale with a decimal comma (Qt's application object sets it from the environment)
// the calendar, the printed month's footer and the zone's text keep their decimal points.
TEST(MonthWriters, NumbersKeepTheirDecimalPointInAnyLocale) {
    almanac::RowSettings settings;
    settings.observer = {{51.5F, 0.1F}, noctarion::zones::Zone::FixedOffset(-3.5)};
    const auto outputs = [&] {
        std::ostringstream out;
        // May 2021: a total eclipse of the Moon, with its magnitude
        EXPECT_TRUE(almanac::WriteCalendar({{2021, 5, 1}, {2021, 5, 31}}, settings, 0, out).ok());
        const almanac::SheetOptions sheet =
            almanac::MakeSheetOptions(settings, almanac::PaperSize::A4, false, almanac::SheetTexts{});
        return std::pair{out.str(), sheet.footer};
    };
    const auto [calendar, footer] = outputs();
    EXPECT_NE(calendar.find("\r\nGEO:51.500000;-0.100000\r\n"), std::string::npos);
    EXPECT_NE(calendar.find("\r\nX-WR-CALNAME:Noctarion: Moon and Sun at 51.500\u00B0N  0.100\u00B0W\r\n"),
              std::string::npos);
    EXPECT_NE(calendar.find("-51.5000N-0.1000W@noctarion\r\n"), std::string::npos);
    EXPECT_NE(calendar.find(", magnitude 1.0"), std::string::npos);
    EXPECT_EQ(footer.substr(0, 50), "Moon and Sun at 51.500\u00B0N  0.100\u00B0W, zone UTC-3.5.");
    for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        if (!std::setlocale(LC_ALL, name)) {
            std::cout << "[ SKIPPED  ] " << name << ": the locale is not installed\n";
            continue;
        }
        char comma[8];
        std::snprintf(comma, sizeof comma, "%.1f", 0.5);
        EXPECT_STREQ(comma, "0,5") << name;
        const auto [inLocale, footerInLocale] = outputs();
        std::setlocale(LC_ALL, "C");
        const auto differ = std::mismatch(inLocale.begin(), inLocale.end(), calendar.begin(), calendar.end());
        EXPECT_TRUE(inLocale == calendar)
            << name << ": from octet " << differ.first - inLocale.begin() << ": "
            << std::string(differ.first, std::min(differ.first + 60, inLocale.end()));
        EXPECT_EQ(footerInLocale, footer) << name;
    }
}

} // namespace
