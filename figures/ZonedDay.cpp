#include "figures/ZonedDay.h"

#include "astro/LocalDay.h"
#include "astro/TimeFunc.h"

#include <cmath>

namespace noctarion::figures {

ZonedDay CalcZonedDay(double selectedDateTime, float latitude, float longitude, const zones::Zone &zone) {
    ZonedDay day;
    AstroDay &record = day.record;
    if (!zone.isNamed()) {
        const double hours = zone.fixedOffsetHours();
        CalcMoonData(record, selectedDateTime, latitude, longitude, hours);
        CalcSunData(record, selectedDateTime, latitude, longitude, hours);
        day.offsets.fill(hours / 24.0);
        return day;
    }
    CalcMoonData(record, selectedDateTime, latitude, longitude, 0);
    CalcSunData(record, selectedDateTime, latitude, longitude, 0);
    double *const times[DayEventCount] = {&record.MoonRise, &record.MoonSet, &record.MoonTransit,
                                          &record.SunRise,  &record.SunSet,  &record.SunTransit};
    for (std::size_t i = 0; i < DayEventCount; ++i) {
        day.offsets[i] = zone.offsetHoursAt(*times[i]) / 24.0;
        *times[i] += day.offsets[i];
    }
    const double D0 = std::floor(selectedDateTime);
    if (const double t = zone.offsetHoursAt(D0) / 24.0; t != 0)
        record.MoonIllumination = TimeFunc::IlluminatedFraction(D0 + t);
    return day;
}

ZonedLocalDay CalcZonedLocalDay(double selectedDateTime, float latitude, float longitude,
                                const zones::Zone &zone) {
    ZonedLocalDay day;
    if (!zone.isNamed()) {
        const double hours = zone.fixedOffsetHours();
        day.events = CalcLocalDayEvents(selectedDateTime, latitude, longitude, hours);
        day.offsets.fill(hours / 24.0);
        return day;
    }
    const double localDay = std::floor(selectedDateTime);
    const zones::Zone::Interval span = zone.localDayInUniversalTime(static_cast<int>(localDay));
    day.events = CalcEventsWithin(span.start, span.end, selectedDateTime - localDay, latitude, longitude);
    for (std::size_t i = 0; i < DayEventCount; ++i)
        if (std::optional<double> &event = day.events[i]) {
            day.offsets[i] = zone.offsetHoursAt(*event) / 24.0;
            *event += day.offsets[i];
        }
    return day;
}

} // namespace noctarion::figures
