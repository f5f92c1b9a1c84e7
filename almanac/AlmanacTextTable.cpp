// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/AlmanacTextTable.h"

#include "almanac/AlmanacColumns.h"
#include "month/AlmanacText.h"

#include "phase/PhaseModel.h"

#include <cmath>
#include <cstdio>

namespace noctarion::almanac {

namespace {

// "24 19:39:46": the day of the month and the clock time on the zone's clock of a universal instant.
void AppendLocalDayAndClock(std::string &out, UniversalTime universal, const Observer &observer) {
    // Day and clock are taken from one rounded value, so they cannot disagree about an instant
    // close to midnight.
    const DateAndSecond local = RoundToSecond(observer.zone.local(universal).serial);
    AppendInt(out, local.date.day);
    out += ' ';
    AppendClock(out, local.second);
}

// The time alone, for the begin and end of a local eclipse: the day already stands on the line
// with the greatest phase.
void AppendLocalClock(std::string &out, UniversalTime universal, const Observer &observer) {
    out += ClockText(observer.zone.local(universal).serial);
}

// The month's phases, apsides and eclipses under its lines, on the zone's clock.
void AppendTextMonthSky(std::string &out, const MonthSky &sky, const Observer &observer, bool astronomy) {
    out += "  phases (";
    out += ZoneText(observer);
    out += "):";
    // The separator goes before an item and changes after the first, so the list needs no trimming
    // at its end.
    const char *separator = " ";
    for (const MonthPhase &p : sky.phases) {
        out += separator;
        // The cast maps the sky's phase kind to the model's phase by number, so both enumerations
        // must list the four phases in the same order; otherwise the names come out wrong.
        out +=
            phase::NamesOf(static_cast<phase::PrincipalPhase>(static_cast<std::size_t>(p.instant.kind))).note;
        out += ' ';
        AppendLocalDayAndClock(out, UniversalTime{p.instant.at}, observer);
        if (p.supermoon)
            out += " (supermoon)";
        separator = ", ";
    }
    out += '\n';
    // The phase line is already ended here, so a month without astronomy stops cleanly after it.
    if (!astronomy)
        return;
    out += "  perigee and apogee:";
    separator = " ";
    for (const sky::Apsis &a : sky.apsides) {
        out += separator;
        out += a.kind == sky::ApsisKind::Perigee ? "perigee " : "apogee ";
        AppendLocalDayAndClock(out, UniversalTime{a.at}, observer);
        out += ' ';
        // Rounded to the nearest whole kilometre: 363299.6 is printed as 363300.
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
        // The flag tells which member holds the data: ComputeMonthSky fills `moon` for a lunar
        // eclipse and `sun` for a solar one.
        if (e.lunar) {
            out += LunarTypeKey(e.moon.kind);
            out += " eclipse of the Moon ";
            AppendLocalDayAndClock(out, UniversalTime{e.moon.greatest}, observer);
            out += e.seen ? ", the Moon up here" : ", not seen here";
            continue;
        }
        out += SolarTypeKey(e.sun.kind);
        out += " eclipse of the Sun ";
        AppendLocalDayAndClock(out, UniversalTime{e.sun.greatest}, observer);
        // The test of `local` also guards the dereferences below, which need the local
        // circumstances to be there.
        if (!e.seen || !e.local) {
            out += ", not seen here";
            continue;
        }
        out += ", seen here: ";
        // The kind seen from this place can differ from the one just named: an eclipse that is
        // total somewhere may be partial here.
        out += SolarTypeKey(e.local->kind);
        out += ' ';
        AppendLocalClock(out, UniversalTime{e.local->begin}, observer);
        out += " to ";
        AppendLocalClock(out, UniversalTime{e.local->end}, observer);
        out += ", ";
        // Obscuration is a fraction of one, so 0.347 becomes 35%.
        AppendInt(out, std::llround(e.local->obscuration * 100));
        out += "% of the Sun covered";
    }
    out += '\n';
}

} // namespace

void AppendTextHeading(std::string &out, const Observer &observer, const DaySpan &span, int secondsOfDay) {
    char buffer[128];
    out += "Moon and Sun at ";
    out += PlaceText(observer);
    out += "  zone ";
    out += ZoneText(observer, span);
    // Splits seconds since midnight into a clock time: 45296 gives 12 hours, 754 % 60 = 34 minutes
    // and 56 seconds.
    std::snprintf(buffer, sizeof buffer, "  clock %02d:%02d:%02d\n", secondsOfDay / 3600,
                  secondsOfDay / 60 % 60, secondsOfDay % 60);
    out += buffer;
}

void AppendTextTableHeader(std::string &out, bool astronomy) {
    // The titles are spaced by hand to match the widths in AppendTextDay; change both together.
    // "Phase" ends in column 17, which is the 10 characters of a date with a four-digit year plus
    // the field of 7.
    out += "Date        Phase  Next  Waxing  Picture  Fish";
    if (astronomy)
        out += "   Lit  Distance km   Miles  Moonrise  Moonset   Transit   Sunrise   Sunset    Transit";
    out += '\n';
}

// Numbers are set to the right of their fields and event times to the left, so they stand under
// the titles of AppendTextTableHeader. The yes and no texts have their padding built in, 8 and 6
// characters wide.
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
        // The columns follow the order of AllDayEvents, which has to be that of the titles: Moon
        // rise, set and transit, then the Sun's.
        for (const DayEvent event : AllDayEvents)
            AppendPadded(out, row.figures.eventText(event, ClockText), 10, false);
        // The last field is padded too, so its blanks are cut off. The row begins with a date,
        // which stops the loop before it reaches earlier rows.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
    } else {
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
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
        // A phase can miss a month or fall in it twice, so the days are a list, and "-" stands for
        // an empty one.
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
    // ComputeMonthRow does not set the sky; the block appears when the caller has added one to the
    // row.
    if (row.sky)
        AppendTextMonthSky(out, *row.sky, observer, astronomy);
    out += '\n';
}

} // namespace noctarion::almanac
