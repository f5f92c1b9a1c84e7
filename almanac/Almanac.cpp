// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/Almanac.h"

#include "almanac/CommandLineHelp.h"

#include "almanac/PdfModule.h"
#include "month/AlmanacText.h"
#include "month/MonthWriters.h"
#include "month/PrintedMonth.h"

#include "astro/CivilDate.h"
#include "astro/TimeOfDay.h"
#include "location/LocationRules.h"
#include "location/ZoneChoice.h"
#include "location/ZoneRules.h"
#include "phase/PhaseModel.h"
#include "places/PlaceFinder.h"
#include "prefs/FileReplacement.h"
#include "prefs/MessageText.h"
#include "prefs/PreferencesStore.h"
#include "prefs/SettingsFolder.h"
#include "zones/SystemZone.h"
#include "zones/Zone.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace noctarion {
namespace almanac {

namespace {

// The almanac's clock: "HH:MM:SS".
const figures::TimeFormatter ClockText = TimeFunc::FormatTimeOfDay24;

// The machine names of the sky's kinds.
std::string_view SkyPhaseKey(sky::PhaseKind kind) {
    return phase::NamesOf(static_cast<phase::PrincipalPhase>(static_cast<std::size_t>(kind))).key;
}

std::string_view LunarTypeKey(sky::LunarEclipseKind kind) {
    constexpr std::string_view keys[] = {"penumbral", "partial", "total"};
    return keys[static_cast<std::size_t>(kind)];
}

std::string_view SolarTypeKey(sky::SolarEclipseKind kind) {
    constexpr std::string_view keys[] = {"partial", "annular", "total", "hybrid"};
    return keys[static_cast<std::size_t>(kind)];
}

// ---- The columns of a day row ------------------------------------------------------------------------

// A cell in JSON (strings quoted) or in CSV (as it stands).
enum class CellStyle { Json, Csv };

void AppendBool(std::string &out, bool value) {
    out += value ? "true" : "false";
}

void AppendText(std::string &out, std::string_view text, CellStyle style) {
    if (style == CellStyle::Json)
        AppendJsonString(out, text);
    else
        out += text;
}

// Which formats carry a column: both, or only JSON or only CSV (the solunar periods are one object in
// JSON, two fields in CSV).
enum class ColumnFormats { Both, JsonOnly, CsvOnly };

struct DayColumn {
    std::string key;
    bool astronomy = false; // present only with astronomy; these come after the phase model's
    DayEvent event{};       // the event of an event column
    void (*append)(std::string &out, const DayRow &row, DayEvent event, CellStyle style) = nullptr;
    ColumnFormats formats = ColumnFormats::Both;
    std::size_t twilight = 0; // the twilight instant of a twilight column (its index in DaySky::twilight)
    void (*appendTwilight)(std::string &out, const DayRow &row, std::size_t twilight,
                           CellStyle style) = nullptr;

