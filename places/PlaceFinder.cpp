// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/PlaceFinder.h"

#include "places/PlaceData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>

namespace noctarion::places {

namespace {

// The plain letters of U+00C0..U+024F (Latin-1 Supplement, Latin Extended-A and -B) without their marks,
// in lower case, as the table's script folds them (Unicode decomposition, marks dropped, and the usual
// spellings of ß, ø, æ, œ, đ, ł, þ, ð, ı, ħ, ŧ, ŋ); empty where a character has none and stays as it is.
constexpr std::array<std::string_view, 0x250 - 0xC0> LatinLetters = {
    "a", "a", "a",  "a",  "a",  "a",  "ae", "c",  // U+00C0
    "e", "e", "e",  "e",  "i",  "i",  "i",  "i",  // U+00C8
    "d", "n", "o",  "o",  "o",  "o",  "o",  "",   // U+00D0
    "o", "u", "u",  "u",  "u",  "y",  "th", "ss", // U+00D8
    "a", "a", "a",  "a",  "a",  "a",  "ae", "c",  // U+00E0
    "e", "e", "e",  "e",  "i",  "i",  "i",  "i",  // U+00E8
    "d", "n", "o",  "o",  "o",  "o",  "o",  "",   // U+00F0
    "o", "u", "u",  "u",  "u",  "y",  "th", "y",  // U+00F8
    "a", "a", "a",  "a",  "a",  "a",  "c",  "c",  // U+0100
    "c", "c", "c",  "c",  "c",  "c",  "d",  "d",  // U+0108
    "d", "d", "e",  "e",  "e",  "e",  "e",  "e",  // U+0110
    "e", "e", "e",  "e",  "g",  "g",  "g",  "g",  // U+0118
    "g", "g", "g",  "g",  "h",  "h",  "h",  "h",  // U+0120
    "i", "i", "i",  "i",  "i",  "i",  "i",  "i",  // U+0128
    "i", "i", "",   "",   "j",  "j",  "k",  "k",  // U+0130
    "k", "l", "l",  "l",  "l",  "l",  "l",  "",   // U+0138
    "",  "l", "l",  "n",  "n",  "n",  "n",  "n",  // U+0140
    "n", "",  "ng", "ng", "o",  "o",  "o",  "o",  // U+0148
    "o", "o", "oe", "oe", "r",  "r",  "r",  "r",  // U+0150
    "r", "r", "s",  "s",  "s",  "s",  "s",  "s",  // U+0158
    "s", "s", "t",  "t",  "t",  "t",  "t",  "t",  // U+0160
    "u", "u", "u",  "u",  "u",  "u",  "u",  "u",  // U+0168
    "u", "u", "u",  "u",  "w",  "w",  "y",  "y",  // U+0170
    "y", "z", "z",  "z",  "z",  "z",  "z",  "s",  // U+0178
    "",  "",  "",   "",   "",   "",   "",   "",   // U+0180
    "",  "",  "",   "",   "",   "",   "",   "",   // U+0188
    "",  "",  "",   "",   "",   "",   "",   "",   // U+0190
    "",  "",  "",   "",   "",   "",   "",   "",   // U+0198
    "o", "o", "",   "",   "",   "",   "",   "",   // U+01A0
    "",  "",  "",   "",   "",   "",   "",   "u",  // U+01A8
    "u", "",  "",   "",   "",   "",   "",   "",   // U+01B0
    "",  "",  "",   "",   "",   "",   "",   "",   // U+01B8
    "",  "",  "",   "",   "",   "",   "",   "",   // U+01C0
    "",  "",  "",   "",   "",   "a",  "a",  "i",  // U+01C8
    "i", "o", "o",  "u",  "u",  "u",  "u",  "u",  // U+01D0
    "u", "u", "u",  "u",  "u",  "",   "a",  "a",  // U+01D8
    "a", "a", "ae", "ae", "",   "",   "g",  "g",  // U+01E0
    "k", "k", "o",  "o",  "o",  "o",  "",   "",   // U+01E8
    "j", "",  "",   "",   "g",  "g",  "",   "",   // U+01F0
    "n", "n", "a",  "a",  "ae", "ae", "o",  "o",  // U+01F8
    "a", "a", "a",  "a",  "e",  "e",  "e",  "e",  // U+0200
    "i", "i", "i",  "i",  "o",  "o",  "o",  "o",  // U+0208
    "r", "r", "r",  "r",  "u",  "u",  "u",  "u",  // U+0210
    "s", "s", "t",  "t",  "",   "",   "h",  "h",  // U+0218
    "",  "",  "",   "",   "",   "",   "a",  "a",  // U+0220
    "e", "e", "o",  "o",  "o",  "o",  "o",  "o",  // U+0228
    "o", "o", "y",  "y",  "",   "",   "",   "",   // U+0230
    "",  "",  "",   "",   "",   "",   "",   "",   // U+0238
    "",  "",  "",   "",   "",   "",   "",   "",   // U+0240
    "",  "",  "",   "",   "",   "",   "",   "",   // U+0248
};

// The code point of the UTF-8 sequence at text[i] and its length; a broken sequence counts as one byte.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    if (first < 0x80)
        return {first, 1};
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > text.size())
        return {first, 1};
    char32_t code = first & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return {first, 1};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return {code, length};
}

