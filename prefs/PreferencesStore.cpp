// Preferences store: the lines in memory, their text, and the start-up validation.
#include "prefs/PreferencesStore.h"

#include <limits>

namespace noctarion::prefs {

std::optional<int> parsePreferenceInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

PreferencesStore::PreferencesStore() : lines_(DefaultPreferenceLines.begin(), DefaultPreferenceLines.end()) {}

std::string PreferencesStore::get(std::size_t i) const { return i < lines_.size() ? lines_[i] : std::string(); }

void PreferencesStore::put(std::size_t i, std::string text)
{
    if (i < lines_.size())
        lines_[i] = std::move(text);
}

void PreferencesStore::loadText(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    // A short file gets the defaults of its missing lines, so every setting can be stored.
    for (std::size_t i = lines.size(); i < PreferenceLineCount; ++i)
        lines.emplace_back(DefaultPreferenceLines[i]);
    lines_ = std::move(lines);
}

std::string PreferencesStore::text() const
{
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

RestoredPreferences restorePreferences(PreferencesStore& store)
{
    RestoredPreferences restored;
    // An integer line within [lowest, highest]; otherwise the line gets its default back.
    const auto restoreInteger = [&](std::size_t line, int lowest, int highest) {
        const std::optional<int> value = parsePreferenceInteger(store.get(line));
        if (value && *value >= lowest && *value <= highest)
            return *value;
        store.put(line, std::string(DefaultPreferenceLines[line]));
        restored.rewrittenLines.push_back(line);
        return *parsePreferenceInteger(DefaultPreferenceLines[line]);
    };
    constexpr int anyLowest = std::numeric_limits<int>::min();
    constexpr int anyHighest = std::numeric_limits<int>::max();

    restored.latitudeRow = restoreInteger(LatitudeRowLine, 0, 179);
    restored.longitudeRow = restoreInteger(LongitudeRowLine, 0, 361);
    restored.zoneWholeHours = restoreInteger(ZoneWholeHoursLine, anyLowest, anyHighest);
    restored.zoneRow = restoreInteger(ZoneRowLine, 0, 24);
    restored.summerTimeHours = restoreInteger(SummerTimeLine, anyLowest, anyHighest);
    restored.latitudeHundredths = restoreInteger(LatitudeHundredthsLine, 0, 99);
    restored.longitudeHundredths = restoreInteger(LongitudeHundredthsLine, 0, 99);

    restored.summerTime = store.get(SummerTimeLine) == "1";
    restored.showFishDays = store.get(FishDaysLine) == "1";
    restored.halfHour = store.get(HalfHourLine) == "0.5";
    restored.weekStartsMonday = store.get(WeekStartLine) != "0";
    restored.startMinimized = store.get(StartMinimizedLine) == "1";
    restored.degreesMinutes = store.get(DisplayFormatLine) == "1";
    return restored;
}

} // namespace noctarion::prefs
