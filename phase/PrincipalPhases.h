// SPDX-License-Identifier: GPL-3.0-or-later
// The four principal phases (new moon, first quarter, full moon, last quarter) and their names wherever
// the program shows or writes them. Pure C++; texts are ASCII, hence UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace noctarion::phase {

// In this order everywhere (labels, notes, rows, calendar events).
enum class PrincipalPhase : std::size_t { NewMoon, FirstQuarter, FullMoon, LastQuarter };
inline constexpr std::size_t PrincipalPhaseCount = 4;
inline constexpr std::array<PrincipalPhase, PrincipalPhaseCount> AllPrincipalPhases = {
    PrincipalPhase::NewMoon, PrincipalPhase::FirstQuarter, PrincipalPhase::FullMoon,
    PrincipalPhase::LastQuarter};

constexpr std::size_t PrincipalPhaseIndex(PrincipalPhase phase) {
    return static_cast<std::size_t>(phase);
}

struct PrincipalPhaseNames {
    std::string_view title;   // the window's caption before its days (with ":") and its sign's name
    std::string_view note;    // a day's note in the grid for screen readers; the almanac's text table
    std::string_view key;     // machine name: the almanac's JSON field
    std::string_view summary; // the calendar file's all-day event and the printed month's line
    std::string_view uidKind; // the kind in the calendar file's event UIDs
};

inline constexpr std::array<PrincipalPhaseNames, PrincipalPhaseCount> PrincipalPhaseTable = {{
    {"New Moon", "new moon", "new_moon", "New moon", "new-moon"},
    {"First Quarter", "first quarter", "first_quarter", "First quarter", "first-quarter"},
    {"Full Moon", "full moon", "full_moon", "Full moon", "full-moon"},
    {"Last Quarter", "last quarter", "last_quarter", "Last quarter", "last-quarter"},
}};

constexpr const PrincipalPhaseNames &NamesOf(PrincipalPhase phase) {
    return PrincipalPhaseTable[PrincipalPhaseIndex(phase)];
}

} // namespace noctarion::phase