std::string_view Field(std::string_view &line) {
    const std::size_t tab = line.find('\t');
    const std::string_view field = line.substr(0, tab);
    line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    return field;
}

template <class Number> Number NumberOf(std::string_view text) {
    Number value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The edit distance of a and b (insertions, deletions, substitutions of bytes), or limit + 1 when it is
// larger than limit.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > limit)
        return limit + 1;
    std::array<std::size_t, 64> row{};
    if (a.size() + 1 > row.size())
        return limit + 1;
    for (std::size_t i = 0; i <= a.size(); ++i)
        row[i] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
        std::size_t diagonal = row[0];
        row[0] = j;
        std::size_t best = row[0];
        for (std::size_t i = 1; i <= a.size(); ++i) {
            const std::size_t above = row[i];
            row[i] = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[i]);
        }
        if (best > limit)
            return limit + 1;
    }
    return row[a.size()];
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string UpperCase(std::string_view letters) {
    std::string upper;
    for (const char c : letters)
        upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return upper;
}

} // namespace

std::string FoldName(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const auto [code, length] = DecodeUtf8(name, i);
        if (code < 0x80)
            folded += static_cast<char>(code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code);
        else if (code >= 0xC0 && code < 0x250 && !LatinLetters[code - 0xC0].empty())
            folded += LatinLetters[code - 0xC0];
        else
            folded.append(name.substr(i, length));
        i += length;
    }
    return folded;
}

std::string PlaceTitle(const Place &place) {
    return std::string(place.name) + ", " + std::string(place.country);
}

PlaceQuery ParsePlaceQuery(std::string_view text) {
    PlaceQuery query;
    std::string_view name = Trim(text);
    if (const std::size_t comma = name.rfind(','); comma != std::string_view::npos) {
        const std::string_view country = Trim(name.substr(comma + 1));
        if (country.size() == 2 && IsAsciiLetter(country[0]) && IsAsciiLetter(country[1])) {
            query.country = UpperCase(country);
            name = Trim(name.substr(0, comma));
        }
    }
    query.name = FoldName(name);
    return query;
}

const PlaceTable &PlaceTable::BuiltIn() {
    static const PlaceTable table(BuiltInPlaceText());
    return table;
}

PlaceTable::PlaceTable(std::string_view text) : text_(text) {
    std::string_view rest = text;
    const auto nextLine = [&rest] {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return line;
    };
    std::string_view header = nextLine();
    if (Field(header) != "zones")
        return;
    while (!header.empty())
        zones_.push_back(Field(header));
    places_.reserve(static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1);
    while (!rest.empty()) {
        std::string_view line = nextLine();
        const std::string_view name = Field(line), ascii = Field(line), country = Field(line);
        const std::string_view latitude = Field(line), longitude = Field(line), zone = Field(line);
        const std::string_view population = Field(line);
        const auto zoneIndex = NumberOf<std::uint16_t>(zone);
        if (name.empty() || country.size() != 2 || zoneIndex >= zones_.size())
            continue; // not a place line
        Record record{};
        record.nameStart = static_cast<std::uint32_t>(name.data() - text_.data());
        record.nameLength = static_cast<std::uint16_t>(name.size());
        record.keyStart = static_cast<std::uint32_t>(keys_.size());
        keys_ += FoldName(ascii.empty() ? name : ascii);
        record.keyLength = static_cast<std::uint16_t>(keys_.size() - record.keyStart);
        record.zone = zoneIndex;
        record.country[0] = country[0];
        record.country[1] = country[1];
        record.latitude = NumberOf<float>(latitude);
        record.eastLongitude = NumberOf<float>(longitude);
        record.population = NumberOf<std::uint32_t>(population);
        places_.push_back(record);
    }
    byKey_.resize(places_.size());
    for (std::uint32_t i = 0; i < byKey_.size(); ++i)
        byKey_[i] = i;
    std::sort(byKey_.begin(), byKey_.end(), [this](std::uint32_t a, std::uint32_t b) {
        const int order = key(a).compare(key(b));
        return order < 0 || (order == 0 && a < b);
    });
}

