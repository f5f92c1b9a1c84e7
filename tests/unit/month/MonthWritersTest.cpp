// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/month/MonthWriters.h"

#include <gtest/gtest.h>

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

} // namespace