    bool In(CellStyle style) const {
        return formats == ColumnFormats::Both ||
               (formats == ColumnFormats::JsonOnly) == (style == CellStyle::Json);
    }
    void Append(std::string &out, const DayRow &row, CellStyle style) const {
        if (appendTwilight)
            appendTwilight(out, row, twilight, style);
        else
            append(out, row, event, style);
    }
};

// The twilight keys in the order of DaySky::twilight.
constexpr std::array<std::string_view, 6> TwilightKeys = {
    "civil_dawn", "civil_dusk", "nautical_dawn", "nautical_dusk", "astronomical_dawn", "astronomical_dusk"};

// The solunar periods of a kind: JSON [["03:10:00","05:10:00"],...], CSV "03:10:00-05:10:00 ..." ("-" none).
void AppendPeriods(std::string &out, const std::vector<sky::Period> &periods, CellStyle style) {
    if (style == CellStyle::Json) {
        out += '[';
        for (std::size_t i = 0; i < periods.size(); ++i) {
            out += i ? ",[" : "[";
            AppendJsonString(out, ClockText(periods[i].begin));
            out += ',';
            AppendJsonString(out, ClockText(periods[i].end));
            out += ']';
        }
        out += ']';
        return;
    }
    if (periods.empty())
        out += '-';
    for (std::size_t i = 0; i < periods.size(); ++i) {
        if (i)
            out += ' ';
        out += ClockText(periods[i].begin);
        out += '-';
        out += ClockText(periods[i].end);
    }
}

// Degrees to the hundredth ("123.45", "-0.50"), through std::to_chars (never the C locale's decimal
// comma); null when not finite.
void AppendDegrees(std::string &out, double degrees) {
    if (!std::isfinite(degrees)) {
        out += "null";
        return;
    }
    const double hundredths = std::round(degrees * 100) / 100;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, hundredths == 0 ? 0.0 : hundredths,
                                      std::chars_format::fixed, 2);
    out.append(buffer, result.ptr);
}

// The day row's columns, in the order of JSON keys and CSV fields: the phase model's, then the astronomy's,
// the six shown times and the six record serials.
std::vector<DayColumn> MakeDayColumns() {
    using Row = const DayRow &;
    std::vector<DayColumn> columns = {
        {"date",
         false,
         {},
         [](std::string &out, Row row, DayEvent, CellStyle style) {
             if (style == CellStyle::Json)
                 out += '"';
             AppendDate(out, row.date);
             if (style == CellStyle::Json)
                 out += '"';
         }},
        // One row a case, kept as a table by hand.
        // clang-format off
        {"phase_value", false, {},
         [](std::string &out, Row row, DayEvent, CellStyle) { AppendInt(out, row.phaseValue); }},
        {"next_phase_value", false, {},
         [](std::string &out, Row row, DayEvent, CellStyle) { AppendInt(out, row.nextPhaseValue); }},
        {"waxing", false, {},
         [](std::string &out, Row row, DayEvent, CellStyle) { AppendBool(out, row.waxing); }},
        {"picture_index", false, {},
         [](std::string &out, Row row, DayEvent, CellStyle) { AppendInt(out, row.pictureIndex); }},
        {"fish_day", false, {},
         [](std::string &out, Row row, DayEvent, CellStyle) { AppendBool(out, row.fishDay); }},
        {"moon_illumination", true, {},
         [](std::string &out, Row row, DayEvent, CellStyle) { AppendRaw(out, row.figures.moonIllumination); }},
        {"moon_distance_km", true, {},
         [](std::string &out, Row row, DayEvent, CellStyle) { AppendRaw(out, row.figures.moonDistanceKm); }},
        {"illumination_percent", true, {},
         [](std::string &out, Row row, DayEvent, CellStyle) {
             AppendInt(out, row.figures.illuminationPercent);
         }},
        {"distance_km", true, {},
         [](std::string &out, Row row, DayEvent, CellStyle) { AppendInt(out, row.figures.distanceKm); }},
        {"distance_miles", true, {},
         [](std::string &out, Row row, DayEvent, CellStyle) { AppendInt(out, row.figures.distanceMiles); }},
        // clang-format on
    };
    for (const DayEvent event : AllDayEvents)
        columns.push_back({std::string(figures::EventKey(event)), true, event,
                           [](std::string &out, Row row, DayEvent which, CellStyle style) {
                               AppendText(out, row.figures.eventText(which, ClockText), style);
                           }});
    for (const DayEvent event : AllDayEvents)
        columns.push_back({std::string(figures::EventKey(event)) + "_serial", true, event,
                           [](std::string &out, Row row, DayEvent which, CellStyle) {
                               AppendRaw(out, row.eventSerials[DayEventIndex(which)]);
                           }});
    // Twilight, its shown times and their serials, and the solunar periods, after all of the above
    for (std::size_t t = 0; t < TwilightKeys.size(); ++t) {
        DayColumn column{std::string(TwilightKeys[t]), true};
        column.twilight = t;
        column.appendTwilight = [](std::string &out, Row row, std::size_t which, CellStyle style) {
            const std::optional<double> &at = row.localSky.twilight[which];
            AppendText(out, at ? ClockText(*at) : std::string(figures::MissingEventText), style);
        };
        columns.push_back(column);
    }
    for (std::size_t t = 0; t < TwilightKeys.size(); ++t) {
        DayColumn column{std::string(TwilightKeys[t]) + "_serial", true};
        column.twilight = t;
        column.appendTwilight = [](std::string &out, Row row, std::size_t which, CellStyle) {
            AppendRaw(out, row.localSky.twilight[which].value_or(std::numeric_limits<double>::quiet_NaN()));
        };
        columns.push_back(column);
    }
    DayColumn solunar{"solunar", true, {}, [](std::string &out, Row row, DayEvent, CellStyle style) {
                          out += "{\"major\":";
                          AppendPeriods(out, row.localSky.solunar.major, style);
                          out += ",\"minor\":";
                          AppendPeriods(out, row.localSky.solunar.minor, style);
                          out += '}';
                      }};
    solunar.formats = ColumnFormats::JsonOnly;
    columns.push_back(solunar);
    DayColumn major{"solunar_major", true, {}, [](std::string &out, Row row, DayEvent, CellStyle style) {
                        AppendPeriods(out, row.localSky.solunar.major, style);
                    }};
    major.formats = ColumnFormats::CsvOnly;
    columns.push_back(major);
    DayColumn minor{"solunar_minor", true, {}, [](std::string &out, Row row, DayEvent, CellStyle style) {
                        AppendPeriods(out, row.localSky.solunar.minor, style);
                    }};
    minor.formats = ColumnFormats::CsvOnly;
    columns.push_back(minor);
    // The azimuth of each rise and set, after all of the above
    for (std::size_t i = 0; i < RiseSetEvents.size(); ++i) {
        DayColumn column{std::string(figures::EventKey(RiseSetEvents[i])) + "_azimuth", true};
        column.twilight = i;
        column.appendTwilight = [](std::string &out, Row row, std::size_t which, CellStyle) {
            AppendDegrees(out, row.riseSetAzimuths[which]);
        };
        columns.push_back(column);
    }
    return columns;
}

// The columns of a row: the phase model's, and with astronomy all of them.
std::span<const DayColumn> DayColumns(bool astronomy) {
    static const std::vector<DayColumn> columns = MakeDayColumns();
    static const std::size_t phaseColumns =
        static_cast<std::size_t>(std::find_if(columns.begin(), columns.end(),
                                              [](const DayColumn &column) { return column.astronomy; }) -
                                 columns.begin());
    return {columns.data(), astronomy ? columns.size() : phaseColumns};
}

void AppendJsonDay(std::string &out, const DayRow &row) {
    char separator = '{';
    for (const DayColumn &column : DayColumns(row.hasAstronomy)) {
        if (!column.In(CellStyle::Json))
            continue;
        out += separator;
        separator = ',';
        out += '"';
        out += column.key;
        out += "\":";
        column.Append(out, row, CellStyle::Json);
    }
    if (!row.path.empty()) {
        out += ",\"path\":[";
        for (std::size_t i = 0; i < row.path.size(); ++i) {
            const PathPoint &p = row.path[i];
            out += i ? ",{\"time\":" : "{\"time\":";
            AppendJsonString(out, ClockText(p.local));
            out += ",\"serial\":";
            AppendRaw(out, p.local);
            for (const auto &[name, at] :
                 {std::pair{"moon", &p.sample.Moon}, std::pair{"sun", &p.sample.Sun}}) {
                (out += ",\"") += name;
                out += "_altitude\":";
                AppendDegrees(out, at->Altitude);
                (out += ",\"") += name;
                out += "_altitude_refracted\":";
                AppendDegrees(out, at->RefractedAltitude);
                (out += ",\"") += name;
                out += "_azimuth\":";
                AppendDegrees(out, at->Azimuth);
            }
            out += '}';
        }
        out += ']';
    }
    out += "}\n";
}

// The CSV of --with path: one line a sample of each day's path.
constexpr std::string_view PathCsvHeader =
    "date,time,serial,moon_altitude,moon_altitude_refracted,moon_azimuth,"
    "sun_altitude,sun_altitude_refracted,sun_azimuth\n";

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

// ---- The month rows and the text table ------------------------------------------------------------------

// A universal instant as a JSON string, or null.
void AppendJsonInstant(std::string &out, std::optional<double> universal) {
    if (!universal) {
        out += "null";
        return;
    }
    out += '"';
    AppendIsoUtc(out, *universal);
    out += '"';
}

// The month's sky in its JSON month object: "phases" (always), "apsides" and "eclipses" (with astronomy).
void AppendJsonMonthSky(std::string &out, const MonthSky &sky, bool astronomy) {
    out += ",\"phases\":[";
    for (std::size_t i = 0; i < sky.phases.size(); ++i) {
        const MonthPhase &p = sky.phases[i];
        out += i ? ",{\"kind\":" : "{\"kind\":";
        AppendJsonString(out, SkyPhaseKey(p.instant.kind));
        out += ",\"at\":";
        AppendJsonInstant(out, p.instant.at);
        if (p.instant.kind == sky::PhaseKind::FullMoon) {
            out += ",\"supermoon\":";
            AppendBool(out, p.supermoon);
        }
        out += '}';
    }
    out += ']';
    if (!astronomy)
        return;
    out += ",\"apsides\":[";
    for (std::size_t i = 0; i < sky.apsides.size(); ++i) {
        const sky::Apsis &a = sky.apsides[i];
        out += i ? ",{\"kind\":" : "{\"kind\":";
        AppendJsonString(out, a.kind == sky::ApsisKind::Perigee ? "perigee" : "apogee");
        out += ",\"at\":";
        AppendJsonInstant(out, a.at);
        out += ",\"distance_km\":";
        AppendInt(out, std::llround(a.distanceKm));
        out += '}';
    }
    out += "],\"eclipses\":[";
    for (std::size_t i = 0; i < sky.eclipses.size(); ++i) {
        const MonthEclipse &e = sky.eclipses[i];
        out += i ? ",{" : "{";
        if (e.lunar) {
            const sky::LunarEclipse &m = e.moon;
            out += "\"kind\":\"lunar\",\"type\":";
            AppendJsonString(out, LunarTypeKey(m.kind));
            out += ",\"at\":";
            AppendJsonInstant(out, m.greatest);
            out += ",\"magnitude\":";
            AppendFixed(out, m.kind == sky::LunarEclipseKind::Penumbral ? m.penumbralMagnitude : m.magnitude,
                        4);
            out += ",\"umbral_magnitude\":";
            AppendFixed(out, m.magnitude, 4);
            out += ",\"penumbral_magnitude\":";
            AppendFixed(out, m.penumbralMagnitude, 4);
            const std::pair<const char *, std::optional<double>> contacts[] = {
                {"penumbral_begin", m.penumbralBegin}, {"partial_begin", m.partialBegin},
                {"total_begin", m.totalBegin},         {"total_end", m.totalEnd},
                {"partial_end", m.partialEnd},         {"penumbral_end", m.penumbralEnd}};
            for (const auto &[key, at] : contacts) {
                out += ",\"";
                out += key;
                out += "\":";
                AppendJsonInstant(out, at);
            }
        } else {
            const sky::SolarEclipse &sun = e.sun;
            out += "\"kind\":\"solar\",\"type\":";
            AppendJsonString(out, SolarTypeKey(sun.kind));
            out += ",\"at\":";
            AppendJsonInstant(out, sun.greatest);
            out += ",\"central\":";
            AppendBool(out, sun.central);
            out += ",\"local\":";
            if (!e.local) {
                out += "null";
            } else {
                const sky::LocalSolarEclipse &l = *e.local;
                out += "{\"type\":";
                AppendJsonString(out, SolarTypeKey(l.kind));
                out += ",\"begin\":";
                AppendJsonInstant(out, l.begin);
                out += ",\"maximum\":";
                AppendJsonInstant(out, l.maximum);
                out += ",\"end\":";
                AppendJsonInstant(out, l.end);
                out += ",\"central_begin\":";
                AppendJsonInstant(out, l.centralBegin);
                out += ",\"central_end\":";
                AppendJsonInstant(out, l.centralEnd);
                out += ",\"obscuration\":";
                AppendFixed(out, l.obscuration, 4);
                out += '}';
            }
        }
        out += ",\"seen\":";
        AppendBool(out, e.seen);
        out += '}';
    }
    out += ']';
}

void AppendJsonMonth(std::string &out, const MonthRow &row, bool astronomy) {
    out += "{\"month\":\"";
    AppendYearMonth(out, row.year, row.month);
    out += '"';
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases) {
        out += ",\"";
        out += phase::NamesOf(p).key;
        out += "\":";
        AppendJsonString(out, phase::PhaseDaysText(row.phaseDays[p]));
    }
    out += ",\"fish_days\":[";
    for (std::size_t i = 0; i < row.fishDays.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendInt(out, row.fishDays[i]);
    }
    out += ']';
    if (row.sky)
        AppendJsonMonthSky(out, *row.sky, astronomy);
    out += "}\n";
}

