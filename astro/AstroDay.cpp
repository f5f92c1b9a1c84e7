// The day record: the Moon part and the Sun part.
#include "astro/AstroDay.h"

#include "astro/TimeFunc.h"

#include <cmath>

void CalcMoonData(AstroDay &day, double selectedDateTime, float latitude, float longitude, double offsetHours)
{
    const double S = selectedDateTime;
    const double lat = latitude;
    const double lon = longitude;
    const double t = offsetHours / 24.0;
    day.MoonDistance = TimeFunc::MoonDistanceAt(S);
    day.MoonRise = t + TimeFunc::CalcMoonRise(S, lat, lon);
    day.MoonSet = t + TimeFunc::CalcMoonSet(S, lat, lon);
    day.MoonTransit = t + TimeFunc::CalcMoonTransit(S, lat, lon);
    day.MoonIllumination = TimeFunc::IlluminatedFraction(std::floor(S) + t);
}

void CalcSunData(AstroDay &day, double selectedDateTime, float latitude, float longitude, double offsetHours)
{
    const double S = selectedDateTime;
    const double lat = latitude;
    const double lon = longitude;
    const double t = offsetHours / 24.0;
    day.SunRise = t + TimeFunc::CalcSunRise(S, lat, lon);
    day.SunSet = t + TimeFunc::CalcSunSet(S, lat, lon);
    day.SunTransit = t + TimeFunc::CalcSunTransit(S, lat, lon);
}
