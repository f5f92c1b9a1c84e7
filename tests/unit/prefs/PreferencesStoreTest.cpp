// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences store in memory: defaults, get and put, loading a text, the text it saves.
#include "prefs/PreferencesStore.h"
#include "prefs/RestartHandover.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace noctarion;

namespace {

using namespace noctarion::prefs;

const std::vector<std::string> defaultLines = {"59", "199", "0",  "12", "0", "0",
                                               "0",  "00",  "00", "0",  "0", "0"};

TEST(PrefsStore, StartsWithTheDefaults) {
    const PreferencesStore store;
    EXPECT_EQ(store.lines(), defaultLines);
    EXPECT_EQ(store.text(), "59\r\n199\r\n0\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n");
}

TEST(PrefsStore, GetAndPutStayInsideTheLines) {
    PreferencesStore store;
    store.put(FishDaysLine, "1");
    EXPECT_EQ(store.get(FishDaysLine), "1");
    EXPECT_EQ(store.get(PreferenceLineCount), "");
    store.put(PreferenceLineCount, "7");
    EXPECT_EQ(store.lineCount(), PreferenceLineCount);
    EXPECT_EQ(store.get(PreferenceLineCount), "");
}

// The local-day line is added only once the choice is set, so a twelve-line file saves as before until then.
TEST(PrefsStore, LocalDayLineIsAddedOnlyWhenTheChoiceIsSet) {
    const std::string twelve = "59\r\n199\r\n0\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n";
    PreferencesStore store;
    store.putLocalDay(false);
    EXPECT_EQ(store.text(), twelve);
    store.put(LocalDayLine, "1"); // put adds no line
    EXPECT_EQ(store.text(), twelve);
    store.putLocalDay(true);
    EXPECT_EQ(store.text(), twelve + "1\r\n");
    store.putLocalDay(false);
    EXPECT_EQ(store.text(), twelve + "0\r\n");

    PreferencesStore kept; // a file with lines past the twelfth: the first of them is the local day
    kept.loadText(twelve + "kept\r\nmore\r\n");
    kept.putLocalDay(true);
    EXPECT_EQ(kept.text(), twelve + "1\r\nmore\r\n");
}

// The zone's name comes after the local day; twelve- and thirteen-line files save as before without one.
TEST(PrefsStore, ZoneNameLineIsAddedOnlyForAName) {
    const std::string twelve = "59\r\n199\r\n0\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n";
    PreferencesStore store;
    store.putZoneName("");
    EXPECT_EQ(store.text(), twelve);
    store.putZoneName("Europe/London");
    EXPECT_EQ(store.text(), twelve + "0\r\nEurope/London\r\n");
    store.putZoneName("");
    EXPECT_EQ(store.text(), twelve + "0\r\n\r\n");

    PreferencesStore thirteen;
    thirteen.loadText(twelve + "1\r\n");
    thirteen.putZoneName("");
    EXPECT_EQ(thirteen.text(), twelve + "1\r\n");
    thirteen.putZoneName("Asia/Kathmandu");
    EXPECT_EQ(thirteen.text(), twelve + "1\r\nAsia/Kathmandu\r\n");
}

// The flags past the zone name's line (15 true phases, 16 the sky's notification) are added only once set;
// the absent lines before them come as empty lines, which read as absent.
TEST(PrefsStore, OptionalFlagLinesAreAddedOnlyWhenSet) {
    const std::string twelve = "59\r\n199\r\n0\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n";
    PreferencesStore store;
    store.putOptionalFlag(TruePhasesLine, false);
    EXPECT_EQ(store.text(), twelve);
    store.putOptionalFlag(TruePhasesLine, true);
    EXPECT_EQ(store.text(), twelve + "\r\n\r\n1\r\n");
    EXPECT_FALSE(restorePreferences(store).localDay);
    EXPECT_TRUE(restorePreferences(store).truePhases);
    store.putOptionalFlag(SkyNotificationLine, true);
    store.putOptionalFlag(TruePhasesLine, false);
    EXPECT_EQ(store.text(), twelve + "\r\n\r\n0\r\n1\r\n");
    EXPECT_TRUE(restorePreferences(store).skyNotification);

    PreferencesStore kept; // the local day and the zone name before them stay
    kept.loadText(twelve + "1\r\nEurope/London\r\n");
    kept.putOptionalFlag(SkyNotificationLine, true);
    EXPECT_EQ(kept.text(), twelve + "1\r\nEurope/London\r\n\r\n1\r\n");
}

TEST(PrefsStore, ParsePreferenceInteger) {
    struct {
        const char *text;
        std::optional<int> value;
    } const cases[] = {
        {"0", 0},
        {"00", 0},
        {"007", 7},
        {"-18", -18},
        {"+5", 5},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999", {}},
        {"", {}},
        {"-", {}},
        {"+-1", {}},
        {" 1", {}},
        {"1 ", {}},
        {"1.0", {}},
        {"0.5", {}},
        {"0x10", {}},
        {"$10", {}},
        {"1e3", {}},
        {"\t1", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parsePreferenceInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(PrefsStore, LoadAcceptsEveryLineEndAndHoldsCrLf) {
    const std::vector<std::string> twelve = {"90",  "181", "-5", "7", "0", "1",
                                             "0.5", "25",  "75", "1", "0", "1"};
    std::string crlf, lf, cr, mixed;
    for (std::size_t i = 0; i < twelve.size(); ++i) {
        crlf += twelve[i] + "\r\n";
        lf += twelve[i] + "\n";
        cr += twelve[i] + "\r";
        mixed += twelve[i] + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    }
    const std::string noFinalLineEnd = crlf.substr(0, crlf.size() - 2);
    for (const std::string &text : {crlf, lf, cr, mixed, noFinalLineEnd}) {
        PreferencesStore store;
        store.loadText(text);
        EXPECT_EQ(store.lines(), twelve);
        EXPECT_EQ(store.text(), crlf);
    }
}

TEST(PrefsStore, LeadingByteOrderMarkIsSkipped) {
    struct {
        const char *text;
        std::vector<std::string> lines;
    } const cases[] = {
        {"\xEF\xBB\xBF"
         "120\r\n300\r\n",
         {"120", "300", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
        {"\xEF\xBB\xBF", defaultLines},
        {"\xEF\xBB\xBF\r\n", {"", "199", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "1\n",
         {"\xEF\xBB\xBF"
          "1",
          "199", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
        {"1\n\xEF\xBB\xBF"
         "2\n",
         {"1",
          "\xEF\xBB\xBF"
          "2",
          "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
        {"\xEF\xBB"
         "120\n",
         {"\xEF\xBB"
          "120",
          "199", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
    };
    for (const auto &c : cases) {
        PreferencesStore store;
        store.loadText(c.text);
        EXPECT_EQ(store.lines(), c.lines) << '"' << c.text << '"';
    }
}

TEST(PrefsStore, LoadKeepsEmptyLinesAndLinesPastTheTwelfth) {
    PreferencesStore store;
    const std::string text =
        "1\r\n\r\n2\n\r3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\nextra one\r\nextra two\r\n";
    store.loadText(text);
    const std::vector<std::string> expected = {"1", "",  "2", "",  "3",  "4",         "5",
                                               "6", "7", "8", "9", "10", "extra one", "extra two"};
    EXPECT_EQ(store.lines(), expected);

    PreferencesStore again;
    again.loadText(store.text());
    EXPECT_EQ(again.text(), store.text()); // saving twice writes the same bytes
}

TEST(PrefsStore, ShortTextIsCompletedWithDefaults) {
    struct {
        const char *text;
        std::vector<std::string> lines;
    } const cases[] = {
        {"", defaultLines},
        {"100\r\n", {"100", "199", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
        {"100\r\n200\r\n-3\r\n9\r\n1", {"100", "200", "-3", "9", "1", "0", "0", "00", "00", "0", "0", "0"}},
        {"\r\n", {"", "199", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"}},
    };
    for (const auto &c : cases) {
        PreferencesStore store;
        store.put(WeekStartLine, "1"); // the earlier content is replaced, not merged
        store.loadText(c.text);
        EXPECT_EQ(store.lines(), c.lines) << '"' << c.text << '"';
    }
}

// A file of any size is read only as far as the bound: what lies beyond is absent, the line the bound cuts
// through and any line too long for a value are held empty, and the saved text stays within the bound.
TEST(PrefsStore, OnlyTheBoundIsRead) {
    const auto crlf = [](const std::vector<std::string> &lines) {
        std::string text;
        for (const std::string &line : lines)
            text += line + "\r\n";
        return text;
    };
    const std::vector<std::string> twelve = {"90",  "181", "-5", "7", "0", "1",
                                             "0.5", "25",  "75", "1", "0", "1"};
    const std::string beyond(PreferencesFileBound, '7');
    const auto with = [](std::vector<std::string> lines, std::size_t line, std::string text) {
        lines[line] = std::move(text);
        return lines;
    };
    // Twelve lines and kept lines "kk" up to the bound exactly.
    ASSERT_EQ((PreferencesFileBound - crlf(twelve).size()) % 4, 0U);
    const std::size_t keptCount = (PreferencesFileBound - crlf(twelve).size()) / 4;
    const std::string full = crlf(twelve) + crlf(std::vector<std::string>(keptCount, "kk"));
    std::vector<std::string> withKept = twelve;
    withKept.resize(PreferenceLineCount + keptCount, "kk");
    const std::vector<std::string> lastKeptCut(withKept.begin(), withKept.end() - 1);

    struct {
        const char *what;
        std::string text;
        std::vector<std::string> lines;
    } const cases[] = {
        {"twelve lines, then more than the bound", crlf(twelve) + beyond + "\r\n3\r\n", twelve},
        {"a first line longer than the bound", beyond + "9\r\n" + crlf(twelve),
         with(defaultLines, LatitudeRowLine, "")},
        {"a line too long for a value",
         crlf(with(twelve, ZoneRowLine, std::string(PreferenceLineBound + 1, '0'))),
         with(twelve, ZoneRowLine, "")},
        {"a line as long as a value can be",
         crlf(with(twelve, ZoneRowLine, std::string(PreferenceLineBound, '0'))),
         with(twelve, ZoneRowLine, std::string(PreferenceLineBound, '0'))},
        {"the bound cuts the twelfth line", crlf(twelve).substr(0, crlf(twelve).size() - 3) + beyond,
         with(twelve, DisplayFormatLine, "")},
        {"the bound ends on a line end", full + "8\r\n", withKept},
        {"the bound ends on a CR whose LF lies beyond", full.substr(0, full.size() - 1) + "\n8\r\n",
         withKept},
        {"the bound cuts a kept line", full.substr(0, full.size() - 2) + "kkk\r\n", lastKeptCut},
    };
    for (const auto &c : cases) {
        PreferencesStore store;
        store.loadText(c.text);
        EXPECT_EQ(store.lines(), c.lines) << c.what;
    }
}

// A file of many empty LF lines: the saved CR LF text keeps as many as the bound holds, and loads as saved.
TEST(PrefsStore, SavedTextStaysWithinTheBound) {
    PreferencesStore store;
    store.loadText(std::string(3 * PreferencesFileBound, '\n'));
    const std::string saved = store.text();
    EXPECT_EQ(saved.size(), PreferencesFileBound);
    EXPECT_EQ(store.lineCount(), PreferencesFileBound / 2);

    PreferencesStore again;
    again.loadText(saved);
    EXPECT_EQ(again.lines(), store.lines());
    EXPECT_EQ(again.text(), saved);

    store.put(FishDaysLine, "1"); // a longer setting leaves out the last kept line, not a setting
    EXPECT_EQ(store.text().size(), PreferencesFileBound - 1);
    EXPECT_EQ(store.text().substr(0, 13), "\r\n\r\n\r\n\r\n\r\n1\r\n");
}

} // namespace

// What the restart hands the new instance comes back as it went; anything else is no handover.
TEST(PrefsRestartHandover, ComesBackAsItWentAndNothingElseIsOne) {
    for (const bool readable : {true, false}) {
        const RestartHandover handover{readable, "59\r\n199\r\n\r\nTromsø, NO\r\n"};
        const std::optional<RestartHandover> back = ParseRestartHandover(RestartHandoverText(handover));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->fileWasReadable, readable);
        EXPECT_EQ(back->settings, handover.settings);
    }
    for (const std::string_view stray : {"", "59\r\n199\r\n", "noctarion restart 1\nfile maybe\n59\r\n",
                                         "noctarion restart 2\nfile readable\n"})
        EXPECT_FALSE(ParseRestartHandover(stray)) << stray;
}
