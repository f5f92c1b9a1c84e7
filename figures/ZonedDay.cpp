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
        const double hours = zone.fixedOffsetHours();
        CalcDayRecord(record, selectedDateTime, latitude, longitude, hours, sky);
        day.offsets.fill(hours / 24.0);
        return day;
    }
    CalcDayRecord(record, selectedDateTime, latitude, longitude, 0, sky);
    double *const times[DayEventCount] = {&record.MoonRise, &record.MoonSet, &record.MoonTransit,
                                          &record.SunRise,  &record.SunSet,  &record.SunTransit};
    for (std::size_t i = 0; i < DayEventCount; ++i) {
        day.offsets[i] = zone.offsetHoursAt(*times[i]) / 24.0;
        *times[i] += day.offsets[i];
    }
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
    if (!zone.isNamed()) {
        const double hours = zone.fixedOffsetHours();
        day.events = CalcLocalDayEvents(selectedDateTime, latitude, longitude, hours, sky);
        day.offsets.fill(hours / 24.0);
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
        DayEventTimes events = CalcLocalDayEvents(selectedDateTime, latitude, longitude, hours, sky);
        for (std::optional<double> &event : events)
            if (event)
                *event -= hours / 24.0;
        return events;
    };
    const double firstHours = hoursBeginningAt(span.start);
    DayEventTimes events = universalEvents(firstHours);
    const double firstEnd = localDay - firstHours / 24.0 + 1;
    if (span.end <= firstEnd) {
        for (std::optional<double> &event : events)
            if (event && *event >= span.end)
                event.reset();
    } else {
        const DayEventTimes last = universalEvents(hoursBeginningAt(span.end - 1));
        for (std::size_t i = 0; i < DayEventCount; ++i)
            if (!events[i] && last[i] && *last[i] >= firstEnd)
                events[i] = last[i];
    }
    for (std::size_t i = 0; i < DayEventCount; ++i)
        if (std::optional<double> &event = events[i]) {
            day.offsets[i] = zone.offsetHoursAt(*event) / 24.0;
            *event += day.offsets[i];
        }
    day.events = events;
    return day;
}

} // namespace noctarion::figures
