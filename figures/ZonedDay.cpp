// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/ZonedDay.h"

#include "astro/LocalDay.h"
#include "astro/TimeFunc.h"

#include <cmath>

namespace noctarion::figures {

ZonedDay CalcZonedDay(double selectedDateTime, float latitude, float longitude, const zones::Zone &zone,
                      TimeFunc::SkyModel sky) {
    ZonedDay day;
    AstroDay &record = day.record;
    if (!zone.isNamed()) {
        CalcDayRecord(record, day.universal, selectedDateTime, latitude, longitude, zone.fixedOffsetHours(),
                      sky);
        return day;
    }
    CalcDayRecord(record, day.universal, selectedDateTime, latitude, longitude, 0, sky);
    // Each time (a missing event's too) at the zone's offset at its instant
    double *const times[DayEventCount] = {&record.MoonRise, &record.MoonSet, &record.MoonTransit,
                                          &record.SunRise,  &record.SunSet,  &record.SunTransit};
    for (double *time : times)
        *time = zone.local(UniversalTime{*time}).serial;
    const double D0 = std::floor(selectedDateTime);
    if (const double t = zone.offsetHoursAt(D0) / 24.0; t != 0)
        record.MoonIllumination =
            TimeFunc::IlluminatedFraction(D0 + t + TimeFunc::DeltaTDays(sky, selectedDateTime));
    return day;
}

void CalcZonedMoonFigures(AstroDay &day, double selectedDateTime, const zones::Zone &zone,
                          TimeFunc::SkyModel sky) {
    CalcMoonFigures(
        day, selectedDateTime,
        zone.isNamed() ? zone.offsetHoursAt(std::floor(selectedDateTime)) : zone.fixedOffsetHours(), sky);
}

ZonedLocalDay CalcZonedLocalDay(double selectedDateTime, float latitude, float longitude,
                                const zones::Zone &zone, TimeFunc::SkyModel sky) {
    ZonedLocalDay day;
    const auto onTheZonesClock = [&](ZonedLocalDay &found) {
        for (std::size_t i = 0; i < DayEventCount; ++i)
            if (found.universal[i])
                found.events[i] = zone.local(*found.universal[i]).serial;
    };
    if (!zone.isNamed()) {
        const LocalDayInFull full =
            CalcLocalDayInFull(selectedDateTime, latitude, longitude, zone.fixedOffsetHours(), sky);
        day.universal = full.Events;
        day.every = full.Every;
        day.staysAllDay = full.StaysAllDay;
        onTheZonesClock(day);
        return day;
    }
    // The local day [start, end) in universal time is searched as one or two days of fixed offsets: the
    // 24 hours from its start, and where it is longer the 24 hours up to its end.
    const double localDay = std::floor(selectedDateTime);
    const zones::Zone::Interval span = zone.localDayInUniversalTime(static_cast<int>(localDay));
    // The offset that makes a fixed day begin at `start`: the zone's own there, to the bit, on every day
    // whose midnight the clocks keep.
    const auto hoursBeginningAt = [&](double start) {
        const double hours = zone.offsetHoursAt(start);
        return std::fabs(localDay - hours / 24.0 - start) < 1e-9 ? hours : (localDay - start) * 24.0;
    };
    const auto universalEvents = [&](double hours) {
        return CalcLocalDayInFull(selectedDateTime, latitude, longitude, hours, sky);
    };
    const double firstHours = hoursBeginningAt(span.start);
    const LocalDayInFull first = universalEvents(firstHours);
    UniversalEvents events = first.Events;
    day.staysAllDay = first.StaysAllDay;
    const double firstEnd = localDay - firstHours / 24.0 + 1;
    // Every event of the 24 hours from the start that lies within the local day, and of the 24 hours up to
    // its end those after them
    for (std::size_t i = 0; i < DayEventCount; ++i)
        for (std::size_t k = 0; k < first.Every[i].Count; ++k)
            if (first.Every[i].Instants[k] < span.end)
                day.every[i].Add(first.Every[i].Instants[k]);
    if (span.end <= firstEnd) {
        for (std::optional<UniversalTime> &event : events)
            if (event && event->serial >= span.end)
                event.reset();
    } else {
        const LocalDayInFull lastDay = universalEvents(hoursBeginningAt(span.end - 1));
        const UniversalEvents &last = lastDay.Events;
        for (std::size_t i = 0; i < DayEventCount; ++i) {
            if (!events[i] && last[i] && last[i]->serial >= firstEnd)
                events[i] = last[i];
            for (std::size_t k = 0; k < lastDay.Every[i].Count; ++k)
                if (lastDay.Every[i].Instants[k] >= firstEnd)
                    day.every[i].Add(lastDay.Every[i].Instants[k]);
        }
        for (std::size_t body = 0; body < 2; ++body)
            if (!day.staysAllDay[body])
                day.staysAllDay[body] = lastDay.StaysAllDay[body];
    }
    // A body up or down all day has neither a rise nor a set within it
    for (std::size_t body = 0; body < 2; ++body)
        if (events[3 * body] || events[3 * body + 1])
            day.staysAllDay[body].reset();
    day.universal = events;
    onTheZonesClock(day);
    return day;
}

} // namespace noctarion::figures
