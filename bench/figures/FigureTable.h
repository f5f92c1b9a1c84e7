// SPDX-License-Identifier: GPL-3.0-or-later
// The table of figures: one row per figure with its reference, their ratio, the goal and whether it was met.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace noctarion {
struct FigureRow {
    std::string figure;    // what was measured, and how
    std::string measured;  // the figure with its unit, or why there is none
    std::string reference; // the reference measured beside it, or empty
    std::string ratio;     // measured against reference, or empty
    std::string goal;
    std::string result; // "pass", "miss", or why neither
};

// "pass" or "miss" for a figure that must stay at or under its limit (or strictly under it).
std::string verdict(double value, double limit, bool strictlyUnder);

// A number with a fixed count of decimals.
std::string fixed(double value, int decimals);

// Prints the rows as a table with aligned columns (widths counted in characters, not bytes).
void printFigureTable(std::FILE *out, const std::string &title, const std::vector<FigureRow> &rows);

} // namespace noctarion
