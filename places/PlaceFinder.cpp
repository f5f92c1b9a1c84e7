// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/PlaceFinder.h"

#include "places/PlaceFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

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
    // Plain char may be signed, and then bytes from 0x80 up would compare as negative numbers.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    if (first < 0x80)
        return {first, 1};
    // The lead byte tells the length. A continuation byte (0x80 to 0xBF) standing first gets
    // length 1 and is returned alone below.
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > text.size())
        return {first, 1};
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For "ü" (C3 BC), C3 gives 3, and 3 shifted by 6 with 0x3C added gives 0xFC.
    char32_t code = first & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        // Consuming one byte here lets the byte that broke the sequence start a character of its
        // own.
        if ((byte(i + k) & 0xC0) != 0x80)
            return {first, 1};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return {code, length};
}

// The edit distance of a and b (insertions, deletions, substitutions of bytes), or limit + 1 when it is
// larger than limit.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
    // The shorter text goes along the row, which keeps the row small; the distance is the same
    // either way round.
    if (a.size() > b.size())
        std::swap(a, b);
    // Each byte of difference in length costs at least one insertion, so this pair needs no table.
    if (b.size() - a.size() > limit)
        return limit + 1;
    // One row of the usual distance table is enough, since a cell needs just its left, upper and
    // diagonal neighbours. A shorter text of 64 bytes or more does not fit and counts as too far.
    std::array<std::size_t, 64> row{};
    if (a.size() + 1 > row.size())
        return limit + 1;
    // Against an empty b, the first i bytes of a cost i deletions.
    for (std::size_t i = 0; i <= a.size(); ++i)
        row[i] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
        // Holds the previous row's value at i - 1, which row[i - 1] has already lost by the time
        // it is needed.
        std::size_t diagonal = row[0];
        row[0] = j;
        std::size_t best = row[0];
        for (std::size_t i = 1; i <= a.size(); ++i) {
            const std::size_t above = row[i];
            // The cheapest of a deletion, an insertion, and a match or substitution. For "cat" and
            // "cut" the middle letter costs 1 on the diagonal and the others cost nothing, giving
            // 1.
            row[i] = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[i]);
        }
        // The smallest value of a row cannot fall in later rows, so the final distance would be
        // above the limit too.
        if (best > limit)
            return limit + 1;
    }
    return row[a.size()];
}

