// SPDX-License-Identifier: GPL-3.0-or-later
// places.bin from the text of places.tsv: run at build time (tools/places) and by the tests' small tables.
#include "places/PlaceFile.h"
#include "places/PlaceFinder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

namespace noctarion::places {

namespace {

// Cuts the field before the first tab off the front of line and moves line past that tab. When no
// tab is left, the rest of the line is the field and line becomes empty, so reading past the last
// field yields empty fields rather than an error.
std::string_view Field(std::string_view &line) {
    const std::size_t tab = line.find('\t');
    const std::string_view field = line.substr(0, tab);
    line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    return field;
}

// The number must fill the whole text: "51.5x" leaves end short of the last character and fails,
// as does an empty field.
bool ParseNumber(std::string_view text, double &value) {
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size();
}

// Bytes outside A to Z, those of UTF-8 sequences included, stay as they are. The finder's
// LowerCase follows the same rule, which is what lets a place go without a key of its own.
std::string AsciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Writes the object's bytes in the machine's own layout and byte order, so Value must be trivially
// copyable.
template <class Value> void Append(std::string &image, const Value &value) {
    image.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// Pads with zero bytes to the next multiple of 8: 140 becomes 144, while 128 stays. The finder
// reads each section through typed pointers and refuses one whose offset is not aligned for its
// items.
void Align(std::string &image) {
    image.resize((image.size() + 7) / 8 * 8, '\0');
}

struct Region {
    std::string country, name, abbreviation;
};

// One accepted place line. The name is a view into the text given to PlaceFileImage, so that text
// must outlive the rows.
struct Row {
    std::string_view name;
    std::string key; // empty: the name in lower case
    std::string folded;
    std::uint16_t region;
    std::uint32_t zone;
    std::uint64_t latitudeSteps, longitudeSteps;
};

} // namespace

// Works in two passes: the text is first read into zones, regions and rows, then those are laid
// out as sections. Any error returns an empty string, whereas a table with zones but no places
// still gives an image with its header.
std::string PlaceFileImage(std::string_view text, std::string &error) {
    std::string_view rest = text;
    const auto nextLine = [&rest] {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return line;
    };
    std::string_view header = nextLine();
    if (Field(header) != "zones") {
        error = "no table of places: the first line is not the zones' line";
        return {};
    }
    // A zone's position on this line is its number, which the place lines and the packed positions
    // refer to.
    std::vector<std::string_view> zones;
    while (!header.empty())
        zones.push_back(Field(header));

    // The regions' lines ("region", country, code, name, abbreviation) come before the places'.
    std::vector<Region> regions;
    std::map<std::string, std::uint16_t, std::less<>> regionByCode; // "US.IL"; "US." for no region
    // Finds the region's number in three steps: the exact code, the country alone, then a new
    // nameless region for that country. With "US" and an unlisted code "ZZ", "US.ZZ" and "US."
    // both fail the first time and a region is added under "US."; the next such place finds it
    // there. Yields nothing once the numbers would outgrow 16 bits.
    const auto regionOf = [&](std::string_view country,
                              std::string_view code) -> std::optional<std::uint16_t> {
        const std::string prefix = std::string(country) + ".";
        if (const auto found = regionByCode.find(prefix + std::string(code)); found != regionByCode.end())
            return found->second; // a code the regions' lines do not name gives the country alone
        if (const auto found = regionByCode.find(prefix); found != regionByCode.end())
            return found->second;
        if (regions.size() >= 0xFFFF)
            return std::nullopt;
        regions.push_back({std::string(country), {}, {}});
        return regionByCode[prefix] = static_cast<std::uint16_t>(regions.size() - 1);
    };
    while (rest.starts_with("region\t")) {
        std::string_view line = nextLine();
        Field(line);
        // Declarators are evaluated from left to right, so the fields come off the line in the
        // file's order.
        const std::string_view country = Field(line), code = Field(line), name = Field(line);
        const std::string_view abbreviation = Field(line);
        // An empty code would make the key "US.", which is kept for the country alone.
        if (country.size() != 2 || code.empty() || regions.size() >= 0xFFFF) {
            error = "a region's line without its country or code, or too many regions";
            return {};
        }
        regions.push_back({std::string(country), std::string(name), std::string(abbreviation)});
        // If a code is listed twice, the last line wins for the places that follow.
        regionByCode[std::string(country) + "." + std::string(code)] =
            static_cast<std::uint16_t>(regions.size() - 1);
    }

    std::vector<Row> rows;
    while (!rest.empty()) {
        std::string_view line = nextLine();
        const std::string_view name = Field(line), ascii = Field(line), country = Field(line);
        const std::string_view latitude = Field(line), longitude = Field(line), zone = Field(line);
        Field(line); // the population: the lines come most populous first
        const std::string_view regionCode = Field(line);
        std::uint32_t zoneIndex = 0;
        double degreesNorth = 0, degreesEast = 0;
        const bool zoneRead =
            std::from_chars(zone.data(), zone.data() + zone.size(), zoneIndex).ec == std::errc();
        // A line that fails here, a blank one included, is skipped without an error. The test
        // comes before regionOf, so a skipped line adds no region.
        if (name.empty() || country.size() != 2 || !zoneRead || zoneIndex >= zones.size() ||
            !ParseNumber(latitude, degreesNorth) || !ParseNumber(longitude, degreesEast) ||
            std::fabs(degreesNorth) > 90 || std::fabs(degreesEast) > 180)
            continue; // not a place line
        const std::optional<std::uint16_t> region = regionOf(country, regionCode);
        // The record keeps the name's length in one byte.
        if (name.size() > 255 || !region) {
            error = "the place " + std::string(name) + " does not fit the file";
            return {};
        }
        // Degrees become whole steps from the south pole and from 180° west: latitude 51.5085
        // gives 141.5085 / 0.0001 = 1415085. Rounding to the nearest step matters because the
        // division can land just below the whole number.
        Row row{name,
                {},
                FoldName(ascii.empty() ? name : ascii),
                *region,
                zoneIndex,
                static_cast<std::uint64_t>(std::llround((degreesNorth + 90) / PlaceDegreeStep)),
                static_cast<std::uint64_t>(std::llround((degreesEast + 180) / PlaceDegreeStep))};
        // A key is kept only when it differs from the name in lower case. "London" folds to
        // "london" and needs none; "Zürich" folds to "zurich", not "zürich", and gets one.
        if (row.folded != AsciiLowerCase(name))
            row.key = row.folded;
        if (row.key.size() > 255) {
            error = "the place " + std::string(name) + " does not fit the file";
            return {};
        }
        rows.push_back(std::move(row));
    }

    // The text: zones, regions, then each place's name and its own folded form.
    std::string textBlock;
    // Notes the start before appending, so the span covers exactly this piece.
    const auto addText = [&textBlock](std::string_view piece) {
        const TextSpan span{static_cast<std::uint32_t>(textBlock.size()),
                            static_cast<std::uint32_t>(piece.size())};
        textBlock += piece;
        return span;
    };
    std::vector<TextSpan> zoneSpans;
    for (const std::string_view zone : zones)
        zoneSpans.push_back(addText(zone));
    std::vector<RegionRecord> regionRecords;
    for (const Region &region : regions) {
        RegionRecord record{addText(region.name), addText(region.abbreviation), {}, 0};
        // Both sources of a region, its own line and a place line, have checked that the country
        // has two bytes.
        std::memcpy(record.country, region.country.data(), 2);
        regionRecords.push_back(record);
    }
    std::vector<PlaceRecord> records;
    for (const Row &row : rows) {
        PlaceRecord record{};
        // The key must follow the name directly: the finder takes its start as text + nameLength.
        record.text = addText(row.name).start;
        addText(row.key);
        record.nameLength = static_cast<std::uint8_t>(row.name.size());
        record.keyLength = static_cast<std::uint8_t>(row.key.size());
        record.region = row.region;
        // The largest values, 1800000 and 3600000, are below 2^22 = 4194304, so neither field runs
        // into the next.
        const std::uint64_t position =
            row.latitudeSteps | row.longitudeSteps << 22 | static_cast<std::uint64_t>(row.zone) << 44;
        record.position[0] = static_cast<std::uint32_t>(position);
        record.position[1] = static_cast<std::uint32_t>(position >> 32);
        records.push_back(record);
    }
    // Spans were narrowed to 32 bits as the text grew. No start or length exceeds the final size,
    // so this one test covers them all.
    if (textBlock.size() > 0xFFFFFFFFu) {
        error = "the table's text does not fit the file";
        return {};
    }
    std::vector<std::uint32_t> byKey(rows.size());
    std::iota(byKey.begin(), byKey.end(), 0U);
    // The order is by unsigned bytes, as CompareKey in the finder compares, or its binary search
    // would miss names. Equal names go by place number, which keeps the more populous first.
    std::sort(byKey.begin(), byKey.end(), [&rows](std::uint32_t a, std::uint32_t b) {
        const int order = rows[a].folded.compare(rows[b].folded);
        return order < 0 || (order == 0 && a < b);
    });

    PlaceFileHeader head{};
    std::memcpy(head.magic, PlaceFileMagic.data(), sizeof head.magic);
    head.version = PlaceFileVersion;
    head.byteOrder = PlaceFileByteOrder;
    head.placeCount = static_cast<std::uint32_t>(rows.size());
    head.zoneCount = static_cast<std::uint32_t>(zones.size());
    head.regionCount = static_cast<std::uint32_t>(regions.size());
    head.textSize = static_cast<std::uint32_t>(textBlock.size());
    // Room for the header, which is filled in at the end when the offsets and file size are known.
    std::string image(sizeof head, '\0');
    head.recordsOffset = image.size();
    for (const PlaceRecord &record : records)
        Append(image, record);
    // With three places the records fill bytes 80 to 127, the name order 128 to 139, and the next
    // section begins at 144 after four bytes of padding.
    Align(image);
    head.byKeyOffset = image.size();
    for (const std::uint32_t index : byKey)
        Append(image, index);
    Align(image);
    head.zonesOffset = image.size();
    for (const TextSpan &span : zoneSpans)
        Append(image, span);
    Align(image);
    head.regionsOffset = image.size();
    for (const RegionRecord &record : regionRecords)
        Append(image, record);
    Align(image);
    head.textOffset = image.size();
    image += textBlock;
    // Taken after the text is appended, because the finder refuses a file whose actual length
    // differs.
    head.fileSize = image.size();
    std::memcpy(image.data(), &head, sizeof head);
    return image;
}

} // namespace noctarion::places
