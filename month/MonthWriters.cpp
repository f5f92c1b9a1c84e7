// SPDX-License-Identifier: GPL-3.0-or-later
#include "month/MonthWriters.h"

#include "month/AlmanacIcs.h"
#include "month/AlmanacText.h"
#include "month/OutputFile.h"
#include "month/PrintedMonth.h"
#include "phase/PhaseModel.h"

#include <array>
#include <memory>

namespace noctarion::almanac {

// Turns a span of days into finished output: a calendar, month sheets drawn by a writer that is
// passed in, or a file that is committed once its content is written. WalkSpan feeds the calendar
// with rows through callbacks, while the sheets step through the months that WholeMonths returns.
// WholeMonths drops partial months at both ends: 15 January to 10 April gives February and March,
// and 5 to 20 June gives nothing. Failures come back as an Outcome, and the stream's state tells
// the loops to stop early.
std::optional<std::pair<CivilDay, CivilDay>> WholeMonths(const DaySpan &span) {
    CivilDay first{span.first.year, span.first.month, 1};
    if (span.first.day != 1)
        first = NextMonth(first);
    CivilDay last{span.last.year, span.last.month, 1};
    if (!IsLastDayOfMonth(span.last))
        last = PreviousMonth(last);
    if (last < first)
        return std::nullopt;
    return std::pair{first, last};
}

void WalkSpan(const DaySpan &span, const RowSettings &settings,
              const std::function<bool(const DayRow &)> &onDay,
              const std::function<void(const MonthRow &)> &onMonth) {
    // The month's sky, once a month
    MonthSky sky;
    // The end is tested at the bottom, so the first day is always handed out, even when the span's
    // last day lies before it.
    for (CivilDay day = span.first;; day = NextDay(day)) {
        // A fresh MonthSky has month 0, which matches no date, so the first day always computes
        // one.
        if (day.year != sky.year || day.month != sky.month)
            sky = ComputeMonthSky(
                day.year, day.month, settings.observer,
                {static_cast<bool>(onMonth), settings.withAstronomy, settings.phases == PhaseSource::True});
        const bool more = onDay(ComputeDayRow(day, settings, sky));
        // A month row after the last day of every whole month the span covers.
        if (onMonth && IsLastDayOfMonth(day) && CivilDay{day.year, day.month, 1} >= span.first)
            onMonth(ComputeMonthRow(day.year, day.month, settings, sky));
        if (!more || !(day < span.last))
            break;
    }
}

bool FlushIfLarge(std::string &buffer, std::ostream &out) {
    if (buffer.size() >= (1U << 16)) {
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
    }
    // The stream's state is returned even when nothing was written; WriteCalendar passes it on to
    // WalkSpan, which stops once it is false.
    return static_cast<bool>(out);
}

Outcome FinishOutput(std::string_view rest, std::ostream &out) {
    out.write(rest.data(), static_cast<std::streamsize>(rest.size()));
    // Flushing before the test brings out a failure that would otherwise stay hidden in the
    // stream's buffer.
    out.flush();
    if (!out)
        return {"the output could not be written"};
    return {};
}

Outcome WriteCalendar(const DaySpan &span, const RowSettings &settings, std::time_t stamp, std::ostream &out,
                      const CalendarTexts &texts) {
    const IcsCalendar calendar(settings.observer, stamp, settings.withAstronomy, settings.withSolunarEvents,
                               texts);
    std::string buffer;
    // Twice the size at which FlushIfLarge empties the buffer, so the text that crosses that mark
    // seldom forces a reallocation.
    buffer.reserve(1U << 17);
    calendar.AppendBegin(buffer);
    WalkSpan(
        span, settings,
        [&](const DayRow &row) {
            calendar.AppendDay(buffer, row);
            return FlushIfLarge(buffer, out);
        },
        [&](const MonthRow &row) { calendar.AppendMonth(buffer, row); });
    // Also reached when the walk stopped early; the stream has failed by then, and FinishOutput
    // reports it.
    calendar.AppendEnd(buffer);
    return FinishOutput(buffer, out);
}

Outcome WriteMonthSheets(const DaySpan &span, const RowSettings &settings, const SheetOptions &options,
                         OpenMonthSheetsFunction open, std::ostream &out) {
    std::string error;
    // The caller owns what open returns, so the unique_ptr frees the writer on every return below.
    const std::unique_ptr<MonthSheetWriter> writer(open(options, out, error));
    if (!writer)
        return {"the PDF writer could not start: " + error};
    const auto months = WholeMonths(span);
    if (!months)
        return {"a PDF holds whole months, and the span covers none"};
    const auto [first, last] = *months;
    for (CivilDay month = first; !(last < month); month = NextMonth(month)) {
        writer->AddMonth(MakeSheetMonth(month.year, month.month, settings, options.texts));
        if (!out)
            break;
    }
    // Finish is called even after the loop broke off on a failed stream, and its message is the
    // one returned.
    if (!writer->Finish(error))
        return {error};
    return FinishOutput({}, out);
}

Outcome WriteWholeFile(const std::filesystem::path &path,
                       const std::function<Outcome(std::ostream &)> &write) {
    std::string error;
    const std::unique_ptr<OutputFile> file = OutputFile::Open(path, error);
    if (!file)
        return {error};
    Outcome outcome = write(file->stream());
    // A failed write is told with the file's reason (a full disk); nothing failed is committed.
    if (!file->stream() || outcome.ok()) {
        // With a failed stream, Commit is called for its error message. When write reports a
        // failure on a good stream, Commit is not called and that outcome is returned as it is.
        if (!file->Commit(error))
            return {error};
    }
    return outcome;
}

} // namespace noctarion::almanac
