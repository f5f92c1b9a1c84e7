// SPDX-License-Identifier: GPL-3.0-or-later
// Month scan: principal phase days and good fish days of a month.
#include "phase/MonthScan.h"

#include "astro/CivilDate.h"
#include "phase/PhaseModel.h"

#include <algorithm>
#include <cstdlib>

namespace noctarion {
namespace phase {

namespace {

// Fish mark of a day from f (its PhaseValue) and g (the next day's, or f on the last day).
enum class FishMark { Mark, Clear, Unchanged };

// The fish mark by bands of PhaseValue, from the top: the first band whose lowest value f reaches. Below
// the last band (near new moon) a day is marked only while the Moon waxes.
struct FishBand {
    int lowest;
    FishMark mark;
};
constexpr FishBand FishBands[] = {
    {FullMoonPhaseValue, FishMark::Unchanged},
    {8414, FishMark::Mark}, // around full moon
    {3495, FishMark::Clear},
    {1735, FishMark::Mark}, // the crescent, waxing or waning
};

FishMark fishMark(int f, int g) {
    for (const FishBand &band : FishBands)
        if (f >= band.lowest)
            return band.mark;
    return f < g ? FishMark::Mark : FishMark::Clear;
}

// The PhaseValue windows of the principal phase days (exclusive bounds): a new moon below 500, a full moon
// above 9500, a quarter between 4000 and 6000, its nearness to half lit measured from 5000.
constexpr int NewMoonBelow = 500;
constexpr int FullMoonAbove = 9500;
constexpr int QuarterAbove = 4000, QuarterBelow = 6000, HalfLit = 5000;
// A second quarter of the same kind in a month lies more than this many days after the first.
constexpr int SecondQuarterAfterDays = 20;

// New and full moon: the first day, or a second event that is not the day after the first.
void listSyzygy(PhaseDays &days, int d) {
    if (days.empty() || d != days.front() + 1)
        days.add(d);
}

// Quarters: the first day, or a second event more than 20 days after the first.
void listQuarter(PhaseDays &days, int d, int f, int g) {
    const int df = std::abs(f - HalfLit);
    const int dg = std::abs(g - HalfLit);
    if (days.full() || df > dg)
        return;
    if (days.empty() || (d != days.front() + 1 && d - days.front() > SecondQuarterAfterDays))
        days.add(d);
}

} // namespace

PrincipalPhaseDays ScanMonth(int year, int month, bool showFishDays, const SetDayMark &setDayMark) {
    PrincipalPhaseDays phaseDays;
    PhaseDays &newMoon = phaseDays[PrincipalPhase::NewMoon];
    PhaseDays &firstQuarter = phaseDays[PrincipalPhase::FirstQuarter];
    PhaseDays &fullMoon = phaseDays[PrincipalPhase::FullMoon];
    PhaseDays &lastQuarter = phaseDays[PrincipalPhase::LastQuarter];
    const int n = TimeFunc::DaysInMonth(year, month);
    int g = n > 0 ? PhaseValue(year, month, 1) : 0;
    for (int d = 1; d <= n; ++d) {
        const int f = g;
        g = d + 1 <= n ? PhaseValue(year, month, d + 1) : f;

        switch (fishMark(f, g)) {
        case FishMark::Mark:
            setDayMark(d, true);
            break;
        case FishMark::Clear:
            setDayMark(d, false);
            break;
        case FishMark::Unchanged:
            break;
        }

        if (f < NewMoonBelow && !newMoon.full() && g >= f)
            listSyzygy(newMoon, d);
        if (QuarterAbove < f && f < QuarterBelow && g >= f)
            listQuarter(firstQuarter, d, f, g);
        if (f > FullMoonAbove && !fullMoon.full() && f >= g)
            listSyzygy(fullMoon, d);
        if (QuarterAbove < f && f < QuarterBelow && f >= g)
            listQuarter(lastQuarter, d, f, g);

        if (!showFishDays)
            for (int i = 1; i <= n; ++i)
                setDayMark(i, false);
    }
    return phaseDays;
}

std::string PhaseDaysText(const PhaseDays &days) {
    std::string text;
    for (const int day : days) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(day);
    }
    return text;
}

std::array<bool, 32> FishDayMarks(int year, int month) {
    std::array<bool, 32> marks{};
    ScanMonth(year, month, true,
              [&marks](int day, bool marked) { marks[static_cast<std::size_t>(day)] = marked; });
    return marks;
}

std::array<bool, 32> FishDayMarksOfValues(std::span<const int> values) {
    std::array<bool, 32> marks{};
    const std::size_t n = std::min<std::size_t>(values.size(), 31);
    for (std::size_t i = 0; i < n; ++i) {
        const int f = values[i];
        const int g = i + 1 < n ? values[i + 1] : f;
        const FishMark mark = fishMark(f, g);
        if (mark != FishMark::Unchanged)
            marks[i + 1] = mark == FishMark::Mark;
    }
    return marks;
}

} // namespace phase

} // namespace noctarion
