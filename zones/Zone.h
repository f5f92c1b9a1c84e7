// SPDX-License-Identifier: GPL-3.0-or-later
// Time zones: a fixed number of hours ahead of universal time, or a zone of the system's tz database
// (summer time included). Times are SerialDateTime values: days from 1899-12-30 00:00, the time of day as
// the fraction. Pure C++, no Qt.
//
// A named zone follows the tz database as the system holds it: 1970 onward exactly, earlier years as the
// database records them (local mean time before standard time). Every clock change its file lists is used
// (a fat file lists them up to 2037, a slim one only up to the last change of rule, Morocco's go on to
// 2087); after the last of them the rule written at the file's end, as a POSIX TZ string, goes on.
#pragma once

#include "astro/Instants.h"

#include <optional>
#include <string_view>

namespace noctarion::zones {

// A named zone's listed changes and the rule after them, read once per zone (Zone.cpp).
struct NamedRules;

class Zone {
public:
    // Universal time itself: a fixed offset of 0 hours.
    Zone() = default;

    // A fixed offset: `hours` ahead of universal time at every instant.
    static Zone FixedOffset(double hours);
    // The tz database zone of that name ("Europe/London", "Asia/Kathmandu"), names as the database spells
    // them; nullopt for a name the database does not hold.
    static std::optional<Zone> Named(std::string_view name);

    bool isNamed() const { return rules_ != nullptr; }
    // The tz database name; empty for a fixed offset.
    std::string_view name() const;
    // The hours of a fixed offset; 0 for a named zone.
    double fixedOffsetHours() const { return fixedHours_; }

    // Hours ahead of universal time at the universal instant `universal` (a SerialDateTime), summer time
    // included: 1 for Europe/London in July, 5.75 for Asia/Kathmandu. 0 for an instant that is not finite.
    double offsetHoursAt(double universal) const;
    // The local SerialDateTime of a universal instant: universal + offset / 24 (for a fixed offset exactly
    // universal + hours / 24.0).
    double localFromUniversal(double universal) const;
    // The same, typed: the instant on this zone's clock.
    LocalTime local(UniversalTime universal) const { return LocalTime{localFromUniversal(universal.serial)}; }

    // A local calendar day in universal time: from its local midnight up to the next one, [start, end). It
    // is 23 or 25 hours long on the days the clocks change. Where a clock change skips midnight the day
    // begins at the change; where midnight comes twice, at the first. A fixed offset gives
    // start = day - hours / 24.0 and end = start + 1.
    struct Interval {
        double start = 0, end = 0;
    };
    Interval localDayInUniversalTime(int localDay) const;

    friend bool operator==(const Zone &a, const Zone &b) {
        return a.rules_ == b.rules_ && a.fixedHours_ == b.fixedHours_;
    }

private:
    double fixedHours_ = 0;
    const NamedRules *rules_ = nullptr; // kept for every zone asked for, to the end of the program
};

// Whether the tz database holds a zone of that name.
bool IsZoneName(std::string_view name);

// Reads the list of the tz database's zones, which the first question about a named zone otherwise reads
// (some milliseconds: the zone folders are walked). Safe on any thread, and once: a question asked
// meanwhile waits for this reading. Without a database it does nothing; questions then find no zone.
void ReadDatabase();

} // namespace noctarion::zones
