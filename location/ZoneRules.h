// SPDX-License-Identifier: GPL-3.0-or-later
// Time zone rules: the zone list, ZoneOffsetHours from the zone row and the two options, and the
// preference line texts the zone handlers write. Pure C++, no Qt.
//
// ZoneOffsetHours is the number of hours added to universal time to give the local clock time:
// -12.0 to +13.5 in steps of 0.5.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace noctarion::location {

inline constexpr int ZoneRowCount = 25; // ListBox3: row i is i - 12 whole hours
inline constexpr int UtcZoneRow = 12;
inline constexpr double MinZoneOffsetHours = -12.0;
inline constexpr double MaxZoneOffsetHours = 13.5;

// The zone list's row texts exactly as shown (several end with a blank); empty outside 0..24.
std::string_view ZoneRowText(int row);
bool IsZoneRow(int row);

// ZoneOffsetHours = S + (row - 12) + H, with S the summer hours (preference line 4 read as an integer)
// read by prefs::parsePreferenceInteger,
// and H = 0 when preference line 6 is exactly "0", else 0.5 (any other text counts as the half hour).
// nullopt when line 4 is not a whole number (the caller keeps its previous values).
std::optional<double> ZoneOffsetFromLines(int zoneRow, std::string_view summerTimeLine,
                                          std::string_view halfHourLine);
// The same rule from the check boxes: summer time adds 1 hour, the half-hour option 0.5.
double ZoneOffsetFromOptions(int zoneRow, bool summerTime, bool halfHour);

// Preference line texts the zone handlers write.
std::string
ZoneHoursLineText(double zoneOffsetHours); // line 2: truncated toward zero; -3.5 -> "-3", 13.5 -> "13"
std::string ZoneRowLineText(int zoneRow);  // line 3: "12"
std::string_view SummerTimeLineText(bool checked); // line 4: "1" / "0"
std::string_view HalfHourLineText(bool checked);   // line 6: "0.5" / "0"

// The window's zone list: a first row for a named zone (the system's, or a found place's), then the 25 hour
// rows. Preference line 3 keeps the hour row (0..24); line 14 the name while the first row is selected.
inline constexpr int NamedZoneListRow = 0;
inline constexpr int ZoneListRowCount = ZoneRowCount + 1;
constexpr int ZoneListRowOfHourRow(int zoneRow) {
    return zoneRow + 1;
}
// The hour row of a list row; -1 for the named zone's row.
constexpr int HourRowOfZoneListRow(int listRow) {
    return listRow - 1;
}
// The named row's text: "Europe/London  (the system's zone)", "Europe/Oslo  (Tromsø, NO)".
std::string NamedZoneRowText(std::string_view zoneName, std::string_view whose);

// Start-up check-box states: checked exactly when the line is "1" (summer) / "0.5" (half hour).
bool SummerTimeChecked(std::string_view summerTimeLine);
bool HalfHourChecked(std::string_view halfHourLine);

} // namespace noctarion::location
