// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureTable.h"

#include <algorithm>
#include <array>

namespace noctarion {
namespace {

// Characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t characters(const std::string &text) {
    // Continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80. "µs" takes
    // three bytes but counts as 2, so its column stays aligned.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(const std::string &text, std::size_t width, bool right) {
    // The comparison comes first because the subtraction is unsigned: a text wider than the column
    // would wrap to a huge fill. Such a text is returned whole, not cut.
    const std::string fill(width > characters(text) ? width - characters(text) : 0, ' ');
    return right ? fill + text : text + fill;
}

} // namespace

// Only equality separates the two modes: 30 against a limit of 30 passes when strictlyUnder is
// false and misses when it is true. A NaN misses in both.
std::string verdict(double value, double limit, bool strictlyUnder) {
    return (strictlyUnder ? value < limit : value <= limit) ? "pass" : "miss";
}

// Rounds for display only; callers pass the unrounded value to verdict. Text beyond 63 characters
// is cut.
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Works in two passes, since a column's width is known only after all rows have been measured.
void printFigureTable(std::FILE *out, const std::string &title, const std::vector<FigureRow> &rows) {
    const std::array<std::string, 6> heading{"Figure",         "Measured", "Reference",
                                             "Ratio or diff.", "Goal",     "Result"};
    // Numbers are right-aligned, texts left-aligned.
    const std::array<bool, 6> right{false, true, true, true, false, false};
    std::array<std::size_t, 6> width{};
    const auto cells = [](const FigureRow &row) {
        return std::array<std::string, 6>{row.figure, row.measured, row.reference,
                                          row.ratio,  row.goal,     row.result};
    };
    // Starting from the headings keeps each column at least as wide as its title, even with no
    // rows.
    for (std::size_t c = 0; c < width.size(); ++c)
        width[c] = characters(heading[c]);
    for (const FigureRow &row : rows) {
        const auto texts = cells(row);
        for (std::size_t c = 0; c < width.size(); ++c)
            width[c] = std::max(width[c], characters(texts[c]));
    }
    const auto printLine = [&](const std::array<std::string, 6> &texts) {
        std::string line;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            if (c > 0)
                line += "  ";
            line += padded(texts[c], width[c], right[c]);
        }
        // The last column is left-aligned, so its padding would otherwise end the line in spaces.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        std::fprintf(out, "%s\n", line.c_str());
    };
    std::size_t total = 0;
    for (std::size_t w : width)
        total += w;
    // Adds the two-space gaps that printLine puts between columns: 5 gaps make 10, so the rule
    // spans the full table width.
    total += 2 * (width.size() - 1);

    std::fprintf(out, "%s\n", title.c_str());
    printLine(heading);
    std::fprintf(out, "%s\n", std::string(total, '-').c_str());
    for (const FigureRow &row : rows)
        printLine(cells(row));
    std::fflush(out);
}

} // namespace noctarion
