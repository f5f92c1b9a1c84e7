// SPDX-License-Identifier: GPL-3.0-or-later
// The plain values the month library takes: a civil date, a span of days, which day the six times belong
// to, and the paper of a printed month.
#pragma once

#include <compare>

namespace noctarion::almanac {

struct CivilDay {
    int year = 2000;
    int month = 1;
    int day = 1;
    friend auto operator<=>(const CivilDay &, const CivilDay &) = default;
};

// An inclusive span of days.
struct DaySpan {
    CivilDay first;
    CivilDay last;
};

enum class PaperSize { A4, Letter };

// Which day the six times belong to: the universal-time day of each date, or the date's day on the
// zone's clock (local midnight to local midnight).
enum class DayRule { UniversalTime, Local };

// Where the days' phases come from: the program's own mean-lunation model, or the true instants and the
// Moon's true elongation.
enum class PhaseSource { Model, True };

} // namespace noctarion::almanac
