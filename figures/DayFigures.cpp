// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/DayFigures.h"

#include "astro/AstroDay.h"

#include <cmath>

namespace noctarion::figures {

// Turns a day's computed values into the rounded numbers and texts to be shown. DayFiguresOf picks
// the present events out of an AstroDay and passes them on to MakeDayFigures, which does the
// rounding; the text methods then only format what is stored.
DayEventTimes EventsOfAstroDay(const AstroDay &day) {
    // The order must be that of the DayEvent indexes, because Present and the result are read by
    // the same index.
    const double times[DayEventCount] = {day.MoonRise, day.MoonSet, day.MoonTransit,
                                         day.SunRise,  day.SunSet,  day.SunTransit};
    DayEventTimes events;
    for (std::size_t e = 0; e < DayEventCount; ++e)
        if (day.Present[e])
            events[e] = times[e];
    return events;
}

long long RoundHalfEven(double value) {
    const double whole = std::floor(value);
    const double rest = value - whole;
    double rounded = whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        rounded = whole + 1.0;
    return static_cast<long long>(rounded);
}

std::string DayFigures::eventText(DayEvent which, const TimeFormatter &format) const {
    // The formatter is called only for an event that is present, so it needs no case for a missing
    // time.
    const std::optional<double> &serial = event(which);
    return serial ? format(*serial) : std::string(MissingEventText);
}

std::string DayFigures::illuminationText() const {
    return std::to_string(illuminationPercent) + "%";
}

std::string DayFigures::kilometresText() const {
    return std::to_string(distanceKm) + " km";
}

std::string DayFigures::milesText() const {
    return std::to_string(distanceMiles) + " miles";
}

DayFigures MakeDayFigures(const DayEventTimes &events, double moonIllumination, double moonDistanceKm) {
    DayFigures figures;
    figures.events = events;
    figures.moonIllumination = moonIllumination;
    figures.moonDistanceKm = moonDistanceKm;
    figures.illuminationPercent = RoundHalfEven(moonIllumination * 100.0);
    figures.distanceKm = RoundHalfEven(moonDistanceKm);
    figures.distanceMiles = RoundHalfEven(static_cast<double>(figures.distanceKm) * MilesPerKilometre);
    return figures;
}

DayFigures DayFiguresOf(const AstroDay &day) {
    return MakeDayFigures(EventsOfAstroDay(day), day.MoonIllumination, day.MoonDistance);
}

} // namespace noctarion::figures
