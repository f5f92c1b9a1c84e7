// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/ZoneChoice.h"
#include "location/ZoneRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace noctarion;
using namespace noctarion::prefs;

namespace loc = noctarion::location;

namespace {

TEST(LocationZoneChoice, ARowOfTheList) {
    const struct {
        int listRow;
        const char *named, *summerLine, *halfHourLine;
        const char *zone; // the zone's name, or "" for the hour rows' offset
        double hours;     // the hour rows' offset
        const char *problem;
    } cases[] = {
        {loc::ZoneListRowOfHourRow(13), "", "1", "0", "", 2.0, ""},
        {loc::ZoneListRowOfHourRow(8), "", "0", "0.5", "", -3.5, ""},
        {loc::NamedZoneListRow, "Europe/Oslo", "x", "0", "Europe/Oslo", 7.0, ""}, // keeps the hours
        {loc::ZoneListRowOfHourRow(12), "", "x", "0", "", 0, "'x' is not a valid integer value"},
        {loc::NamedZoneListRow, "Mars/Olympus", "0", "0", "", 0,
         "'Mars/Olympus' is no time zone of the tz database"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.listRow << " " << c.named << " " << c.summerLine);
        const loc::ZoneChoice choice =
            loc::ZoneOfListRow(c.listRow, c.named, c.summerLine, c.halfHourLine, 7);
        EXPECT_EQ(choice.problem, c.problem);
        ASSERT_EQ(choice.inForce.has_value(), std::string(c.problem).empty());
        if (!choice.inForce)
            continue;
        EXPECT_EQ(choice.inForce->zone.isNamed() ? choice.inForce->zone.name() : "", c.zone);
        EXPECT_EQ(choice.inForce->hourRowsOffset, c.hours);
        if (!choice.inForce->zone.isNamed()) {
            EXPECT_EQ(choice.inForce->zone.fixedOffsetHours(), c.hours);
        }
    }
}

// As the window stands once started: line 2 + line 4, formed again by the rule where a box that runs the
// zone handler starts checked, and line 14's zone where it is known.
TEST(LocationZoneChoice, TheSavedLines) {
    const struct {
        std::vector<std::string> changes; // line, text pairs over the defaults
        const char *zone;
        double hours;
        bool unknownName;
    } cases[] = {
        {{"2", "3"}, "", 3.0, false},                      // no box checked: line 2 as it is
        {{"2", "3", "4", "1"}, "", 1.0, false},            // summer time: the rule from row 12
        {{"2", "3", "6", "0.5"}, "", 0.5, false},          // the half hour
        {{"2", "3", "12", "1", "13", ""}, "", 0.0, false}, // "Local day" runs the zone handler too
        {{"2", "3", "6", "1"}, "", 3.0, false},            // line 6 "1" checks no box
        {{"12", "0", "13", "Europe/Oslo"}, "Europe/Oslo", 0.0, false},
        {{"2", "3", "4", "1", "12", "0", "13", "Mars/Olympus"}, "", 1.0, true},
    };
    for (const auto &c : cases) {
        PreferencesStore store;
        std::string text;
        for (const std::string_view line : DefaultPreferenceLines)
            (text += line) += "\r\n";
        store.loadText(text);
        for (std::size_t i = 0; i < c.changes.size(); i += 2) {
            const std::size_t line = std::stoul(c.changes[i]);
            while (store.lineCount() <= line)
                store.loadText(store.text() + "\r\n");
            store.put(line, c.changes[i + 1]);
        }
        SCOPED_TRACE(store.text());
        const RestoredPreferences restored = restorePreferences(store);
        const loc::SavedZone saved = loc::ZoneOfSavedLines(restored, store);
        EXPECT_EQ(saved.named, std::string(c.zone) != "");
        EXPECT_EQ(saved.inForce.zone.isNamed() ? saved.inForce.zone.name() : "", c.zone);
        EXPECT_EQ(saved.inForce.hourRowsOffset, c.hours);
        EXPECT_EQ(saved.unknownName, c.unknownName);
    }
}

} // namespace
