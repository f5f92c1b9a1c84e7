// The Sun: apparent position by the low-accuracy solar theory (Meeus, chapter 25) and the instants of the
// equinoxes and solstices (Meeus, chapter 27).
#include "astro/EngineInternals.h"
#include "astro/MeeusTables.h"
#include "astro/TimeFunc.h"

#include <cmath>

namespace TimeFunc {

using namespace Internal;

BodyPosition Internal::SunPositionAt(double T, const Nutation &nutation) {
    const double T2 = T * T;
    // Geometric mean longitude (25.2), eccentricity of the Earth's orbit (25.4), mean anomaly (25.3)
    const double L0 = 280.46645 + 36000.76983 * T + 0.0003032 * T2;
    const double e = 0.016708617 - 0.000042037 * T - 0.0000001236 * T2;
    const double M = 357.5291 + 35999.0503 * T - 0.0001559 * T2 - 0.00000048 * T2 * T;
    const Multiples<3> multiplesOfM(M);

    // Equation of the centre
    const double C = (1.9146 - 0.004817 * T - 0.000014 * T2) * multiplesOfM[1].s +
                     (0.019993 - 0.000101 * T) * multiplesOfM[2].s + 0.00029 * multiplesOfM[3].s;
    const double trueLongitude = NormalizeDegrees(L0 + C);
    const double trueAnomaly = M + C;

    // Radius vector (25.5)
    const double R = 1.000001018 * (1 - e * e) / (1 + e * CosDeg(trueAnomaly));
    BodyPosition P;
    P.Distance = R * AstronomicalUnit;

    // Apparent longitude: nutation and aberration approximations, and the aberration 20.4898" / R
    const double Omega = 125.04452 - 1934.136261 * T + 0.0020708 * T2 + T2 * T * (1.0 / 450000);
    P.EclipticLongitude = NormalizeDegrees(trueLongitude - 0.00569 - 0.00478 * SinDeg(Omega) -
                                           0.005691611111111111 / (P.Distance * (1.0 / AstronomicalUnit)));
    P.EclipticLatitude = 0;
    ApparentEquatorial(P, nutation);
    return P;
}

BodyPosition SunPosition(double S) {
    const double T = CenturiesSinceJ2000(S);
    return SunPositionAt(T, NutationAt(T));
}

double SeasonStart(int year, int kind, double biasMinutes) {
    // Mean instant of the equinox or solstice, Julian day (Meeus tables 27.A and 27.B)
    double JDE0 = 0;
    if (year >= -1000 && year <= 999) {
        const double Y = year / 1000.0;
        switch (kind) {
        case 0:
            JDE0 = 1721414.39987 + Y * (365242.88257 + Y * (-0.00769 + Y * (-0.00933 + Y * -0.00006)));
            break;
        case 1:
            JDE0 = 1721139.29189 + Y * (365242.1374 + Y * (0.06134 + Y * (0.00111 + Y * -0.00071)));
            break;
        case 2:
            JDE0 = 1721223.25401 + Y * (365241.72562 + Y * (-0.05323 + Y * (0.00907 + Y * 0.00025)));
            break;
        case 3:
            JDE0 = 1721325.70455 + Y * (365242.49558 + Y * (-0.11677 + Y * (-0.00297 + Y * 0.00074)));
            break;
        default:
            break;
        }
    } else if (year >= 1000 && year <= 3000) {
        const double Y = (year - 2000) / 1000.0;
        switch (kind) {
        case 0:
            JDE0 = 2451900.05952 + Y * (365242.74049 + Y * (-0.06223 + Y * (-0.00823 + Y * 0.00032)));
            break;
        case 1:
            JDE0 = 2451623.80984 + Y * (365242.37404 + Y * (0.05169 + Y * (-0.00411 + Y * -0.00057)));
            break;
        case 2:
            JDE0 = 2451716.56767 + Y * (365241.62603 + Y * (0.00325 + Y * (0.00888 + Y * -0.0003)));
            break;
        case 3:
            JDE0 = 2451810.21715 + Y * (365242.01767 + Y * (-0.11575 + Y * (0.00337 + Y * 0.00078)));
            break;
        default:
            break;
        }
    } else {
        throw E_OutOfAlgorithRange();
    }

    const double T = (JDE0 - 2451545) / 36525;
    const double W = 35999.373 * T - 2.47;
    const double deltaLambda = 1 + 0.0334 * CosDeg(W) + 0.0007 * CosDeg(2 * W);
    double sum = 0;
    for (const auto &term : Tables::SeasonTerms)
        sum += term.A * CosDeg(term.B + term.C * T);
    const double JDE = JDE0 + 0.00001 * sum / deltaLambda;
    return UniversalToLocal(JulianDayToDateTime(JDE), biasMinutes);
}

double SeasonStart(int year, int kind) {
    if (year < -1000 || year > 3000)
        throw E_OutOfAlgorithRange();
    return SeasonStart(year, kind, LocalTimeBias());
}

} // namespace TimeFunc