// "Moon and Sun at 51.500°N  0.128°W  zone UTC+1  clock 00:00:00", a named zone with the offsets it keeps
// over the span: "zone Europe/London (UTC+1)".
void AppendTextHeading(std::string &out, const Observer &observer, const DaySpan &span, int secondsOfDay) {
    char buffer[128];
    out += "Moon and Sun at ";
    out += PlaceText(observer);
    out += "  zone ";
    out += ZoneText(observer, span);
    std::snprintf(buffer, sizeof buffer, "  clock %02d:%02d:%02d\n", secondsOfDay / 3600,
                  secondsOfDay / 60 % 60, secondsOfDay % 60);
    out += buffer;
}

void AppendTextTableHeader(std::string &out, bool astronomy) {
    out += "Date        Phase  Next  Waxing  Picture  Fish";
    if (astronomy)
        out += "   Lit  Distance km   Miles  Moonrise  Moonset   Transit   Sunrise   Sunset    Transit";
    out += '\n';
}

void AppendTextDay(std::string &out, const DayRow &row) {
    AppendDate(out, row.date);
    AppendPadded(out, IntText(row.phaseValue), 7, true);
    AppendPadded(out, IntText(row.nextPhaseValue), 6, true);
    out += row.waxing ? "  yes   " : "  no    ";
    AppendPadded(out, IntText(row.pictureIndex), 9, true);
    out += row.fishDay ? "  yes " : "  no  ";
    if (row.hasAstronomy) {
        AppendPadded(out, row.figures.illuminationText(), 6, true);
        AppendPadded(out, IntText(row.figures.distanceKm), 13, true);
        AppendPadded(out, IntText(row.figures.distanceMiles), 8, true);
        out += "  ";
        for (const DayEvent event : AllDayEvents)
            AppendPadded(out, row.figures.eventText(event, ClockText), 10, false);
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
    } else {
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
    }
    out += '\n';
}

