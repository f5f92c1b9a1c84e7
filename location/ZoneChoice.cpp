// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/ZoneChoice.h"

#include "location/ZoneRules.h"

namespace noctarion::location {

namespace {

// 'text' followed by what is wrong with it.
std::string Quoted(std::string_view text, std::string_view problem) {
    std::string message;
    message.reserve(text.size() + problem.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += problem;
    return message;
}

} // namespace

ZoneChoice ZoneOfListRow(int listRow, std::string_view namedZone, std::string_view summerTimeLine,
                         std::string_view halfHourLine, double previousOffset) {
    // The named row must be taken out first: HourRowOfZoneListRow would turn it into -1, which is
    // no hour row.
    if (listRow == NamedZoneListRow) {
        if (std::optional<zones::Zone> named = zones::Zone::Named(namedZone))
            return {ZoneInForce{*named, previousOffset}, {}};
        return {std::nullopt, Quoted(namedZone, " is no time zone of the tz database")};
    }
    const std::optional<double> offset =
        ZoneOffsetFromLines(HourRowOfZoneListRow(listRow), summerTimeLine, halfHourLine);
    if (!offset)
        return {std::nullopt, Quoted(summerTimeLine, " is not a valid integer value")};
    return {ZoneInForce{zones::Zone::FixedOffset(*offset), *offset}, {}};
}

SavedZone ZoneOfSavedLines(const prefs::RestoredPreferences &restored, const prefs::PreferencesStore &store) {
    SavedZone saved;
    const double initial = restored.initialZoneOffsetHours();
    // The fallback for all paths below: inForce holds a usable zone even if no later step replaces
    // it.
    saved.inForce = {zones::Zone::FixedOffset(initial), initial};
    if (!restored.zoneName.empty()) {
        if (std::optional<zones::Zone> named = zones::Zone::Named(restored.zoneName)) {
            // Only the zone is replaced; hourRowsOffset keeps the initial offset.
            saved.inForce.zone = *named;
            saved.named = true;
            return saved;
        }
        // No return here: an unknown name still lets the hour rows be formed below.
        saved.unknownName = true;
    }
    if (restored.summerTime || restored.halfHour || restored.localDay) {
        const ZoneChoice formed =
            ZoneOfListRow(ZoneListRowOfHourRow(restored.zoneRow), {}, store.get(prefs::SummerTimeLine),
                          store.get(prefs::HalfHourLine), initial);
        if (formed.inForce)
            saved.inForce = *formed.inForce;
    }
    return saved;
}

} // namespace noctarion::location
