// Month scan: principal phase days and good fish days of a month.
#include "phase/MonthScan.h"

#include "astro/CivilDate.h"
#include "phase/PhaseModel.h"

#include <cstdlib>

namespace noctarion::phase {

namespace {

// Fish mark of a day from f (its PhaseValue) and g (the next day's, or f on the last day).
enum class FishMark { Mark, Clear, Unchanged };

FishMark fishMark(int f, int g)
{
    if (f >= FullMoonPhaseValue)
        return FishMark::Unchanged;
    if (f >= 8414)
        return FishMark::Mark;  // around full moon
    if (f >= 3495)
        return FishMark::Clear;
    if (f >= 1735)
        return FishMark::Mark;  // the crescent, waxing or waning
    return f < g ? FishMark::Mark : FishMark::Clear;  // near new moon: only while waxing
}

// A label holds one day number while its text is shorter than 3 characters.
bool holdsAtMostOneDay(const std::string& text) { return text.size() < 3; }
int heldDay(const std::string& text) { return std::atoi(text.c_str()); }

// New and full moon: the first day, or a second event that is not the day after the first.
void listSyzygy(std::string& label, int d)
{
    if (label.empty())
        label = std::to_string(d);
    else if (d != heldDay(label) + 1)
        label += ", " + std::to_string(d);
}

// Quarters: the first day, or a second event more than 20 days after the first.
void listQuarter(std::string& label, int d, int f, int g)
{
    const int df = std::abs(f - 5000);
    const int dg = std::abs(g - 5000);
    if (!holdsAtMostOneDay(label) || df > dg)
        return;
    if (label.empty())
        label = std::to_string(d);
    else if (d != heldDay(label) + 1 && d - heldDay(label) > 20)
        label += ", " + std::to_string(d);
}

} // namespace

int ScannedMonthLength(int year, int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return TimeFunc::IsLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

PrincipalPhaseDays ScanMonth(int year, int month, bool showFishDays, const SetDayMark& setDayMark)
{
    PrincipalPhaseDays labels;
    const int n = ScannedMonthLength(year, month);
    int g = n > 0 ? PhaseValue(year, month, 1) : 0;
    for (int d = 1; d <= n; ++d) {
        const int f = g;
        g = d + 1 <= n ? PhaseValue(year, month, d + 1) : f;

        switch (fishMark(f, g)) {
        case FishMark::Mark: setDayMark(d, true); break;
        case FishMark::Clear: setDayMark(d, false); break;
        case FishMark::Unchanged: break;
        }

        if (f < 500 && holdsAtMostOneDay(labels.newMoon) && g >= f)
            listSyzygy(labels.newMoon, d);
        if (4000 < f && f < 6000 && g >= f)
            listQuarter(labels.firstQuarter, d, f, g);
        if (f > 9500 && holdsAtMostOneDay(labels.fullMoon) && f >= g)
            listSyzygy(labels.fullMoon, d);
        if (4000 < f && f < 6000 && f >= g)
            listQuarter(labels.lastQuarter, d, f, g);

        if (!showFishDays)
            for (int i = 1; i <= n; ++i)
                setDayMark(i, false);
    }
    return labels;
}

std::array<bool, 32> FishDayMarks(int year, int month)
{
    std::array<bool, 32> marks{};
    ScanMonth(year, month, true, [&marks](int day, bool marked) { marks[static_cast<std::size_t>(day)] = marked; });
    return marks;
}

} // namespace noctarion::phase