// "24 19:39:46": the day of the month and the clock time on the zone's clock of a universal instant.
void AppendLocalDayAndClock(std::string &out, double universal, const Observer &observer) {
    std::string text;
    AppendDateAndClock(text, observer.zone.localFromUniversal(universal));
    const int day = std::stoi(text.substr(8, 2));
    AppendInt(out, day);
    out += text.substr(10);
}

void AppendLocalClock(std::string &out, double universal, const Observer &observer) {
    out += ClockText(observer.zone.localFromUniversal(universal));
}

// The month's phases, apsides and eclipses under its lines, on the zone's clock.
void AppendTextMonthSky(std::string &out, const MonthSky &sky, const Observer &observer, bool astronomy) {
    out += "  phases (";
    out += ZoneText(observer);
    out += "):";
    const char *separator = " ";
    for (const MonthPhase &p : sky.phases) {
        out += separator;
        out +=
            phase::NamesOf(static_cast<phase::PrincipalPhase>(static_cast<std::size_t>(p.instant.kind))).note;
        out += ' ';
        AppendLocalDayAndClock(out, p.instant.at, observer);
        if (p.supermoon)
            out += " (supermoon)";
        separator = ", ";
    }
    out += '\n';
    if (!astronomy)
        return;
    out += "  perigee and apogee:";
    separator = " ";
    for (const sky::Apsis &a : sky.apsides) {
        out += separator;
        out += a.kind == sky::ApsisKind::Perigee ? "perigee " : "apogee ";
        AppendLocalDayAndClock(out, a.at, observer);
        out += ' ';
        AppendInt(out, std::llround(a.distanceKm));
        out += " km";
        separator = ", ";
    }
    out += "\n  eclipses:";
    if (sky.eclipses.empty())
        out += " none";
    separator = " ";
    for (const MonthEclipse &e : sky.eclipses) {
        out += separator;
        separator = "; ";
        if (e.lunar) {
            out += LunarTypeKey(e.moon.kind);
            out += " eclipse of the Moon ";
            AppendLocalDayAndClock(out, e.moon.greatest, observer);
            out += e.seen ? ", the Moon up here" : ", not seen here";
            continue;
        }
        out += SolarTypeKey(e.sun.kind);
        out += " eclipse of the Sun ";
        AppendLocalDayAndClock(out, e.sun.greatest, observer);
        if (!e.seen || !e.local) {
            out += ", not seen here";
            continue;
        }
        out += ", seen here: ";
        out += SolarTypeKey(e.local->kind);
        out += ' ';
        AppendLocalClock(out, e.local->begin, observer);
        out += " to ";
        AppendLocalClock(out, e.local->end, observer);
        out += ", ";
        AppendInt(out, std::llround(e.local->obscuration * 100));
        out += "% of the Sun covered";
    }
    out += '\n';
}

