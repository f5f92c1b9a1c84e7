// Rise, set and transit of the Sun and the Moon by interpolation of three day positions (Meeus, chapter 15).
#include "astro/EngineInternals.h"
#include "astro/TimeFunc.h"

#include <algorithm>
#include <cmath>

namespace TimeFunc {

using namespace Internal;

namespace {

// Standard altitude of the Sun's centre at rise and set, degrees.
constexpr double SunStandardAltitude = -0.8333;
// 34' of refraction at the horizon, degrees.
constexpr double HorizonRefraction = 0.5666666666666667;
// The Moon's corrections are repeated until none moves its day fraction by more than this (days).
constexpr double MoonConvergence = 1e-6;
constexpr int MoonMaximumPasses = 10;

// Day fraction reduced to 0..1: the fractional part (toward zero), plus 1 if negative.
double ReduceDayFraction(double m) {
    double f = m - std::trunc(m);
    if (f < 0)
        f += 1;
    return f;
}

// One correction pass for the three day fractions; false when any correction cannot be formed.
bool CorrectOnce(double m[3], const EventDay &day, double &largestChange) {
    static constexpr EventKind kinds[3] = {EventKind::Transit, EventKind::Rise, EventKind::Set};
    double delta[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> correction = EventCorrection(kinds[i], m[i], day);
        if (!correction)
            return false;
        delta[i] = *correction;
    }
    largestChange = 0;
    for (int i = 0; i < 3; ++i) {
        m[i] += delta[i];
        largestChange = std::max(largestChange, std::fabs(delta[i]));
    }
    return true;
}

} // namespace

double InterpolateAngle(double n, double y1, double y2, double y3) {
    // Interpolation from three tabular values (Meeus 3.3), the differences wrapped at 100 degrees
    double a = y2 - y1;
    double b = y3 - y2;
    if (a > 100)
        a -= 360;
    if (a < -100)
        a += 360;
    if (b > 100)
        b -= 360;
    if (b < -100)
        b += 360;
    const double c = b - a;
    return y2 + n / 2 * (a + b + n * c);
}

std::optional<double> EventCorrection(EventKind kind, double m, const EventDay &day) {
    const double alpha =
        InterpolateAngle(m, day.RightAscension[0], day.RightAscension[1], day.RightAscension[2]);
    const double delta = InterpolateAngle(m, day.Declination[0], day.Declination[1], day.Declination[2]);

    // Local hour angle, -180..180
    double H = NormalizeDegrees(day.SiderealTime0 + 360.985647 * m - day.Longitude - alpha);
    if (H > 180)
        H -= 360;

    // Altitude of the body (Meeus 13.6)
    const double sinAltitude =
        SinDeg(day.Latitude) * SinDeg(delta) + CosDeg(day.Latitude) * CosDeg(delta) * CosDeg(H);
    if (!(sinAltitude >= -1 && sinAltitude <= 1))
        return std::nullopt;
    const double h = ArcSinDeg(sinAltitude);

    if (kind == EventKind::Transit)
        return -H / 360;
    const double divisor = 360 * CosDeg(delta) * CosDeg(day.Latitude) * SinDeg(H);
    if (divisor == 0)
        return std::nullopt;
    return (h - day.StandardAltitude) / divisor;
}

DayEvents RiseSetTransitAll(Body body, double S, double latitude, double longitude) {
    EventDay day;
    day.Latitude = latitude;
    day.Longitude = longitude;

    // Standard altitude; the Moon's from its horizontal parallax at S itself
    if (body == Body::Sun) {
        day.StandardAltitude = SunStandardAltitude;
    } else {
        const double parallax = MoonHorizontalParallax(MoonDistanceAt(S));
        day.StandardAltitude = 0.7275 * parallax - HorizonRefraction;
    }

    const double D0 = std::floor(S);
    day.SiderealTime0 = SiderealTime(D0);

    // Apparent geocentric positions at 0h of the days before, of and after D0
    for (int k = 0; k < 3; ++k) {
        const double T = CenturiesSinceJ2000(D0 - 1 + k);
        const Nutation nutation = NutationAt(T);
        const BodyPosition P = body == Body::Sun ? SunPositionAt(T, nutation) : MoonPositionAt(T, nutation);
        day.RightAscension[k] = P.RightAscension;
        day.Declination[k] = P.Declination;
    }

    // Hour angle at rise and set (Meeus 15.1); 0 when the body does not cross h0 that day
    const double cosH0 = (SinDeg(day.StandardAltitude) - SinDeg(latitude) * SinDeg(day.Declination[1])) /
                         (CosDeg(latitude) * CosDeg(day.Declination[1]));
    const double H0 = cosH0 < -1 || cosH0 > 1 ? 0.0 : ArcCosDeg(cosH0);

    // Transit, rise and set as day fractions (Meeus 15.2)
    const double transit = (day.RightAscension[1] + longitude - day.SiderealTime0) / 360;
    double m[3] = {ReduceDayFraction(transit), ReduceDayFraction(transit - H0 / 360),
                   ReduceDayFraction(transit + H0 / 360)};

    bool ok = true;
    double largestChange = 0;
    if (body == Body::Sun) {
        ok = CorrectOnce(m, day, largestChange);
    } else {
        for (int pass = 0; pass < MoonMaximumPasses && ok; ++pass) {
            ok = CorrectOnce(m, day, largestChange);
            if (largestChange <= MoonConvergence)
                break;
        }
    }
    if (!ok)
        m[0] = m[1] = m[2] = 0;

    return DayEvents{D0 + m[1], D0 + m[2], D0 + m[0]};
}

double RiseSetTransit(Body body, EventKind kind, double S, double latitude, double longitude) {
    const DayEvents events = RiseSetTransitAll(body, S, latitude, longitude);
    switch (kind) {
    case EventKind::Rise:
        return events.Rise;
    case EventKind::Set:
        return events.Set;
    case EventKind::Transit:
        return events.Transit;
    }
    return 0;
}

double CalcSunRise(double S, double latitude, double longitude) {
    return RiseSetTransit(Body::Sun, EventKind::Rise, S, latitude, longitude);
}

double CalcSunSet(double S, double latitude, double longitude) {
    return RiseSetTransit(Body::Sun, EventKind::Set, S, latitude, longitude);
}

double CalcSunTransit(double S, double latitude, double longitude) {
    return RiseSetTransit(Body::Sun, EventKind::Transit, S, latitude, longitude);
}

double CalcMoonRise(double S, double latitude, double longitude) {
    return RiseSetTransit(Body::Moon, EventKind::Rise, S, latitude, longitude);
}

double CalcMoonSet(double S, double latitude, double longitude) {
    return RiseSetTransit(Body::Moon, EventKind::Set, S, latitude, longitude);
}

double CalcMoonTransit(double S, double latitude, double longitude) {
    return RiseSetTransit(Body::Moon, EventKind::Transit, S, latitude, longitude);
}

} // namespace TimeFunc
