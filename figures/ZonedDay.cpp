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
        day.universal =
            CalcLocalDayUniversalEvents(selectedDateTime, latitude, longitude, zone.fixedOffsetHours(), sky);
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
        return CalcLocalDayUniversalEvents(selectedDateTime, latitude, longitude, hours, sky);
    };
    const double firstHours = hoursBeginningAt(span.start);
    UniversalEvents events = universalEvents(firstHours);
    const double firstEnd = localDay - firstHours / 24.0 + 1;
    if (span.end <= firstEnd) {
        for (std::optional<UniversalTime> &event : events)
            if (event && event->serial >= span.end)
                event.reset();
    } else {
        const UniversalEvents last = universalEvents(hoursBeginningAt(span.end - 1));
        for (std::size_t i = 0; i < DayEventCount; ++i)
            if (!events[i] && last[i] && last[i]->serial >= firstEnd)
                events[i] = last[i];
    }
    day.universal = events;
    onTheZonesClock(day);
    return day;
}

} // namespace noctarion::figures
