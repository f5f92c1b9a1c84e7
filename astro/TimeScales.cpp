// SPDX-License-Identifier: GPL-3.0-or-later
// Time scales and angle foundations: Julian day, sidereal time (Meeus, chapter 12), angles in degrees,
// nutation and obliquity (chapter 22), apparent equatorial coordinates (chapter 13), the local time bias.
#include "astro/CivilDate.h"
#include "astro/MeeusTables.h"
#include "astro/MyMath.h"
#include "astro/PositionsWithNutation.h"
#include "astro/TimeFunc.h"

#include <cmath>
#include <ctime>

namespace noctarion {
namespace TimeFunc {

using namespace Internal;

E_OutOfAlgorithRange::E_OutOfAlgorithRange() : std::runtime_error("Out of range of the algorithm") {}

namespace {

// Julian day of 2000-01-01 00:00 and its serial value.
constexpr double JulianDay2000 = 2451544.5;
constexpr double Serial2000 = 36526;
// Julian day of J2000.0 (2000-01-01 12:00).
constexpr double JulianDayJ2000 = 2451545;
constexpr double DaysPerCenturyReciprocal = 1.0 / DaysPerJulianCentury;

double GregorianStartSerial() {
    static const double serial = EncodeDate(1582, 10, 15);
    return serial;
}

} // namespace

double DateTimeToJulianDay(double S) {
    if (S < GregorianStartSerial())
        return 0;
    return S + (JulianDay2000 - Serial2000);
}

double JulianDayToDateTime(double J) {
    static const double gregorianStartJulianDay = DateTimeToJulianDay(GregorianStartSerial());
    if (J < gregorianStartJulianDay)
        return 0;
    return J - JulianDay2000 + Serial2000;
}

double CenturiesSinceJ2000(double S) {
    return (DateTimeToJulianDay(S) - JulianDayJ2000) * DaysPerCenturyReciprocal;
}

double SiderealTime(double S) {
    // Mean sidereal time at Greenwich (Meeus 12.4)
    const double J = DateTimeToJulianDay(S);
    const double T = (J - JulianDayJ2000) * DaysPerCenturyReciprocal;
    const double theta0 = 280.46061837 + 360.98564736629 * (J - JulianDayJ2000) +
                          T * T * Polynomial(T, {0.000387933, -1.0 / 38710000});
    return ReduceDegrees(theta0);
}

double NormalizeDegrees(double x) {
    return ReduceDegrees(x);
}

double SinDeg(double x) {
    return SineOfDegrees(x);
}

double CosDeg(double x) {
    return CosineOfDegrees(x);
}

double TanDeg(double x) {
    return MyMath::TanRad(NormalizeDegrees(x) * DegreesToRadians);
}

double ArcSinDeg(double x) {
    return ArcSineInDegrees(x);
}

double ArcCosDeg(double x) {
    return ArcCosineInDegrees(x);
}

double ArcTanDeg(double x) {
    return std::atan(x) * RadiansToDegrees;
}

double ArcTan2Deg(double y, double x) {
    return ArcTangent2InDegrees(y, x);
}

static_assert(Tables::MultipliersWithin(Tables::NutationTerms, 2, 2, 2, 2));
static_assert([] {
    for (const auto &term : Tables::NutationTerms)
        if (term.o < -2 || term.o > 2)
            return false;
    return true;
}());

namespace {

// The leading products D M M' F of the nutation's terms (the last factor, Omega, is each term's own).
using NutationPlan = ProductPlan<5, std::size(Tables::NutationTerms)>;
constexpr NutationPlan Plan([](std::size_t i) {
    const auto &t = Tables::NutationTerms[i];
    return std::array<int, 5>{t.d, t.m, t.mp, t.f, t.o};
});

} // namespace

Nutation NutationAt(double T) {
    return NutationAndNodeAt(T).Angles;
}

namespace {

// The arguments of the nutation at T, as multiples: mean elongation of the Moon from the Sun, mean anomalies
// of the Sun and the Moon, the Moon's argument of latitude and the longitude of its ascending node (Meeus,
// chapter 22).
struct NutationArguments {
    Multiples<2> D, M, Mp, F, Omega;

