// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of one day as the program shows them, in the window and in the almanac: the six rise, set and
// transit times each present or missing ("-"), the illuminated percent and the distance in kilometres and
// miles, rounded to the nearest integer with ties to even. Pure C++; texts are UTF-8.
#pragma once

#include "astro/DayEvent.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace noctarion {

struct AstroDay;
namespace figures {

// Machine names of the events, as column names.
inline constexpr std::array<std::string_view, DayEventCount> EventKeys = {
    "moon_rise", "moon_set", "moon_transit", "sun_rise", "sun_set", "sun_transit"};
// Their names for people.
inline constexpr std::array<std::string_view, DayEventCount> EventTitles = {
    "Moonrise", "Moonset", "Moon transit", "Sunrise", "Sunset", "Sun transit"};
constexpr std::string_view EventKey(DayEvent event) {
    return EventKeys[DayEventIndex(event)];
}
constexpr std::string_view EventTitle(DayEvent event) {
    return EventTitles[DayEventIndex(event)];
}

// The events of an AstroDay (the universal-time day of the record): the ones it has, each on its own.
DayEventTimes EventsOfAstroDay(const AstroDay &day);

// Rounding of the shown figures: to the nearest integer, ties to even.
long long RoundHalfEven(double value);

inline constexpr double MilesPerKilometre = 0.621371;

// Turns a local SerialDateTime into the text of its time of day (the window: the locale's long time format;
// the almanac: "HH:MM:SS").
using TimeFormatter = std::function<std::string(double serial)>;

inline constexpr std::string_view MissingEventText = "-";

struct DayFigures {
    DayEventTimes events;
    double moonIllumination = 0;       // lit fraction 0..1, as computed
    double moonDistanceKm = 0;         // as computed
    long long illuminationPercent = 0; // moonIllumination x 100, rounded
    long long distanceKm = 0;          // rounded
    long long distanceMiles = 0;       // distanceKm x 0.621371, rounded: miles of the shown kilometres

    const std::optional<double> &event(DayEvent which) const { return events[DayEventIndex(which)]; }

    // The shown time of an event, or "-" when it is missing.
    std::string eventText(DayEvent which, const TimeFormatter &format) const;
    // "12%", "384400 km", "238855 miles".
    std::string illuminationText() const;
    std::string kilometresText() const;
    std::string milesText() const;
};

DayFigures MakeDayFigures(const DayEventTimes &events, double moonIllumination, double moonDistanceKm);
// The figures of an AstroDay: its events by EventsOfAstroDay, its illumination and distance.
DayFigures DayFiguresOf(const AstroDay &day);

} // namespace figures

} // namespace noctarion
