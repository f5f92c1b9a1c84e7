// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the astronomical engine: positions, nutation, events and one whole day record.
#include "astro/AstroDay.h"
#include "astro/LocalDay.h"
#include "astro/TimeFunc.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

using namespace noctarion;

namespace {

// A spread of instants between 1700 and 2500, so that no result is reused.
std::array<double, 64> Instants() {
    std::array<double, 64> s{};
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = -73046.0 + 4571.3 * static_cast<double>(i) + 0.37;
    return s;
}

const std::array<double, 64> instants = Instants();

// Runs f on the instants in turn.
template <class F> void OverInstants(benchmark::State &state, F f) {
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(f(instants[i++ % instants.size()]));
}

void BM_MoonPosition(benchmark::State &state) {
    OverInstants(state, [](double S) { return TimeFunc::MoonPosition(S); });
}
BENCHMARK(BM_MoonPosition);

void BM_SunPosition(benchmark::State &state) {
    OverInstants(state, [](double S) { return TimeFunc::SunPosition(S); });
}
BENCHMARK(BM_SunPosition);

void BM_Nutation(benchmark::State &state) {
    OverInstants(state, [](double S) { return TimeFunc::NutationAt(TimeFunc::CenturiesSinceJ2000(S)); });
}
BENCHMARK(BM_Nutation);

// Rise, set and transit of one body in London.
void Events(benchmark::State &state, TimeFunc::Body body) {
    OverInstants(state, [body](double S) { return TimeFunc::RiseSetTransitAll(body, S, 51.5, 0.1); });
}

void BM_MoonEvents(benchmark::State &state) {
    Events(state, TimeFunc::Body::Moon);
}
BENCHMARK(BM_MoonEvents);

void BM_SunEvents(benchmark::State &state) {
    Events(state, TimeFunc::Body::Sun);
}
BENCHMARK(BM_SunEvents);

// One whole day record as the calendar computes it: the Moon part and the Sun part.
void BM_DayRecord(benchmark::State &state) {
    std::size_t i = 0;
    AstroDay day;
    for (auto _ : state) {
        const double S = instants[i++ % instants.size()];
        CalcDayRecord(day, S, 51.5f, 0.1f, 1.0);
        benchmark::DoNotOptimize(day);
    }
}
BENCHMARK(BM_DayRecord);

// The same in the real sky, with Delta T.
void BM_DayRecordRealSky(benchmark::State &state) {
    std::size_t i = 0;
    AstroDay day;
    for (auto _ : state) {
        const double S = instants[i++ % instants.size()];
        CalcDayRecord(day, S, 51.5f, 0.1f, 1.0, TimeFunc::SkyModel::Real);
        benchmark::DoNotOptimize(day);
    }
}
BENCHMARK(BM_DayRecordRealSky);

// A fixed table of random places below 60 degrees of latitude (where every peer's method holds), dates from
// 1700 to 2500 with a clock time, and zones near each place's longitude, made by mulberry32 with seed
// 20261221 so that a script in another language can make the same table: for each row, in this order,
// S = uniform(-73048, 219511), latitude = uniform(-60, 60), longitude east = uniform(-180, 180), and the
// zone round(longitude east / 15) plus floor(uniform(0, 3)) / 2 hours.
struct RandomPlace {
    double S;
    float latitude, longitude; // longitude WEST positive, as the engine takes it
    double zone;
};

std::array<RandomPlace, 256> RandomPlaces() {
    std::uint32_t state = 20261221U;
    const auto uniform = [&state](double low, double high) {
        state += 0x6d2b79f5U;
        std::uint32_t t = state;
        t = (t ^ (t >> 15)) * (t | 1U);
        t ^= t + (t ^ (t >> 7)) * (t | 61U);
        return low + (high - low) * (static_cast<double>(t ^ (t >> 14)) / 4294967296.0);
    };
    std::array<RandomPlace, 256> places{};
    for (RandomPlace &place : places) {
        place.S = uniform(-73048, 219511);
        place.latitude = static_cast<float>(uniform(-60, 60));
        const double east = uniform(-180, 180);
        place.longitude = static_cast<float>(-east);
        place.zone = std::round(east / 15) + std::floor(uniform(0, 3)) / 2;
    }
    return places;
}

const std::array<RandomPlace, 256> randomPlaces = RandomPlaces();

// The whole day record over the table of random places, dates and zones.
void BM_DayRecordRandomPlaces(benchmark::State &state) {
    std::size_t i = 0;
    AstroDay day;
    for (auto _ : state) {
        const RandomPlace &place = randomPlaces[i++ % randomPlaces.size()];
        CalcDayRecord(day, place.S, place.latitude, place.longitude, place.zone);
        benchmark::DoNotOptimize(day);
    }
}
BENCHMARK(BM_DayRecordRandomPlaces);

// The six events of one local day in zone +10 (Sydney), gathered from the universal-time days around it.
void BM_LocalDayEvents(benchmark::State &state) {
    OverInstants(state, [](double S) { return CalcLocalDayEvents(S, -33.9f, -151.2f, 10.0); });
}
BENCHMARK(BM_LocalDayEvents);

// A year of local days, as the almanac computes one with --day local (goal: well under 100 ms).
void BM_LocalDayEventsYear(benchmark::State &state) {
    const double first = 44197; // 2021-01-01
    for (auto _ : state)
        for (int d = 0; d < 365; ++d)
            benchmark::DoNotOptimize(CalcLocalDayEvents(first + d + 0.5, 51.5f, 0.1f, 1.0));
}
BENCHMARK(BM_LocalDayEventsYear)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
