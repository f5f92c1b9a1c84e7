// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the almanac: the whole 1700..2500 range with the phase model only, and one year with astronomy
// (of the universal-time days, and of the local days, and with the sky's calendar).
#include "almanac/Almanac.h"

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

using namespace noctarion;

namespace {

// Counts the bytes written and keeps none of them.
class CountingBuffer : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    std::streamsize xsputn(const char *, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        return count;
    }
    int_type overflow(int_type c) override {
        ++bytes;
        return traits_type::not_eof(c);
    }
};

void RunAndCount(benchmark::State &state, const std::vector<std::string> &args) {
    const noctarion::almanac::AlmanacContext context{{2020, 6, 21}, "/nonexistent/ncpref.ini"};
    std::size_t bytes = 0;
    for (auto _ : state) {
        CountingBuffer buffer;
        std::ostream out(&buffer);
        std::ostream err(&buffer);
        benchmark::DoNotOptimize(noctarion::almanac::RunAlmanac(args, out, err, context));
        bytes = buffer.bytes;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void WholeRangePhaseOnlyCsv(benchmark::State &state) {
    RunAndCount(state, {"1700-01-01..2500-12-31", "--phase-only", "--format", "csv", "--lat", "0", "--lon",
                        "0", "--zone", "0"});
}
BENCHMARK(WholeRangePhaseOnlyCsv)->Unit(benchmark::kMillisecond);

void YearWithAstronomyJson(benchmark::State &state) {
    RunAndCount(state, {"2021-01-01..2021-12-31", "--format", "json", "--lat", "51.5", "--lon", "-0.1",
                        "--zone", "1"});
}
BENCHMARK(YearWithAstronomyJson)->Unit(benchmark::kMillisecond);

void YearWithAstronomyLocalDayJson(benchmark::State &state) {
    RunAndCount(state, {"2021-01-01..2021-12-31", "--format", "json", "--lat", "33.9S", "--lon", "151.2E",
                        "--zone", "10", "--day", "local"});
}
BENCHMARK(YearWithAstronomyLocalDayJson)->Unit(benchmark::kMillisecond);

// A year of text and of CSV with all of it: the day's twilight and solunar periods, the month's true
// phases, apsides and eclipses with what the place sees, the phases from the true elongation.
void YearWithTheSkyText(benchmark::State &state) {
    RunAndCount(state, {"2021-01-01..2021-12-31", "--lat", "51.5", "--lon", "-0.1", "--zone", "1", "--phases",
                        "true"});
}
BENCHMARK(YearWithTheSkyText)->Unit(benchmark::kMillisecond);

void YearWithTheSkyCsv(benchmark::State &state) {
    RunAndCount(state, {"2021-01-01..2021-12-31", "--format", "csv", "--lat", "51.5", "--lon", "-0.1",
                        "--zone", "1", "--phases", "true", "--day", "local"});
}
BENCHMARK(YearWithTheSkyCsv)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
