// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the day record and the local day's events of many random days, places and zones, every value as
// a hexadecimal float, so that two builds can be compared bit for bit:
//   build/bench/record_dump 300000 > after.txt   (and the same with the build before; then cmp)
// A tool, not a test: nothing is timed or checked here.
#include "astro/AstroDay.h"
#include "astro/LocalDay.h"
#include "astro/TimeFunc.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

// mulberry32: a small seeded generator, the same in every build
struct Random {
    std::uint32_t state;
    double next() {
        state += 0x6d2b79f5U;
        std::uint32_t t = state;
        t = (t ^ (t >> 15)) * (t | 1U);
        t ^= t + (t ^ (t >> 7)) * (t | 61U);
        return static_cast<double>(t ^ (t >> 14)) / 4294967296.0;
    }
    double uniform(double low, double high) { return low + (high - low) * next(); }
};

void Print(double value) {
    std::printf(" %a", value);
}

} // namespace

int main(int argc, char **argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 300000;
    Random random{argc > 2 ? static_cast<std::uint32_t>(std::atol(argv[2])) : 20261221U};
    for (long i = 0; i < count; ++i) {
        // 1700-01-01 .. 2500-12-31 with a clock time, anywhere, in a zone of -12 .. +13.5 hours
        const double S = random.uniform(-73048, 219511);
        const auto latitude = static_cast<float>(random.uniform(-90, 90));
        const auto longitude = static_cast<float>(random.uniform(-180, 180));
        const double zone = static_cast<double>(static_cast<int>(random.uniform(0, 52))) / 2 - 12;
        noctarion::AstroDay day;
        noctarion::CalcMoonData(day, S, latitude, longitude, zone);
        noctarion::CalcSunData(day, S, latitude, longitude, zone);
        // The calendar's one call gives the same record
        noctarion::AstroDay once;
        noctarion::CalcDayRecord(once, S, latitude, longitude, zone);
        const auto fields = [](const noctarion::AstroDay &r) {
            return std::tuple(r.MoonDistance, r.MoonIllumination, r.MoonRise, r.MoonSet, r.MoonTransit,
                              r.SunRise, r.SunSet, r.SunTransit, r.Present);
        };
        if (fields(once) != fields(day)) {
            std::fprintf(stderr, "CalcDayRecord differs from CalcMoonData + CalcSunData at %a\n", S);
            return 1;
        }
        // The record forms its positions two instants at a time; alone, each instant gives the same
        if (day.MoonDistance != noctarion::TimeFunc::MoonDistanceAt(S) ||
            day.MoonIllumination != noctarion::TimeFunc::IlluminatedFraction(std::floor(S) + zone / 24.0)) {
            std::fprintf(stderr, "the record's distance or illuminated fraction differs from its own at %a\n",
                         S);
            return 1;
        }
        std::printf("%a %a %a %a |", S, static_cast<double>(latitude), static_cast<double>(longitude), zone);
        for (const double value : {day.MoonDistance, day.MoonIllumination, day.MoonRise, day.MoonSet,
                                   day.MoonTransit, day.SunRise, day.SunSet, day.SunTransit})
            Print(value);
        for (const bool present : day.Present)
            std::printf(" %d", present ? 1 : 0);
        std::printf(" |");
        for (const std::optional<double> &event : noctarion::CalcLocalDayEvents(S, latitude, longitude, zone))
            if (event)
                Print(*event);
            else
                std::printf(" -");
        std::printf("\n");
    }
    return 0;
}
