// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences store: the twelve text lines of the user's settings (and a thirteenth, optional one), held in
// memory from start to exit, loaded from and saved to the file "ncpref.ini". Pure C++, no Qt.
//
// Lines (0-based): 0 latitude row 0..179, 1 longitude row 0..361, 2 whole hours of the zone offset, 3 zone
// row 0..24, 4 summer time "1"/"0", 5 fish days "1"/"0", 6 half hour "0.5"/"0", 7 latitude hundredths
// 0..99, 8 longitude hundredths 0..99, 9 first day of week "0" Sunday / else Monday, 10 start minimized
// "1"/"0", 11 coordinate format "0" decimal / "1" degrees and minutes; 12 the events of the local day
// "1"/"0", off where the file has no such line.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace noctarion::prefs {

inline constexpr std::size_t PreferenceLineCount = 12;
inline constexpr std::string_view DefaultPreferencesFileName = "ncpref.ini";
// The most bytes of the file that a load reads and a save writes, far above a real file (some 40 bytes).
inline constexpr std::size_t PreferencesFileBound = 64 * 1024;
// The longest line that can hold a value; a longer line is held empty, which no setting reads as valid.
inline constexpr std::size_t PreferenceLineBound = 4096;

// Line numbers of the settings.
enum PreferenceLine : std::size_t {
    LatitudeRowLine = 0,
    LongitudeRowLine = 1,
    ZoneWholeHoursLine = 2,
    ZoneRowLine = 3,
    SummerTimeLine = 4,
    FishDaysLine = 5,
    HalfHourLine = 6,
    LatitudeHundredthsLine = 7,
    LongitudeHundredthsLine = 8,
    WeekStartLine = 9,
    StartMinimizedLine = 10,
    DisplayFormatLine = 11,
    LocalDayLine = 12,        // past the twelve: absent unless the choice has been made (putLocalDay)
    ZoneNameLine = 13,        // the named zone ("Europe/London"); absent or empty: the zone list's hour rows
    TruePhasesLine = 14,      // "1": the phase days and pictures of the true phases; absent: off
    SkyNotificationLine = 15, // "1": a morning notice of full moon, new moon and eclipses; absent: off
    ZonePlaceLine = 17,       // the found place whose zone the named zone is ("Tromsø, NO"); absent: none
};

// The default text of each line, the lines the store holds before any file is loaded. Line 1 "199" is 18°E;
// line 2 "0" agrees with zone row 12 (offset 0).
inline constexpr std::array<std::string_view, PreferenceLineCount> DefaultPreferenceLines = {
    "59", "199", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"};

// A whole number as the settings hold it: optional '+' or '-', decimal digits (leading zeros allowed),
// nothing else, within the 32-bit range; empty when the text is anything else.
constexpr std::optional<int> parsePreferenceInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    constexpr long long highest = std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > highest + 1)
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > highest)
        return std::nullopt;
    return static_cast<int>(value);
}

// Whether a flag line's text sets its flag, compared character for character: "0.5" for the half hour,
// anything but "0" for a week from Monday, "1" for every other flag.
constexpr bool preferenceFlagIsSet(PreferenceLine line, std::string_view text) {
    switch (line) {
    case HalfHourLine:
        return text == "0.5";
    case WeekStartLine:
        return text != "0";
    default:
        return text == "1";
    }
}

// The default text of a line; empty past the twelve, as an absent line reads.
constexpr std::string_view defaultPreferenceText(PreferenceLine line) {
    return line < PreferenceLineCount ? DefaultPreferenceLines[line] : std::string_view();
}
// What a line's default text gives: the whole number of an integer line, the flag of a flag line.
constexpr int defaultPreferenceInteger(PreferenceLine line) {
    return parsePreferenceInteger(defaultPreferenceText(line)).value();
}
constexpr bool defaultPreferenceFlag(PreferenceLine line) {
    return preferenceFlagIsSet(line, defaultPreferenceText(line));
}

class PreferencesStore {
public:
    PreferencesStore(); // holds the twelve defaults

    std::size_t lineCount() const { return lines_.size(); }
    const std::vector<std::string> &lines() const { return lines_; }

    // Text of line i without its line end; empty when the store has fewer than i + 1 lines.
    std::string get(std::size_t i) const;
    // Replaces line i; does nothing when the store has fewer than i + 1 lines.
    void put(std::size_t i, std::string text);
    // Stores the local-day choice in LocalDayLine: "1" on, "0" off. A store without that line (loaded from a
    // twelve-line file) gets it only when the choice is set, so such a file saves as before until then.
    void putLocalDay(bool on);
    // Stores the named zone in ZoneNameLine (empty: the hour rows). A store without that line gets it only
    // for a name, and then the local-day line before it as "0" where that is missing too.
    void putZoneName(std::string_view name);
    // Stores the found place whose zone the named zone is in ZonePlaceLine (empty: none). A store without
    // that line gets it only for a name, the lines missing before it added empty (as absent).
    void putZonePlace(std::string_view place);
    // Stores a flag past the twelve (TruePhasesLine, SkyNotificationLine): "1" on, "0" off. A store without
    // the line gets it only when the flag is set, the lines missing before it added empty (as absent).
    void putOptionalFlag(PreferenceLine line, bool on);

