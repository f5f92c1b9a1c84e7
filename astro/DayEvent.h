// SPDX-License-Identifier: GPL-3.0-or-later
// The six events of a day: the Moon's and the Sun's rise, set and transit. The engine finds them; the
// figures, the window and the almanac show them in this order.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace noctarion {

// In this order everywhere (records, columns, labels).
enum class DayEvent : std::size_t { MoonRise, MoonSet, MoonTransit, SunRise, SunSet, SunTransit };
inline constexpr std::size_t DayEventCount = 6;
inline constexpr std::array<DayEvent, DayEventCount> AllDayEvents = {
    DayEvent::MoonRise, DayEvent::MoonSet, DayEvent::MoonTransit,
    DayEvent::SunRise,  DayEvent::SunSet,  DayEvent::SunTransit};

constexpr std::size_t DayEventIndex(DayEvent event) {
    return static_cast<std::size_t>(event);
}

// The six event instants as local SerialDateTime values (universal time + zone offset), each present or
// missing, indexed by DayEventIndex.
using DayEventTimes = std::array<std::optional<double>, DayEventCount>;

} // namespace noctarion
