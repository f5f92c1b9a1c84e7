// The day record: the Moon part and the Sun part.
#include "astro/AstroDay.h"

#include "astro/TimeFunc.h"

#include <cmath>

namespace noctarion {
namespace {

// Rise, set and transit of one body for the universal-time day of S, moved by the zone offset (in days) to
// local time.
TimeFunc::RiseSetTransitTimes LocalEvents(TimeFunc::Body body, double S, double latitude, double longitude,
                                          double offsetDays) {
    const TimeFunc::RiseSetTransitTimes events = TimeFunc::RiseSetTransitAll(body, S, latitude, longitude);
    return {offsetDays + events.Rise, offsetDays + events.Set, offsetDays + events.Transit};
}

} // namespace

void CalcMoonData(AstroDay &day, double selectedDateTime, float latitude, float longitude,
                  double offsetHours) {
    const double S = selectedDateTime;
    const double t = offsetHours / 24.0;
    day.MoonDistance = TimeFunc::MoonDistanceAt(S);
    // The three events are formed together; each equals its own CalcMoonRise/Set/Transit bit for bit.
    const TimeFunc::RiseSetTransitTimes events = LocalEvents(TimeFunc::Body::Moon, S, latitude, longitude, t);
    day.MoonRise = events.Rise;
    day.MoonSet = events.Set;
    day.MoonTransit = events.Transit;
    day.MoonIllumination = TimeFunc::IlluminatedFraction(std::floor(S) + t);
}

void CalcSunData(AstroDay &day, double selectedDateTime, float latitude, float longitude,
                 double offsetHours) {
    const TimeFunc::RiseSetTransitTimes events =
        LocalEvents(TimeFunc::Body::Sun, selectedDateTime, latitude, longitude, offsetHours / 24.0);
    day.SunRise = events.Rise;
    day.SunSet = events.Set;
    day.SunTransit = events.Transit;
}

} // namespace noctarion
