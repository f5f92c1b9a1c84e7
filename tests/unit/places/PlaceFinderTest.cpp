// SPDX-License-Identifier: GPL-3.0-or-later
// The place finder: names without regard to case and marks, a country or region to choose among namesakes,
// the most populous of several, close names for one found nowhere; the file it maps, whole, truncated or
// damaged; and the places of the installed table.
#include "places/PlaceFinder.h"
#include "places/PlaceFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace noctarion::places {
namespace {

// A small table in the form of places.tsv, most populous first.
constexpr std::string_view Fixture = "zones\tEurope/London\tAmerica/Toronto\tEurope/Oslo\tAmerica/New_York\t"
                                     "America/Chicago\n"
                                     "region\tUS\tIL\tIllinois\tIL\n"
                                     "region\tUS\tMO\tMissouri\tMO\n"
                                     "London\t\tGB\t51.5085\t-0.1257\t0\t7556900\n"
                                     "Springfield\t\tUS\t37.2153\t-93.2982\t4\t166810\tMO\n"
                                     "Springfield\t\tUS\t39.8017\t-89.6437\t4\t116565\tIL\n"
                                     "London\t\tCA\t42.9834\t-81.2330\t1\t346765\n"
                                     "Tromsø\tTromso\tNO\t69.6489\t18.9551\t2\t52436\n"
                                     "Londonderry\t\tGB\t54.9966\t-7.3086\t0\t83652\n"
                                     "London\t\tUS\t39.8865\t-83.4483\t3\t10060\n"
                                     "Bærum\tBaerum\tNO\t59.8940\t10.5464\t2\t3000\n"
                                     "Washington, D.C.\t\tUS\t38.8951\t-77.0364\t3\t2000\n";

// Keeps the order of the indexes it is given, so a comparison of titles checks the ranking as well
// as the choice of places.
std::vector<std::string> Titles(const PlaceTable &table, const std::vector<std::size_t> &places) {
    std::vector<std::string> titles;
    for (const std::size_t index : places)
        titles.push_back(PlaceTitle(table.place(index)));
    return titles;
}

// The asked forms differ from the table's name in case, in the mark of the ø and in blanks around
// the name and the comma; a country code may be lower case too.
TEST(PlaceFinder, NamesAreFoundWithoutCaseAndMarks) {
    const PlaceTable table(Fixture);
    // The zones line and the two region lines are not places, so the twelve lines of the fixture
    // give nine.
    ASSERT_EQ(table.size(), 9U);
    EXPECT_EQ(table.error(), "");
    for (const char *asked : {"Tromsø", "tromso", "TROMSØ", "  Tromso , no "}) {
        const FoundPlace found = FindPlace(table, asked);
        ASSERT_TRUE(found.place) << asked;
        EXPECT_EQ(table.place(*found.place).name, "Tromsø");
        // A place's row holds only an index into the zones line: Tromsø's is 2, counted from 0,
        // which is the third name there.
        EXPECT_EQ(table.place(*found.place).zone, "Europe/Oslo");
        EXPECT_EQ(found.others, 0U);
    }
    // Folding can lengthen a name, as one letter may become two: æ gives ae and ß gives ss. Byte
    // positions in the folded text therefore do not carry over to the name as written.
    EXPECT_EQ(FoldName("Ærøskøbing Straße"), "aeroskobing strasse");
}

TEST(PlaceFinder, SeveralMatchesGiveTheMostPopulousAndACountryChooses) {
    const PlaceTable table(Fixture);
    const FoundPlace anywhere = FindPlace(table, "london");
    ASSERT_TRUE(anywhere.place);
    EXPECT_EQ(PlaceTitle(table.place(*anywhere.place)), "London, GB");
    // The matches left unchosen: three places are named London and one was taken. Londonderry only
    // begins with the name and is not counted.
    EXPECT_EQ(anywhere.others, 2U);
    const FoundPlace inCanada = FindPlace(table, "London, ca");
    ASSERT_TRUE(inCanada.place);
    EXPECT_EQ(PlaceTitle(table.place(*inCanada.place)), "London, CA");
    // Longitudes here are positive to the east, so a place in Canada is negative. The figures
    // tests above count west as positive, and a value passed from one to the other needs its sign
    // turned.
    EXPECT_DOUBLE_EQ(table.place(*inCanada.place).eastLongitude, -81.2330);
    EXPECT_EQ(inCanada.others, 0U);
}

TEST(PlaceFinder, UnknownNamesGiveCloseNames) {
    const PlaceTable table(Fixture);
    const FoundPlace misspelt = FindPlace(table, "Lodnon");
    EXPECT_FALSE(misspelt.place);
    // Two letters changed places, and all three namesakes come back in the table's order, the most
    // populous first.
    EXPECT_EQ(Titles(table, misspelt.closeNames),
              (std::vector<std::string>{"London, GB", "London, CA", "London, US"}));
    // Londonderry, which begins with the typed text, joins the list and stands before the London
    // of the US because it has more people, 83652 against 10060: the nearer spelling does not go
    // first.
    EXPECT_EQ(Titles(table, FindPlace(table, "Londo").closeNames),
              (std::vector<std::string>{"London, GB", "London, CA", "Londonderry, GB", "London, US"}));
    EXPECT_TRUE(FindPlace(table, "Qqqqqqqq").closeNames.empty());
    // A country that has no such place gives no place at all; the search does not fall back to a
    // London elsewhere.
    EXPECT_FALSE(FindPlace(table, "London, FR").place);
}

TEST(PlaceFinder, CompletionsBeginWithWhatIsTyped) {
    const PlaceTable table(Fixture);
    // Four names begin this way; the limit of 2 keeps the first two in the table's order.
    EXPECT_EQ(Titles(table, table.completions("LOND", 2)),
              (std::vector<std::string>{"London, GB", "London, CA"}));
    // The typed text is two letters but three octets, and it still matches as a beginning.
    EXPECT_EQ(Titles(table, table.completions("bæ", 5)), (std::vector<std::string>{"Bærum, NO"}));
}

// As the user types "London, C": the places of the name in the countries whose codes begin so, then the names
// that begin so there, then the names that begin with the whole text.
TEST(PlaceFinder, SuggestionsAsACountryIsTyped) {
    const PlaceTable table(Fixture);
    using Names = std::vector<std::string>;
    // The comma changes the order. For "Lond" the table's order holds, so Londonderry precedes the
    // smaller London, US; for "London," the exact name comes first and Londonderry goes last. What
    // follows the comma is matched against codes and regions, so "London, Canada" gives nothing.
    // An empty name gives nothing either, even with a country after it.
    const struct {
        const char *typed;
        Names titles;
    } cases[] = {
        {"London, C", {"London, CA"}},
        {"London, CA", {"London, CA"}},
        {" london , ca ", {"London, CA"}},
        {"London,", {"London, GB", "London, CA", "London, US", "Londonderry, GB"}},
        {"London, G", {"London, GB", "Londonderry, GB"}},
        {"Lond, G", {"London, GB", "Londonderry, GB"}},
        {"Tromsø, n", {"Tromsø, NO"}},
        {"London, X", {}},
        {"London, Canada", {}},
        {"Washington, D", {"Washington, D.C., US"}},
        {"Lond", {"London, GB", "London, CA", "Londonderry, GB", "London, US"}},
        {", GB", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Titles(table, table.suggestions(c.typed, 12)), c.titles) << c.typed;
    // The limit cuts the ranked list, so the places dropped are the last ones, here London, US and
    // Londonderry.
    EXPECT_EQ(Titles(table, table.suggestions("London,", 2)), (Names{"London, GB", "London, CA"}));
    EXPECT_EQ(PlaceTitles(table, FindPlace(table, "Lodnon").closeNames),
              "London, GB; London, CA; London, US");
}

// Of several places of one name in a country the region chooses, by its name or its short form.
TEST(PlaceFinder, ARegionChoosesAmongNamesakes) {
    const PlaceTable table(Fixture);
    // Without a region the Springfield of Missouri wins with 166810 people against 116565, and the
    // other one is counted in others. Once a region is named, one match is left and others is 0.
    const struct {
        const char *asked, *title;
        std::size_t others;
    } cases[] = {
        {"Springfield", "Springfield, Missouri, US", 1},
        {"Springfield, US", "Springfield, Missouri, US", 1},
        {"Springfield, IL, US", "Springfield, Illinois, US", 0},
        {"springfield , illinois , us", "Springfield, Illinois, US", 0},
        {"Springfield, IL", "Springfield, Illinois, US", 0}, // a region, though IL is a country's code too
        {"Springfield, Missouri", "Springfield, Missouri, US", 0},
        {"Washington, D.C., US", "Washington, D.C., US", 0}, // a comma of the name itself
    };
    for (const auto &c : cases) {
        const FoundPlace found = FindPlace(table, c.asked);
        ASSERT_TRUE(found.place) << c.asked;
        EXPECT_EQ(PlaceTitle(table.place(*found.place)), c.title) << c.asked;
        EXPECT_EQ(found.others, c.others) << c.asked;
    }
    // The title shows the region's full name, while the short form is kept beside it for matching
    // what was asked.
    EXPECT_EQ(table.place(*FindPlace(table, "Springfield, IL").place).regionAbbreviation, "IL");
    // A region the table does not know is a failed search, not a part to be ignored; otherwise the
    // Missouri place would be returned for Texas.
    EXPECT_FALSE(FindPlace(table, "Springfield, Texas, US").place);
    // Illinois is a known region, but no London of the fixture lies in it.
    EXPECT_FALSE(FindPlace(table, "London, Illinois").place);
    using Names = std::vector<std::string>;
    // The last part typed counts as a beginning: here of the region, and in the next check of the
    // country after a complete region.
    EXPECT_EQ(Titles(table, table.suggestions("Springfield, Ill", 12)), (Names{"Springfield, Illinois, US"}));
    EXPECT_EQ(Titles(table, table.suggestions("Springfield, Illinois, U", 12)),
              (Names{"Springfield, Illinois, US"}));
    EXPECT_EQ(Titles(table, table.suggestions("Springfield,", 12)),
              (Names{"Springfield, Missouri, US", "Springfield, Illinois, US"}));
}

// The file as the build writes it, read back through a memory map; cut short, damaged or not a table at
// all, it gives an empty table and says why, and nothing is found in it.
TEST(PlaceFile, AWholeFileIsMappedAndABrokenOneFindsNothing) {
    std::string error;
    const std::string image = PlaceFileImage(Fixture, error);
    ASSERT_FALSE(image.empty()) << error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "noctarion-place-file-test";
    // A run that stopped at a failed assertion leaves its folder behind, since the removal at the
    // end is then not reached.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Works on a copy, so each damaged case differs from the whole image only by its own change.
    const auto changed = [&image](const std::function<void(std::string &)> &change) {
        std::string bytes = image;
        change(bytes);
        return bytes;
    };
    const auto header = [](std::string &bytes) {
        PlaceFileHeader head{};
        // Copied out rather than read through a cast pointer, because the bytes of a string need
        // not be aligned for the header's type.
        std::memcpy(&head, bytes.data(), sizeof head);
        return head;
    };
    const auto store = [](std::string &bytes, const PlaceFileHeader &head) {
        std::memcpy(bytes.data(), &head, sizeof head);
    };
    // Each error is looked for as the text right after the file's path, so it may be just a
    // beginning: "is truncated (" leaves out a byte count that depends on the size of the image.
    const struct {
        const char *name;
        std::string bytes;
        const char *error; // "" where the table is read
    } cases[] = {
        {"whole", image, ""},
        {"empty", "", "is truncated (0 bytes, less than its header)"},
        {"cut in its header", image.substr(0, 40), "is truncated (40 bytes, less than its header)"},
        {"cut short", image.substr(0, image.size() / 2), "is truncated ("},
        {"longer", image + "more", "is longer than its header says"},
        {"of text", std::string(Fixture), "is not a table of places"},
        {"of another version", changed([&](std::string &b) {
             PlaceFileHeader head = header(b);
             head.version += 1;
             store(b, head);
         }),
         "was made for another version or kind of machine"},
        {"with its text outside", changed([&](std::string &b) {
             PlaceFileHeader head = header(b);
             // The header still has its right form and version; only the extent it claims for the
             // text runs past the end of the file.
             head.textSize += 1000;
             store(b, head);
         }),
         "is damaged (a part lies outside the file)"},
        {"with too many places", changed([&](std::string &b) {
             PlaceFileHeader head = header(b);
             // So many records cannot fit in the file. Their total length has to be computed in
             // more than 32 bits, or it could wrap round to a size that seems to fit.
             head.placeCount = 0xFFFFFFFF;
             store(b, head);
         }),
         "is damaged (a part lies outside the file)"},
        {"with a zone outside its text", changed([&](std::string &b) {
             TextSpan zone{};
             std::memcpy(&zone, b.data() + header(b).zonesOffset, sizeof zone);
             // The header stays intact, so the parts pass their check and the error comes from the
             // zone's own span. A bad zone refuses the whole table, unlike a bad place record
             // further down.
             zone.start = 0xFFFFFF00;
             std::memcpy(b.data() + header(b).zonesOffset, &zone, sizeof zone);
         }),
         "is damaged (a zone's name lies outside its text)"},
    };
    for (const auto &c : cases) {
        const std::filesystem::path file = folder / "places.bin";
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before it is opened as a table. The table of the previous pass has
        // already gone out of scope when the file is truncated.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const PlaceTable table = PlaceTable::Open(file);
        if (std::string_view(c.error).empty()) {
            EXPECT_EQ(table.error(), "") << c.name;
            EXPECT_EQ(table.size(), 9U) << c.name;
            EXPECT_TRUE(FindPlace(table, "Tromso").place) << c.name;
            continue;
        }
        EXPECT_NE(table.error().find("the table of places " + file.string() + " " + c.error),
                  std::string::npos)
            << c.name << ": " << table.error();
        EXPECT_EQ(table.size(), 0U) << c.name;
        // A refused table can still be searched: each query returns an empty result, so callers
        // need no check of their own before asking.
        const FoundPlace found = FindPlace(table, "London");
        EXPECT_FALSE(found.place) << c.name;
        EXPECT_TRUE(found.closeNames.empty()) << c.name;
        EXPECT_TRUE(table.suggestions("Lon", 12).empty()) << c.name;
    }
    // No file, a folder, a FIFO (not waited on).
    const std::filesystem::path fifo = folder / "fifo.bin";
    // Opening a FIFO for reading normally blocks until something opens it for writing. Nothing
    // does here, so a plain blocking open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto &[file, reason] :
         {std::pair{folder / "missing.bin", "No such file or directory"},
          std::pair{folder, "not a regular file"}, std::pair{fifo, "not a regular file"}}) {
        const PlaceTable table = PlaceTable::Open(file);
        // Compared whole, unlike the errors above: these files are refused before any content is
        // looked at, and the wording says "cannot be read".
        EXPECT_EQ(table.error(), "the table of places " + file.string() + " cannot be read: " + reason);
        EXPECT_EQ(table.size(), 0U);
    }

    // A damaged place record: that place is never found, the others are.
    std::string damaged = image;
    PlaceRecord first{};
    const std::uint64_t records = header(damaged).recordsOffset;
    std::memcpy(&first, damaged.data() + records, sizeof first);
    // Record 0 is London, GB, the first place of the fixture; its text now starts far beyond the
    // text part.
    first.text = 0xFFFFFF00;
    std::memcpy(damaged.data() + records, &first, sizeof first);
    const PlaceTable table = PlaceTable::FromImage(damaged);
    // The damage is not reported when the table is made: it shows only when the place is used.
    EXPECT_EQ(table.error(), "");
    // With the first London unreadable, the search passes on to the next most populous namesake.
    EXPECT_EQ(PlaceTitle(table.place(*FindPlace(table, "London").place)), "London, CA");
    // Index 0 stays valid and gives a place with an empty name, so the indexes of the other places
    // do not shift.
    EXPECT_EQ(table.place(0).name, "");
    std::filesystem::remove_all(folder);
}

TEST(BuiltInPlaces, HoldTheFarNorthAndSouth) {
    const PlaceTable &table = PlaceTable::BuiltIn();
    ASSERT_EQ(table.error(), "");
    EXPECT_GT(table.size(), 100'000U);
    struct Case {
        const char *asked, *title, *zone;
        double latitude, eastLongitude;
    };
    // The short form NL, asked with its country, gives the region's full name in the title.
    // Springfield is asked with two different regions, which must lead to different zones and
    // coordinates.
    const Case cases[] = {
        {"Longyearbyen", "Longyearbyen, Svalbard, SJ", "Arctic/Longyearbyen", 78.2233, 15.6469},
        {"Tromsø", "Tromsø, NO", "Europe/Oslo", 69.6489, 18.9551}, // its county of 2020-2023 no longer named
        {"Ushuaia", "Ushuaia, Tierra del Fuego, AR", "America/Argentina/Ushuaia", -54.8108, -68.3159},
        {"Kathmandu", "Kathmandu, Bagmati Province, NP", "Asia/Kathmandu", 27.7017, 85.3206},
        {"St. John's, NL, CA", "St. John's, Newfoundland and Labrador, CA", "America/St_Johns", 47.5649,
         -52.7093},
        {"Springfield, IL, US", "Springfield, Illinois, US", "America/Chicago", 39.8017, -89.6437},
        {"Springfield, Oregon, US", "Springfield, Oregon, US", "America/Los_Angeles", 44.0462, -123.0220},
    };
    for (const Case &c : cases) {
        const FoundPlace found = FindPlace(table, c.asked);
        ASSERT_TRUE(found.place) << c.asked;
        const Place place = table.place(*found.place);
        EXPECT_EQ(PlaceTitle(place), c.title);
        EXPECT_EQ(place.zone, c.zone) << c.asked;
        // A thousandth of a degree is about 111 metres of latitude, which leaves room for small
        // differences in the stored coordinates but not for a neighbouring town.
        EXPECT_NEAR(place.latitude, c.latitude, 1e-3) << c.asked;
        EXPECT_NEAR(place.eastLongitude, c.eastLongitude, 1e-3) << c.asked;
    }
}

} // namespace
} // namespace noctarion::places
