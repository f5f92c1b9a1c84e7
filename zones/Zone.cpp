// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/Zone.h"

#include <date/tz.h>

// ptz.h names hh_mm_ss under both `using namespace date` and `using namespace std::chrono`, which C++20
// makes ambiguous; a name of its own namespace is found first.
namespace Posix {
using date::hh_mm_ss;
}
#include <date/ptz.h> // defines a function out of line: included here only

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace noctarion::zones {

// What a named zone answers from: the changes its file lists (read by the date library), and after the
// last of them the rule of the file's end, as the tz database prescribes: the listed changes answer up to
// the instant of the last one, the rule every later instant (from `ruleFrom`, all of them when the file
// lists no change). The two agree where they meet, but for a slim file's odd zone (America/Ojinaga, 2022).
struct NamedRules {
    const date::time_zone *listed = nullptr;
    date::sys_seconds ruleFrom = date::sys_seconds::max();
    std::optional<Posix::time_zone> after;
    // The rule as read, moved this much later (see ReadableRule); zero for almost every zone.
    std::chrono::seconds afterShift{0};
};

namespace {

using std::chrono::seconds;

// SerialDateTime 25569 is 1970-01-01 00:00, the epoch of the library's system clock.
constexpr double UnixEpochSerial = 25569.0;
constexpr double SecondsPerDay = 86400.0;

// The folder the date library and the system read the tz database from.
constexpr const char *ZoneFolder = "/usr/share/zoneinfo/";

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

// The end of a zone file (TZif, version 2 on): the time of the last listed change and the rule for the
// time after it. The file holds its data twice, with 32-bit and with 64-bit times, each after a header of
// six counts, and ends with the rule between two newlines (empty: the last listed offset goes on).
struct FileEnd {
    std::optional<std::int64_t> lastChange; // seconds since 1970; none when the file lists no change
    std::string rule;
};

std::uint64_t BigEndian(const std::string &bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::optional<FileEnd> ReadFileEnd(const std::string &name) {
    constexpr std::size_t HeaderSize = 44, MostBytes = 1 << 20;
    std::ifstream file(ZoneFolder + name, std::ios::binary);
    std::string bytes;
    bytes.resize(MostBytes);
    file.read(bytes.data(), static_cast<std::streamsize>(MostBytes));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    // The size of the data after the header at `at`, whose times have `timeSize` bytes
    const auto dataSize = [&bytes](std::size_t at, std::size_t timeSize) {
        std::size_t count[6];
        for (std::size_t i = 0; i < 6; ++i)
            count[i] = BigEndian(bytes, at + 20 + 4 * i, 4);
        const auto [utc, standard, leaps, times, types, chars] = count;
        return times * (timeSize + 1) + types * 6 + chars + leaps * (timeSize + 4) + standard + utc;
    };
    if (bytes.size() < HeaderSize || bytes.compare(0, 4, "TZif") != 0 || bytes[4] < '2')
        return std::nullopt;
    const std::size_t second = HeaderSize + dataSize(0, 4);
    if (second + HeaderSize > bytes.size() || bytes.compare(second, 4, "TZif") != 0)
        return std::nullopt;
    const std::size_t footer = second + HeaderSize + dataSize(second, 8);
    if (footer >= bytes.size() || bytes[footer] != '\n' || bytes.back() != '\n')
        return std::nullopt;
    FileEnd end;
    end.rule = bytes.substr(footer + 1, bytes.size() - footer - 2);
    if (end.rule.find('\n') != std::string::npos)
        return std::nullopt;
    if (const std::size_t times = BigEndian(bytes, second + 20 + 12, 4); times > 0)
        end.lastChange =
            static_cast<std::int64_t>(BigEndian(bytes, second + HeaderSize + 8 * (times - 1), 8));
    return end;
}

// The date library's POSIX rules read the time of day of a change from 0 hours up; the tz database also
// writes times before midnight (America/Nuuk: "M3.5.0/-1", an hour before the last Sunday of March
// begins). Moving both changes of a year by the same whole hours moves every instant of the rule alike,
// so such a rule is read with its times moved later, and asked about instants moved as much.
std::pair<std::string, seconds> ReadableRule(const std::string &rule) {
    // The times follow "/" in the two change fields after the first comma: "STD off DST,start/t,end/t".
    const std::size_t firstComma = rule.find(',');
    if (firstComma == std::string::npos || rule.find("/-", firstComma) == std::string::npos)
        return {rule, seconds{0}};
    struct Field {
        std::string date;
        long time = 7200; // the POSIX default, 02:00
    };
    std::vector<Field> fields;
    std::size_t at = firstComma + 1;
    while (at <= rule.size()) {
        const std::size_t comma = std::min(rule.find(',', at), rule.size());
        const std::string text = rule.substr(at, comma - at);
        Field field;
        const std::size_t slash = text.find('/');
        field.date = text.substr(0, slash);
        if (slash != std::string::npos) {
            const bool negative = text[slash + 1] == '-';
            long value = 0, unit = 3600;
            std::size_t i = slash + 1 + (negative || text[slash + 1] == '+');
            for (long part = 0; i <= text.size(); ++i) {
                if (i == text.size() || text[i] == ':') {
                    value += part * unit;
                    unit /= 60;
                    part = 0;
                } else {
                    part = part * 10 + (text[i] - '0');
                }
            }
            field.time = negative ? -value : value;
        }
        fields.push_back(field);
        at = comma + 1;
    }
    long earliest = 0;
    for (const Field &field : fields)
        earliest = std::min(earliest, field.time);
    const long shift = (-earliest + 3599) / 3600 * 3600;
    std::string moved = rule.substr(0, firstComma);
    for (const Field &field : fields) {
        const long time = field.time + shift;
        moved += ',' + field.date + '/' + std::to_string(time / 3600) + ':' +
                 std::to_string(time / 60 % 60 / 10) + std::to_string(time / 60 % 10) + ':' +
                 std::to_string(time % 60 / 10) + std::to_string(time % 10);
    }
    return {moved, seconds{shift}};
}

// Every zone asked for, with its rules read once; kept to the end of the program (a Zone points into it).
class Registry {
public:
    const NamedRules &Of(const date::time_zone *listed) {
        const std::lock_guard lock(mutex_);
        std::unique_ptr<NamedRules> &rules = rules_[listed];
        if (!rules) {
            rules = std::make_unique<NamedRules>();
            rules->listed = listed;
            if (const std::optional<FileEnd> end = ReadFileEnd(listed->name())) {
                rules->ruleFrom = end->lastChange ? date::sys_seconds{seconds{*end->lastChange + 1}}
                                                  : date::sys_seconds::min();
                if (!end->rule.empty()) {
                    try {
                        auto [readable, shift] = ReadableRule(end->rule);
                        rules->after.emplace(readable);
                        rules->afterShift = shift;
                    } catch (const std::exception &) {
                        // a rule the library cannot read: the last listed offset goes on
                    }
                }
            }
        }
        return *rules;
    }

private:
    std::mutex mutex_;
    std::map<const date::time_zone *, std::unique_ptr<NamedRules>> rules_;
};

Registry &Rules() {
    static Registry *registry = new Registry; // never destroyed: zones may be asked about to the very end
    return *registry;
}

// The span of equal offset that holds the universal instant `time`.
date::sys_info InfoAt(const NamedRules &rules, date::sys_seconds time) {
    if (!rules.after || time < rules.ruleFrom) {
        date::sys_info info = rules.listed->get_info(time);
        if (rules.after)
            info.end = std::min(info.end, rules.ruleFrom);
        return info;
    }
    date::sys_info info = rules.after->get_info(time + rules.afterShift);
    info.begin = std::max(info.begin - rules.afterShift, rules.ruleFrom);
    info.end -= rules.afterShift; // a shifted rule has changes: its spans are bounded
    return info;
}

// The first universal instant whose local clock shows `local`; where the clocks skip it, the change.
date::sys_seconds FirstShown(const NamedRules &rules, date::local_seconds local) {
    const date::sys_seconds asUniversal{local.time_since_epoch()};
    // Every offset of the database is under 16 hours: the span a day earlier shows only earlier times
    date::sys_info span = InfoAt(rules, asUniversal - date::days{1});
    for (;;) {
        const date::sys_seconds universal = asUniversal - span.offset;
        if (universal < span.begin)
            return span.begin; // the clocks skipped `local` when this span began
        if (universal < span.end)
            return universal;
        span = InfoAt(rules, span.end);
    }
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
        zone.rules_ = &Rules().Of(date::locate_zone(name));
        return zone;
    } catch (const std::exception &) {
        // unknown to the database, or no database at all
        return std::nullopt;
    }
}

std::string_view Zone::name() const {
    return rules_ ? std::string_view(rules_->listed->name()) : std::string_view{};
}

double Zone::offsetHoursAt(double universal) const {
    if (!rules_)
        return fixedHours_;
    if (!std::isfinite(universal))
        return 0;
    const date::sys_info info = InfoAt(*rules_, date::floor<seconds>(SystemTime(universal)));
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
        const date::days sinceEpoch{day - static_cast<int>(UnixEpochSerial)};
        return Serial(FirstShown(*rules_, date::local_seconds{sinceEpoch}));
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
    if (name.empty())
        return false;
    try {
        date::locate_zone(name);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace noctarion::zones
