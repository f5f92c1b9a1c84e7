// The day record: the Moon part and the Sun part.
#include "astro/AstroDay.h"

#include "astro/EngineInternals.h"
#include "astro/TimeFunc.h"

#include <cmath>
#include <cstddef>

namespace noctarion {
namespace {

// Rise, set and transit of one body within the universal-time day of S, moved by the zone offset (in days)
// to local time, into the record's times from first on.
void WriteEvents(AstroDay &day, std::size_t first, TimeFunc::Body body, double S, double latitude,
                 double longitude, double offsetDays) {
    namespace Internal = TimeFunc::Internal;
    const double D0 = std::floor(S);
    Internal::DayPositions positions(Internal::FirstDayOfPositions(D0));
    const Internal::EventsOfKinds events =
        Internal::EventsWithin(body, D0, S - D0, latitude, longitude, positions);
    double *const times[6] = {&day.MoonRise, &day.MoonSet, &day.MoonTransit,
                              &day.SunRise,  &day.SunSet,  &day.SunTransit};
    for (std::size_t e = 0; e < 3; ++e) {
        day.Present[first + e] = events[e].has_value();
        *times[first + e] = offsetDays + events[e].value_or(D0);
    }
}

} // namespace

void CalcMoonData(AstroDay &day, double selectedDateTime, float latitude, float longitude,
                  double offsetHours) {
    CalcMoonFigures(day, selectedDateTime, offsetHours);
    WriteEvents(day, 0, TimeFunc::Body::Moon, selectedDateTime, latitude, longitude, offsetHours / 24.0);
}

void CalcMoonFigures(AstroDay &day, double selectedDateTime, double offsetHours) {
    day.MoonDistance = TimeFunc::MoonDistanceAt(selectedDateTime);
    day.MoonIllumination = TimeFunc::IlluminatedFraction(std::floor(selectedDateTime) + offsetHours / 24.0);
}

void CalcSunData(AstroDay &day, double selectedDateTime, float latitude, float longitude,
                 double offsetHours) {
    WriteEvents(day, 3, TimeFunc::Body::Sun, selectedDateTime, latitude, longitude, offsetHours / 24.0);
}

} // namespace noctarion
