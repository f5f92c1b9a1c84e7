// SPDX-License-Identifier: GPL-3.0-or-later
// What the almanac's formats share: its clock, degrees and booleans as they are written, the machine names
// of the sky's kinds, and the columns of a day row, in the order of JSON keys and CSV fields.
#pragma once

#include "month/AlmanacRows.h"
#include "month/MonthSky.h"

#include "astro/TimeOfDay.h"
#include "figures/DayFigures.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace noctarion::almanac {

// The almanac's clock: "HH:MM:SS".
inline const figures::TimeFormatter ClockText = TimeFunc::FormatTimeOfDay24;

// The machine names of the sky's kinds.
std::string_view SkyPhaseKey(sky::PhaseKind kind);
std::string_view LunarTypeKey(sky::LunarEclipseKind kind);
std::string_view SolarTypeKey(sky::SolarEclipseKind kind);

void AppendBool(std::string &out, bool value);
// Degrees to the hundredth ("123.45", "-0.50"), through std::to_chars (never the C locale's decimal
// comma); null when not finite.
void AppendDegrees(std::string &out, double degrees);

// A cell in JSON (strings quoted) or in CSV (as it stands).
enum class CellStyle { Json, Csv };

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

// The columns of a row: the phase model's, and with astronomy all of them.
std::span<const DayColumn> DayColumns(bool astronomy);

} // namespace noctarion::almanac
