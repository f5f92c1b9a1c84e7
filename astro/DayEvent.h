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

// Every event of one kind within a day, in the order of their instants: a day can hold two of a kind where
// an event's time passes midnight in the course of the year (two sunsets, one just after midnight and one
// just before the next), and near the poles. More than MostEventsOfAKind are left out.
inline constexpr std::size_t MostEventsOfAKind = 4;
struct EventsOfAKind {
    std::array<double, MostEventsOfAKind> Instants{};
    std::size_t Count = 0;
    void Add(double at) {
        if (Count < MostEventsOfAKind)
            Instants[Count++] = at;
    }
    friend bool operator==(const EventsOfAKind &, const EventsOfAKind &) = default;
};
// Every event of each of the six kinds, indexed by DayEventIndex, as universal SerialDateTime values.
using DayEventLists = std::array<EventsOfAKind, DayEventCount>;

// Where a body has neither a rise nor a set within a day: whether it stays up (above its standard altitude)
// or down all the day.
enum class AllDay { Up, Down };
// For the Moon and the Sun (indexed by BodyIndex): empty where the day has a rise or a set.
using DayAllDay = std::array<std::optional<AllDay>, 2>;
constexpr std::size_t BodyIndexOf(DayEvent event) {
    return DayEventIndex(event) < DayEventIndex(DayEvent::SunRise) ? 0 : 1;
}

} // namespace noctarion
