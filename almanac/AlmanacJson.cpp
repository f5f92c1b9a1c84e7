// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/AlmanacJson.h"

#include "almanac/AlmanacColumns.h"
#include "month/AlmanacText.h"

#include "phase/PhaseModel.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace noctarion::almanac {

namespace {

// A universal instant as a JSON string, or null.
void AppendJsonInstant(std::string &out, std::optional<double> universal) {
    // A missing instant is written as null and its key is kept, so readers find the same keys in
    // each object of a kind.
    if (!universal) {
        out += "null";
        return;
    }
    out += '"';
    // Instants in the month object stay in universal time; they are not moved to the observer's
    // clock as the day row's times are.
    AppendIsoUtc(out, *universal);
    out += '"';
}

// The month's sky in its JSON month object: "phases" (always), "apsides" and "eclipses" (with astronomy).
void AppendJsonMonthSky(std::string &out, const MonthSky &sky, bool astronomy) {
    out += ",\"phases\":[";
    for (std::size_t i = 0; i < sky.phases.size(); ++i) {
        const MonthPhase &p = sky.phases[i];
        // The comma belongs to the start of each element but the first, so an empty list gives
        // "[]" and no trailing comma appears.
        out += i ? ",{\"kind\":" : "{\"kind\":";
        AppendJsonString(out, SkyPhaseKey(p.instant.kind));
        out += ",\"at\":";
        AppendJsonInstant(out, p.instant.at);
        // The supermoon key is written for full moons only; other phases lack it instead of
        // holding false.
        if (p.instant.kind == sky::PhaseKind::FullMoon) {
            out += ",\"supermoon\":";
            AppendBool(out, p.supermoon);
        }
        out += '}';
    }
    out += ']';
    // The phases array is already closed here, so returning leaves valid JSON. Without astronomy
    // the apsides and eclipses keys are absent, not empty lists.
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
        // Rounded to the whole kilometre, halves away from zero: 363299.5 gives 363300.
        AppendInt(out, std::llround(a.distanceKm));
        out += '}';
    }
    out += "],\"eclipses\":[";
    for (std::size_t i = 0; i < sky.eclipses.size(); ++i) {
        const MonthEclipse &e = sky.eclipses[i];
        out += i ? ",{" : "{";
        // The flag says which of the two members to read, moon or sun; both branches leave the
        // object open for the seen key below.
        if (e.lunar) {
            const sky::LunarEclipse &m = e.moon;
            out += "\"kind\":\"lunar\",\"type\":";
            AppendJsonString(out, LunarTypeKey(m.kind));
            out += ",\"at\":";
            AppendJsonInstant(out, m.greatest);
            out += ",\"magnitude\":";
            // The general magnitude follows the kind. A penumbral eclipse with an umbral magnitude
            // of -0.1 and a penumbral one of 0.9 gives 0.9 here, while a partial or total one
            // gives its umbral magnitude. Both raw values follow under their own keys.
            AppendFixed(out, m.kind == sky::LunarEclipseKind::Penumbral ? m.penumbralMagnitude : m.magnitude,
                        4);
            out += ",\"umbral_magnitude\":";
            AppendFixed(out, m.magnitude, 4);
            out += ",\"penumbral_magnitude\":";
            AppendFixed(out, m.penumbralMagnitude, 4);
            // The contacts are listed in the order they happen, from the outer shadow inwards and
            // out again. One that has no value still gets its key, with null.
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
            // Without local circumstances the whole object is null, so a reader must test local
            // before looking inside it.
            if (!e.local) {
                out += "null";
            } else {
                const sky::LocalSolarEclipse &l = *e.local;
                out += "{\"type\":";
                // This is the type for the place, taken from the local record, and it can differ
                // from the eclipse's own type written above.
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

} // namespace

void AppendJsonDay(std::string &out, const DayRow &row) {
    // The first column writes the opening brace in place of a comma, so a column skipped by In
    // leaves no stray separator. At least one column must be written, or the object would have no
    // opening brace.
    char separator = '{';
    for (const DayColumn &column : DayColumns(row.hasAstronomy)) {
        if (!column.In(CellStyle::Json))
            continue;
        out += separator;
        separator = ',';
        out += '"';
        // Keys go out unescaped, so a column key must hold no quote or backslash. The value brings
        // its own quotes when it is text.
        out += column.key;
        out += "\":";
        column.Append(out, row, CellStyle::Json);
    }
    // A row without samples has no path key at all, not an empty list.
    if (!row.path.empty()) {
        out += ",\"path\":[";
        for (std::size_t i = 0; i < row.path.size(); ++i) {
            const PathPoint &p = row.path[i];
            out += i ? ",{\"time\":" : "{\"time\":";
            AppendJsonString(out, ClockText(p.local));
            out += ",\"serial\":";
            AppendRaw(out, p.local);
            // Moon and sun share one body, which gives six keys from moon_altitude to sun_azimuth.
            // The pairs hold pointers into the row's sample, so the samples are not copied.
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
    // The newline ends the record: each object takes one line, so nothing above may write a line
    // break.
    out += "}\n";
}

void AppendJsonMonth(std::string &out, const MonthRow &row, bool astronomy) {
    out += "{\"month\":\"";
    AppendYearMonth(out, row.year, row.month);
    out += '"';
    // The month's phase days are text under one key for each principal phase, separate from the
    // phases list with exact instants that the month's sky adds.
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
    // A month row without a sky gets neither phases nor apsides and eclipses, even when astronomy
    // is on.
    if (row.sky)
        AppendJsonMonthSky(out, *row.sky, astronomy);
    out += "}\n";
}

} // namespace noctarion::almanac
