// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "ncpref.ini": load the file, run the start-up fallbacks, form every value the window restores
// from it (list rows, zone offset, the Location, its texts and the day record it gives), save, then start
// again from the saved file. Never a crash or a hang, never a row outside its list, never a saved file past
// the bound, and the second save writes the bytes of the first. The almanac reads the same file for its place
// and zone. An input that begins with "repeat:" stands for a file of the rest repeated past the bound.
#include "almanac/Almanac.h"
#include "astro/AstroDay.h"
#include "astro/CivilDate.h"
#include "astro/TimeOfDay.h"
#include "location/LocationRules.h"
#include "location/ZoneRules.h"
#include "prefs/PreferencesStore.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/PlaceLines.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

using namespace noctarion;

namespace {

using namespace noctarion;
using fuzz::Require;
using prefs::PreferencesStore;

std::string ReadFile(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    Require(static_cast<bool>(in), "the saved file can be read back");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Well-formed UTF-8: the position texts carry the degree sign.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                return false;
        i += length;
    }
    return true;
}

// The start-up: the fallbacks, every restored value formed and checked, and the lines the start-up handlers
// rewrite (the location step writes the four rows back as plain numbers; the zone handler, which runs when
// summer time or the half hour comes up checked, writes lines 2 and 3). Returns the restored values.
prefs::RestoredPreferences StartUp(PreferencesStore &store) {
    const prefs::RestoredPreferences restored = prefs::restorePreferences(store);
    Require(store.lineCount() >= prefs::PreferenceLineCount, "the store holds every setting");
    for (const std::string &line : store.lines())
        Require(line.find_first_of("\r\n") == std::string::npos, "a line holds no line end");

    Require(location::IsLatitudeRow(restored.latitudeRow), "latitude row 0..179");
    Require(location::IsLongitudeRow(restored.longitudeRow), "longitude row 0..361");
    Require(location::IsHundredthsRow(restored.latitudeHundredths), "latitude hundredths row 0..99");
    Require(location::IsHundredthsRow(restored.longitudeHundredths), "longitude hundredths row 0..99");
    Require(location::IsZoneRow(restored.zoneRow), "zone row 0..24");
    Require(prefs::parsePreferenceInteger(store.get(prefs::LatitudeRowLine)) == restored.latitudeRow &&
                prefs::parsePreferenceInteger(store.get(prefs::LongitudeRowLine)) == restored.longitudeRow &&
                prefs::parsePreferenceInteger(store.get(prefs::ZoneRowLine)) == restored.zoneRow &&
                prefs::parsePreferenceInteger(store.get(prefs::LatitudeHundredthsLine)) ==
                    restored.latitudeHundredths &&
                prefs::parsePreferenceInteger(store.get(prefs::LongitudeHundredthsLine)) ==
                    restored.longitudeHundredths,
            "the store's lines hold the rows restored from them");

    // The rows' texts and the position texts.
    Require(
        !location::LatitudeRowText(restored.latitudeRow).empty() &&
            !location::LongitudeRowText(restored.longitudeRow).empty() &&
            !location::HundredthsRowText(restored.latitudeHundredths).empty() &&
            !location::HundredthsRowText(restored.longitudeHundredths).empty() &&
            !location::MinutesRowText(location::HundredthsToMinutes(restored.latitudeHundredths)).empty() &&
            !location::MinutesRowText(location::HundredthsToMinutes(restored.longitudeHundredths)).empty() &&
            !location::ZoneRowText(restored.zoneRow).empty(),
        "every restored row has its text");
    const std::string decimal = location::DecimalText(restored.latitudeRow, restored.latitudeHundredths,
                                                      restored.longitudeRow, restored.longitudeHundredths);
    const std::string degreesMinutes =
        location::DegreesMinutesText(restored.latitudeRow, restored.latitudeHundredths, restored.longitudeRow,
                                     restored.longitudeHundredths);
    Require(!decimal.empty() && IsUtf8(decimal) && !degreesMinutes.empty() && IsUtf8(degreesMinutes),
            "the position texts are UTF-8");

    // The Location handed to the engine.
    const location::Location place =
        location::LocationFromRows(restored.latitudeRow, restored.latitudeHundredths, restored.longitudeRow,
                                   restored.longitudeHundredths);
    Require(std::isfinite(place.latitude) && std::fabs(place.latitude) < 90.0F &&
                std::isfinite(place.longitude) && std::fabs(place.longitude) < 181.0F,
            "the Location lies on the globe");

    // The zone offset: line 2 + line 4, formed again by the zone rule when a box comes up checked.
    double zoneOffset = restored.initialZoneOffsetHours();
    if (restored.summerTime || restored.halfHour) {
        const std::optional<double> formed = location::ZoneOffsetFromLines(
            restored.zoneRow, store.get(prefs::SummerTimeLine), store.get(prefs::HalfHourLine));
        Require(formed.has_value(), "the zone rule reads the restored summer-time line");
        zoneOffset = *formed;
        store.put(prefs::ZoneWholeHoursLine, location::ZoneHoursLineText(zoneOffset));
        store.put(prefs::ZoneRowLine, location::ZoneRowLineText(restored.zoneRow));
    }
    Require(std::isfinite(zoneOffset), "the zone offset is a number");

    // A restored local-day box runs its click handler, which stores the choice again.
    if (restored.localDay)
        store.putLocalDay(true);

    // The location step writes the four rows back.
    for (const auto &[line, text] : test_support::placeLines(
             {std::to_string(restored.latitudeRow), std::to_string(restored.latitudeHundredths),
              std::to_string(restored.longitudeRow), std::to_string(restored.longitudeHundredths)}))
        store.put(line, text);

    // The first day record of that place and zone.
    AstroDay day;
    const double selected = TimeFunc::EncodeDate(2020, 6, 21) + 0.5;
    CalcMoonData(day, selected, place.latitude, place.longitude, zoneOffset);
    CalcSunData(day, selected, place.latitude, place.longitude, zoneOffset);
    for (const double serial :
         {day.MoonRise, day.MoonSet, day.MoonTransit, day.SunRise, day.SunSet, day.SunTransit})
        Require(std::isfinite(serial) && IsClockText(TimeFunc::FormatTimeOfDay24(serial)),
                "every time of the day record shows as HH:MM:SS");
    Require(day.MoonIllumination >= 0 && day.MoonIllumination <= 1 && std::isfinite(day.MoonDistance),
            "illumination and distance are numbers");
    return restored;
}

