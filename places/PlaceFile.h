// SPDX-License-Identifier: GPL-3.0-or-later
// The table of places as one binary file (places.bin), made at build time from places/data/places.tsv and
// read in place through a memory map: a header, then the places' records, their order by folded name, the
// zones, the regions and the text all of them point into. Numbers are in the byte order of the machine that
// made the file (the header says which); every offset counts from the start of the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace noctarion::places {

inline constexpr std::string_view PlaceFileMagic{"NOCPLACE", 8};
inline constexpr std::uint32_t PlaceFileVersion = 1;
inline constexpr std::uint32_t PlaceFileByteOrder = 0x01020304;

struct PlaceFileHeader {
    char magic[8];
    std::uint32_t version;
    std::uint32_t byteOrder; // PlaceFileByteOrder as the writer stored it
    std::uint64_t fileSize;
    std::uint32_t placeCount, zoneCount, regionCount, textSize;
    std::uint64_t recordsOffset; // placeCount PlaceRecord, most populous first
    std::uint64_t byKeyOffset;   // placeCount uint32_t: place numbers in the order of their folded names
    std::uint64_t zonesOffset;   // zoneCount TextSpan: the tz database names
    std::uint64_t regionsOffset; // regionCount RegionRecord
    std::uint64_t textOffset;    // textSize bytes
};

struct TextSpan {
    std::uint32_t start, length; // into the text
};

// A country's first-level division (state, province) as GeoNames names it, or, with an empty name, the
// country itself for the places of no known region.
struct RegionRecord {
    TextSpan name;
    TextSpan abbreviation; // the usual short form where there is one ("IL", "ON", "NSW"); else empty
    char country[2];       // ISO 3166 code
    std::uint16_t reserved;
};

// Degrees in steps of 1e-4, offset to be non-negative, and the zone, in 64 bits: latitude + 90° in bits
// 0-21, longitude + 180° in bits 22-43, the zone's number in bits 44-63.
struct PlaceRecord {
    std::uint32_t text;        // the name, then its folded form when it has one of its own
    std::uint8_t nameLength;   // bytes of UTF-8
    std::uint8_t keyLength;    // 0: the folded form is the name with its ASCII letters in lower case
    std::uint16_t region;      // into the regions
    std::uint32_t position[2]; // low and high 32 bits, as above
};

static_assert(sizeof(PlaceFileHeader) == 80 && sizeof(TextSpan) == 8 && sizeof(RegionRecord) == 20 &&
              sizeof(PlaceRecord) == 16);

inline constexpr double PlaceDegreeStep = 1e-4;
inline constexpr std::uint64_t LatitudeSteps = 1800000, LongitudeSteps = 3600000; // 180° and 360°

// The binary file of a table in the text form of places.tsv (see tools/places/make_places.js): empty, with
// `error` set, where the text holds no table or a field does not fit.
std::string PlaceFileImage(std::string_view text, std::string &error);

} // namespace noctarion::places
