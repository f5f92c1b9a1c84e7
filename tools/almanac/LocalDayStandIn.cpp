// STAND-IN, to be replaced by the engine's local-day function (see LocalDayStandIn.h).
#include "tools/almanac/LocalDayStandIn.h"

#include "astro/AstroDay.h"

#include <cmath>

namespace noctarion::almanac {

figures::DayEvents CalcLocalDayEvents(double selectedDateTime, float latitude, float longitude,
                                      double offsetHours) {
    using figures::Event;
    const double localDay = std::floor(selectedDateTime);
    figures::DayEvents local;
    // Each day's record at the same clock time as the selected instant (the Moon's parallax in its
    // horizon depends on the instant).
    const double timeOfDay = selectedDateTime - localDay;
    for (const double universalDay : {localDay - 1, localDay, localDay + 1}) {
        AstroDay record;
        CalcMoonData(record, universalDay + timeOfDay, latitude, longitude, offsetHours);
        CalcSunData(record, universalDay + timeOfDay, latitude, longitude, offsetHours);
        figures::DayEvents found = figures::EventsOfAstroDay(record);
        // A transit is an event of its own, also on a day the body neither rises nor sets.
        found[figures::EventIndex(Event::MoonTransit)] = record.MoonTransit;
        for (std::size_t i = 0; i < figures::EventCount; ++i) {
            const std::optional<double> &serial = found[i];
            // The first of the day; the same event found again from the next day is not counted twice.
            if (serial && *serial >= localDay && *serial < localDay + 1 && !local[i])
                local[i] = serial;
        }
    }
    return local;
}

} // namespace noctarion::almanac
