// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences store: the lines in memory, their text, and the start-up validation.
#include "prefs/PreferencesStore.h"

#include <limits>

namespace noctarion {
namespace prefs {

namespace {
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
}

PreferencesStore::PreferencesStore() : lines_(DefaultPreferenceLines.begin(), DefaultPreferenceLines.end()) {}

std::string PreferencesStore::get(std::size_t i) const {
    return i < lines_.size() ? lines_[i] : std::string();
}

void PreferencesStore::put(std::size_t i, std::string text) {
    if (i < lines_.size())
        lines_[i] = std::move(text);
}

void PreferencesStore::putLocalDay(bool on) {
    if (lines_.size() > LocalDayLine)
        lines_[LocalDayLine].assign(1, on ? '1' : '0');
    else if (on) {
        lines_.resize(LocalDayLine); // the store always holds the twelve lines before it
        lines_.emplace_back("1");
    }
}

void PreferencesStore::putZoneName(std::string_view name) {
    if (lines_.size() > ZoneNameLine) {
        lines_[ZoneNameLine] = name;
    } else if (!name.empty()) {
        lines_.resize(ZoneNameLine, "0"); // the twelve lines and the local day, off where it was absent
        lines_.emplace_back(name);
    }
}

void PreferencesStore::putZonePlace(std::string_view place) {
    if (lines_.size() > ZonePlaceLine) {
        lines_[ZonePlaceLine] = place;
    } else if (!place.empty()) {
        lines_.resize(ZonePlaceLine);
        lines_.emplace_back(place);
    }
}

void PreferencesStore::putOptionalFlag(PreferenceLine line, bool on) {
    if (lines_.size() > line)
        lines_[line].assign(1, on ? '1' : '0');
    else if (on) {
        lines_.resize(line); // the lines before it, absent so far, held empty
        lines_.emplace_back("1");
    }
}

void PreferencesStore::loadText(std::string_view text) {
    const bool cut = text.size() > PreferencesFileBound; // a longer file: its first bytes only
    if (cut)
        text = text.substr(0, PreferencesFileBound);
    if (text.starts_with(Utf8ByteOrderMark)) // some editors begin a file with one
        text.remove_prefix(Utf8ByteOrderMark.size());

    std::vector<std::string> lines;
    std::size_t savedSize = 0; // of the lines so far, as text() writes them
    // Adds one line; false when it is a line past the twelfth for which the saved text has no room.
    const auto add = [&](std::string_view line) {
        if (line.size() > PreferenceLineBound)
            line = {}; // no setting has a value that long
        const std::size_t size = line.size() + 2;
        if (lines.size() >= PreferenceLineCount && savedSize + size > PreferencesFileBound)
            return false;
        savedSize += size;
        lines.emplace_back(line);
        return true;
    };
    std::size_t start = 0;
    bool room = true;
    for (std::size_t i = 0; room && i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        room = add(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // The last line has no line end. Where the bound cuts it, its value is unknown: a setting on it holds
    // no valid value; a line past the twelfth is left out.
    if (room && start < text.size() && (!cut || lines.size() < PreferenceLineCount))
        add(cut ? std::string_view() : text.substr(start));
    // A short file gets the defaults of its missing lines, so every setting can be stored.
    for (std::size_t i = lines.size(); i < PreferenceLineCount; ++i)
        lines.emplace_back(DefaultPreferenceLines[i]);
    lines_ = std::move(lines);
}

std::string PreferencesStore::text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i >= PreferenceLineCount && text.size() + lines_[i].size() + 2 > PreferencesFileBound)
            break;
        text += lines_[i];
        text += "\r\n";
    }
    return text;
}

RestoredPreferences restorePreferences(PreferencesStore &store) noexcept {
    RestoredPreferences restored;
    // Room for every integer line up front, so that nothing below allocates (the defaults are short texts,
    // held without allocating). Without that room the rewritten lines go unlisted.
    try {
        restored.rewrittenLines.reserve(PreferenceLineCount);
    } catch (...) {
    }
    // A line's text without a copy; empty past the end, as get() gives it.
    const auto text = [&store](std::size_t line) {
        return line < store.lineCount() ? std::string_view(store.lines()[line]) : std::string_view();
    };
    // An integer line within [lowest, highest]; otherwise the line gets its default back.
    const auto restoreInteger = [&](PreferenceLine line, int lowest, int highest) {
        const std::optional<int> value = parsePreferenceInteger(text(line));
        if (value && *value >= lowest && *value <= highest)
            return *value;
        store.put(line, std::string(DefaultPreferenceLines[line]));
        if (restored.rewrittenLines.size() < restored.rewrittenLines.capacity())
            restored.rewrittenLines.push_back(line);
        return defaultPreferenceInteger(line);
    };
    const auto flag = [&](PreferenceLine line) { return preferenceFlagIsSet(line, text(line)); };
    constexpr int anyLowest = std::numeric_limits<int>::min();
    constexpr int anyHighest = std::numeric_limits<int>::max();

    restored.latitudeRow = restoreInteger(LatitudeRowLine, 0, 179);
    restored.longitudeRow = restoreInteger(LongitudeRowLine, 0, 361);
    restored.zoneWholeHours = restoreInteger(ZoneWholeHoursLine, anyLowest, anyHighest);
    restored.zoneRow = restoreInteger(ZoneRowLine, 0, 24);
    restored.summerTimeHours = restoreInteger(SummerTimeLine, anyLowest, anyHighest);
    restored.latitudeHundredths = restoreInteger(LatitudeHundredthsLine, 0, 99);
    restored.longitudeHundredths = restoreInteger(LongitudeHundredthsLine, 0, 99);

    restored.summerTime = flag(SummerTimeLine);
    restored.showFishDays = flag(FishDaysLine);
    restored.halfHour = flag(HalfHourLine);
    restored.weekStartsMonday = flag(WeekStartLine);
    restored.startMinimized = flag(StartMinimizedLine);
    restored.degreesMinutes = flag(DisplayFormatLine);
    restored.localDay = flag(LocalDayLine);
    restored.zoneName = text(ZoneNameLine);
    restored.zonePlace = text(ZonePlaceLine);
    restored.truePhases = flag(TruePhasesLine);
    restored.skyNotification = flag(SkyNotificationLine);
    return restored;
}

} // namespace prefs

} // namespace noctarion
