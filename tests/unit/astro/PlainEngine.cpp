// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainEngine.h"

#include "astro/EventSearch.h"
#include "astro/MeeusTables.h"
#include "astro/MyMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace noctarion {
using namespace TimeFunc;
using TimeFunc::Internal::EventAltitude;
using TimeFunc::Internal::SearchEventCrossing;

namespace PlainEngine {

// T is in Julian centuries from J2000. The five arguments are reduced to one turn, each table row
// combines them with its integer multipliers, and the sine sum gives the longitude part, the
// cosine sum the obliquity part.
Nutation NutationAt(double T) {
    const double D = NormalizeDegrees(297.85036 + 445267.11148 * T - 0.0019142 * T * T + T * T * T / 189474);
    const double M = NormalizeDegrees(357.52772 + 35999.05034 * T - 0.0001603 * T * T - T * T * T / 300000);
    const double Mp = NormalizeDegrees(134.96298 + 477198.867398 * T + 0.0086972 * T * T + T * T * T / 56250);
    const double F = NormalizeDegrees(93.27191 + 483202.017538 * T - 0.0036825 * T * T + T * T * T / 327270);
    const double O = NormalizeDegrees(125.04452 - 1934.136261 * T + 0.0020708 * T * T + T * T * T / 450000);
    double psi = 0, eps = 0;
    for (const auto &r : Tables::NutationTerms) {
        const double arg = r.d * D + r.m * M + r.mp * Mp + r.f * F + r.o * O;
        psi += SinDeg(arg) * (r.a + r.b * T * 0.1);
        eps += CosDeg(arg) * (r.c + r.e * T * 0.1);
    }
    Nutation n;
    // The sums are in units of 0.0001 arcsecond, so a sum of -171996 is -17.1996 arcseconds, or
    // about -0.00478 degree.
    n.Longitude = psi * 0.0001 / 3600;
    n.Obliquity = eps * 0.0001 / 3600;
    // The polynomial is the mean obliquity in arcseconds (84381.448 is about 23.4393 degrees at T
    // = 0). The nutation just computed is already in degrees, so it is added after the division.
    n.TrueObliquity = (84381.448 - 46.815 * T - 0.00059 * T * T + 0.001813 * T * T * T) / 3600 + n.Obliquity;
    return n;
}

namespace {

// Needs the ecliptic longitude and latitude filled in beforehand. It overwrites the longitude with
// the nutated one and derives right ascension and declination from it; the distance is left alone.
void Apparent(BodyPosition &P, double T) {
    const Nutation n = NutationAt(T);
    const double lambda = NormalizeDegrees(P.EclipticLongitude + n.Longitude);
    P.EclipticLongitude = lambda;
    const double beta = P.EclipticLatitude;
    const double eps = n.TrueObliquity;
    // Both arguments are the usual ones divided by cos(beta), which is positive for a latitude
    // inside +-90 degrees, so the quadrant is preserved.
    P.RightAscension = ArcTan2Deg(SinDeg(lambda) * CosDeg(eps) - TanDeg(beta) * SinDeg(eps), CosDeg(lambda));
    P.Declination = ArcSinDeg(SinDeg(beta) * CosDeg(eps) + CosDeg(beta) * SinDeg(eps) * SinDeg(lambda));
}

double MoonDistance(double S) {
    return MoonPosition(S).Distance;
}

} // namespace

BodyPosition SunPosition(double S) {
    const double T = CenturiesSinceJ2000(S);
    const double L0 = 280.46645 + 36000.76983 * T + 0.0003032 * T * T;
    const double e = 0.016708617 - 0.000042037 * T - 0.0000001236 * T * T;
    const double M = 357.5291 + 35999.0503 * T - 0.0001559 * T * T - 0.00000048 * T * T * T;
    const double C = (1.9146 - 0.004817 * T - 0.000014 * T * T) * SinDeg(M) +
                     (0.019993 - 0.000101 * T) * SinDeg(2 * M) + 0.00029 * SinDeg(3 * M);
    const double sunLongitude = NormalizeDegrees(L0 + C);
    // M + C is the true anomaly. At perihelion it is 0 and R becomes 1.000001018 * (1 - e), about
    // 0.9833 astronomical units at T = 0.
    const double R = 1.000001018 * (1 - e * e) / (1 + e * CosDeg(M + C));
    BodyPosition P;
    P.Distance = R * 149597869;
    const double O = 125.04452 - 1934.136261 * T + 0.0020708 * T * T + T * T * T / 450000;
    P.EclipticLongitude = NormalizeDegrees(sunLongitude - 0.00569 - 0.00478 * SinDeg(O) -
                                           0.005691611111111111 / (P.Distance / 149597869));
    Apparent(P, T);
    return P;
}

BodyPosition MoonPosition(double S) {
    const double T = CenturiesSinceJ2000(S);
    const double D =
        297.8502042 + 445267.1115168 * T - 0.00163 * T * T + T * T * T / 545868 - T * T * T * T / 113065000;
    const double M = 357.5291092 + 35999.0502909 * T - 0.0001536 * T * T + T * T * T / 24490000;
    const double Mp =
        134.9634114 + 477198.8676313 * T + 0.008997 * T * T + T * T * T / 69699 - T * T * T * T / 14712000;
    const double F =
        93.2720993 + 483202.0175273 * T - 0.0034029 * T * T - T * T * T / 3526000 + T * T * T * T / 863310000;
    const double Lp =
        218.3164591 + 481267.88134236 * T - 0.0013268 * T * T + T * T * T / 538841 - T * T * T * T / 65194000;
    const double A1 = 119.75 + 131.849 * T, A2 = 53.09 + 479264.29 * T, A3 = 313.45 + 481266.484 * T;
    const double E = 1 - 0.002516 * T - 0.0000074 * T * T;
    // Terms containing the Sun's anomaly M scale with the eccentricity of the Earth's orbit: once
    // for m = +-1, squared for m = +-2, not at all for m = 0. At T = -1, E is about 1.00251.
    auto factor = [E](int m) { return std::abs(m) == 1 ? E : std::abs(m) == 2 ? E * E : 1.0; };
    double sr = 0, sl = 0, sb = 0;
    for (const auto &r : Tables::MoonLongitudeDistanceTerms)
        sr += CosDeg(r.d * D + r.m * M + r.mp * Mp + r.f * F) * r.r * factor(r.m);
    for (const auto &r : Tables::MoonLongitudeDistanceTerms)
        sl += SinDeg(r.d * D + r.m * M + r.mp * Mp + r.f * F) * r.l * factor(r.m);
    for (const auto &r : Tables::MoonLatitudeTerms)
        sb += SinDeg(r.d * D + r.m * M + r.mp * Mp + r.f * F) * r.b * factor(r.m);
    // These additions are in millionths of a degree like the table sums, so they must go in before
    // the scaling below.
    sl += 3958 * SinDeg(A1) + 1962 * SinDeg(Lp - F) + 318 * SinDeg(A2);
    sb += -2235 * SinDeg(Lp) + 382 * SinDeg(A3) + 175 * SinDeg(A1 - F) + 175 * SinDeg(A1 + F) +
          127 * SinDeg(Lp - Mp) - 115 * SinDeg(Lp + Mp);
    BodyPosition P;
    // Lp may be many turns; Apparent reduces the sum to one turn. Distance terms are in metres: a
    // sum of about -16590860 gives the 368409.7 km of 1992 April 12.
    P.EclipticLongitude = Lp + sl * 0.000001;
    P.EclipticLatitude = sb * 0.000001;
    P.Distance = 385000.56 + sr * 0.001;
    Apparent(P, T);
    return P;
}

double IlluminatedFraction(double S) {
    const BodyPosition sun = SunPosition(S), moon = MoonPosition(S);
    const double psi = MyMath::ArcCosRad(CosDeg(moon.EclipticLatitude) *
                                         CosDeg(moon.EclipticLongitude - sun.EclipticLongitude));
    // psi is the Moon's elongation from the Sun and t the phase angle, still folded into -90..90
    // degrees by the arctangent.
    const double t = std::atan(sun.Distance * std::sin(psi) / (moon.Distance - sun.Distance * std::cos(psi)));
    // A negative t stands for an obtuse phase angle, so 180 is added. Near new moon t is slightly
    // below 0, the angle comes near 180 and the fraction near 0.
    double i = t * 180 / std::numbers::pi + (t < 0 ? 180 : 0);
    // More than 180 degrees ahead of the Sun means waning, marked by a negative angle. The cosine
    // is even, so the fraction returned is the same either way.
    if (NormalizeDegrees(moon.EclipticLongitude - sun.EclipticLongitude) > 180)
        i = -i;
    return (1 + CosDeg(i)) * 0.5;
}

BodyPosition TopocentricMoon(double S, double latitude, double longitude) {
    BodyPosition P = MoonPosition(S);
    const double u = ArcTanDeg(0.9933056213348961 * TanDeg(latitude));
    const double rs = 0.99664719 * SinDeg(u), rc = CosDeg(u);
    // The constant is 8.794 arcseconds in degrees, the parallax at one astronomical unit. For a
    // Moon at 368409.7 km the result is about 0.992 degree.
    P.HorizontalParallax = ArcSinDeg(SinDeg(0.0024427777777777777) / (MoonDistance(S) / 149597869));
    const double pi = P.HorizontalParallax;
    // Longitude counts west positive, hence the subtraction. The hour angle needs the geocentric
    // right ascension, so it is taken before da is added below.
    const double H = SiderealTime(S) - longitude - P.RightAscension;
    const double d = P.Declination;
    const double da = ArcTanDeg(-rc * SinDeg(pi) * SinDeg(H) / (CosDeg(d) - rc * SinDeg(pi) * CosDeg(H)));
    P.Declination =
        ArcTanDeg((SinDeg(d) - rs * SinDeg(pi)) * CosDeg(da) / (CosDeg(d) - rc * SinDeg(pi) * CosDeg(H)));
    P.RightAscension += da;
    return P;
}

RiseSetTransitTimes RiseSetTransitAll(Body body, double S, double latitude, double longitude) {
    EventDay day;
    day.Latitude = latitude;
    day.Longitude = longitude;
    // Only here does the time within the day matter, through the Moon's parallax; the rest works
    // from D0. A parallax of 0.992 degree gives a standard altitude of about 0.155 degree.
    day.StandardAltitude =
        body == Body::Sun
            ? -0.8333
            : 0.7275 * TopocentricMoon(S, latitude, longitude).HorizontalParallax - 0.5666666666666667;
    const double D0 = std::floor(S);
    day.SiderealTime0 = SiderealTime(D0);
    // Index 1 is the day itself, with the days before and after on either side for interpolation.
    for (int k = 0; k < 3; ++k) {
        const BodyPosition P = body == Body::Sun ? SunPosition(D0 - 1 + k) : MoonPosition(D0 - 1 + k);
        day.RightAscension[k] = P.RightAscension;
        day.Declination[k] = P.Declination;
    }
    const double cosH0 = (SinDeg(day.StandardAltitude) - SinDeg(latitude) * SinDeg(day.Declination[1])) /
                         (CosDeg(latitude) * CosDeg(day.Declination[1]));
    // An H0 of 0 marks a body that does not reach the standard altitude. Rise and set then start
    // from the same fraction, and the altitude search is skipped.
    const double H0 = cosH0 < -1 || cosH0 > 1 ? 0 : ArcCosDeg(cosH0);
    // Brings a day fraction into one day: 1.3 becomes 0.3 and -0.25 becomes 0.75.
    auto reduce = [](double m) {
        m -= std::trunc(m);
        return m < 0 ? m + 1 : m;
    };
    const double m0 = (day.RightAscension[1] + longitude - day.SiderealTime0) / 360;
    double m[3] = {reduce(m0), reduce(m0 - H0 / 360), reduce(m0 + H0 / 360)};
    // The passes overwrite m and may carry it far away, so the search needs these starting values
    // kept.
    const double firstEstimate[3] = {m[0], m[1], m[2]};
    double lastChange[3] = {0, 0, 0};
    const EventKind kinds[3] = {EventKind::Transit, EventKind::Rise, EventKind::Set};
    const int passes = body == Body::Sun ? 1 : 10;
    bool failed = false;
    for (int pass = 0; pass < passes && !failed; ++pass) {
        double dm[3], largest = 0;
        for (int i = 0; i < 3 && !failed; ++i) {
            // Corrections for all three events are formed before any is applied; one failure
            // abandons the whole pass and leaves m unchanged.
            const auto c = EventCorrection(kinds[i], m[i], day);
            failed = !c;
            dm[i] = c.value_or(0);
        }
        if (failed)
            break;
        for (int i = 0; i < 3; ++i) {
            m[i] += dm[i];
            lastChange[i] = std::fabs(dm[i]);
            largest = std::max(largest, std::fabs(dm[i]));
        }
        // The largest change decides, so a settled event goes on being corrected while another
        // still moves. The limit is about 0.09 second.
        if (largest <= 1e-6)
            break;
    }
    // The Moon's rise or set that did not settle within a day or so of D0, or settled where the altitude
    // changes the other way, comes from the altitude search.
    auto climbs = [&day](double at) { return EventAltitude(at + 1e-5, day) > EventAltitude(at - 1e-5, day); };
    if (body == Body::Moon && !failed && H0 != 0) {
        bool missing = false;
        for (int i = 1; i <= 2; ++i) {
            // Index 1 is the rise, which must climb, and 2 the set, which must not. The transit is
            // never searched for.
            if (lastChange[i] <= 1e-6 && m[i] >= -1 && m[i] <= 2 && climbs(m[i]) == (i == 1))
                continue;
            const auto crossing = SearchEventCrossing(kinds[i], firstEstimate[i], day);
            missing = missing || !crossing;
            m[i] = crossing.value_or(m[i]);
        }
        // One missing crossing discards both events, even if the other was found: rise == set ==
        // transit is how callers recognise it.
        if (missing)
            m[1] = m[2] = m[0];
    }
    // After a failed correction all three results equal D0, which also reads as rise == set.
    if (failed)
        m[0] = m[1] = m[2] = 0;
    // m holds transit, rise, set, while the result takes rise, set, transit.
    return {D0 + m[1], D0 + m[2], D0 + m[0]};
}

} // namespace PlainEngine

} // namespace noctarion