    explicit NutationArguments(double T)
        : D(Polynomial(T, {297.85036, 445267.11148, -0.0019142, 1.0 / 189474})),
          M(Polynomial(T, {357.52772, 35999.05034, -0.0001603, -1.0 / 300000})),
          Mp(Polynomial(T, {134.96298, 477198.867398, 0.0086972, 1.0 / 56250})),
          F(Polynomial(T, {93.27191, 483202.017538, -0.0036825, 1.0 / 327270})),
          Omega(Polynomial(T, {125.04452, -1934.136261, 0.0020708, 1.0 / 450000})) {}
};

// The sums of table 22.A, delta psi and delta epsilon in 0.0001", of one instant T (V = double, the
// multiples Multiples<2>) or of two side by side (V = Pair).
template <class V> struct NutationSums { V psi, epsilon; };

template <class V, class Multiples2>
NutationSums<V> NutationSeries(const Multiples2 &D, const Multiples2 &M, const Multiples2 &Mp,
                               const Multiples2 &F, const Multiples2 &Omega, V T) {
    const Multiples2 *const factors[4] = {&D, &M, &Mp, &F};
    typename NutationPlan::template LevelsOf<V> products;
    PlannedProducts<Plan>([&factors](int argument, int k) { return (*factors[argument])[k]; }, products);

    V deltaPsi{};
    V deltaEpsilon{};
    ForEachIndex<std::size(Tables::NutationTerms)>([&](auto i) {
        constexpr Tables::NutationTerm term = Tables::NutationTerms[decltype(i)::value];
        constexpr std::size_t lead = static_cast<std::size_t>(Plan.lead[decltype(i)::value]);
        const RotorOf<V> arg = ProductOf<Plan.unit[2][lead], term.o == 0>(products[2][lead], Omega[term.o]);
        // A rate 0 adds a zero to a coefficient that is not 0 (or to a 0, giving 0): the coefficient as it is
        if constexpr (term.b == 0)
            deltaPsi += arg.s * Broadcast<V>(term.a);
        else
            deltaPsi += arg.s * (term.a + term.b * T * 0.1);
        if constexpr (term.e == 0)
            deltaEpsilon += arg.c * Broadcast<V>(term.c);
        else
            deltaEpsilon += arg.c * (term.c + term.e * T * 0.1);
    });
    return {deltaPsi, deltaEpsilon};
}

NutationAndNode NutationFrom(double T, const NutationArguments &arguments, double deltaPsi,
                             double deltaEpsilon) {
    Nutation n;
    n.Longitude = deltaPsi * 0.0001 * (1.0 / 3600);
    n.Obliquity = deltaEpsilon * 0.0001 * (1.0 / 3600);
    // Mean obliquity of the ecliptic in arcseconds (Meeus 22.2)
    const double epsilon0 = Polynomial(T, {84381.448, -46.815, -0.00059, 0.001813});
    n.TrueObliquity = epsilon0 / 3600 + n.Obliquity;
    return NutationAndNode{n, arguments.Omega[1].s};
}

} // namespace

NutationAndNode Internal::NutationAndNodeAt(double T) {
    const NutationArguments x(T);
    const NutationSums<double> sums = NutationSeries(x.D, x.M, x.Mp, x.F, x.Omega, T);
    return NutationFrom(T, x, sums.psi, sums.epsilon);
}

std::array<NutationAndNode, 2> Internal::NutationAndNodePairAt(double T1, double T2) {
    const NutationArguments x1(T1), x2(T2);
    const NutationSums<Pair> sums = NutationSeries(
        PairMultiples<2>(x1.D, x2.D), PairMultiples<2>(x1.M, x2.M), PairMultiples<2>(x1.Mp, x2.Mp),
        PairMultiples<2>(x1.F, x2.F), PairMultiples<2>(x1.Omega, x2.Omega), Pair{T1, T2});
    return {NutationFrom(T1, x1, sums.psi[0], sums.epsilon[0]),
            NutationFrom(T2, x2, sums.psi[1], sums.epsilon[1])};
}

void ApparentEquatorial(BodyPosition &P, const Nutation &nutation) {
    ApparentEquatorialWith(P, nutation, RotorOfDegrees(nutation.TrueObliquity));
}

void Internal::ApparentEquatorialWith(BodyPosition &P, const Nutation &nutation, Rotor obliquity) {
    const double lambda = ReduceDegrees(P.EclipticLongitude + nutation.Longitude);
    P.EclipticLongitude = lambda;
    const double beta = P.EclipticLatitude;

    // sin and cos of the latitude (those of 0, the Sun's, at once: NormalizeDegrees gives no -0)
    const Rotor latitude = beta == 0 ? Rotor{1, 0} : RotorOfDegrees(beta);
    const double sinBeta = latitude.s;
    const double cosBeta = latitude.c;
    const double tanBeta = sinBeta / cosBeta;
    const double sinEpsilon = obliquity.s;
    const double cosEpsilon = obliquity.c;
    const Rotor longitude = RotorOfDegrees(lambda);
    const double sinLambda = longitude.s;
    const double cosLambda = longitude.c;

    // Right ascension and declination (Meeus 13.3, 13.4)
    P.RightAscension = ArcTangent2InDegrees(sinLambda * cosEpsilon - tanBeta * sinEpsilon, cosLambda);
    P.Declination = ArcSineInDegrees(sinBeta * cosEpsilon + cosBeta * sinEpsilon * sinLambda);
}

void ApparentEquatorial(BodyPosition &P, double S) {
    ApparentEquatorial(P, NutationAt(CenturiesSinceJ2000(S)));
}

double LocalTimeBias() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr)
        return 0;
    // tm_gmtoff: seconds east of Greenwich
    return -static_cast<double>(local.tm_gmtoff) / 60.0;
}

double UniversalToLocal(double S) {
    return S - LocalTimeBias() * (1.0 / 1440);
}

} // namespace TimeFunc

} // namespace noctarion
