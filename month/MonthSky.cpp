// SPDX-License-Identifier: GPL-3.0-or-later
#include "month/MonthSky.h"

#include "astro/CivilDate.h"
#include "month/AlmanacRows.h"
#include "month/AlmanacText.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace noctarion::almanac {

namespace {

// Computes what the sky does over a month and over a single day, as numbers for one observer and
// time zone. The zone turns a date into a universal interval, and such intervals bound the
// searches for phases, apsides, eclipses, twilight and solunar periods. ComputeMonthSky fills its
// result in stages and returns as soon as the requested parts are done, leaving later fields at
// their defaults. ComputeDaySky works from its date alone and needs no month result.
phase::PrincipalPhase PrincipalOf(sky::PhaseKind kind) {
    return static_cast<phase::PrincipalPhase>(static_cast<std::size_t>(kind));
}

} // namespace

zones::Zone::Interval LocalDayUniversal(const CivilDay &date, const zones::Zone &zone) {
    return zone.localDayInUniversalTime(
        static_cast<int>(TimeFunc::EncodeDate(date.year, date.month, date.day)));
}

CivilDay LocalDateOf(double universal, const zones::Zone &zone) {
    CivilDay day;
    TimeFunc::DecodeDate(zone.localFromUniversal(universal), day.year, day.month, day.day);
    return day;
}

int TruePhaseValueOfDate(const CivilDay &date, const zones::Zone &zone) {
    const zones::Zone::Interval day = LocalDayUniversal(date, zone);
    // The middle is taken between the day's real ends, so on a 23-hour day it lies 11.5 hours
    // after local midnight, not 12.
    return sky::TruePhaseValue(0.5 * (day.start + day.end));
}

MonthSky ComputeMonthSky(int year, int month, const Observer &observer, MonthSkyParts parts) {
    MonthSky sky;
    sky.year = year;
    sky.month = month;
    const zones::Zone &zone = observer.zone;
    const double start = LocalDayUniversal({year, month, 1}, zone).start;
    // The month ends where the next month's first local day starts, so a clock change within the
    // month is accounted for.
    const double end = LocalDayUniversal(NextMonth({year, month, 1}), zone).start;

    sky.modelFishMarks = phase::FishDayMarks(year, month);
    if (parts.trueValues) {
        const int days = TimeFunc::DaysInMonth(year, month);
        for (int d = 1; d <= days; ++d)
            sky.truePhaseValues[static_cast<std::size_t>(d)] = TruePhaseValueOfDate({year, month, d}, zone);
        // One value past the month's end, for the first of the next month. In a 31-day month this
        // is element 32, the last of the array's 33.
        sky.truePhaseValues[static_cast<std::size_t>(days + 1)] =
            TruePhaseValueOfDate(NextMonth({year, month, 1}), zone);
        // The span skips the unused element 0 and leaves out the extra value of the next month, so
        // it holds exactly the month's days.
        sky.trueFishMarks = phase::FishDayMarksOfValues(
            std::span<const int>(sky.truePhaseValues.data() + 1, static_cast<std::size_t>(days)));
    }
    // The true values need the phase instants as well, for truePhaseDays, so the search below is
    // skipped only when neither part is wanted.
    if (!parts.events && !parts.trueValues)
        return sky;

    for (const sky::PhaseInstant &p : sky::PhasesBetween(start, end)) {
        // The supermoon test searches around the full moon itself instead of using the month's
        // apsides, because the perigee may fall just outside the month.
        MonthPhase phase{p, false};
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
        // Where the eclipse does not happen at the place, local is empty and seen is false.
        eclipse.seen = eclipse.local && eclipse.local->seen;
        sky.eclipses.push_back(eclipse);
    }
    // The lunar eclipses were all added before the solar ones; sorting by greatest eclipse puts
    // the two kinds in order of time.
    std::sort(sky.eclipses.begin(), sky.eclipses.end(),
              [](const MonthEclipse &a, const MonthEclipse &b) { return a.greatest() < b.greatest(); });
    return sky;
}

zones::Zone::Interval DaySpanUniversal(const CivilDay &date, const zones::Zone &zone, DayRule rule) {
    if (rule == DayRule::Local)
        return LocalDayUniversal(date, zone);
    // The date's serial number is itself the universal midnight that begins it, so no zone is
    // involved.
    const double day = TimeFunc::EncodeDate(date.year, date.month, date.day);
    return {day, day + 1};
}

DaySky ComputeDaySky(const CivilDay &date, const Observer &observer, DayRule rule,
                     std::optional<UniversalTime> moonrise, std::optional<UniversalTime> moonset,
                     TimeFunc::SkyModel skyModel) {
    DaySky day;
    const zones::Zone::Interval span = DaySpanUniversal(date, observer.zone, rule);
    const double latitude = observer.location.latitude, longitude = observer.location.longitude;
    const sky::DayTwilight twilight =
        sky::TwilightWithin(span.start, span.end, latitude, longitude, skyModel);
    for (std::size_t kind = 0; kind < twilight.size(); ++kind) {
        // Each kind fills two neighbouring elements, dawn then dusk: kind 1 goes to elements 2 and
        // 3. The six elements therefore allow for three kinds.
        day.twilight[2 * kind] = twilight[kind].dawn;
        day.twilight[2 * kind + 1] = twilight[kind].dusk;
    }
    // An event the day does not have stays empty instead of turning into serial 0.
    const auto serial = [](const std::optional<UniversalTime> &at) {
        return at ? std::optional<double>(at->serial) : std::nullopt;
    };
    day.solunar = sky::SolunarPeriodsWithin(span.start, span.end, latitude, longitude, serial(moonrise),
                                            serial(moonset), skyModel);
    return day;
}

} // namespace noctarion::almanac
