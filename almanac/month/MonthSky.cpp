/*
 * Computes the sky of a month and of a day for one observer. Calendar dates are turned into
 * universal instants, the sky functions are asked about the span between them, and results are
 * turned back to the zone's clock where a date or a daily time is wanted. The month's instants
 * stay universal, while a day's twilight and solunar periods come back as local serials. The parts
 * asked for decide how far ComputeMonthSky goes before it returns.
 */
#include "almanac/month/MonthSky.h"

#include "almanac/month/AlmanacRows.h"
#include "almanac/month/AlmanacText.h"
#include "astro/CivilDate.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace noctarion::almanac {

namespace {

// Converts by number, so the two enumerations must keep the same order of phases.
phase::PrincipalPhase PrincipalOf(sky::PhaseKind kind) {
    return static_cast<phase::PrincipalPhase>(static_cast<std::size_t>(kind));
}

// The date on the zone's clock of a universal instant.
CivilDay LocalDateOf(double universal, double zoneOffsetHours) {
    CivilDay day;
    // The offset can move the date: 23:30 universal on the 30th at UTC+1 is 00:30 on the 31st.
    TimeFunc::DecodeDate(universal + zoneOffsetHours / 24, day.year, day.month, day.day);
    return day;
}

} // namespace

double LocalMidnightUniversal(const CivilDay &date, double zoneOffsetHours) {
    // Local time is universal time plus the offset, so it is subtracted here: midnight at UTC+1 is
    // 23:00 universal on the day before.
    return TimeFunc::EncodeDate(date.year, date.month, date.day) - zoneOffsetHours / 24;
}

int TruePhaseValueOfDate(const CivilDay &date, double zoneOffsetHours) {
    // Half a day after local midnight, so the value belongs to the date's local noon.
    return sky::TruePhaseValue(LocalMidnightUniversal(date, zoneOffsetHours) + 0.5);
}

MonthSky ComputeMonthSky(int year, int month, const Observer &observer, MonthSkyParts parts) {
    MonthSky sky;
    sky.year = year;
    sky.month = month;
    const double zone = observer.zoneOffsetHours;
    const double start = LocalMidnightUniversal({year, month, 1}, zone);
    // The span ends at local midnight of the next month's first day; NextMonth carries December
    // into January.
    const double end = LocalMidnightUniversal(NextMonth({year, month, 1}), zone);

    sky.modelFishMarks = phase::FishDayMarks(year, month);
    if (parts.trueValues) {
        const int days = TimeFunc::DaysInMonth(year, month);
        for (int d = 1; d <= days; ++d)
            sky.truePhaseValues[static_cast<std::size_t>(d)] = TruePhaseValueOfDate({year, month, d}, zone);
        // One slot past the last day holds the first of the next month, so the last day has a
        // following value too. In a month of 31 days this is index 32, so the array needs 33
        // entries.
        sky.truePhaseValues[static_cast<std::size_t>(days + 1)] =
            TruePhaseValueOfDate(NextMonth({year, month, 1}), zone);
        // The span starts at index 1, since slot 0 is unused, and leaves out the extra value of
        // the next month.
        sky.trueFishMarks = phase::FishDayMarksOfValues(
            std::span<const int>(sky.truePhaseValues.data() + 1, static_cast<std::size_t>(days)));
    }
    // Both remaining parts need the phase instants: events list them, and true values take their
    // days from them.
    if (!parts.events && !parts.trueValues)
        return sky;

    for (const sky::PhaseInstant &p : sky::PhasesBetween(start, end)) {
        MonthPhase phase{p, false};
        // A full moon counts as a supermoon when a perigee lies within the window on either side.
        // The search is made around the full moon itself, so a perigee just outside the month
        // still counts.
        if (parts.events && p.kind == sky::PhaseKind::FullMoon)
            for (const sky::Apsis &a :
                 sky::ApsidesBetween(p.at - sky::SupermoonWindowDays, p.at + sky::SupermoonWindowDays))
                phase.supermoon = phase.supermoon || a.kind == sky::ApsisKind::Perigee;
        sky.phases.push_back(phase);
        sky.truePhaseDays[PrincipalOf(p.kind)].add(LocalDateOf(p.at, zone).day);
    }

    if (!parts.events || !parts.place)
        return sky;
    const double latitude = observer.location.latitude, longitude = observer.location.longitude;
    sky.apsides = sky::ApsidesBetween(start, end);
    for (const sky::LunarEclipse &e : sky::LunarEclipsesBetween(start, end)) {
        // The lunar flag is left at its default here, while the solar loop below clears it.
        MonthEclipse eclipse;
        eclipse.moon = e;
        eclipse.seen = sky::MoonAboveHorizonDuring(e, latitude, longitude);
        sky.eclipses.push_back(eclipse);
    }
    for (const sky::SolarEclipse &e : sky::SolarEclipsesBetween(start, end)) {
        MonthEclipse eclipse;
        eclipse.lunar = false;
        eclipse.sun = e;
        eclipse.local = sky::LocalCircumstances(e, latitude, longitude);
        eclipse.seen = eclipse.local && eclipse.local->seen;
        sky.eclipses.push_back(eclipse);
    }
    // The two loops append lunar eclipses first, so sorting by greatest phase puts both kinds in
    // order of time.
    std::sort(sky.eclipses.begin(), sky.eclipses.end(),
              [](const MonthEclipse &a, const MonthEclipse &b) { return a.greatest() < b.greatest(); });
    return sky;
}

double DayStartUniversal(const CivilDay &date, double zoneOffsetHours, DayRule rule) {
    return rule == DayRule::Local ? LocalMidnightUniversal(date, zoneOffsetHours)
                                  : TimeFunc::EncodeDate(date.year, date.month, date.day);
}

// Moonrise and moonset come in on the zone's clock, as the results go out; in between the work is
// done in universal time.
DaySky ComputeDaySky(const CivilDay &date, const Observer &observer, DayRule rule,
                     std::optional<double> moonrise, std::optional<double> moonset) {
    DaySky day;
    const double zone = observer.zoneOffsetHours / 24;
    const double start = DayStartUniversal(date, observer.zoneOffsetHours, rule);
    const double latitude = observer.location.latitude, longitude = observer.location.longitude;
    const sky::DayTwilight twilight = sky::TwilightOfDay(start, latitude, longitude);
    for (std::size_t kind = 0; kind < twilight.size(); ++kind) {
        // Dawn goes to the even slot and dusk to the odd one after it: kind 1 fills slots 2 and 3.
        // A twilight that does not occur leaves its slot unset.
        if (twilight[kind].dawn)
            day.twilight[2 * kind] = *twilight[kind].dawn + zone;
        if (twilight[kind].dusk)
            day.twilight[2 * kind + 1] = *twilight[kind].dusk + zone;
    }
    const auto universal = [&](std::optional<double> local) {
        return local ? std::optional<double>(*local - zone) : std::nullopt;
    };
    day.solunar =
        sky::SolunarPeriodsOfDay(start, latitude, longitude, universal(moonrise), universal(moonset));
    // The lists are reached by pointer so that the periods are shifted to the zone's clock in
    // place, not in copies.
    for (auto *list : {&day.solunar.major, &day.solunar.minor})
        for (sky::Period &p : *list) {
            p.begin += zone;
            p.end += zone;
        }
    return day;
}

} // namespace noctarion::almanac
