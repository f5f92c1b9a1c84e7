// SPDX-License-Identifier: GPL-3.0-or-later
// The zone in force, from the zone list's choice and the preference lines: the one rule the window follows
// as its zone controls change and the almanac follows for the saved settings. Pure C++, no Qt.
#pragma once

#include "prefs/PreferencesStore.h"
#include "zones/Zone.h"

#include <optional>
#include <string>
#include <string_view>

namespace noctarion::location {

// What the times follow, and the hour rows' offset (ZoneOffsetHours), which a named zone leaves as it was.
struct ZoneInForce {
    zones::Zone zone;
    double hourRowsOffset = 0;
};

// The zone of a choice, or why the lines give none: the message the window shows, as the toolkit words a
// failed conversion ("'x' is not a valid integer value").
struct ZoneChoice {
    std::optional<ZoneInForce> inForce;
    std::string problem;
};

// The zone of a row of the zone list: the named row's zone (namedZone), or an hour row's offset by the zone
// rule from line 4 (whole hours) and line 6 (the half hour unless "0"). previousOffset is what a named zone
// keeps as the hour rows' offset.
ZoneChoice ZoneOfListRow(int listRow, std::string_view namedZone, std::string_view summerTimeLine,
                         std::string_view halfHourLine, double previousOffset);

// The zone the saved lines stand for once the window has started: line 14's zone where the tz database
// knows the name; else the hour rows of line 3, whose offset is line 2 + line 4, formed again by the zone
// rule when a box that runs the zone handler at start ("Summer Time", "+0.5h", "Local day") starts
// checked. `store` holds the lines after prefs::restorePreferences.
struct SavedZone {
    ZoneInForce inForce;
    bool named = false; // line 14's zone is in force (the zone list's named row)
    // Line 14 holds a name the tz database lacks (kept as it is; the hour rows are in force).
    bool unknownName = false;
};
SavedZone ZoneOfSavedLines(const prefs::RestoredPreferences &restored, const prefs::PreferencesStore &store);

} // namespace noctarion::location
