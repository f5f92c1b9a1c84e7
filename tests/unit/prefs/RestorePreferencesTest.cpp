// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up validation: every restored value is valid for its control; a bad line gets its default back.
#include "prefs/PreferencesStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace noctarion;

namespace {

using namespace noctarion::prefs;

// Joins the lines with CR LF and loads them as one text, so a test's values go through the same
// splitting as a saved file. A list shorter than twelve is completed with defaults by loadText; a
// longer one keeps its extra lines.
PreferencesStore loaded(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    PreferencesStore store;
    store.loadText(text);
    return store;
}

TEST(PrefsRestore, DefaultsNeedNoRewrite) {
    // Not const, because restorePreferences writes the default back into the store for each bad
    // line it finds.
    PreferencesStore store;
    const RestoredPreferences restored = restorePreferences(store);
    EXPECT_TRUE(restored.rewrittenLines.empty());
    EXPECT_EQ(restored.latitudeRow, 59);
    EXPECT_EQ(restored.longitudeRow, 199); // 18°E
    EXPECT_EQ(restored.zoneRow, 12);
    EXPECT_EQ(restored.initialZoneOffsetHours(), 0.0); // line 2 agrees with zone row 12
    EXPECT_EQ(restored.latitudeHundredths, 0);
    EXPECT_EQ(restored.longitudeHundredths, 0);
    // One OR over the flags: a single flag that is on fails the check, though the message won't
    // say which.
    EXPECT_FALSE(restored.summerTime || restored.showFishDays || restored.halfHour ||
                 restored.weekStartsMonday || restored.startMinimized || restored.degreesMinutes ||
                 restored.localDay);
}

TEST(PrefsRestore, ValidFileIsRestoredAsWritten) {
    // 179 and 361 are the largest rows accepted; the next test has 180 and 362 refused. "099" has
    // three digits but reads as 99, so the range is judged on the number and not on the length of
    // the text.
    PreferencesStore store = loaded({"179", "361", "-3", "8", "1", "1", "0.5", "099", "99", "1", "1", "1"});
    const RestoredPreferences restored = restorePreferences(store);
    EXPECT_TRUE(restored.rewrittenLines.empty());
    EXPECT_EQ(restored.latitudeRow, 179);
    EXPECT_EQ(restored.longitudeRow, 361);
    EXPECT_EQ(restored.zoneWholeHours, -3);
    EXPECT_EQ(restored.zoneRow, 8);
    EXPECT_EQ(restored.summerTimeHours, 1);
    // Whole hours plus summer time: -3 + 1 = -2. The half-hour line is "0.5" here and adds nothing
    // to this sum.
    EXPECT_EQ(restored.initialZoneOffsetHours(), -2.0);
    EXPECT_EQ(restored.latitudeHundredths, 99);
    EXPECT_EQ(restored.longitudeHundredths, 99);
    EXPECT_TRUE(restored.summerTime && restored.showFishDays && restored.halfHour &&
                restored.weekStartsMonday && restored.startMinimized && restored.degreesMinutes);
    EXPECT_EQ(store.get(LatitudeHundredthsLine), "099"); // valid lines are left as they are
}

// Bad numbers of each sort: past either end of the range, empty, with stray characters or a space,
// with a fraction, and too large for an int ("99999999999"). Whole hours appear only with text
// that is no integer, and the lines read purely as flags are left out, since any text gives a flag
// a value.
TEST(PrefsRestore, BadLineFallsBackToItsDefaultAndIsRewritten) {
    struct {
        std::size_t line;
        const char *text;
        const char *rewritten;
    } const cases[] = {
        {LatitudeRowLine, "180", "59"},
        {LatitudeRowLine, "-1", "59"},
        {LatitudeRowLine, "", "59"},
        {LongitudeRowLine, "-18", "199"},
        {LongitudeRowLine, "362", "199"},
        {LongitudeRowLine, "1x", "199"},
        {ZoneWholeHoursLine, "1.5", "0"},
        {ZoneWholeHoursLine, " 2", "0"},
        {ZoneRowLine, "25", "12"},
        {ZoneRowLine, "-1", "12"},
        {SummerTimeLine, "yes", "0"},
        {SummerTimeLine, "", "0"},
        {LatitudeHundredthsLine, "100", "00"},
        {LatitudeHundredthsLine, "abc", "00"},
        {LongitudeHundredthsLine, "-5", "00"},
        {LongitudeHundredthsLine, "99999999999", "00"},
    };
    for (const auto &c : cases) {
        PreferencesStore store;
        // Only this line departs from the defaults, so exactly one index may come back in
        // rewrittenLines.
        store.put(c.line, c.text);
        const RestoredPreferences restored = restorePreferences(store);
        EXPECT_EQ(restored.rewrittenLines, std::vector<std::size_t>{c.line})
            << c.line << " \"" << c.text << '"';
        EXPECT_EQ(store.get(c.line), c.rewritten) << c.line << " \"" << c.text << '"';
        // A second pass over the repaired store. It must find nothing to rewrite, and since the
        // store is back at its defaults, its values serve as the expected ones below. That shows
        // the first pass returned the default as well as storing it, for example row 59 for a
        // latitude line of "180".
        const RestoredPreferences defaults = restorePreferences(store);
        EXPECT_TRUE(defaults.rewrittenLines.empty());
        EXPECT_EQ(restored.latitudeRow, defaults.latitudeRow);
        EXPECT_EQ(restored.longitudeRow, defaults.longitudeRow);
        EXPECT_EQ(restored.zoneWholeHours, defaults.zoneWholeHours);
        EXPECT_EQ(restored.zoneRow, defaults.zoneRow);
        EXPECT_EQ(restored.summerTimeHours, defaults.summerTimeHours);
        EXPECT_EQ(restored.latitudeHundredths, defaults.latitudeHundredths);
        EXPECT_EQ(restored.longitudeHundredths, defaults.longitudeHundredths);
    }
}

TEST(PrefsRestore, EveryBadLineOfOneFileIsRewritten) {
    PreferencesStore store = loaded({"x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"});
    const RestoredPreferences restored = restorePreferences(store);
    // The seven numeric lines, in line order; the vectors are compared element by element, so the
    // order counts. The five flag lines are missing from the list and keep their "x" in the saved
    // text below.
    EXPECT_EQ(restored.rewrittenLines,
              (std::vector<std::size_t>{LatitudeRowLine, LongitudeRowLine, ZoneWholeHoursLine, ZoneRowLine,
                                        SummerTimeLine, LatitudeHundredthsLine, LongitudeHundredthsLine}));
    EXPECT_EQ(store.text(), "59\r\n199\r\n0\r\n12\r\n0\r\nx\r\nx\r\n00\r\n00\r\nx\r\nx\r\nx\r\n");
    EXPECT_TRUE(restored.weekStartsMonday); // anything but "0" starts the week on Monday
    EXPECT_FALSE(restored.showFishDays || restored.halfHour || restored.startMinimized ||
                 restored.degreesMinutes);
}

TEST(PrefsRestore, FlagsCompareTheirTextExactly) {
    // Near misses for the flags: a leading zero, a trailing space, "1" where "0.5" is wanted, an
    // empty line and a "2". The summer time line is read twice, as a number and as a flag, so "01"
    // can give one hour and still leave the flag off.
    PreferencesStore store = loaded({"59", "199", "0", "12", "01", "1 ", "1", "00", "00", "", "1", "2"});
    const RestoredPreferences restored = restorePreferences(store);
    EXPECT_EQ(restored.summerTimeHours, 1); // "01" counts one hour but does not check the box
    EXPECT_FALSE(restored.summerTime);
    EXPECT_FALSE(restored.showFishDays); // "1 " is not "1"
    EXPECT_FALSE(restored.halfHour);     // only "0.5" checks the box
    // The week start line is empty here, which is not "0", so it counts as Monday.
    EXPECT_TRUE(restored.weekStartsMonday);
    EXPECT_TRUE(restored.startMinimized);
    EXPECT_FALSE(restored.degreesMinutes);
}

// The local day is the optional thirteenth line. Without it, or with any text other than exactly
// "1", the choice is off.
TEST(PrefsRestore, LocalDayIsOnOnlyForALineOfOne) {
    const std::vector<std::string> twelve = {"59", "199", "0",  "12", "0", "0",
                                             "0",  "00",  "00", "0",  "0", "0"};
    // Lines appended after the twelve defaults. The last case has a fourteenth line too, which
    // must not disturb the reading of the thirteenth.
    struct {
        std::vector<std::string> extra;
        bool localDay;
    } const cases[] = {
        {{}, false},     {{"1"}, true},   {{"0"}, false},        {{""}, false},
        {{"1 "}, false}, {{"01"}, false}, {{"1", "kept"}, true},
    };
    for (const auto &c : cases) {
        std::vector<std::string> lines = twelve;
        lines.insert(lines.end(), c.extra.begin(), c.extra.end());
        PreferencesStore store = loaded(lines);
        const RestoredPreferences restored = restorePreferences(store);
        EXPECT_EQ(restored.localDay, c.localDay) << lines.size() << " lines";
        // An odd text such as "01" only reads as off; it is not counted as a bad line and not
        // replaced.
        EXPECT_TRUE(restored.rewrittenLines.empty());
        EXPECT_EQ(store.lineCount(), lines.size()); // restoring adds no line
    }
}

// Whole hours and summer time have no range beyond that of int, so both lines pass at 2147483647.
// Their sum, 4294967294, does not fit an int and has to be added as double, which holds it
// exactly; hence the plain equality. The seven lines not given come from the defaults.
TEST(PrefsRestore, ExtremeZoneHoursDoNotOverflow) {
    PreferencesStore store = loaded({"59", "199", "2147483647", "12", "2147483647"});
    const RestoredPreferences restored = restorePreferences(store);
    EXPECT_EQ(restored.initialZoneOffsetHours(), 2.0 * std::numeric_limits<int>::max());
}

} // namespace