void AppendTextMonth(std::string &out, const MonthRow &row, const Observer &observer, bool astronomy) {
    out += '\n';
    out += MonthName(row.month);
    out += ' ';
    AppendInt(out, row.year);
    const char *separator = ":  ";
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases) {
        const phase::PhaseDays &days = row.phaseDays[p];
        out += separator;
        out += phase::NamesOf(p).note;
        out += ' ';
        out += days.empty() ? "-" : phase::PhaseDaysText(days);
        separator = "   ";
    }
    out += "\n  good fish days:";
    if (row.fishDays.empty())
        out += " none";
    for (const int day : row.fishDays) {
        out += ' ';
        AppendInt(out, day);
    }
    out += '\n';
    if (row.sky)
        AppendTextMonthSky(out, *row.sky, observer, astronomy);
    out += '\n';
}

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
        const OpenMonthSheetsFunction open =
            context.openMonthSheets ? context.openMonthSheets : LoadPdfModule(error);
        if (!open)
            return {error};
        return WriteMonthSheets({span.first, span.last}, rows,
                                MakeSheetOptions(rows, options.paper, settings.weekStartsMonday), open, out);
    }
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
    const auto write = [&](std::ostream &sink) {
        return WriteFormat(options, span, settings, context, sink);
    };
    const Outcome outcome = options.outputFile ? WriteWholeFile(*options.outputFile, write) : write(out);
    return outcome.ok() ? 0 : Failed(outcome, err);
}

