// SPDX-License-Identifier: GPL-3.0-or-later
// Instants typed by their clock: universal time, or the clock of a zone. Both are SerialDateTime values
// (days since 1899-12-30 00:00, the time of day as the fraction); one becomes the other only through a zone
// (zones::Zone::local), so that a time on a zone's clock is never taken for a universal one.
#pragma once

#include "astro/DayEvent.h"

#include <array>
#include <compare>
#include <optional>

namespace noctarion {

struct UniversalTime {
    double serial = 0;
    auto operator<=>(const UniversalTime &) const = default;
};

struct LocalTime {
    double serial = 0;
    auto operator<=>(const LocalTime &) const = default;
};

// The six events of a day in universal time, each present or missing, indexed by DayEventIndex.
using UniversalEvents = std::array<std::optional<UniversalTime>, DayEventCount>;

} // namespace noctarion
