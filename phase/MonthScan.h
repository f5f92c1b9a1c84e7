// Month scan: walks every day of a month with the phase model, lists the days of new moon, first quarter,
// full moon and last quarter, and sets or clears the good fish day marks of the calendar. Pure C++, no Qt.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace noctarion::phase {

// The four phase-day label texts exactly as the window shows them: empty, one day ("6") or two days joined
// by ", " ("1, 31"). ASCII, hence UTF-8.
struct PrincipalPhaseDays {
    std::string newMoon;      // label newmoon
    std::string firstQuarter; // label firstq
    std::string fullMoon;     // label fullmoon
    std::string lastQuarter;  // label lastq
    friend bool operator==(const PrincipalPhaseDays &, const PrincipalPhaseDays &) = default;
};

// The calendar's SetDayMark(day, marked): day 1..31. A day the scan leaves unchanged gets no call.
using SetDayMark = std::function<void(int day, bool marked)>;

// Scans the n = TimeFunc::DaysInMonth days of month 1..12 of year (1700..2500 in the window; none for a
// month outside 1..12): returns the four label texts and marks the fish days through setDayMark. With
// showFishDays false, days 1..n are cleared after each day, so none stays marked. A day with PhaseValue
// 10000 keeps whatever mark it had.
PrincipalPhaseDays ScanMonth(int year, int month, bool showFishDays, const SetDayMark &setDayMark);

// Good fish days of a month as the calendar shows them after a change of month (marks start clear) with
// the fish days shown: element d (1..31) true when day d is marked; element 0 unused.
std::array<bool, 32> FishDayMarks(int year, int month);

} // namespace noctarion::phase
