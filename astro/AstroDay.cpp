// The day record: the Moon part and the Sun part.
#include "astro/AstroDay.h"

#include "astro/TimeFunc.h"

#include <cmath>

void CalcMoonData(AstroDay &day, double selectedDateTime, float latitude, float longitude,
                  double offsetHours) {
    const double S = selectedDateTime;
    const double lat = latitude;
    const double lon = longitude;
    const double t = offsetHours / 24.0;
    day.MoonDistance = TimeFunc::MoonDistanceAt(S);
    // The three events are formed together; each equals its own CalcMoonRise/Set/Transit bit for bit.
    const TimeFunc::DayEvents events = TimeFunc::RiseSetTransitAll(TimeFunc::Body::Moon, S, lat, lon);
    day.MoonRise = t + events.Rise;
    day.MoonSet = t + events.Set;
    day.MoonTransit = t + events.Transit;
    day.MoonIllumination = TimeFunc::IlluminatedFraction(std::floor(S) + t);
}

void CalcSunData(AstroDay &day, double selectedDateTime, float latitude, float longitude,
                 double offsetHours) {
    const double S = selectedDateTime;
    const double lat = latitude;
    const double lon = longitude;
    const double t = offsetHours / 24.0;
    const TimeFunc::DayEvents events = TimeFunc::RiseSetTransitAll(TimeFunc::Body::Sun, S, lat, lon);
    day.SunRise = t + events.Rise;
    day.SunSet = t + events.Set;
    day.SunTransit = t + events.Transit;
}