bool SameStart(const prefs::RestoredPreferences &a, const prefs::RestoredPreferences &b) {
    return a.latitudeRow == b.latitudeRow && a.longitudeRow == b.longitudeRow && a.zoneRow == b.zoneRow &&
           a.latitudeHundredths == b.latitudeHundredths && a.longitudeHundredths == b.longitudeHundredths &&
           a.summerTime == b.summerTime && a.showFishDays == b.showFishDays && a.halfHour == b.halfHour &&
           a.weekStartsMonday == b.weekStartsMonday && a.startMinimized == b.startMinimized &&
           a.degreesMinutes == b.degreesMinutes && a.localDay == b.localDay;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::filesystem::path file = fuzz::ScratchFolder() / "ncpref.ini";
    {
        std::string_view bytes(reinterpret_cast<const char *>(data), size);
        std::string repeated;
        constexpr std::string_view repeat = "repeat:";
        if (bytes.starts_with(repeat) && bytes.size() > repeat.size()) {
            bytes.remove_prefix(repeat.size());
            while (repeated.size() <= prefs::PreferencesFileBound + 1)
                repeated += bytes;
            bytes = repeated;
        }
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Require(static_cast<bool>(out.flush()), "the input file can be written");
    }

    // The almanac without --lat, --lon and --zone: the place and zone of the file, read by the same rules.
    std::ostringstream notes;
    const almanac::Observer observer = almanac::ResolveObserver(almanac::AlmanacOptions{}, file, notes);
    Require(std::isfinite(observer.location.latitude) && std::fabs(observer.location.latitude) < 90.0F &&
                std::isfinite(observer.location.longitude) && std::fabs(observer.location.longitude) < 181.0F,
            "the almanac's place lies on the globe");
    Require(observer.zone.isNamed() || (observer.zone.fixedOffsetHours() >= location::MinZoneOffsetHours &&
                                        observer.zone.fixedOffsetHours() <= location::MaxZoneOffsetHours),
            "the almanac's zone is named or lies within -12..13.5");

    PreferencesStore first;
    Require(prefs::loadPreferencesFile(first, file), "a regular file of any bytes loads");
    const prefs::RestoredPreferences firstStart = StartUp(first);
    Require(prefs::savePreferencesFile(first, file), "the settings save");
    const std::string firstBytes = ReadFile(file);
    Require(firstBytes == first.text(), "the file holds the store's text");
    Require(firstBytes.size() <= prefs::PreferencesFileBound, "a save writes no more than the bound");

    PreferencesStore second;
    Require(prefs::loadPreferencesFile(second, file), "the saved file loads");
    const prefs::RestoredPreferences secondStart = StartUp(second);
    Require(SameStart(firstStart, secondStart), "a saved file restores the same settings");
    Require(prefs::savePreferencesFile(second, file), "the settings save again");
    Require(ReadFile(file) == firstBytes, "load, save, load, save writes the same bytes twice");

    // Nothing but the file itself is left in its folder (no temporary of the save).
    for (const auto &entry : std::filesystem::directory_iterator(fuzz::ScratchFolder()))
        Require(entry.path().filename() == "ncpref.ini", "a save leaves no temporary file behind");
    return 0;
}
