// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/AlmanacColumns.h"

#include "month/AlmanacText.h"

#include "phase/PhaseModel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace noctarion::almanac {

// Builds the one table of day-row columns that the CSV and JSON writers walk, plus the names and
// small formatters they share. MakeDayColumns fills the table once; DayColumns hands out all of it
// or just the leading part that needs no astronomy. Header and cells come from the same table, so
// the order in which columns are added is the output order. Each cell writer is a plain function
// pointer that cannot capture, so its event or index is stored in the column and passed back by
// DayColumn::Append. The key functions use an enumerator's number as an index and depend on the
// enum's order.
std::string_view SkyPhaseKey(sky::PhaseKind kind) {
    return phase::NamesOf(static_cast<phase::PrincipalPhase>(static_cast<std::size_t>(kind))).key;
}

// The enumerator's number is the index, so these names must keep the order of
// sky::LunarEclipseKind; a kind added there without a name here would read past the array.
std::string_view LunarTypeKey(sky::LunarEclipseKind kind) {
    constexpr std::string_view keys[] = {"penumbral", "partial", "total"};
    return keys[static_cast<std::size_t>(kind)];
}

// Indexed like the lunar names but in another order: 1 is "annular" here and "partial" there, so
// the two lists cannot be merged.
std::string_view SolarTypeKey(sky::SolarEclipseKind kind) {
    constexpr std::string_view keys[] = {"partial", "annular", "total", "hybrid"};
    return keys[static_cast<std::size_t>(kind)];
}

void AppendBool(std::string &out, bool value) {
    out += value ? "true" : "false";
}

void AppendDegrees(std::string &out, double degrees) {
    // NaN and infinity have no JSON number form. The word null goes into CSV cells as well,
    // because no style is passed in.
    if (!std::isfinite(degrees)) {
        out += "null";
        return;
    }
    // Rounding comes before the zero test so that tiny negatives lose their sign: -0.004 becomes
    // -0.4, rounds to -0.0, compares equal to 0 and is written as "0.00", not "-0.00".
    const double hundredths = std::round(degrees * 100) / 100;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, hundredths == 0 ? 0.0 : hundredths,
                                      std::chars_format::fixed, 2);
    // std::to_chars writes no terminating null, so the end of the text is result.ptr.
    out.append(buffer, result.ptr);
}

