// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/ZoneRules.h"

#include "prefs/PreferencesStore.h"

#include <array>
#include <cmath>

namespace noctarion {
namespace location {

namespace {

// Turns a row of the zone list, the summer hours and the half-hour option into one offset in
// hours, and turns those settings into preference line texts and back. The row's position alone
// carries the hours, row minus 12; the number inside a text is not read, so these entries must
// stay in hour order. The line writers and the check-box readers share exact words, such as "1"
// and "0.5", and have to change together.
constexpr std::array<std::string_view, ZoneRowCount> ZoneRowTexts = {
    "-12 Pacific Ocean nations ",
    "-11 Pacific Ocean nations ",
    "-10 Hawaii ",
    "-9  Alaska, Yukon ",
    "-8  PST, Pacific USA, British Columbia ",
    "-7  MST, Mountain USA, Alberta ",
    "-6  CST, Central USA, Saskat., Manitoba, Central America ",
    "-5  EST, Eastern USA, Ontario, Quebec ",
    "-4  Labrador, New Brunswick, Nova Scotia ",
    "-3  Greenland ",
    "-2  Cape Verde ",
    "-1  Atlantic Ocean ",
    "0   UTC, Britain, Ireland, Portugal, Western Africa ",
    "+1  CET, Western Europe, Algeria, Nigeria, Angola ",
    "+2  Eastern Europe, Balkans, Libya, Egypt, South Africa ",
    "+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania ",
    "+4  Samara (Russia) ",
    "+5  Yekaterinburg (Russia) ",
    "+6  Omsk (Russia), Bangladesh ",
    "+7  Krasnoyarsk (Russia), Western Indonesia ",
    "+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia ",
    "+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)",
    "+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), ",
    "+11 Magadan (Russia) ",
    "+12 Kamchatka (Russia), Fiji, New Zealand ",
};

} // namespace

bool IsZoneRow(int row) {
    return row >= 0 && row < ZoneRowCount;
}

std::string_view ZoneRowText(int row) {
    // The array's own indexing does not check bounds, so the row is tested first.
    return IsZoneRow(row) ? ZoneRowTexts[row] : std::string_view{};
}

std::optional<double> ZoneOffsetFromLines(int zoneRow, std::string_view summerTimeLine,
                                          std::string_view halfHourLine) {
    const double halfHour = halfHourLine == "0" ? 0.0 : 0.5;
    // A line that cannot be read ends the calculation with no offset. With row 13, "1" and "0" the
    // result is 1 + 1 + 0 = 2.
    const std::optional<int> summerHours = prefs::parsePreferenceInteger(summerTimeLine);
    if (!summerHours)
        return std::nullopt;
    // in double: a hand-edited line 4 may hold any 32-bit whole number
    return static_cast<double>(*summerHours) + (zoneRow - UtcZoneRow) + halfHour;
}

double ZoneOffsetFromOptions(int zoneRow, bool summerTime, bool halfHour) {
    // Row 24 with both options gives 1 + 12 + 0.5 = 13.5, the greatest offset; row 0 with neither
    // gives -12.
    return (summerTime ? 1 : 0) + (zoneRow - UtcZoneRow) + (halfHour ? 0.5 : 0.0);
}

std::string ZoneHoursLineText(double zoneOffsetHours) {
    // The half hour is lost here, 5 and 5.5 both giving "5", so the offset cannot be rebuilt from
    // this text alone. Going through an integer makes -0.5 come out as "0", without a sign.
    return std::to_string(static_cast<long long>(std::trunc(zoneOffsetHours)));
}

std::string ZoneRowLineText(int zoneRow) {
    return std::to_string(zoneRow);
}

std::string_view SummerTimeLineText(bool checked) {
    // Both views point at string literals and so stay valid after the call.
    return checked ? "1" : "0";
}
std::string_view HalfHourLineText(bool checked) {
    // ZoneOffsetFromLines looks for exactly "0" and HalfHourChecked for exactly "0.5", so neither
    // text can be respelled here alone.
    return checked ? "0.5" : "0";
}

std::string NamedZoneRowText(std::string_view zoneName, std::string_view whose) {
    std::string text(zoneName);
    // With nothing to say whose zone it is, the name stands alone, without empty brackets.
    if (!whose.empty())
        ((text += "  (") += whose) += ")";
    return text;
}

bool SummerTimeChecked(std::string_view summerTimeLine) {
    return summerTimeLine == "1";
}
bool HalfHourChecked(std::string_view halfHourLine) {
    return halfHourLine == "0.5";
}

} // namespace location

} // namespace noctarion
