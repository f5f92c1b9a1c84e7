// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's day record in this process, and the almanac command as a user runs it.
#include "Figures.h"
#include "Processes.h"

#include "astro/AstroDay.h"
#include "astro/LocalDay.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace noctarion {
namespace {

// Times the engine in two ways and turns the medians into table rows with a verdict. CalcDayRecord
// and CalcLocalDayEvents are called directly in this process, while the almanac program is started
// as a child process and timed by wall clock. Both ways begin with an uncounted round numbered -1,
// so the medians describe warm runs. The order of the almanac runs matters, because the closing
// row divides the second median by the first.
constexpr double DayRecordGoalMicroseconds = 30;
constexpr double LocalDayYearGoalMilliseconds = 100;
constexpr double YearGoalMilliseconds = 50;
// A year of local days at most this many times the year of universal-time days.
constexpr double LocalDayRatioGoal = 1.5;
constexpr double WholeRangeGoalMilliseconds = 2000;

// A spread of instants between 1700 and 2500 (days from 1899-12-30), so that no result is reused.
std::array<double, 64> spreadInstants() {
    std::array<double, 64> instants{};
    for (std::size_t i = 0; i < instants.size(); ++i)
        instants[i] = -73046.0 + 4571.3 * static_cast<double>(i) + 0.37;
    return instants;
}

// Keeps the compiler from dropping a record nobody reads.
volatile double sink;

// One almanac command line with its row label. runs counts the timed attempts only, the warm-up
// comes on top, and the goal is an exclusive limit.
struct AlmanacRun {
    const char *figure;
    std::vector<std::string> arguments;
    int runs;
    double goalMilliseconds;
};

} // namespace

// Both measurements take the median over batches, so a few batches disturbed by other work on the
// machine hardly move the figure.
std::vector<FigureRow> measureDayRecord() {
    constexpr int Batches = 31;
    constexpr int RecordsPerBatch = 2000;
    const std::array<double, 64> instants = spreadInstants();
    std::vector<double> microseconds;
    AstroDay day;
    for (int batch = -1; batch < Batches; ++batch) { // batch -1 warms up and is not counted
        // The clock is read around a whole batch, which keeps its own cost and resolution small
        // against the work. A batch of 40 ms gives 40000 / 2000 = 20 µs per record.
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < RecordsPerBatch; ++i) {
            const double instant = instants[static_cast<std::size_t>(i) % instants.size()];
            // The engine counts longitude west as positive, so 0.1 lies just west of Greenwich.
            CalcDayRecord(day, instant, 51.5f, 0.1f, 1.0);
            sink = day.MoonRise + day.SunSet;
        }
        if (batch >= 0)
            microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                                   RecordsPerBatch);
    }
    const double perRecord = median(microseconds);

    // A year of local days (CalcLocalDayEvents for each day of 2021, London, zone +1)
    constexpr int Years = 15;
    std::vector<double> milliseconds;
    for (int year = -1; year < Years; ++year) { // year -1 warms up and is not counted
        const Clock::time_point start = Clock::now();
        for (int d = 0; d < 365; ++d) {
            // Serial 44197 is 2021-01-01, and the added half day asks at noon: d = 0 gives 44197.5
            // and d = 364 gives 44561.5, noon of 2021-12-31.
            const DayEventTimes events = CalcLocalDayEvents(44197 + d + 0.5, 51.5f, 0.1f, 1.0);
            // An event can be absent on a local day; value_or then supplies 0, so the sum can be
            // formed for every day.
            sink = events[0].value_or(0) + events[4].value_or(0);
        }
        if (year >= 0)
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const double perYear = median(milliseconds);
    // The goal cells here are literal text, so a changed goal constant needs its cell changed too.
    // The last argument of verdict must match the sign shown: false for ≤, true for <.
    return {{"day record, CalcDayRecord (median of " + std::to_string(Batches) + " x " +
                 std::to_string(RecordsPerBatch) + ")",
             fixed(perRecord, 1) + " µs", "", "", "≤ 30 µs",
             verdict(perRecord, DayRecordGoalMicroseconds, false)},
            {"events of the local day, a year of days (median of " + std::to_string(Years) + ")",
             fixed(perYear, 1) + " ms", "", "", "< 100 ms",
             verdict(perYear, LocalDayYearGoalMilliseconds, true)}};
}

