// SPDX-License-Identifier: GPL-3.0-or-later
// The events of the local day, gathered from the events of the universal-time days around it.
#include "astro/LocalDay.h"

#include "astro/EventSearch.h"
#include "astro/TimeFunc.h"

#include <cmath>

namespace noctarion {

UniversalEvents CalcLocalDayUniversalEvents(double selectedDateTime, float latitude, float longitude,
                                            double offsetHours, TimeFunc::SkyModel sky) {
    using namespace TimeFunc;
    // Serial values count days, so the zone becomes a fraction of a day: +13.5 hours gives 0.5625.
    const double zone = offsetHours / 24.0;
    const double localDay = std::floor(selectedDateTime);
    const double clockTime = selectedDateTime - localDay;
    // The local day in universal time
    const double start = localDay - zone;
    // Read once, at local midnight, and used for both bodies throughout the day.
    const double deltaT = DeltaTDays(sky, start);

    // A day's nutation is kept in its slot here, so sharing one object between the bodies lets the
    // Sun's positions reuse what the Moon's formed.
    Internal::DayPositions positions(Internal::FirstDayOfPositions(start));
    UniversalEvents events;
    for (const Body body : {Body::Moon, Body::Sun}) {
        const Internal::EventsOfKinds found =
            Internal::EventsWithin(body, start, clockTime, latitude, longitude, positions, nullptr, deltaT);
        // The Moon's three events take entries 0 to 2 and the Sun's 3 to 5, in the order of found.
        const std::size_t first = body == Body::Moon ? 0 : 3;
        for (std::size_t e = 0; e < 3; ++e)
            if (found[e])
                events[first + e] = UniversalTime{*found[e]};
    }
    return events;
}

DayEventTimes CalcLocalDayEvents(double selectedDateTime, float latitude, float longitude, double offsetHours,
                                 TimeFunc::SkyModel sky) {
    const double zone = offsetHours / 24.0;
    DayEventTimes events;
    const UniversalEvents universal =
        CalcLocalDayUniversalEvents(selectedDateTime, latitude, longitude, offsetHours, sky);
    // Adding the zone reverses the subtraction that gave the universal start; a missing event is
    // skipped, leaving its entry as constructed.
    for (std::size_t e = 0; e < DayEventCount; ++e)
        if (universal[e])
            events[e] = universal[e]->serial + zone;
    return events;
}

} // namespace noctarion
