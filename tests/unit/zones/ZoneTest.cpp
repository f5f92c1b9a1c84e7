// SPDX-License-Identifier: GPL-3.0-or-later
// Zones: fixed offsets as the hour rows give them, named zones on the days their clocks change, the
// system's zone. The named zones are held against Python's zoneinfo in against_zoneinfo.py.
#include "zones/Zone.h"
#include "zones/SystemZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace noctarion::zones {
namespace {

// 2021-03-28 and 2021-10-31: the clocks change in Europe; 2021-06-21 a summer day.
constexpr int March28 = 44283, June21 = 44368, October31 = 44500;

// The fixed-offset checks use exact equality, so the zone has to do the same arithmetic as the
// test: hours / 24.0 added for local time and taken away for the day's start. For 5.5 hours the
// local day starts at June21 - 5.5 / 24, which is 18:30 UT on the day before.
TEST(FixedOffset, GivesTheHourRowsArithmetic) {
    for (const double hours : {-12.0, -3.5, 0.0, 1.0, 5.5, 13.5}) {
        const Zone zone = Zone::FixedOffset(hours);
        EXPECT_FALSE(zone.isNamed());
        EXPECT_EQ(zone.offsetHoursAt(June21 + 0.3), hours);
        EXPECT_EQ(zone.localFromUniversal(June21 + 0.3), June21 + 0.3 + hours / 24.0);
        const Zone::Interval day = zone.localDayInUniversalTime(June21);
        EXPECT_EQ(day.start, June21 - hours / 24.0);
        EXPECT_EQ(day.end, day.start + 1);
    }
}

TEST(NamedZone, OffsetsAtTheirInstants) {
    struct Case {
        const char *name;
        double universal, hours;
    };
    // Serials are in universal time. London on October 31 is asked at noon UT, after that day's
    // change, so it is back at 0. The other June rows cover quarter and half hours and an offset
    // beyond 12.
    const Case cases[] = {
        {"Europe/London", June21 + 0.5, 1},
        {"Europe/London", October31 + 0.5, 0},
        {"Europe/Dublin", June21 + 0.5, 1},
        {"Asia/Kathmandu", June21, 5.75},
        {"America/St_Johns", June21, -2.5},
        {"Pacific/Chatham", June21, 12.75},
        {"Pacific/Kiritimati", June21, 14},
        {"Europe/London", 182.5 + 0.5 /* 1900-06-30: no summer time yet */, 0},
        {"Europe/London", 201067.5 /* 2450-07-01: the current rule goes on */, 1},
    };
    for (const Case &c : cases) {
        const std::optional<Zone> zone = Zone::Named(c.name);
        // ASSERT leaves the test on an unknown name, before the lines below read an empty
        // optional.
        ASSERT_TRUE(zone) << c.name;
        EXPECT_EQ(zone->name(), c.name);
        EXPECT_DOUBLE_EQ(zone->offsetHoursAt(c.universal), c.hours) << c.name << " at " << c.universal;
    }
}

// The SerialDateTime of a universal date and time.
double Universal(int year, unsigned month, unsigned day, int hour = 12, int minute = 0, int second = 0) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return 25569.0 + date.time_since_epoch().count() + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// After the last change a zone's file lists, the rule at its end: leap years whose calendar last came in
// 2012, 2016 or 2020 under rules dropped since, changes listed past 2037, negative change times.
TEST(NamedZone, LaterYearsFollowTheRuleAfterTheListedChanges) {
    struct Case {
        const char *name;
        double universal, hours;
    };
    const Case cases[] = {
        {"Europe/Moscow", Universal(2040, 7, 1), 3},
        {"America/Mexico_City", Universal(2040, 4, 3), -6},
        {"America/Sao_Paulo", Universal(2040, 1, 1), -3},
        {"Africa/Casablanca", Universal(2040, 1, 1), 1},
        {"America/Santiago", Universal(2044, 4, 3), -4},
        {"Asia/Tehran", Universal(2040, 6, 1), 3.5},
        {"Pacific/Apia", Universal(2440, 10, 11), 13},
        // Morocco's changes are listed to 2087
        {"Africa/Casablanca", Universal(2087, 5, 11, 1, 59, 59), 0},
        {"Africa/Casablanca", Universal(2087, 5, 11, 2), 1},
        {"Africa/Casablanca", Universal(2088, 4, 1), 1},
        // Greenland's summer time begins at -1:00 on the last Sunday of March, ends at 0:00 in October
        {"America/Nuuk", Universal(2068, 3, 25, 0, 59, 59), -2},
        {"America/Nuuk", Universal(2068, 3, 25, 1), -1},
        {"America/Nuuk", Universal(2068, 10, 28, 0, 59, 59), -1},
        {"America/Nuuk", Universal(2068, 10, 28, 1), -2},
        {"Europe/Dublin", Universal(2072, 1, 15), 0}, // winter time the negative summer time
        {"Europe/Dublin", Universal(2072, 7, 15), 1},
        {"Asia/Jerusalem", Universal(2072, 3, 25), 3}, // the change at 26:00 of a Thursday
        {"Europe/London", Universal(2500, 7, 1), 1},
        {"Europe/London", Universal(1700, 1, 1), -75 / 3600.0}, // local mean time before the first change
    };
    for (const Case &c : cases) {
        const std::optional<Zone> zone = Zone::Named(c.name);
        ASSERT_TRUE(zone) << c.name;
        EXPECT_DOUBLE_EQ(zone->offsetHoursAt(c.universal), c.hours) << c.name << " at " << c.universal;
    }
    // Chile's clocks skip the midnight of the first Sunday of September and go back at that of April
    const Zone santiago = *Zone::Named("America/Santiago");
    const Zone::Interval skipped = santiago.localDayInUniversalTime(static_cast<int>(Universal(2044, 9, 4)));
    EXPECT_DOUBLE_EQ(skipped.start, Universal(2044, 9, 4, 4)); // begins at the change
    EXPECT_NEAR((skipped.end - skipped.start) * 24, 23, 1e-6);
    const Zone::Interval back = santiago.localDayInUniversalTime(static_cast<int>(Universal(2044, 4, 2)));
    EXPECT_DOUBLE_EQ(back.start, Universal(2044, 4, 2, 3));
    EXPECT_DOUBLE_EQ(back.end, Universal(2044, 4, 3, 4));
}

// On March 28 London's day starts at 00:00 UT and ends at 23:00 UT, already in summer time. On
// October 31 it starts at 23:00 UT the evening before and ends at 00:00 UT, which makes 25 hours.
TEST(NamedZone, DaysTheClocksChangeAreTwentyThreeAndTwentyFiveHours) {
    const Zone london = *Zone::Named("Europe/London");
    const Zone::Interval spring = london.localDayInUniversalTime(March28);
    EXPECT_DOUBLE_EQ(spring.start, March28);
    // Subtracting two serials near 44000 loses low digits and the factor 24 enlarges the loss, so
    // the length gets a tolerance in place of DOUBLE_EQ.
    EXPECT_NEAR((spring.end - spring.start) * 24, 23, 1e-6);
    const Zone::Interval autumn = london.localDayInUniversalTime(October31);
    EXPECT_DOUBLE_EQ(autumn.start, October31 - 1.0 / 24);
    EXPECT_NEAR((autumn.end - autumn.start) * 24, 25, 1e-6);
    EXPECT_DOUBLE_EQ(london.localDayInUniversalTime(June21).start, June21 - 1.0 / 24);
}

// A name must match exactly, case included. Paths, absolute or climbing upwards, and bare offsets
// are refused too.
TEST(NamedZone, UnknownNamesAreRefused) {
    for (const char *name : {"", "Europe/Londn", "europe/london", "../../etc/passwd", "/Europe/London",
                             "posix/Europe/London", "+1"})
        EXPECT_FALSE(Zone::Named(name)) << name;
    EXPECT_TRUE(IsZoneName("UTC"));
}

class SystemZoneTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("noctarion-zones-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Both paths are built from folder, so it must stay declared before them.
    std::filesystem::path link = folder / "localtime", file = folder / "timezone";
    // The seed in the folder's name can repeat between runs, so leftovers go first.
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

// The steps build on each other: neither link nor file exists at first, then the link, then a
// plain file in the link's place.
TEST_F(SystemZoneTest, TzFirstThenTheLocalTimeLinkThenTheTimezoneFile) {
    EXPECT_EQ(SystemZoneNameFrom(":Asia/Kathmandu", link, file), "Asia/Kathmandu");
    EXPECT_EQ(SystemZoneNameFrom("/usr/share/zoneinfo/Europe/Oslo", link, file), "Europe/Oslo");
    // A POSIX rule string names no zone, and the answer is then nullopt, not the UTC fallback.
    EXPECT_EQ(SystemZoneNameFrom("CET-1CEST", link, file), std::nullopt);
    EXPECT_EQ(SystemZoneNameFrom(nullptr, link, file), "UTC"); // no /etc/localtime: universal time
    std::filesystem::create_symlink("/usr/share/zoneinfo/America/St_Johns", link);
    // An empty TZ counts as unset.
    EXPECT_EQ(SystemZoneNameFrom("", link, file), "America/St_Johns");
    std::string tz = link.string();
    tz.insert(tz.begin(), ':');
    // With no local-time link at the given path and no timezone file yet, the name can only come
    // through the path in TZ.
    EXPECT_EQ(SystemZoneNameFrom(tz.c_str(), "/nonexistent", file), "America/St_Johns");
    // Without this removal the stream below would open the symlink's target instead of making a
    // plain file.
    std::filesystem::remove(link);
    std::ofstream(link) << "TZif";
    std::ofstream(file) << "Europe/Dublin\n";
    EXPECT_EQ(SystemZoneNameFrom(nullptr, link, file), "Europe/Dublin");
}

} // namespace
} // namespace noctarion::zones
