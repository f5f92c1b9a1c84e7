// Speed of the astronomical engine: positions, nutation, events and one whole day record.
#include "astro/AstroDay.h"
#include "astro/LocalDay.h"
#include "astro/TimeFunc.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// A spread of instants between 1700 and 2500, so that no result is reused.
std::array<double, 64> Instants() {
    std::array<double, 64> s{};
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = -73046.0 + 4571.3 * static_cast<double>(i) + 0.37;
    return s;
}

const std::array<double, 64> instants = Instants();

void BM_MoonPosition(benchmark::State &state) {
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TimeFunc::MoonPosition(instants[i++ % instants.size()]));
}
BENCHMARK(BM_MoonPosition);

void BM_SunPosition(benchmark::State &state) {
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TimeFunc::SunPosition(instants[i++ % instants.size()]));
}
BENCHMARK(BM_SunPosition);

void BM_Nutation(benchmark::State &state) {
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TimeFunc::NutationAt(TimeFunc::CenturiesSinceJ2000(instants[i++ % instants.size()])));
}
BENCHMARK(BM_Nutation);

void BM_MoonEvents(benchmark::State &state) {
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TimeFunc::RiseSetTransitAll(TimeFunc::Body::Moon, instants[i++ % instants.size()], 51.5, 0.1));
}
BENCHMARK(BM_MoonEvents);

void BM_SunEvents(benchmark::State &state) {
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TimeFunc::RiseSetTransitAll(TimeFunc::Body::Sun, instants[i++ % instants.size()], 51.5, 0.1));
}
BENCHMARK(BM_SunEvents);

// One whole day record as the calendar computes it: the Moon part and the Sun part.
void BM_DayRecord(benchmark::State &state) {
    std::size_t i = 0;
    AstroDay day;
    for (auto _ : state) {
        const double S = instants[i++ % instants.size()];
        CalcMoonData(day, S, 51.5f, 0.1f, 1.0);
        CalcSunData(day, S, 51.5f, 0.1f, 1.0);
        benchmark::DoNotOptimize(day);
    }
}
BENCHMARK(BM_DayRecord);

// The six events of one local day in zone +10 (Sydney), gathered from the universal-time days around it.
void BM_LocalDayEvents(benchmark::State &state) {
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcLocalDayEvents(instants[i++ % instants.size()], -33.9f, -151.2f, 10.0));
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