// --place: the place's latitude, longitude and zone for those the options do not give. Several places of
// the name: the most populous, told on err with how many others there are. None: false, with the close
// names on err; false too, with its reason, where the table of places cannot be read.
bool ResolvePlace(AlmanacOptions &options, std::ostream &err) {
    const places::PlaceTable &table = places::PlaceTable::BuiltIn();
    if (!table.error().empty()) {
        err << ProgramName << ": --place " << QuotedArgument(*options.place) << ": " << table.error() << '\n';
        return false;
    }
    const places::FoundPlace found = places::FindPlace(table, *options.place);
    if (!found.place) {
        err << ProgramName << ": --place " << QuotedArgument(*options.place) << ": no place of that name";
        if (!found.closeNames.empty())
            err << "; close names: " << places::PlaceTitles(table, found.closeNames);
        err << '\n';
        return false;
    }
    const places::Place place = table.place(*found.place);
    if (found.others > 0)
        err << ProgramName << ": note: --place " << QuotedArgument(*options.place) << ": "
            << places::PlaceTitle(place) << ", the most populous of " << found.others + 1
            << " places of that name (" << found.others << (found.others == 1 ? " other" : " others")
            << "; give \"NAME, CC\" for another country)\n";
    if (!options.latitude)
        options.latitude = place.latitude;
    if (!options.eastLongitude)
        options.eastLongitude = place.eastLongitude;
    if (!options.zoneOffsetHours && !options.zoneName) {
        if (zones::IsZoneName(place.zone))
            options.zoneName = std::string(place.zone);
        else
            err << ProgramName << ": note: --place: the zone of " << places::PlaceTitle(place) << ", "
                << place.zone << ", is not in this system's tz database; using the saved zone\n";
    }
    return true;
}

} // namespace

