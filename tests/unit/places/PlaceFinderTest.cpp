// SPDX-License-Identifier: GPL-3.0-or-later
// The place finder: names without regard to case and marks, a country to choose among namesakes, the most
// populous of several, close names for one found nowhere; and the places of the built-in table.
#include "places/PlaceFinder.h"

#include <gtest/gtest.h>

namespace noctarion::places {
namespace {

// A small table in the form of places.tsv, most populous first.
constexpr std::string_view Fixture = "zones\tEurope/London\tAmerica/Toronto\tEurope/Oslo\tAmerica/New_York\n"
                                     "London\t\tGB\t51.5085\t-0.1257\t0\t7556900\n"
                                     "London\t\tCA\t42.9834\t-81.2330\t1\t346765\n"
                                     "Tromsø\tTromso\tNO\t69.6489\t18.9551\t2\t52436\n"
                                     "Londonderry\t\tGB\t54.9966\t-7.3086\t0\t83652\n"
                                     "London\t\tUS\t39.8865\t-83.4483\t3\t10060\n"
                                     "Bærum\tBaerum\tNO\t59.8940\t10.5464\t2\t3000\n"
                                     "Washington, D.C.\t\tUS\t38.8951\t-77.0364\t3\t2000\n";

std::vector<std::string> Titles(const PlaceTable &table, const std::vector<std::size_t> &places) {
    std::vector<std::string> titles;
    for (const std::size_t index : places)
        titles.push_back(PlaceTitle(table.place(index)));
    return titles;
}

TEST(PlaceFinder, NamesAreFoundWithoutCaseAndMarks) {
    const PlaceTable table(Fixture);
    ASSERT_EQ(table.size(), 7U);
    for (const char *asked : {"Tromsø", "tromso", "TROMSØ", "  Tromso , no "}) {
        const FoundPlace found = FindPlace(table, asked);
        ASSERT_TRUE(found.place) << asked;
        EXPECT_EQ(table.place(*found.place).name, "Tromsø");
        EXPECT_EQ(table.place(*found.place).zone, "Europe/Oslo");
        EXPECT_EQ(found.others, 0U);
    }
    EXPECT_EQ(FoldName("Ærøskøbing Straße"), "aeroskobing strasse");
}

TEST(PlaceFinder, SeveralMatchesGiveTheMostPopulousAndACountryChooses) {
    const PlaceTable table(Fixture);
    const FoundPlace anywhere = FindPlace(table, "london");
    ASSERT_TRUE(anywhere.place);
    EXPECT_EQ(PlaceTitle(table.place(*anywhere.place)), "London, GB");
    EXPECT_EQ(anywhere.others, 2U);
    const FoundPlace inCanada = FindPlace(table, "London, ca");
    ASSERT_TRUE(inCanada.place);
    EXPECT_EQ(PlaceTitle(table.place(*inCanada.place)), "London, CA");
    EXPECT_DOUBLE_EQ(table.place(*inCanada.place).eastLongitude, -81.2330);
    EXPECT_EQ(inCanada.others, 0U);
}

TEST(PlaceFinder, UnknownNamesGiveCloseNames) {
    const PlaceTable table(Fixture);
    const FoundPlace misspelt = FindPlace(table, "Lodnon");
    EXPECT_FALSE(misspelt.place);
    EXPECT_EQ(Titles(table, misspelt.closeNames),
              (std::vector<std::string>{"London, GB", "London, CA", "London, US"}));
    EXPECT_EQ(Titles(table, FindPlace(table, "Londo").closeNames),
              (std::vector<std::string>{"London, GB", "London, CA", "Londonderry, GB", "London, US"}));
    EXPECT_TRUE(FindPlace(table, "Qqqqqqqq").closeNames.empty());
    EXPECT_FALSE(FindPlace(table, "London, FR").place);
}

TEST(PlaceFinder, CompletionsBeginWithWhatIsTyped) {
    const PlaceTable table(Fixture);
    EXPECT_EQ(Titles(table, table.completions("LOND", 2)),
              (std::vector<std::string>{"London, GB", "London, CA"}));
    EXPECT_EQ(Titles(table, table.completions("bæ", 5)), (std::vector<std::string>{"Bærum, NO"}));
}

// As the user types "London, C": the places of the name in the countries whose codes begin so, then the names
// that begin so there, then the names that begin with the whole text.
TEST(PlaceFinder, SuggestionsAsACountryIsTyped) {
    const PlaceTable table(Fixture);
    using Names = std::vector<std::string>;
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
    EXPECT_EQ(Titles(table, table.suggestions("London,", 2)), (Names{"London, GB", "London, CA"}));
    EXPECT_EQ(PlaceTitles(table, FindPlace(table, "Lodnon").closeNames),
              "London, GB; London, CA; London, US");
}

TEST(BuiltInPlaces, HoldTheFarNorthAndSouth) {
    const PlaceTable &table = PlaceTable::BuiltIn();
    EXPECT_GT(table.size(), 100'000U);
    struct Case {
        const char *asked, *title, *zone;
        double latitude, eastLongitude;
    };
    const Case cases[] = {
        {"Longyearbyen", "Longyearbyen, SJ", "Arctic/Longyearbyen", 78.2233, 15.6469},
        {"Tromsø", "Tromsø, NO", "Europe/Oslo", 69.6489, 18.9551},
        {"Ushuaia", "Ushuaia, AR", "America/Argentina/Ushuaia", -54.8108, -68.3159},
        {"Kathmandu", "Kathmandu, NP", "Asia/Kathmandu", 27.7017, 85.3206},
        {"St. John's, CA", "St. John's, CA", "America/St_Johns", 47.5649, -52.7093},
    };
    for (const Case &c : cases) {
        const FoundPlace found = FindPlace(table, c.asked);
        ASSERT_TRUE(found.place) << c.asked;
        const Place place = table.place(*found.place);
        EXPECT_EQ(PlaceTitle(place), c.title);
        EXPECT_EQ(place.zone, c.zone) << c.asked;
        EXPECT_NEAR(place.latitude, c.latitude, 1e-3) << c.asked;
        EXPECT_NEAR(place.eastLongitude, c.eastLongitude, 1e-3) << c.asked;
    }
}

} // namespace
} // namespace noctarion::places
