// SPDX-License-Identifier: GPL-3.0-or-later
// What the window and the command both write from a span of days: the walk over its day and month rows,
// the iCalendar calendar, the printed months, and a file written whole or not at all. Errors come back as
// values, as sentences without the name of a program; the caller tells them in its own way.
#pragma once

#include "month/AlmanacIcs.h"
#include "month/AlmanacRows.h"
#include "month/MonthSheet.h"
#include "month/MonthValues.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace noctarion::almanac {

// How a writer ended: no error when all went well.
struct Outcome {
    std::string error;
    bool ok() const { return error.empty(); }
};

// The first and the last whole month of the span (as their first days), if it covers one.
std::optional<std::pair<CivilDay, CivilDay>> WholeMonths(const DaySpan &span);

// Walks the span day by day: `onDay` with each day row, then, after the last day of every whole month the
// span covers, `onMonth` with its month row (none: no month row is made). The walk stops early when
// `onDay` returns false.
void WalkSpan(const DaySpan &span, const RowSettings &settings,
              const std::function<bool(const DayRow &)> &onDay,
              const std::function<void(const MonthRow &)> &onMonth);

// Writes the buffer out when it has grown, so that long spans stream with little memory. False once the
// output has failed.
bool FlushIfLarge(std::string &buffer, std::ostream &out);
// Writes the rest of the output and flushes it; an error when a write failed (a full disk, a closed
// standard output).
Outcome FinishOutput(std::string_view rest, std::ostream &out);

// The span as one iCalendar calendar (see AlmanacIcs.h), stamped `stamp`, in the words of `texts`.
Outcome WriteCalendar(const DaySpan &span, const RowSettings &settings, std::time_t stamp, std::ostream &out,
                      const CalendarTexts &texts = {});

// One page per whole month of the span, drawn by the PDF writer that `open` starts.
Outcome WriteMonthSheets(const DaySpan &span, const RowSettings &settings, const SheetOptions &options,
                         OpenMonthSheetsFunction open, std::ostream &out);

// Writes `path` whole or not at all (see OutputFile.h): `write` fills the stream, and the file is renamed
// into place only when it succeeded. A write that failed on the file is told with the file's reason (a full
// disk); otherwise with `write`'s error.
Outcome WriteWholeFile(const std::filesystem::path &path,
                       const std::function<Outcome(std::ostream &)> &write);

} // namespace noctarion::almanac
