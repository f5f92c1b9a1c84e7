// SPDX-License-Identifier: GPL-3.0-or-later
// The place finder in this process: mapping its table and finding a first name, and its slowest searches.
#include "Figures.h"
#include "Processes.h"

#include "places/PlaceFinder.h"

#include <filesystem>

namespace noctarion {

namespace {

// Times three uses of the place finder and turns each median into a table row. The first opens its
// table anew in every run; the two searches share one table and are judged against this goal.
constexpr double SearchGoalMilliseconds = 50;

// Calls `work` runs + 1 times: with 5 runs, `run` goes from -1 to 4 and five times are kept.
template <class Work> double MedianMilliseconds(int runs, Work work) {
    std::vector<double> milliseconds;
    for (int run = -1; run < runs; ++run) { // run -1 warms up and is not counted
        const Clock::time_point start = Clock::now();
        work();
        if (run >= 0)
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return median(milliseconds);
}

// Storing results in a volatile keeps the compiler from dropping the timed searches as unused.
volatile std::size_t sink;

} // namespace

std::vector<FigureRow> measurePlaces() {
    const std::filesystem::path file =
        places::PlaceFilePath(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    // The table is local to the lambda, so its opening and destruction are both timed.
    const double firstUse = MedianMilliseconds(5, [&file] {
        const places::PlaceTable table = places::PlaceTable::Open(file);
        sink = places::FindPlace(table, "San José, CR").others;
    });
    // Fetched before the timed lambdas, so getting the table doesn't count towards either search.
    const places::PlaceTable &table = places::PlaceTable::BuiltIn();
    const double completion = MedianMilliseconds(21, [&] { sink = table.completions("s", 12).size(); });
    const double nowhere =
        MedianMilliseconds(21, [&] { sink = places::FindPlace(table, "Qwertzuiop").closeNames.size(); });
    // The "< 50 ms" texts are written by hand and must change together with
    // SearchGoalMilliseconds.
    return {{"place finder, first use: the table mapped and a name found (median of 5)",
             fixed(firstUse, 2) + " ms", "", "", "", "(not at start-up)"},
            {"place finder, completions of \"s\" (median of 21)", fixed(completion, 2) + " ms", "", "",
             "< 50 ms", verdict(completion, SearchGoalMilliseconds, true)},
            {"place finder, a name found nowhere, close names (median of 21)", fixed(nowhere, 1) + " ms", "",
             "", "< 50 ms", verdict(nowhere, SearchGoalMilliseconds, true)}};
}

} // namespace noctarion
