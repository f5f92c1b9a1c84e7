// SPDX-License-Identifier: GPL-3.0-or-later
// Month scan: walks every day of a month with the phase model, lists the days of new moon, first quarter,
// full moon and last quarter, and sets or clears the good fish day marks of the calendar. Pure C++, no Qt.
#pragma once

#include "phase/PrincipalPhases.h"

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

namespace noctarion::phase {

// The days of a month on which one principal phase falls: none, one or two, ascending (1..31).
class PhaseDays {
public:
    static constexpr std::size_t Capacity = 2;

    constexpr PhaseDays() = default;
    constexpr PhaseDays(std::initializer_list<int> days) {
        for (const int day : days)
            add(day);
    }

    // A day past the second is not kept.
    constexpr void add(int day) {
        if (count_ < Capacity)
            days_[count_++] = day;
    }
    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr bool full() const { return count_ == Capacity; }
    constexpr int front() const { return days_[0]; }
    constexpr const int *begin() const { return days_.data(); }
    constexpr const int *end() const { return days_.data() + count_; }

    friend constexpr bool operator==(const PhaseDays &, const PhaseDays &) = default;

private:
    std::array<int, Capacity> days_{}; // unused places stay 0
    std::size_t count_ = 0;
};

// The label text of a phase's days as the window shows it: empty, one day ("6") or two days joined by ", "
// ("1, 31"). ASCII, hence UTF-8.
std::string PhaseDaysText(const PhaseDays &days);

// The days of the four principal phases of a month.
struct PrincipalPhaseDays {
    std::array<PhaseDays, PrincipalPhaseCount> days; // indexed by PrincipalPhaseIndex

    constexpr const PhaseDays &operator[](PrincipalPhase phase) const {
        return days[PrincipalPhaseIndex(phase)];
    }
    constexpr PhaseDays &operator[](PrincipalPhase phase) { return days[PrincipalPhaseIndex(phase)]; }
    friend constexpr bool operator==(const PrincipalPhaseDays &, const PrincipalPhaseDays &) = default;
};

// The calendar's SetDayMark(day, marked): day 1..31. A day the scan leaves unchanged gets no call.
using SetDayMark = std::function<void(int day, bool marked)>;

// Scans the n = TimeFunc::DaysInMonth days of month 1..12 of year (1700..2500 in the window; none for a
// month outside 1..12): returns the days of the four principal phases and marks the fish days through
// setDayMark. With showFishDays false, days 1..n are cleared after each day, so none stays marked. A day with
// PhaseValue 10000 keeps whatever mark it had.
PrincipalPhaseDays ScanMonth(int year, int month, bool showFishDays, const SetDayMark &setDayMark);

// Good fish days of a month as the calendar shows them after a change of month (marks start clear) with
// the fish days shown: element d (1..31) true when day d is marked; element 0 unused.
std::array<bool, 32> FishDayMarks(int year, int month);

// The same marks from the days' phase values given (on the PhaseValue scale, 0..10000, from any source):
// values[d - 1] is day d's, values.size() the month's length (at most 31), and on the last day the next
// day's value is taken as equal, as the scan does.
std::array<bool, 32> FishDayMarksOfValues(std::span<const int> values);

} // namespace noctarion::phase
