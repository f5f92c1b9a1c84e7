// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/AlmanacCsv.h"

#include "almanac/AlmanacColumns.h"
#include "month/AlmanacText.h"

namespace noctarion::almanac {

// Writes the almanac's CSV, either a header and one line a day or one line for each path sample.
// The header and the day lines walk the same DayColumns table, so they match only if the header's
// astronomy flag equals the row's hasAstronomy. The path lines are written by hand and must follow
// the order of PathCsvHeader, moon before sun.
void AppendCsvPath(std::string &out, const DayRow &row) {
    for (const PathPoint &p : row.path) {
        AppendDate(out, row.date);
        out += ',';
        out += ClockText(p.local);
        out += ',';
        AppendRaw(out, p.local);
        for (const TimeFunc::HorizonPosition *at : {&p.sample.Moon, &p.sample.Sun}) {
            out += ',';
            AppendDegrees(out, at->Altitude);
            out += ',';
            AppendDegrees(out, at->RefractedAltitude);
            out += ',';
            AppendDegrees(out, at->Azimuth);
        }
        out += '\n';
    }
}

void AppendCsvHeader(std::string &out, bool astronomy) {
    for (const DayColumn &column : DayColumns(astronomy))
        if (column.In(CellStyle::Csv))
            (out += column.key) += ',';
    // Each field leaves a comma behind it, and the last one is turned into the line end; this
    // relies on at least one column, which date provides.
    out.back() = '\n';
}

void AppendCsvDay(std::string &out, const DayRow &row) {
    for (const DayColumn &column : DayColumns(row.hasAstronomy)) {
        if (!column.In(CellStyle::Csv))
            continue;
        column.Append(out, row, CellStyle::Csv);
        out += ',';
    }
    out.back() = '\n';
}

} // namespace noctarion::almanac