std::vector<FigureRow> measureAlmanac(const Programs &programs, const Scratch &scratch) {
    const AlmanacRun runs[] = {
        {"almanac, 2021 with astronomy, text",
         {"2021-01-01..2021-12-31", "--lat", "51.5", "--lon", "-0.1", "--zone", "1"},
         15,
         YearGoalMilliseconds},
        {"almanac, 2021 with astronomy, text, --day local",
         {"2021-01-01..2021-12-31", "--lat", "51.5", "--lon", "-0.1", "--zone", "1", "--day", "local"},
         15,
         YearGoalMilliseconds},
        {"almanac, 1700-2500 --phase-only --format csv",
         {"1700-01-01..2500-12-31", "--phase-only", "--format", "csv"},
         7,
         WholeRangeGoalMilliseconds},
    };
    // The runs of a group take turns, one start each in a round, so that a change of the machine's load
    // meets both sides of the ratio alike: the two years of 2021 are one group, the whole range another.
    const std::vector<std::vector<std::size_t>> groups = {{0, 1}, {2}};
    ChildProcess::Options options;
    options.folder = scratch.emptyFolder;
    options.log = scratch.log;
    std::vector<FigureRow> rows;
    std::vector<std::vector<double>> milliseconds(std::size(runs));
    for (const AlmanacRun &run : runs)
        rows.push_back({std::string(run.figure) + " (wall, median of " + std::to_string(run.runs) + ")", "",
                        "", "", "< " + fixed(run.goalMilliseconds, 0) + " ms", ""});
    for (const std::vector<std::size_t> &group : groups) {
        int rounds = 0;
        for (const std::size_t r : group)
            rounds = std::max(rounds, runs[r].runs);
        for (int attempt = -1; attempt < rounds; ++attempt) { // the first round warms the caches up
            for (const std::size_t r : group) {
                if (!rows[r].result.empty() || attempt >= runs[r].runs)
                    continue; // failed, or done
                ChildProcess almanac(programs.almanac, runs[r].arguments, options);
                const std::optional<int> status = almanac.wait(std::chrono::seconds(30));
                const double elapsed =
                    std::chrono::duration<double, std::milli>(Clock::now() - almanac.startedAt()).count();
                if (status != 0) {
                    rows[r].measured =
                        status ? "failed (exit " + std::to_string(*status) + ")" : "failed (over 30 s)";
                    rows[r].result = "miss";
                } else if (attempt >= 0) {
                    milliseconds[r].push_back(elapsed);
                }
            }
        }
    }
    std::vector<double> medians; // of each run, 0 where it failed
    for (std::size_t r = 0; r < rows.size(); ++r) {
        medians.push_back(0);
        if (!rows[r].result.empty())
            continue;
        medians.back() = median(milliseconds[r]);
        rows[r].measured = fixed(medians.back(), 1) + " ms";
        rows[r].result = verdict(medians.back(), runs[r].goalMilliseconds, true);
    }
    // The local days' year against the universal-time days' (the first two runs)
    FigureRow ratio{"almanac, 2021 --day local against --day ut (wall)",
                    "",
                    "",
                    "",
                    "≤ " + fixed(LocalDayRatioGoal, 1) + "×",
                    ""};
    if (medians[0] > 0 && medians[1] > 0) {
        const double times = medians[1] / medians[0];
        ratio.measured = fixed(medians[1], 1) + " ms";
        ratio.reference = fixed(medians[0], 1) + " ms";
        ratio.ratio = fixed(times, 2) + "×";
        ratio.result = verdict(times, LocalDayRatioGoal, false);
    } else {
        ratio.measured = "not measured";
        ratio.result = "miss";
    }
    rows.push_back(ratio);
    return rows;
}

} // namespace noctarion