Place PlaceTable::place(std::size_t index) const {
    const Record &r = places_.at(index);
    return {text_.substr(r.nameStart, r.nameLength),
            std::string_view(r.country, 2),
            r.latitude,
            r.eastLongitude,
            zones_[r.zone],
            r.population};
}

std::vector<std::size_t> PlaceTable::matches(const PlaceQuery &query) const {
    const auto [first, last] =
        std::equal_range(byKey_.begin(), byKey_.end(), query.name, [this](const auto &a, const auto &b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::uint32_t>)
                return key(a) < std::string_view(b);
            else
                return std::string_view(a) < key(b);
        });
    std::vector<std::size_t> found;
    for (auto it = first; it != last; ++it) {
        const Record &r = places_[*it];
        if (query.country.empty() || std::string_view(r.country, 2) == query.country)
            found.push_back(*it); // in the order of the table, most populous first
    }
    return found;
}

std::vector<std::size_t> PlaceTable::select(std::string_view folded, bool whole, std::string_view country,
                                            std::size_t limit) const {
    const auto first = std::lower_bound(byKey_.begin(), byKey_.end(), folded,
                                        [this](std::uint32_t a, std::string_view b) { return key(a) < b; });
    std::vector<std::size_t> found;
    for (auto it = first; it != byKey_.end() && key(*it).starts_with(folded); ++it)
        if ((!whole || key(*it).size() == folded.size()) &&
            std::string_view(places_[*it].country, 2).starts_with(country))
            found.push_back(*it);
    const std::size_t kept = std::min(limit, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end());
    found.resize(kept);
    return found;
}

std::vector<std::size_t> PlaceTable::completions(std::string_view prefix, std::size_t limit) const {
    return select(FoldName(prefix), false, {}, limit);
}

std::vector<std::size_t> PlaceTable::suggestions(std::string_view typed, std::size_t limit) const {
    std::vector<std::size_t> found;
    const auto add = [&](const std::vector<std::size_t> &more) {
        for (const std::size_t index : more)
            if (found.size() < limit && std::find(found.begin(), found.end(), index) == found.end())
                found.push_back(index);
    };
    const std::string_view text = Trim(typed);
    if (const std::size_t comma = text.rfind(','); comma != std::string_view::npos) {
        const std::string_view country = Trim(text.substr(comma + 1));
        const std::string name = FoldName(Trim(text.substr(0, comma)));
        if (!name.empty() && country.size() <= 2 &&
            std::all_of(country.begin(), country.end(), IsAsciiLetter)) {
            const std::string code = UpperCase(country);
            add(select(name, true, code, limit));
            add(select(name, false, code, limit));
        }
    }
    if (!text.empty())
        add(completions(text, limit));
    return found;
}

std::vector<std::size_t> PlaceTable::closeNames(const PlaceQuery &query, std::size_t limit) const {
    std::vector<std::size_t> found;
    const auto add = [&](std::size_t index) {
        const Place candidate = place(index);
        for (const std::size_t kept : found) {
            const Place other = place(kept);
            if (other.name == candidate.name && other.country == candidate.country)
                return;
        }
        found.push_back(index);
    };
    if (!query.name.empty())
        for (const std::size_t index : completions(query.name, limit * 4))
            if (found.size() < limit && (query.country.empty() || place(index).country == query.country))
                add(index);
    // Then by distance, one letter before two, each most populous first.
    for (std::size_t distance = 1; distance <= 2 && found.size() < limit; ++distance)
        for (std::uint32_t i = 0; i < places_.size() && found.size() < limit; ++i)
            if ((query.country.empty() || std::string_view(places_[i].country, 2) == query.country) &&
                EditDistance(key(i), query.name, distance) == distance)
                add(i);
    return found;
}

std::string PlaceTitles(const PlaceTable &table, const std::vector<std::size_t> &places) {
    std::string titles;
    for (const std::size_t index : places)
        (titles += titles.empty() ? "" : "; ") += PlaceTitle(table.place(index));
    return titles;
}

FoundPlace FindPlace(const PlaceTable &table, std::string_view text) {
    const PlaceQuery query = ParsePlaceQuery(text);
    FoundPlace found;
    const std::vector<std::size_t> matches = table.matches(query);
    if (!matches.empty()) {
        found.place = matches.front();
        found.others = matches.size() - 1;
    } else {
        found.closeNames = table.closeNames(query, 5);
        if (found.closeNames.empty()) // "London, C": what a search field suggests for the text
            found.closeNames = table.suggestions(text, 5);
    }
    return found;
}

} // namespace noctarion::places
