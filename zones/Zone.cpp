// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/Zone.h"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace noctarion::zones {

namespace {

using std::chrono::seconds;

// SerialDateTime 25569 is 1970-01-01 00:00, the epoch of the library's system clock.
constexpr double UnixEpochSerial = 25569.0;
constexpr double SecondsPerDay = 86400.0;

// To the nearest millisecond: a SerialDateTime holds an instant to about a microsecond, so a whole second
// given as a serial comes back as that second.
date::sys_time<std::chrono::milliseconds> SystemTime(double serial) {
    return date::sys_time<std::chrono::milliseconds>{
        std::chrono::milliseconds{std::llround((serial - UnixEpochSerial) * SecondsPerDay * 1000.0)}};
}

double Serial(date::sys_seconds time) {
    // one rounding: the whole seconds since 1899-12-30 over the seconds of a day
    return static_cast<double>(time.time_since_epoch().count() + 25569LL * 86400) / SecondsPerDay;
}

// The tz files list the clock changes up to this year; later years take the rules of the latest year up
// to it with the same calendar (leap or not, the same weekday on 1 January), which gives every rule of
// the form "last Sunday of March" or "second Sunday of March" its day.
constexpr int LastListedYear = 2037;

// How far an instant of `year` is moved to land on the same date of its stand-in year (zero up to 2037).
date::days StandInShift(int year) {
    using namespace date;
    if (year <= LastListedYear)
        return days{0};
    const sys_days first = sys_days{date::year{year} / January / 1};
    const bool leap = date::year{year}.is_leap();
    const weekday firstWeekday{first};
    // Each of the fourteen calendars is found within the 28 years up to 2037
    for (int candidate = LastListedYear; candidate > LastListedYear - 28; --candidate) {
        const sys_days candidateFirst = sys_days{date::year{candidate} / January / 1};
        if (date::year{candidate}.is_leap() == leap && weekday{candidateFirst} == firstWeekday)
            return first - candidateFirst;
    }
    return days{0};
}

int YearOf(date::sys_days day) {
    return static_cast<int>(date::year_month_day{day}.year());
}

} // namespace

Zone Zone::FixedOffset(double hours) {
    Zone zone;
    zone.fixedHours_ = hours;
    return zone;
}

std::optional<Zone> Zone::Named(std::string_view name) {
    if (name.empty())
        return std::nullopt;
    try {
        Zone zone;
        zone.rules_ = date::locate_zone(name);
        return zone;
    } catch (const std::exception &) {
        // unknown to the database, or no database at all
        return std::nullopt;
    }
}

std::string_view Zone::name() const {
    return rules_ ? std::string_view(rules_->name()) : std::string_view{};
}

double Zone::offsetHoursAt(double universal) const {
    if (!rules_)
        return fixedHours_;
    if (!std::isfinite(universal))
        return 0;
    const auto time = SystemTime(universal);
    const date::days shift = StandInShift(YearOf(date::floor<date::days>(time)));
    const date::sys_info info = rules_->get_info(time - shift);
    return static_cast<double>(info.offset.count()) / 3600.0;
}

double Zone::localFromUniversal(double universal) const {
    if (!rules_)
        return universal + fixedHours_ / 24.0;
    return universal + offsetHoursAt(universal) / 24.0;
}

Zone::Interval Zone::localDayInUniversalTime(int localDay) const {
    if (!rules_) {
        const double start = localDay - fixedHours_ / 24.0;
        return {start, start + 1};
    }
    const auto midnight = [this](int day) {
        using namespace date;
        const days sinceEpoch{day - static_cast<int>(UnixEpochSerial)};
        const days shift = StandInShift(YearOf(sys_days{sinceEpoch}));
        const local_seconds local{std::chrono::duration_cast<seconds>(sinceEpoch - shift)};
        const local_info info = rules_->get_info(local);
        sys_seconds start;
        if (info.result == local_info::nonexistent)
            start = info.second.begin; // the clocks skip midnight: the day begins at the change
        else
            start = sys_seconds{local.time_since_epoch() - info.first.offset}; // the first midnight
        return Serial(start + shift);
    };
    return {midnight(localDay), midnight(localDay + 1)};
}

void ReadDatabase() {
    try {
        date::get_tzdb();
    } catch (const std::exception &) {
        // no database: every named zone is unknown, as Zone::Named finds
    }
}

bool IsZoneName(std::string_view name) {
    return Zone::Named(name).has_value();
}

} // namespace noctarion::zones
