// SPDX-License-Identifier: GPL-3.0-or-later
// The place finder: reading and indexing the built-in table on first use, and the searches a user makes
// (a name, a name as it is typed, a name found nowhere).
#include "places/PlaceData.h"
#include "places/PlaceFinder.h"

#include <benchmark/benchmark.h>

namespace {

using noctarion::places::FindPlace;
using noctarion::places::PlaceTable;

void FirstUse(benchmark::State &state) {
    for (auto _ : state) {
        const PlaceTable table(noctarion::places::BuiltInPlaceText());
        benchmark::DoNotOptimize(table.size());
    }
}
BENCHMARK(FirstUse)->Unit(benchmark::kMillisecond);

void FindByName(benchmark::State &state) {
    const PlaceTable &table = PlaceTable::BuiltIn();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPlace(table, "San José, CR"));
}
BENCHMARK(FindByName)->Unit(benchmark::kMicrosecond);

void CompleteAsTyped(benchmark::State &state) {
    const PlaceTable &table = PlaceTable::BuiltIn();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.completions("s", 12)); // the widest a first letter gives
}
BENCHMARK(CompleteAsTyped)->Unit(benchmark::kMicrosecond);

void NameFoundNowhere(benchmark::State &state) {
    const PlaceTable &table = PlaceTable::BuiltIn();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPlace(table, "Qwertzuiop")); // every name compared, close names
}
BENCHMARK(NameFoundNowhere)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
