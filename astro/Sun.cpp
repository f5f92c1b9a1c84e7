// SPDX-License-Identifier: GPL-3.0-or-later
// The Sun: apparent position by the low-accuracy solar theory (Meeus, chapter 25) and the instants of the
// equinoxes and solstices (Meeus, chapter 27).
#include "astro/MeeusTables.h"
#include "astro/PositionsWithNutation.h"
#include "astro/TimeFunc.h"

#include <cmath>

namespace noctarion {
namespace TimeFunc {

using namespace Internal;

namespace {

const Tables::SeasonPolynomials &SeasonTableOf(int year) {
    for (const Tables::SeasonPolynomials &table : Tables::SeasonPolynomialTables)
        if (year >= table.firstYear && year <= table.lastYear)
            return table;
    throw E_OutOfAlgorithRange();
}

} // namespace

namespace {

// Longitude of the ascending node of the Moon's mean orbit (Meeus 25, as in chapter 22), degrees.
double NodeLongitude(double T) {
    return Polynomial(T, {125.04452, -1934.136261, 0.0020708, 1.0 / 450000});
}

// The Sun's apparent longitude by the low-accuracy theory (before the nutation in longitude that the
// equatorial coordinates add), its latitude 0 and its distance at T; sinNode the sine of the node at T.
BodyPosition SunEclipticPartAt(double T, double sinNode) {
    // Geometric mean longitude (25.2), eccentricity of the Earth's orbit (25.4), mean anomaly (25.3)
    const double L0 = Polynomial(T, {280.46645, 36000.76983, 0.0003032});
    const double e = Polynomial(T, {0.016708617, -0.000042037, -0.0000001236});
    const double M = Polynomial(T, {357.5291, 35999.0503, -0.0001559, -0.00000048});
    const Multiples<3> multiplesOfM(M);

    // Equation of the centre
    const double C = Polynomial(T, {1.9146, -0.004817, -0.000014}) * multiplesOfM[1].s +
                     Polynomial(T, {0.019993, -0.000101}) * multiplesOfM[2].s + 0.00029 * multiplesOfM[3].s;
    const double trueLongitude = ReduceDegrees(L0 + C);
    const double trueAnomaly = M + C;

    // Radius vector (25.5)
    const double R = 1.000001018 * (1 - e * e) / (1 + e * CosineOfDegrees(trueAnomaly));
    BodyPosition P;
    P.Distance = R * AstronomicalUnit;

    // Apparent longitude: nutation and aberration approximations, and the aberration 20.4898" / R
    P.EclipticLongitude = ReduceDegrees(trueLongitude - 0.00569 - 0.00478 * sinNode -
                                        AberrationConstant / (P.Distance * (1.0 / AstronomicalUnit)));
    P.EclipticLatitude = 0;
    return P;
}

} // namespace

BodyPosition Internal::SunPositionAt(double T, const Nutation &nutation) {
    return SunPositionAt(T, nutation, RotorOfDegrees(nutation.TrueObliquity));
}

BodyPosition Internal::SunPositionAt(double T, const Nutation &nutation, Rotor obliquity) {
    return SunPositionAt(T, nutation, obliquity, SineOfDegrees(NodeLongitude(T)));
}

BodyPosition Internal::SunPositionAt(double T, const Nutation &nutation, Rotor obliquity, double sinNode) {
    BodyPosition P = SunEclipticPartAt(T, sinNode);
    ApparentEquatorialWith(P, nutation, obliquity);
    return P;
}

BodyPosition Internal::SunEclipticAt(double T, const Nutation &nutation) {
    return SunEclipticAt(T, nutation, SineOfDegrees(NodeLongitude(T)));
}

BodyPosition Internal::SunEclipticAt(double T, const Nutation &nutation, double sinNode) {
    BodyPosition P = SunEclipticPartAt(T, sinNode);
    // The longitude as ApparentEquatorial leaves it
    P.EclipticLongitude = ReduceDegrees(P.EclipticLongitude + nutation.Longitude);
    return P;
}

BodyPosition SunPosition(double S) {
    const double T = CenturiesSinceJ2000(S);
    return SunPositionAt(T, NutationAt(T));
}

double Internal::SeasonStartUniversal(int year, int kind) {
    // Mean instant of the equinox or solstice, Julian day (Meeus 27.1)
    const Tables::SeasonPolynomials &table = SeasonTableOf(year);
    const double Y = (year - table.epochYear) / 1000.0;
    const double JDE0 = kind >= 0 && kind <= 3 ? Polynomial(Y, table.coefficients[kind]) : 0.0;

    // Periodic terms (Meeus 27.C)
    const double T = (JDE0 - 2451545) / DaysPerJulianCentury;
    const double W = 35999.373 * T - 2.47;
    const double deltaLambda = 1 + 0.0334 * CosDeg(W) + 0.0007 * CosDeg(2 * W);
    double sum = 0;
    for (const auto &term : Tables::SeasonTerms)
        sum += term.A * CosDeg(term.B + term.C * T);
    const double JDE = JDE0 + 0.00001 * sum / deltaLambda;
    return JulianDayToDateTime(JDE);
}

double SeasonStart(int year, int kind) {
    return UniversalToLocal(SeasonStartUniversal(year, kind));
}

} // namespace TimeFunc

} // namespace noctarion