namespace {

void AppendText(std::string &out, std::string_view text, CellStyle style) {
    if (style == CellStyle::Json)
        AppendJsonString(out, text);
    else
        out += text;
}
// The twilight keys in the order of DaySky::twilight.
constexpr std::array<std::string_view, 6> TwilightKeys = {
    "civil_dawn", "civil_dusk", "nautical_dawn", "nautical_dusk", "astronomical_dawn", "astronomical_dusk"};

// A universal instant of the row (a SerialDateTime) on the row's clock.
double LocalSerial(const DayRow &row, double universal) {
    // The zone is asked for each instant separately, not once for the row.
    return row.zone.local(UniversalTime{universal}).serial;
}

// The solunar periods of a kind on the row's clock: JSON [["03:10:00","05:10:00"],...], CSV
// "03:10:00-05:10:00 ..." ("-" none).
void AppendPeriods(std::string &out, const DayRow &row, const std::vector<sky::Period> &periods,
                   CellStyle style) {
    // Only the time of day is kept, so a period that runs over local midnight shows an end smaller
    // than its begin, such as 23:30:00 to 01:30:00.
    const auto clock = [&](double universal) { return ClockText(LocalSerial(row, universal)); };
    if (style == CellStyle::Json) {
        out += '[';
        for (std::size_t i = 0; i < periods.size(); ++i) {
            out += i ? ",[" : "[";
            AppendJsonString(out, clock(periods[i].begin));
            out += ',';
            AppendJsonString(out, clock(periods[i].end));
            out += ']';
        }
        // An empty list skips the loop and leaves "[]", so the JSON value is an array in either
        // case.
        out += ']';
        return;
    }
    if (periods.empty())
        out += '-';
    for (std::size_t i = 0; i < periods.size(); ++i) {
        // Periods are parted by a space, not a comma, so that they stay within one CSV field.
        if (i)
            out += ' ';
        out += clock(periods[i].begin);
        out += '-';
        out += clock(periods[i].end);
    }
}

// The day row's columns, in the order of JSON keys and CSV fields: the phase model's, then the astronomy's,
// the six shown times and the six record serials.
std::vector<DayColumn> MakeDayColumns() {
    using Row = const DayRow &;
    // Columns with astronomy false must all stand before the first one with true, because
    // DayColumns cuts the table there. Here that is six columns, date to fish_day; a phase-model
    // column added further down would vanish from output without astronomy.
    std::vector<DayColumn> columns = {
        {"date",
         false,
         {},
         [](std::string &out, Row row, DayEvent, CellStyle style) {
             // The date is the one phase-model column that is text, so it needs quotes in JSON;
             // the numbers and booleans beside it are the same in both styles.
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
    // Two passes over the events keep the shown times together, followed by the serials in the
    // same event order.
    for (const DayEvent event : AllDayEvents)
        columns.push_back({std::string(figures::EventKey(event)), true, event,
                           [](std::string &out, Row row, DayEvent which, CellStyle style) {
                               AppendText(out, row.figures.eventText(which, ClockText), style);
                           }});
    for (const DayEvent event : AllDayEvents)
        columns.push_back(
            {std::string(figures::EventKey(event)) + "_serial", true, event,
             [](std::string &out, Row row, DayEvent which, CellStyle) {
                 // An event that does not occur is handed on as NaN, so the column still gets its
                 // cell.
                 AppendRaw(out, row.figures.event(which).value_or(std::numeric_limits<double>::quiet_NaN()));
             }});
    // Twilight, its shown times and their serials, and the solunar periods, after all of the above
    for (std::size_t t = 0; t < TwilightKeys.size(); ++t) {
        // Only appendTwilight is set here and append stays null; DayColumn::Append tests
        // appendTwilight first, so the null pointer is not called.
        DayColumn column{std::string(TwilightKeys[t]), true};
        column.twilight = t;
        column.appendTwilight = [](std::string &out, Row row, std::size_t which, CellStyle style) {
            const std::optional<double> &at = row.sky.twilight[which];
            AppendText(out, at ? ClockText(LocalSerial(row, *at)) : std::string(figures::MissingEventText),
                       style);
        };
        columns.push_back(column);
    }
    for (std::size_t t = 0; t < TwilightKeys.size(); ++t) {
        DayColumn column{std::string(TwilightKeys[t]) + "_serial", true};
        column.twilight = t;
        column.appendTwilight = [](std::string &out, Row row, std::size_t which, CellStyle) {
            const std::optional<double> &at = row.sky.twilight[which];
            // The serial is on the row's clock, like the shown time, although DaySky holds the
            // instant as universal time.
            AppendRaw(out, at ? LocalSerial(row, *at) : std::numeric_limits<double>::quiet_NaN());
        };
        columns.push_back(column);
    }
    DayColumn solunar{"solunar", true, {}, [](std::string &out, Row row, DayEvent, CellStyle style) {
                          out += "{\"major\":";
                          AppendPeriods(out, row, row.sky.solunar.major, style);
                          out += ",\"minor\":";
                          AppendPeriods(out, row, row.sky.solunar.minor, style);
                          out += '}';
                      }};
    // JSON takes both kinds as one object. The braces and keys written above would break a CSV
    // line, so DayColumn::In must keep this column out of CSV.
    solunar.formats = ColumnFormats::JsonOnly;
    columns.push_back(solunar);
    DayColumn major{"solunar_major", true, {}, [](std::string &out, Row row, DayEvent, CellStyle style) {
                        AppendPeriods(out, row, row.sky.solunar.major, style);
                    }};
    // CSV gets the same periods as two flat fields, this one and solunar_minor.
    major.formats = ColumnFormats::CsvOnly;
    columns.push_back(major);
    DayColumn minor{"solunar_minor", true, {}, [](std::string &out, Row row, DayEvent, CellStyle style) {
                        AppendPeriods(out, row, row.sky.solunar.minor, style);
                    }};
    minor.formats = ColumnFormats::CsvOnly;
    columns.push_back(minor);
    // The azimuth of each rise and set, after all of the above
    for (std::size_t i = 0; i < RiseSetEvents.size(); ++i) {
        DayColumn column{std::string(figures::EventKey(RiseSetEvents[i])) + "_azimuth", true};
        // The twilight field serves here as a plain index into RiseSetEvents, and riseSetAzimuths
        // must be in that same order.
        column.twilight = i;
        column.appendTwilight = [](std::string &out, Row row, std::size_t which, CellStyle) {
            AppendDegrees(out, row.riseSetAzimuths[which]);
        };
        columns.push_back(column);
    }
    return columns;
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned span
// stays valid.
std::span<const DayColumn> DayColumns(bool astronomy) {
    static const std::vector<DayColumn> columns = MakeDayColumns();
    // Counts the columns before the first astronomy one. It reads the table above, so it must be
    // initialised after it.
    static const std::size_t phaseColumns =
        static_cast<std::size_t>(std::find_if(columns.begin(), columns.end(),
                                              [](const DayColumn &column) { return column.astronomy; }) -
                                 columns.begin());
    return {columns.data(), astronomy ? columns.size() : phaseColumns};
}

} // namespace noctarion::almanac
