// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the named zones: the offset at an instant and the bounds of a local day, for instants spread
// over 1700 to 2500 (most of them after the tz files' last listed change) and over the years 1970-2037
// the files list.
#include "zones/Zone.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

using noctarion::zones::Zone;

namespace {

// N instants evenly from `first` to `last` (SerialDateTime values), each at 08:52 universal time.
template <std::size_t N> std::array<double, N> Spread(double first, double last) {
    std::array<double, N> s{};
    for (std::size_t i = 0; i < N; ++i)
        s[i] = first + (last - first) * static_cast<double>(i) / N + 0.37;
    return s;
}

const std::array<double, 256> farYears = Spread<256>(-73046.0, 219511.0);  // 1700-01-01 .. 2500-12-31
const std::array<double, 256> listedYears = Spread<256>(25569.0, 50405.0); // 1970-01-01 .. 2037-12-31

const Zone &Zones(std::size_t i) {
    static const std::array<Zone, 4> zones = {*Zone::Named("Europe/London"), *Zone::Named("America/Santiago"),
                                              *Zone::Named("Africa/Casablanca"), *Zone::Named("Asia/Tehran")};
    return zones[i % zones.size()];
}

template <std::size_t N, class F> void Over(benchmark::State &state, const std::array<double, N> &at, F f) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(Zones(i / N), at[i % N]));
        ++i;
    }
}

void BM_OffsetAt(benchmark::State &state) {
    Over(state, farYears, [](const Zone &zone, double S) { return zone.offsetHoursAt(S); });
}
BENCHMARK(BM_OffsetAt);

void BM_OffsetAtListedYears(benchmark::State &state) {
    Over(state, listedYears, [](const Zone &zone, double S) { return zone.offsetHoursAt(S); });
}
BENCHMARK(BM_OffsetAtListedYears);

void BM_LocalDay(benchmark::State &state) {
    Over(state, farYears,
         [](const Zone &zone, double S) { return zone.localDayInUniversalTime(static_cast<int>(S)).end; });
}
BENCHMARK(BM_LocalDay);

void BM_LocalDayListedYears(benchmark::State &state) {
    Over(state, listedYears,
         [](const Zone &zone, double S) { return zone.localDayInUniversalTime(static_cast<int>(S)).end; });
}
BENCHMARK(BM_LocalDayListedYears);

void BM_Named(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Zone::Named("America/Santiago"));
}
BENCHMARK(BM_Named);

} // namespace

BENCHMARK_MAIN();
