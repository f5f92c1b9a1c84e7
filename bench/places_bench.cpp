// SPDX-License-Identifier: GPL-3.0-or-later
// The place finder: mapping the installed table on first use, and the searches a user makes (a name, a name
// as it is typed, a name found nowhere).
#include "places/PlaceFinder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using noctarion::places::FindPlace;
using noctarion::places::PlaceTable;

void FirstUse(benchmark::State &state) {
    const std::filesystem::path file =
        noctarion::places::PlaceFilePath(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    for (auto _ : state) {
        const PlaceTable table = PlaceTable::Open(file);
        benchmark::DoNotOptimize(FindPlace(table, "San José, CR"));
    }
}
BENCHMARK(FirstUse)->Unit(benchmark::kMicrosecond);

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
