// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/Almanac.h"

#include "almanac/AlmanacCsv.h"
#include "almanac/AlmanacJson.h"
#include "almanac/AlmanacTextTable.h"
#include "almanac/CommandLineHelp.h"
#include "almanac/PdfModule.h"
#include "month/MonthWriters.h"
#include "month/PrintedMonth.h"

#include "astro/CivilDate.h"
#include "prefs/FileReplacement.h"
#include "prefs/MessageText.h"
#include "prefs/SettingsFolder.h"
#include "zones/SystemZone.h"

#include <cstdlib>
#include <ctime>
#include <functional>

#include <unistd.h>

namespace noctarion {
namespace almanac {

namespace {

// The command's line for a failed write: the exit code 1.
int Failed(const Outcome &outcome, std::ostream &err) {
    // The reason names a path, which may hold any byte.
    err << ProgramName << ": " << prefs::EscapedText(outcome.error) << '\n';
    return 1;
}

RowSettings RowSettingsOf(const AlmanacOptions &options, const Observer &observer) {
    // The text table and the calendar file without its solunar periods show no twilight nor solunar period
    const bool daySky = options.format == OutputFormat::Csv || options.format == OutputFormat::Json ||
                        options.format == OutputFormat::Pdf ||
                        (options.format == OutputFormat::Ics && options.withSolunar);
    RowSettings settings{observer, options.secondsOfDay, options.day, !options.phaseOnly};
    settings.phases = options.phases;
    settings.sky = options.sky;
    settings.withSolunarEvents = options.withSolunar;
    settings.withDaySky = daySky;
    if (options.withPath)
        settings.pathStepDays = options.pathStepMinutes.value_or(DefaultPathStepMinutes) / 1440.0;
    return settings;
}

// The rows of text, CSV or JSON: one per day, and after every whole month its month row.
Outcome WriteRows(const AlmanacOptions &options, const DateSpan &span, const Observer &observer,
                  std::ostream &out) {
    const bool astronomy = !options.phaseOnly;
    std::string buffer;
    buffer.reserve(1U << 17);
    const bool pathCsv = options.format == OutputFormat::Csv && options.withPath;
    if (pathCsv)
        buffer += PathCsvHeader;
    else if (options.format == OutputFormat::Csv)
        AppendCsvHeader(buffer, astronomy);
    if (options.format == OutputFormat::Text) {
        AppendTextHeading(buffer, observer, {span.first, span.last}, options.secondsOfDay);
        AppendTextTableHeader(buffer, astronomy);
    }
    const auto onDay = [&](const DayRow &row) {
        if (options.format == OutputFormat::Json)
            AppendJsonDay(buffer, row);
        else if (pathCsv)
            AppendCsvPath(buffer, row);
        else if (options.format == OutputFormat::Csv)
            AppendCsvDay(buffer, row);
        else
            AppendTextDay(buffer, row);
        return FlushIfLarge(buffer, out);
    };
    const auto onMonth = [&](const MonthRow &row) {
        if (options.format == OutputFormat::Json) {
            AppendJsonMonth(buffer, row, astronomy);
        } else if (options.format == OutputFormat::Text) {
            AppendTextMonth(buffer, row, observer, astronomy);
            if (CivilDay{row.year, row.month, TimeFunc::DaysInMonth(row.year, row.month)} < span.last)
                AppendTextTableHeader(buffer, astronomy);
        }
    };
    // CSV has no month rows.
    WalkSpan({span.first, span.last}, RowSettingsOf(options, observer), onDay,
             options.format == OutputFormat::Csv ? std::function<void(const MonthRow &)>() : onMonth);
    return FinishOutput(buffer, out);
}

// The span in the options' format. The PDF writer is the context's, or the module's.
Outcome WriteFormat(const AlmanacOptions &options, const DateSpan &span, const SavedSettings &settings,
                    const AlmanacContext &context, std::ostream &out) {
    const RowSettings rows = RowSettingsOf(options, settings.observer);
    switch (options.format) {
    case OutputFormat::Ics:
        return WriteCalendar({span.first, span.last}, rows, context.now, out);
    case OutputFormat::Pdf: {
        std::string error;
        // The module is loaded only when the context brings no writer of its own, so the other
        // formats run without it. If loading fails, its message becomes the outcome.
        const OpenMonthSheetsFunction open =
            context.openMonthSheets ? context.openMonthSheets : LoadPdfModule(error);
        if (!open)
            return {error};
        // The sheets need the first day of the week, which is read from the saved settings and is
        // why RunAlmanac asks for it when the format is PDF.
        return WriteMonthSheets({span.first, span.last}, rows,
                                MakeSheetOptions(rows, options.paper, settings.weekStartsMonday), open, out);
    }
    // These three leave the switch and share WriteRows. With no default case, a compiler that
    // warns about unhandled enumerators can point out a new format here.
    case OutputFormat::Text:
    case OutputFormat::Csv:
    case OutputFormat::Json:
        break;
    }
    return WriteRows(options, span, settings.observer, out);
}

// The command's work once its arguments and the saved settings are known: the span in the options' format,
// to options.outputFile through a temporary file renamed into place only when all was written (a failed
// run leaves the old file), else to `out`. The exit code 1 with a line on err when it failed.
int WriteAlmanac(const AlmanacOptions &options, const DateSpan &span, const SavedSettings &settings,
                 const AlmanacContext &context, std::ostream &out, std::ostream &err) {
    // One function serves both targets, so a file and standard output get the same bytes.
    const auto write = [&](std::ostream &sink) {
        return WriteFormat(options, span, settings, context, sink);
    };
    const Outcome outcome = options.outputFile ? WriteWholeFile(*options.outputFile, write) : write(out);
    return outcome.ok() ? 0 : Failed(outcome, err);
}

} // namespace

// The C library counts years from 1900 and months from 0, so 124 and 0 mean January 2024. The day
// itself counts from 1 and is taken as it is.
CivilDay LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int RunAlmanac(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
               const AlmanacContext &context) {
    const auto parsed = ParseAlmanacArguments(args);
    if (const auto *error = std::get_if<ArgumentError>(&parsed)) {
        err << ProgramName << ": " << error->message << '\n';
        return 2;
    }
    AlmanacOptions options = std::get<AlmanacOptions>(parsed);
    if (options.help || options.version) {
        const Outcome outcome =
            FinishOutput(std::string(options.help ? CommandLineHelp : CommandLineVersion), out);
        return outcome.ok() ? 0 : Failed(outcome, err);
    }

    DateSpan span;
    if (options.when) {
        span = *options.when;
    } else {
        if (!figures::IsYearInRange(context.today.year)) {
            err << ProgramName
                << ": today lies outside the years 1700..2500; give WHEN as YYYY-MM-DD, YYYY-MM "
                   "or YYYY-MM-DD..YYYY-MM-DD\n";
            return 2;
        }
        span = {context.today, context.today, false, true};
    }
    const bool pdf = options.format == OutputFormat::Pdf;
    if (pdf && !WholeMonths({span.first, span.last})) {
        err << ProgramName
            << ": --format pdf draws whole months, and WHEN covers none; give WHEN as YYYY-MM or "
               "a range from the first of a month to the last of one\n";
        return 2;
    }
    if (pdf && !options.outputFile && context.standardOutputIsTerminal) {
        err << ProgramName
            << ": --format pdf is not written to a terminal; give --output FILE or redirect "
               "standard output\n";
        return 2;
    }

    // The settings just read are no output, under any of their names.
    if (options.outputFile && prefs::nameTheSameFile(*options.outputFile, context.preferencesFile)) {
        err << ProgramName << ": --output " << prefs::EscapedText(*options.outputFile)
            << " is the settings file " << prefs::EscapedText(context.preferencesFile.string())
            << "; give another file\n";
        return 2;
    }
    if (options.systemZone) {
        options.zoneName = context.systemZoneName();
        if (!options.zoneName) {
            const char *tz = std::getenv("TZ");
            err << ProgramName << ": --zone local: the system's zone "
                << (tz && *tz ? "TZ=" + QuotedArgument(tz) : std::string("in /etc/localtime"))
                << " is no zone of the tz database; give --zone NAME or HOURS\n";
            return 2;
        }
    }
    if (options.place && !ResolvePlace(options, err))
        return 2;

    const SavedSettings settings = ResolveSettings(options, context.preferencesFile, err, pdf);
    return WriteAlmanac(options, span, settings, context, out, err);
}

int RunAlmanac(const std::vector<std::string> &args, std::ostream &out, std::ostream &err) {
    // The working folder's settings, else those the window keeps in the desktop's folder.
    AlmanacContext context{
        LocalToday(), prefs::AlmanacPreferencesFile(std::filesystem::path(prefs::DefaultPreferencesFileName),
                                                    prefs::DesktopSettingsFolder())};
    // These values are taken from the running system here and handed over in the context, so the
    // other overload can be run with a fixed date, time and zone. openMonthSheets is not set,
    // which makes WriteFormat load the PDF module when it is needed.
    context.now = std::time(nullptr);
    context.standardOutputIsTerminal = isatty(STDOUT_FILENO) == 1;
    context.systemZoneName = zones::SystemZoneName;
    return RunAlmanac(args, out, err, context);
}

} // namespace almanac

} // namespace noctarion
