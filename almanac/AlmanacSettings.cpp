// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/AlmanacSettings.h"

#include "almanac/Almanac.h"
#include "month/AlmanacText.h"

#include "location/LocationRules.h"
#include "location/ZoneChoice.h"
#include "location/ZoneRules.h"
#include "places/PlaceFinder.h"
#include "prefs/FileReplacement.h"
#include "prefs/MessageText.h"
#include "prefs/PreferencesStore.h"
#include "zones/Zone.h"

#include <string>
#include <system_error>

namespace noctarion::almanac {

// Turns the options, a named place and the saved preferences into the observer's location and
// zone. Explicit values win over the place, and the place wins over the preferences: ResolvePlace
// fills only options still empty, and ResolveSettings applies the options last. ResolvePlace
// therefore has to run first, and only when options.place is set, since it reads it unchecked. An
// unusable place table or an unknown name makes it return false; other troubles are told as notes
// on err and the work goes on with a fallback.
bool ResolvePlace(AlmanacOptions &options, std::ostream &err) {
    const places::PlaceTable &table = places::PlaceTable::BuiltIn();
    if (!table.error().empty()) {
        err << ProgramName << ": --place " << QuotedArgument(*options.place) << ": " << table.error() << '\n';
        return false;
    }
    const places::FoundPlace found = places::FindPlace(table, *options.place);
    if (!found.place) {
        err << ProgramName << ": --place " << QuotedArgument(*options.place) << ": no place of that name";
        if (!found.closeNames.empty())
            err << "; close names: " << places::PlaceTitles(table, found.closeNames);
        err << '\n';
        return false;
    }
    const places::Place place = table.place(*found.place);
    if (found.others > 0)
        err << ProgramName << ": note: --place " << QuotedArgument(*options.place) << ": "
            << places::PlaceTitle(place) << ", the most populous of " << found.others + 1
            << " places of that name (" << found.others << (found.others == 1 ? " other" : " others")
            << "; give \"NAME, CC\" for another country)\n";
    if (!options.latitude)
        options.latitude = place.latitude;
    if (!options.eastLongitude)
        options.eastLongitude = place.eastLongitude;
    // An offset or a zone name given by the user blocks the place's zone. If the system does not
    // know the place's zone, zoneName stays empty, so ResolveSettings sees no zone and takes the
    // saved one.
    if (!options.zoneOffsetHours && !options.zoneName) {
        if (zones::IsZoneName(place.zone))
            options.zoneName = std::string(place.zone);
        else
            err << ProgramName << ": note: --place: the zone of " << places::PlaceTitle(place) << ", "
                << place.zone << ", is not in this system's tz database; using the saved zone\n";
    }
    return true;
}

Observer ResolveObserver(const AlmanacOptions &options, const std::filesystem::path &preferencesFile,
                         std::ostream &err) {
    // Passing false means the preferences file is not opened when latitude, longitude and zone are
    // all given.
    return ResolveSettings(options, preferencesFile, err, false).observer;
}

SavedSettings ResolveSettings(const AlmanacOptions &options, const std::filesystem::path &preferencesFile,
                              std::ostream &err, bool needsWeekStart) {
    SavedSettings settings;
    Observer &observer = settings.observer;
    const bool zoneGiven = options.zoneOffsetHours || options.zoneName;
    // One missing value is enough to read the file. With all of them given and no week start
    // wanted, the file is skipped, none of its notes appear, and weekStartsMonday keeps its
    // default.
    const bool needsPreferences = needsWeekStart || !options.latitude || !options.eastLongitude || !zoneGiven;
    if (needsPreferences) {
        prefs::PreferencesStore store;
        // Takes the error from symlink_status so that it does not throw. That call does not follow
        // links, so a link whose target is gone still counts as present and is reported.
        std::error_code ignored;
        const bool loaded = prefs::loadPreferencesFile(store, preferencesFile);
        // A name that is there but gives no settings is told (a folder, a link to nothing, a link loop);
        // a missing file is not.
        if (!loaded && std::filesystem::exists(std::filesystem::symlink_status(preferencesFile, ignored))) {
            const prefs::ResolvedName resolved = prefs::resolveLinks(preferencesFile);
            std::string reason = resolved.problem;
            // Used only when link resolution named no problem of its own; if neither gives a
            // reason, the note goes out without the bracketed part.
            if (reason.empty() && resolved.isLink && !resolved.exists)
                reason = "it is a link to " + resolved.path.string() + ", which does not exist";
            err << ProgramName << ": note: " << prefs::EscapedText(preferencesFile.string())
                << " could not be read" << (reason.empty() ? "" : " (" + prefs::EscapedText(reason) + ")")
                << "; using the default place and zone\n";
        }
        // Runs even when loading failed, so the code below has values to work with. Rewritten
        // lines are reported only for a file that was loaded, and their indexes count from zero,
        // hence the + 1 in the note.
        const prefs::RestoredPreferences restored = prefs::restorePreferences(store);
        if (loaded)
            for (const std::size_t line : restored.rewrittenLines)
                err << ProgramName << ": note: " << prefs::EscapedText(preferencesFile.string()) << " line "
                    << line + 1 << " holds no valid value; using its default \"" << store.get(line) << "\"\n";

        observer.location = location::LocationFromRows(restored.latitudeRow, restored.latitudeHundredths,
                                                       restored.longitudeRow, restored.longitudeHundredths);
        // As the window starts (the one rule for both).
        const location::SavedZone saved = location::ZoneOfSavedLines(restored, store);
        double zone = saved.inForce.hourRowsOffset;
        if (zone < location::MinZoneOffsetHours || zone > location::MaxZoneOffsetHours) {
            // An offset out of range is replaced by that of the zone list row, with both of the
            // rule's flags off. For a saved offset of 20 the row's own value is used. The note is
            // left out when a given zone or a saved zone name is there to replace the offset.
            const double fallback = location::ZoneOffsetFromOptions(restored.zoneRow, false, false);
            if (!zoneGiven && restored.zoneName.empty())
                err << ProgramName << ": note: the saved zone offset " << zone
                    << " lies outside -12..13.5; using the zone list row's " << fallback << "\n";
            zone = fallback;
        }
        // The fixed offset is set first and so remains in force when the saved zone name below
        // turns out to be unknown.
        observer.zone = zones::Zone::FixedOffset(zone);
        // A named zone the window saved stands for the hour rows.
        if (!restored.zoneName.empty()) {
            if (saved.named)
                observer.zone = saved.inForce.zone;
            else if (!zoneGiven)
                err << ProgramName << ": note: " << prefs::EscapedText(preferencesFile.string()) << " line "
                    << prefs::ZoneNameLine + 1 << " names no zone of the tz database ("
                    << prefs::QuotedText(restored.zoneName) << "); using UTC" << OffsetText(zone).substr(3)
                    << "\n";
        }
        settings.weekStartsMonday = restored.weekStartsMonday;
    }
    // From here on the options overwrite whatever the preferences gave, so these steps must stay
    // after the block above.
    if (options.latitude)
        observer.location.latitude = static_cast<float>(*options.latitude);
    if (options.eastLongitude)
        observer.location.longitude = static_cast<float>(-*options.eastLongitude);
    if (options.zoneOffsetHours)
        observer.zone = zones::Zone::FixedOffset(*options.zoneOffsetHours);
    // Comes after the offset, so a name wins if both are set. A name that cannot be resolved gives
    // a default-constructed Zone.
    if (options.zoneName)
        observer.zone = zones::Zone::Named(*options.zoneName).value_or(zones::Zone());
    return settings;
}

} // namespace noctarion::almanac
