// STAND-IN, to be replaced by the engine's local-day function (see LocalDayStandIn.h).
#include "tools/almanac/LocalDayStandIn.h"

#include "astro/AstroDay.h"

#include <array>
#include <cmath>

namespace noctarion::almanac {

figures::DayEvents CalcLocalDayEvents(double selectedDateTime, float latitude, float longitude,
                                      double offsetHours) {
    using figures::Event;
    const double localDay = std::floor(selectedDateTime);
    figures::DayEvents local;
    // Whether the event chosen was computed for the universal-time day it happens in.
    std::array<bool, figures::EventCount> ownDay{};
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
            if (!serial || *serial < localDay || *serial >= localDay + 1)
                continue;
            // An event that falls past the end of the day it was computed for is found again, a little
            // apart, from the day it falls in: it counts once, as its own day computes it.
            const bool own = std::floor(*serial - offsetHours / 24) == universalDay;
            if (!local[i] || (own && !ownDay[i])) {
                local[i] = serial;
                ownDay[i] = own;
            }
        }
    }
    return local;
}

} // namespace noctarion::almanac