CivilDay LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Observer ResolveObserver(const AlmanacOptions &options, const std::filesystem::path &preferencesFile,
                         std::ostream &err) {
    return ResolveSettings(options, preferencesFile, err, false).observer;
}

SavedSettings ResolveSettings(const AlmanacOptions &options, const std::filesystem::path &preferencesFile,
                              std::ostream &err, bool needsWeekStart) {
    SavedSettings settings;
    Observer &observer = settings.observer;
    const bool zoneGiven = options.zoneOffsetHours || options.zoneName;
    const bool needsPreferences = needsWeekStart || !options.latitude || !options.eastLongitude || !zoneGiven;
    if (needsPreferences) {
        prefs::PreferencesStore store;
        std::error_code ignored;
        const bool loaded = prefs::loadPreferencesFile(store, preferencesFile);
        // A name that is there but gives no settings is told (a folder, a link to nothing, a link loop);
        // a missing file is not.
        if (!loaded && std::filesystem::exists(std::filesystem::symlink_status(preferencesFile, ignored))) {
            const prefs::ResolvedName resolved = prefs::resolveLinks(preferencesFile);
            std::string reason = resolved.problem;
            if (reason.empty() && resolved.isLink && !resolved.exists)
                reason = "it is a link to " + resolved.path.string() + ", which does not exist";
            err << ProgramName << ": note: " << prefs::EscapedText(preferencesFile.string())
                << " could not be read" << (reason.empty() ? "" : " (" + prefs::EscapedText(reason) + ")")
                << "; using the default place and zone\n";
        }
        const prefs::RestoredPreferences restored = prefs::restorePreferences(store);
        if (loaded)
            for (const std::size_t line : restored.rewrittenLines)
                err << ProgramName << ": note: " << prefs::EscapedText(preferencesFile.string()) << " line "
                    << line + 1 << " holds no valid value; using its default \"" << store.get(line) << "\"\n";

        observer.location = location::LocationFromRows(restored.latitudeRow, restored.latitudeHundredths,
                                                       restored.longitudeRow, restored.longitudeHundredths);
        // As the window starts (the one rule for both).
        const location::SavedZone saved = location::ZoneOfSavedLines(restored, store);
        double zone = saved.inForce.hourRowsOffset;
        if (zone < location::MinZoneOffsetHours || zone > location::MaxZoneOffsetHours) {
            const double fallback = location::ZoneOffsetFromOptions(restored.zoneRow, false, false);
            if (!zoneGiven && restored.zoneName.empty())
                err << ProgramName << ": note: the saved zone offset " << zone
                    << " lies outside -12..13.5; using the zone list row's " << fallback << "\n";
            zone = fallback;
        }
        observer.zone = zones::Zone::FixedOffset(zone);
        // A named zone the window saved stands for the hour rows.
        if (!restored.zoneName.empty()) {
            if (saved.named)
                observer.zone = saved.inForce.zone;
            else if (!zoneGiven)
                err << ProgramName << ": note: " << prefs::EscapedText(preferencesFile.string()) << " line "
                    << prefs::ZoneNameLine + 1 << " names no zone of the tz database ("
                    << prefs::QuotedText(restored.zoneName) << "); using UTC" << OffsetText(zone).substr(3)
                    << "\n";
        }
        settings.weekStartsMonday = restored.weekStartsMonday;
    }
    if (options.latitude)
        observer.location.latitude = static_cast<float>(*options.latitude);
    if (options.eastLongitude)
        observer.location.longitude = static_cast<float>(-*options.eastLongitude);
    if (options.zoneOffsetHours)
        observer.zone = zones::Zone::FixedOffset(*options.zoneOffsetHours);
    if (options.zoneName)
        observer.zone = zones::Zone::Named(*options.zoneName).value_or(zones::Zone());
    return settings;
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
    context.now = std::time(nullptr);
    context.standardOutputIsTerminal = isatty(STDOUT_FILENO) == 1;
    context.systemZoneName = zones::SystemZoneName;
    return RunAlmanac(args, out, err, context);
}

} // namespace almanac

} // namespace noctarion