// Strips spaces and tabs from both ends; the result is a view into the same text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Tests plain ranges, so the answer depends neither on the locale nor on the sign of char.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Must change the same letters as AsciiLowerCase in the file's writer, because a place without its
// own key is sorted there by that form and compared here by this one.
char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A place's key (its folded name, or its name whose ASCII letters are taken in lower case) against a folded
// text: <0, 0 or >0 as std::string_view::compare.
int CompareKey(std::string_view key, std::string_view folded) {
    const std::size_t common = std::min(key.size(), folded.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Just the key is lowered; the other text must be folded already. Unsigned comparison puts
        // bytes of UTF-8 sequences after "z", as in the order the file was sorted by.
        const auto a = static_cast<unsigned char>(LowerCase(key[i]));
        const auto b = static_cast<unsigned char>(folded[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    // With equal beginnings the shorter comes first, so "york" stands before "yorkshire".
    return key.size() < folded.size() ? -1 : key.size() > folded.size() ? 1 : 0;
}

// An empty folded text is the beginning of every key.
bool KeyStartsWith(std::string_view key, std::string_view folded) {
    return key.size() >= folded.size() && CompareKey(key.substr(0, folded.size()), folded) == 0;
}

std::string UpperCase(std::string_view letters) {
    std::string upper;
    for (const char c : letters)
        upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return upper;
}

} // namespace

// Takes the name character by character: ASCII letters are lowered, Latin letters with marks go
// through LatinLetters, and the rest is copied byte for byte. "Zürich" becomes "zurich" and
// "Straße" becomes "strasse". A byte that is no valid UTF-8 is looked up by its own value, so a
// lone E9 folds to "e".
std::string FoldName(std::string_view name) {
    std::string folded;
    // Enough for well-formed text: the table's characters take two bytes in UTF-8 and their
    // replacements at most two.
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

// Gives "Springfield, Illinois, US", or name and country alone when the place has no named region.
std::string PlaceTitle(const Place &place) {
    std::string title(place.name);
    if (!place.region.empty())
        (title += ", ") += place.region;
    return (title += ", ") += place.country;
}

// Takes what follows the last comma as a country when it is exactly two ASCII letters: "Paris, fr"
// gives the name "paris" and the country "FR". Otherwise the whole text, comma included, is the
// name. The region stays empty here; PlaceQueryReadings fills it in.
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

// Lists the ways to read the text, in the order FindPlace tries them. "Springfield, IL, US" is
// read first as the name "springfield, il" in US, then as "springfield" in region "il" of US, and
// last as "springfield, il" in a region "us".
std::vector<PlaceQuery> PlaceQueryReadings(std::string_view text) {
    std::vector<PlaceQuery> readings{ParsePlaceQuery(text)};
    // A copy, because adding readings may move the vector's elements while the country is still in
    // use.
    const std::string country = readings.front().country;
    // Splits part at its last comma into name and region. A reading with either side empty is
    // dropped, since an empty region would mean any region.
    const auto withRegion = [&readings](std::string_view part, const std::string &countryCode) {
        const std::size_t comma = part.rfind(',');
        if (comma == std::string_view::npos)
            return;
        PlaceQuery query{FoldName(Trim(part.substr(0, comma))), countryCode,
                         FoldName(Trim(part.substr(comma + 1)))};
        if (!query.name.empty() && !query.region.empty())
            readings.push_back(std::move(query));
    };
    const std::string_view whole = Trim(text);
    if (country.empty()) {
        withRegion(whole, {});
    } else {
        withRegion(Trim(whole.substr(0, whole.rfind(','))), country); // "Springfield, IL, US"
        withRegion(whole, {}); // "Springfield, IL": a region, not Israel
    }
    return readings;
}

// A view into the table's text. Where the place has no key of its own these are the bytes of its
// name, capitals included, so a plain comparison with folded text would miss it.
struct PlaceTable::Key {
    std::string_view bytes; // compared with CompareKey
};

namespace {

// Does no bounds check: index must be below the table's place count.
const PlaceRecord &RecordAt(const void *records, std::size_t index) {
    return static_cast<const PlaceRecord *>(records)[index];
}

// Subtracting from the text's size avoids adding start and length, whose 32-bit sum could wrap. A
// span outside the text gives an empty view.
std::string_view SpanText(std::string_view text, const TextSpan &span) {
    return span.start <= text.size() && span.length <= text.size() - span.start
               ? text.substr(span.start, span.length)
               : std::string_view{};
}

std::string TooShort(std::size_t size) {
    return "is truncated (" + std::to_string(size) + " bytes, less than its header)";
}

// Whether `count` items of `size` bytes at `offset`, aligned to `alignment`, lie within a file of `fileSize`.
bool SectionFits(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t alignment,
                 std::uint64_t fileSize) {
    // The offset is tested against fileSize before the subtraction, which would otherwise wrap. An
    // empty section at the very end of the file passes.
    return offset % alignment == 0 && offset <= fileSize && count * size <= fileSize - offset;
}

} // namespace

// Checks the image and then points the table into it. Members other than error_ are set after the
// last check, so a refused image leaves them as they were. The bytes must belong to storage, which
// keeps them alive, and must start at an address aligned for the records.
void PlaceTable::adopt(std::shared_ptr<const void> storage, std::string_view bytes,
                       const std::string &origin) {
    const auto fail = [&](const std::string &reason) {
        error_ = "the table of places " + origin + " " + reason;
        return;
    };
    PlaceFileHeader head{};
    if (bytes.size() < sizeof head)
        return fail(TooShort(bytes.size()));
    // Copied rather than read in place, so that the checks work on one fixed header whatever the
    // alignment of the bytes.
    std::memcpy(&head, bytes.data(), sizeof head);
    if (std::string_view(head.magic, sizeof head.magic) != PlaceFileMagic)
        return fail("is not a table of places");
    // On a machine of the opposite byte order the stored 0x01020304 reads as 0x04030201 and fails
    // here.
    if (head.byteOrder != PlaceFileByteOrder || head.version != PlaceFileVersion)
        return fail("was made for another version or kind of machine");
    if (head.fileSize != bytes.size())
        return fail(head.fileSize > bytes.size() ? "is truncated (" + std::to_string(bytes.size()) + " of " +
                                                       std::to_string(head.fileSize) + " bytes)"
                                                 : "is longer than its header says");
    const std::uint64_t size = bytes.size();
    // The sections are read in place through typed pointers, so both bounds and alignment must
    // hold. This must come before the zones and regions are walked below.
    if (!SectionFits(head.recordsOffset, head.placeCount, sizeof(PlaceRecord), alignof(PlaceRecord), size) ||
        !SectionFits(head.byKeyOffset, head.placeCount, sizeof(std::uint32_t), alignof(std::uint32_t),
                     size) ||
        !SectionFits(head.zonesOffset, head.zoneCount, sizeof(TextSpan), alignof(TextSpan), size) ||
        !SectionFits(head.regionsOffset, head.regionCount, sizeof(RegionRecord), alignof(RegionRecord),
                     size) ||
        !SectionFits(head.textOffset, head.textSize, 1, 1, size))
        return fail("is damaged (a part lies outside the file)");
    const std::string_view text = bytes.substr(head.textOffset, head.textSize);
    const auto *zones = reinterpret_cast<const TextSpan *>(bytes.data() + head.zonesOffset);
    const auto *regions = reinterpret_cast<const RegionRecord *>(bytes.data() + head.regionsOffset);
    const auto outside = [&text](const TextSpan &span) {
        return span.start > text.size() || span.length > text.size() - span.start;
    };
    // Zones and regions are checked once here. The place records are not walked: key() checks a
    // record when it is used, so opening does not have to read them all.
    for (std::uint32_t i = 0; i < head.zoneCount; ++i)
        if (outside(zones[i]))
            return fail("is damaged (a zone's name lies outside its text)");
    for (std::uint32_t i = 0; i < head.regionCount; ++i)
        if (outside(regions[i].name) || outside(regions[i].abbreviation))
            return fail("is damaged (a region's name lies outside its text)");
    // The pointers set below lead into this storage and stay valid as long as it is held. Moving
    // the shared pointer does not move the bytes.
    storage_ = std::move(storage);
    records_ = bytes.data() + head.recordsOffset;
    byKey_ = reinterpret_cast<const std::uint32_t *>(bytes.data() + head.byKeyOffset);
    zones_ = zones;
    regions_ = regions;
    text_ = text;
    placeCount_ = head.placeCount;
    zoneCount_ = head.zoneCount;
    regionCount_ = head.regionCount;
}

// Maps the file read-only and hands the mapping to adopt. Failures to open, map or accept it do
// not throw: they come back as a table with error_ set.
PlaceTable PlaceTable::Open(const std::filesystem::path &file) {
    PlaceTable table;
    const std::string origin = file.string();
    // Moves the table out of the enclosing function, so each use must be a return.
    const auto failed = [&](const std::string &reason) {
        table.error_ = "the table of places " + origin + " cannot be read: " + reason;
        return std::move(table);
    };
    // O_NONBLOCK: a FIFO in its place does not hold up the open.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return failed(std::generic_category().message(errno));
    struct stat status {};
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // mapped.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return failed("not a regular file");
    }
    const auto length = static_cast<std::size_t>(status.st_size);
    // Tested before mapping because mmap refuses a length of zero, and its error would say less
    // than this message.
    if (length < sizeof(PlaceFileHeader)) {
        ::close(descriptor);
        table.error_ = "the table of places " + origin + " " + TooShort(length);
        return table;
    }
    void *mapping = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // Saved at once, since close may change errno. The mapping itself outlasts the descriptor.
    const int mapError = errno;
    ::close(descriptor);
    if (mapping == MAP_FAILED)
        return failed(std::generic_category().message(mapError));
    // The deleter carries the length because munmap needs it. If adopt refuses the image, the last
    // owner goes away when it returns and the file is unmapped.
    std::shared_ptr<const void> storage(
        mapping, [length](const void *start) { ::munmap(const_cast<void *>(start), length); });
    table.adopt(std::move(storage), {static_cast<const char *>(mapping), length}, origin);
    return table;
}

PlaceTable PlaceTable::FromImage(std::string image) {
    PlaceTable table;
    // The string goes to the heap before a view of it is taken. Its bytes then stay put when the
    // table is moved, even for a string short enough to be stored inside the object.
    const auto storage = std::make_shared<const std::string>(std::move(image));
    table.adopt(storage, *storage, "in memory");
    return table;
}

// Builds the binary image from the text form and reads it back through FromImage, so a table made
// from text passes the same checks as a file.
PlaceTable::PlaceTable(std::string_view text) {
    std::string error;
    std::string image = PlaceFileImage(text, error);
    if (image.empty()) {
        error_ = "the table of places in memory: " + error;
        return;
    }
    *this = FromImage(std::move(image));
}

// For "/usr/bin" the first choice is "/usr/share/noctarion/places.bin", and the second is
// places.bin beside the program. The second is returned without a test; Open reports it if it is
// absent.
std::filesystem::path PlaceFilePath(const std::filesystem::path &executableFolder) {
    const std::filesystem::path installed =
        executableFolder.parent_path() / "share" / "noctarion" / "places.bin";
    std::error_code failure;
    // The error_code form does not throw for a path that cannot be examined; that counts as not
    // installed.
    if (std::filesystem::is_regular_file(installed, failure))
        return installed;
    return executableFolder / "places.bin";
}

const PlaceTable &PlaceTable::BuiltIn() {
    // Runs once, on first use, even with several threads calling. A failure is kept as well: later
    // calls return the same table with its error.
    static const PlaceTable table = [] {
        std::error_code failure;
        // On Linux this link names the running program's file, so the lookup does not depend on
        // the current folder.
        const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failure);
        if (failure) {
            PlaceTable none;
            none.error_ = "the table of places cannot be found: " + failure.message();
            return none;
        }
        return Open(PlaceFilePath(executable.parent_path()));
    }();
    return table;
}

// A record whose text, region or zone lies outside the file's parts is no place: it is never found.
PlaceTable::Key PlaceTable::key(std::uint32_t index) const {
    const PlaceRecord &r = RecordAt(records_, index);
    // Added in 64 bits, as a start near the 32-bit limit would wrap and appear to lie inside the
    // text.
    const std::uint64_t end = std::uint64_t{r.text} + r.nameLength + r.keyLength;
    if (end > text_.size() || r.region >= regionCount_)
        return {};
    // Returns the place's own folded form if it has one, else its name in its original case, for
    // CompareKey to lower.
    return {r.keyLength > 0 ? text_.substr(r.text + r.nameLength, r.keyLength)
                            : text_.substr(r.text, r.nameLength)};
}

std::uint32_t PlaceTable::byKey(std::size_t rank) const {
    // A number past the records is read as place 0, which keeps RecordAt in bounds. rank must be
    // below the place count, so the table must not be empty.
    const std::uint32_t index = byKey_[rank];
    return index < placeCount_ ? index : 0;
}

std::string_view PlaceTable::country(std::uint32_t index) const {
    const PlaceRecord &r = RecordAt(records_, index);
    if (r.region >= regionCount_)
        return {};
    // The two letters have no terminating zero, hence the explicit length. The view is valid while
    // the table's storage is held.
    return {static_cast<const RegionRecord *>(regions_)[r.region].country, 2};
}

// region must be folded already; empty accepts any place. With whole set, "il" matches the
// abbreviation "IL" but not the name "Illinois"; without it, "ill" matches "Illinois" by its
// beginning.
bool PlaceTable::inRegion(std::uint32_t index, std::string_view region, bool whole) const {
    if (region.empty())
        return true;
    const PlaceRecord &r = RecordAt(records_, index);
    if (r.region >= regionCount_)
        return false;
    const RegionRecord &record = static_cast<const RegionRecord *>(regions_)[r.region];
    for (const std::string_view candidate :
         {SpanText(text_, record.name), SpanText(text_, record.abbreviation)}) {
        // A region standing for the country alone has neither name nor abbreviation, so its places
        // fail any region that is asked for.
        if (candidate.empty())
            continue;
        const std::string folded = FoldName(candidate);
        if (whole ? folded == region : folded.starts_with(region))
            return true;
    }
    return false;
}

// Throws for a number past the table, but returns an empty Place for a damaged record, so callers
// must be ready for an empty name.
Place PlaceTable::place(std::size_t index) const {
    if (index >= placeCount_)
        throw std::out_of_range("no place numbered " + std::to_string(index));
    const PlaceRecord &r = RecordAt(records_, index);
    Place found;
    // An unempty key proves that the name lies within the text and the region number within the
    // regions; the lines below rely on both.
    const Key folded = key(static_cast<std::uint32_t>(index));
    if (folded.bytes.empty())
        return found; // damaged
    const RegionRecord &region = static_cast<const RegionRecord *>(regions_)[r.region];
    const std::uint64_t position = r.position[0] | std::uint64_t{r.position[1]} << 32;
    const std::uint64_t zone = position >> 44;
    found.name = text_.substr(r.text, r.nameLength);
    found.country = std::string_view(region.country, 2);
    // Undoes the packing: 1415085 - 900000 = 515085 steps, or 51.5085°. The conversion to double
    // comes before the subtraction because an unsigned difference would wrap for southern
    // latitudes.
    found.latitude = (static_cast<double>(position & 0x3FFFFF) - LatitudeSteps / 2) / 1e4;
    // Works the same way for the east: 1798743 - 1800000 = -1257 steps, or -0.1257°, which is west
    // of Greenwich.
    found.eastLongitude = (static_cast<double>(position >> 22 & 0x3FFFFF) - LongitudeSteps / 2) / 1e4;
    // A zone number past the zones leaves the zone empty while the rest of the place is still
    // returned.
    found.zone =
        zone < zoneCount_ ? SpanText(text_, static_cast<const TextSpan *>(zones_)[zone]) : std::string_view{};
    found.region = SpanText(text_, region.name);
    found.regionAbbreviation = SpanText(text_, region.abbreviation);
    return found;
}

// Finds the places whose whole key equals the query's name, then filters them by country and
// region. The name must be folded and the country in upper case, as ParsePlaceQuery makes them.
std::vector<std::size_t> PlaceTable::matches(const PlaceQuery &query) const {
    std::vector<std::size_t> found;
    if (query.name.empty())
        return found;
    // Binary search over the sorted name order for the first key not below the name. The
    // comparison gets raw entries of byKey_, so it guards against a number past the records
    // itself.
    const std::uint32_t *first = std::lower_bound(
        byKey_, byKey_ + placeCount_, query.name, [this](std::uint32_t a, const std::string &b) {
            return CompareKey(key(a < placeCount_ ? a : 0).bytes, b) < 0;
        });
    for (std::size_t rank = static_cast<std::size_t>(first - byKey_); rank < placeCount_; ++rank) {
        const std::uint32_t index = byKey(rank);
        // Equal keys stand side by side in this order, so the first different one ends the search.
        if (CompareKey(key(index).bytes, query.name) != 0)
            break;
        if ((query.country.empty() || country(index) == query.country) && inRegion(index, query.region, true))
            found.push_back(index);
    }
    std::sort(found.begin(), found.end()); // in the order of the table, most populous first
    return found;
}

// Collects the places whose key begins with folded, or equals it when whole is set, and returns at
// most limit of them by place number. countryCode is matched by its beginning: "U" accepts both
// "US" and "UA", and empty accepts any country.
std::vector<std::size_t> PlaceTable::select(std::string_view folded, bool whole, std::string_view countryCode,
                                            std::size_t limit, std::string_view region,
                                            bool wholeRegion) const {
    std::vector<std::size_t> found;
    if (placeCount_ == 0)
        return found;
    const std::uint32_t *first =
        std::lower_bound(byKey_, byKey_ + placeCount_, folded, [this](std::uint32_t a, std::string_view b) {
            return CompareKey(key(a < placeCount_ ? a : 0).bytes, b) < 0;
        });
    for (std::size_t rank = static_cast<std::size_t>(first - byKey_); rank < placeCount_; ++rank) {
        const std::uint32_t index = byKey(rank);
        const std::string_view bytes = key(index).bytes;
        // Keys with a common beginning form one run in the sorted order, starting at the lower
        // bound.
        if (!KeyStartsWith(bytes, folded))
            break;
        if ((!whole || bytes.size() == folded.size()) && country(index).starts_with(countryCode) &&
            inRegion(index, region, wholeRegion))
            found.push_back(index);
    }
    // The run is alphabetical while a lower place number means more people, so the cut must wait
    // until the whole run is gathered. Stopping at limit matches would keep the first in the
    // alphabet instead.
    const std::size_t kept = std::min(limit, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end());
    found.resize(kept);
    return found;
}

// With an empty prefix this gives the first places of the table, the most populous.
std::vector<std::size_t> PlaceTable::completions(std::string_view prefix, std::size_t limit) const {
    return select(FoldName(prefix), false, {}, limit);
}

// Gathers suggestions from several readings of the typed text, the more specific first. The order
// of the calls is the order of the result, and earlier groups can use up the limit.
std::vector<std::size_t> PlaceTable::suggestions(std::string_view typed, std::size_t limit) const {
    std::vector<std::size_t> found;
    // Skips places that an earlier group has already given, since the readings overlap: a
    // whole-name match turns up again among the names that begin so.
    const auto add = [&](const std::vector<std::size_t> &more) {
        for (const std::size_t index : more)
            if (found.size() < limit && std::find(found.begin(), found.end(), index) == found.end())
                found.push_back(index);
    };
    const std::string_view text = Trim(typed);
    const std::size_t comma = text.rfind(',');
    const std::string_view before = comma == std::string_view::npos ? text : Trim(text.substr(0, comma));
    const std::string_view after =
        comma == std::string_view::npos ? std::string_view{} : Trim(text.substr(comma + 1));
    // Nothing after the comma counts as a country not yet typed, so "Paris," still offers Paris in
    // any country.
    const bool countryTyped = after.size() <= 2 && std::all_of(after.begin(), after.end(), IsAsciiLetter);
    if (comma != std::string_view::npos) {
        const std::string name = FoldName(before);
        if (!name.empty() && countryTyped) {
            const std::string code = UpperCase(after);
            // Exact names go ahead of longer ones: for "York, G" places named York come before
            // those whose names merely begin with it, however populous.
            add(select(name, true, code, limit));
            add(select(name, false, code, limit));
        }
    }
    if (!text.empty())
        add(completions(text, limit));
    if (comma != std::string_view::npos && !after.empty()) {
        // "Springfield, Ill": the places of the name in the regions that begin so.
        if (const std::string name = FoldName(before); !name.empty())
            add(select(name, true, {}, limit, FoldName(after), false));
        // "Springfield, Illinois, U": in that region, in the countries whose codes begin so.
        if (const std::size_t inner = before.rfind(','); inner != std::string_view::npos && countryTyped) {
            // For "Springfield, Illinois, U", before is "Springfield, Illinois" and splits into
            // the name "springfield" and the region "illinois", while after is the start of the
            // country's code.
            const std::string name = FoldName(Trim(before.substr(0, inner)));
            const std::string region = FoldName(Trim(before.substr(inner + 1)));
            if (!name.empty() && !region.empty())
                add(select(name, true, UpperCase(after), limit, region, true));
        }
    }
    return found;
}

// Offers names like the query's when there is no exact match: first those that begin with it, then
// those one or two byte edits away. A country in the query restricts both groups.
std::vector<std::size_t> PlaceTable::closeNames(const PlaceQuery &query, std::size_t limit) const {
    std::vector<std::size_t> found;
    const auto add = [&](std::size_t index) {
        const Place candidate = place(index);
        if (candidate.name.empty())
            return;
        // Places of the same name and country would look like repeats in a list of names, so the
        // first one found stands for them.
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
    std::array<char, 256> lower{};
    // Requiring the distance to be exactly 1, then exactly 2, keeps the second pass from meeting
    // the first one's names again. Each pass goes through the table by place number and stops when
    // the limit is reached.
    for (std::size_t distance = 1; distance <= 2 && found.size() < limit; ++distance)
        for (std::uint32_t i = 0; i < placeCount_ && found.size() < limit; ++i) {
            // Tested first because it is much cheaper than measuring a distance.
            if (!query.country.empty() && country(i) != query.country)
                continue;
            const std::string_view bytes = key(i).bytes;
            if (bytes.empty())
                continue;
            // EditDistance compares bytes as they are, so capitals in a name used as key must be
            // lowered first. Key lengths are stored in one byte, so 256 characters are enough.
            std::transform(bytes.begin(), bytes.end(), lower.begin(), LowerCase);
            if (EditDistance(std::string_view(lower.data(), bytes.size()), query.name, distance) == distance)
                add(i);
        }
    return found;
}

// Joins the titles with "; " between them; an empty list gives an empty string.
std::string PlaceTitles(const PlaceTable &table, const std::vector<std::size_t> &places) {
    std::string titles;
    for (const std::size_t index : places)
        (titles += titles.empty() ? "" : "; ") += PlaceTitle(table.place(index));
    return titles;
}

// Tries the readings in order and stops at the first that matches any place. "Springfield, IL" is
// looked up in the country IL first, and if that finds nothing, in a region "il" of any country.
FoundPlace FindPlace(const PlaceTable &table, std::string_view text) {
    const std::vector<PlaceQuery> readings = PlaceQueryReadings(text);
    FoundPlace found;
    for (const PlaceQuery &query : readings) {
        const std::vector<std::size_t> matches = table.matches(query);
        if (!matches.empty()) {
            // The matches are sorted by place number, so the front one is the most populous;
            // others counts the remaining places of that reading.
            found.place = matches.front();
            found.others = matches.size() - 1;
            return found;
        }
    }
    // Close names are sought for the first reading alone, which is the plain name with a country
    // if one was given.
    found.closeNames = table.closeNames(readings.front(), 5);
    if (found.closeNames.empty()) // "London, C": what a search field suggests for the text
        found.closeNames = table.suggestions(text, 5);
    return found;
}

} // namespace noctarion::places