    // Replaces the content with a loaded text: a leading UTF-8 byte-order mark is skipped; CR LF, lone LF
    // and lone CR all end a line; a missing last line end is accepted. Lines missing below twelve are added
    // with their defaults; lines past the twelfth are kept as far as text() has room for them. A line longer
    // than PreferenceLineBound is held empty. A text longer than PreferencesFileBound is read as the start of
    // a longer file: only its first PreferencesFileBound bytes count, the line the bound cuts through is held
    // empty (past the twelfth it is left out) and what lies beyond is absent.
    void loadText(std::string_view text);
    // The whole text as saved: every line followed by CR LF; lines past the twelfth only as far as the
    // text stays within PreferencesFileBound.
    std::string text() const;

private:
    std::vector<std::string> lines_;
};

// Reads the file into the store (at most PreferencesFileBound bytes and one more, to see whether it goes on;
// see loadText). Never throws. False when it is missing, is no regular file (a folder, FIFO, socket
// or device, also behind a link: never waited on) or cannot be read; the store is then unchanged (the window
// shows "An error occurred while loading preferences").
bool loadPreferencesFile(PreferencesStore &store, const std::filesystem::path &file) noexcept;

// Writes the store's text to the file through a FileReplacement (prefs/FileReplacement.h): a temporary file
// in the same folder, flushed to disk, then renamed over the old file, which keeps its permission bits
// without set-id and sticky bits, with read and write for the owner added. A link is followed and kept, also
// a link to a file not yet made. False on any failure, also where something other than a regular file has
// the name, where the old file cannot be opened for writing (so where writing it in place would fail), for
// a link loop and for a link into a folder that does not exist; the old file is then untouched and the
// temporary removed (the window shows "Settings saved" or "An error occurred during saving settings").
bool savePreferencesFile(const PreferencesStore &store, const std::filesystem::path &file);
// The same, with the reason of a failure in `reason` ("cannot write <file>: Permission denied", "<file> is
// a folder"), as the file replacement words it; cleared on success.
bool savePreferencesFile(const PreferencesStore &store, const std::filesystem::path &file,
                         std::string &reason);

// Every value the window restores at start, valid for its control; each starts as its line's default
// gives it.
struct RestoredPreferences {
    int latitudeRow = defaultPreferenceInteger(LatitudeRowLine);                 // ListLat1 row 0..179
    int longitudeRow = defaultPreferenceInteger(LongitudeRowLine);               // ListLong1 row 0..361
    int zoneWholeHours = defaultPreferenceInteger(ZoneWholeHoursLine);           // any 32-bit integer
    int zoneRow = defaultPreferenceInteger(ZoneRowLine);                         // ListBox3 row 0..24
    int summerTimeHours = defaultPreferenceInteger(SummerTimeLine);              // any 32-bit integer
    int latitudeHundredths = defaultPreferenceInteger(LatitudeHundredthsLine);   // ListLat2 row 0..99
    int longitudeHundredths = defaultPreferenceInteger(LongitudeHundredthsLine); // ListLong2 row 0..99
    bool summerTime = defaultPreferenceFlag(SummerTimeLine);
    bool showFishDays = defaultPreferenceFlag(FishDaysLine);
    bool halfHour = defaultPreferenceFlag(HalfHourLine); // the check box; the zone rule reads the line
    bool weekStartsMonday = defaultPreferenceFlag(WeekStartLine);
    bool startMinimized = defaultPreferenceFlag(StartMinimizedLine);
    bool degreesMinutes = defaultPreferenceFlag(DisplayFormatLine);
    bool localDay = defaultPreferenceFlag(LocalDayLine);
    std::string zoneName;  // as the line holds it; whether the tz database knows it is the caller's test
    std::string zonePlace; // the found place of the named zone, as the line holds it; empty: none
    bool truePhases = defaultPreferenceFlag(TruePhasesLine);
    bool skyNotification = defaultPreferenceFlag(SkyNotificationLine);
    // First zone offset in hours: line 2 + line 4 as integers (before a restored check box re-forms it).
    double initialZoneOffsetHours() const {
        return static_cast<double>(zoneWholeHours) + static_cast<double>(summerTimeHours);
    }
    std::vector<std::size_t> rewrittenLines; // lines that held no valid value and now hold their default
};

// Start-up validation: every integer line (0, 1, 2, 3, 4, 7, 8) that is not a whole number or lies outside
// its list is put back to its default in the store; returns the values to restore. Never throws.
RestoredPreferences restorePreferences(PreferencesStore &store) noexcept;

} // namespace noctarion::prefs
