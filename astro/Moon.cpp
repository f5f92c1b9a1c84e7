// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon: apparent position and distance by the truncated lunar theory (Meeus, chapter 47), the observer's
// correction (chapters 11 and 40) and the phase angle and illuminated fraction (chapter 48).
#include "astro/EventSearch.h"
#include "astro/MeeusTables.h"
#include "astro/MyMath.h"
#include "astro/TimeFunc.h"

#include <cmath>
#include <cstdlib>

namespace noctarion {
namespace TimeFunc {

using namespace Internal;

namespace {

static_assert(Tables::MultipliersWithin(Tables::MoonLongitudeDistanceTerms, 4, 2, 4, 3));
static_assert(Tables::MultipliersWithin(Tables::MoonLatitudeTerms, 4, 2, 4, 3));

// sin and cos of the multiples of D, M, M', F that the tables use, and the powers of E; of one instant
// (V = double) or of two side by side (V = Pair).
template <class V> struct MoonMultiples {
    MultiplesOf<4, V> D;
    MultiplesOf<2, V> M;
    MultiplesOf<4, V> Mp;
    MultiplesOf<3, V> F;
    V E[3];

    explicit MoonMultiples(const MoonArguments &a) requires std::is_same_v<V, double>
        : D(a.D), M(a.M), Mp(a.Mp), F(a.F), E{1, a.E, a.E *a.E} {}
    MoonMultiples(const MoonMultiples<double> &a,
                  const MoonMultiples<double> &b) requires std::is_same_v<V, Pair>
        : D(a.D, b.D),
          M(a.M, b.M),
          Mp(a.Mp, b.Mp),
          F(a.F, b.F),
          E{Pair{a.E[0], b.E[0]}, Pair{a.E[1], b.E[1]}, Pair{a.E[2], b.E[2]}} {}

    // A term's value times E to the power p: times E[p], where E[0] = 1 leaves it as it is.
    template <int p> V WithE(V value) const {
        if constexpr (p == 0)
            return value;
        else
            return value * E[p];
    }

    // cos and sin of k times D, M, M' (argument 0, 1, 2).
    RotorOf<V> Factor(int argument, int k) const {
        return argument == 0 ? D[k] : argument == 1 ? M[k] : Mp[k];
    }
};

// The leading products D M M' of the terms of tables 47.A (terms 0 .. 59) and 47.B (terms 60 .. 119).
constexpr std::size_t LongitudeTerms = std::size(Tables::MoonLongitudeDistanceTerms);
constexpr ProductPlan<4, 2 * LongitudeTerms> MoonPlan([](std::size_t i) {
    if (i < LongitudeTerms) {
        const auto &t = Tables::MoonLongitudeDistanceTerms[i];
        return std::array<int, 4>{t.d, t.m, t.mp, t.f};
    }
    const auto &t = Tables::MoonLatitudeTerms[i - LongitudeTerms];
    return std::array<int, 4>{t.d, t.m, t.mp, t.f};
});
static_assert(std::size(Tables::MoonLatitudeTerms) == LongitudeTerms);

// The coefficients of the terms as the sums take them: as doubles (the same values), with the power of E
// their multiple of M asks for.
struct MoonCoefficients {
    double l, r, b;
    int f, fb, e, eb;
};
constexpr std::array<MoonCoefficients, LongitudeTerms> Coefficients = [] {
    std::array<MoonCoefficients, LongitudeTerms> c{};
    for (std::size_t i = 0; i < LongitudeTerms; ++i) {
        const auto &lr = Tables::MoonLongitudeDistanceTerms[i];
        const auto &b = Tables::MoonLatitudeTerms[i];
        c[i] = {static_cast<double>(lr.l), static_cast<double>(lr.r), static_cast<double>(b.b), lr.f, b.f,
                lr.m < 0 ? -lr.m : lr.m,   b.m < 0 ? -b.m : b.m};
    }
    return c;
}();

// The products of the factors of every term but its last, F.
template <class V> struct MoonProducts {
    typename decltype(MoonPlan)::template LevelsOf<V> levels;
    explicit MoonProducts(const MoonMultiples<V> &x) {
        PlannedProducts<MoonPlan>([&x](int argument, int k) { return x.Factor(argument, k); }, levels);
    }
    const RotorOf<V> &Of(std::size_t term) const {
        return levels[1][static_cast<std::size_t>(MoonPlan.lead[term])];
    }
    // Term's whole argument, its leading product times the multiple f of F.
    template <std::size_t Term, int f> RotorOf<V> Argument(const MoonMultiples<V> &x) const {
        constexpr bool leadUnit = MoonPlan.unit[1][static_cast<std::size_t>(MoonPlan.lead[Term])];
        return ProductOf<leadUnit, f == 0>(Of(Term), x.F[f]);
    }
};

// The leading products of the terms of table 47.A alone, for the distance (the same products, fewer).
constexpr ProductPlan<4, LongitudeTerms> DistancePlan([](std::size_t i) {
    const auto &t = Tables::MoonLongitudeDistanceTerms[i];
    return std::array<int, 4>{t.d, t.m, t.mp, t.f};
});

// The sums of tables 47.A and 47.B: longitude, distance, latitude.
template <class V> struct MoonSums { V L, R, B; };

template <class V> MoonSums<V> MoonSeries(const MoonMultiples<V> &x) {
    const MoonProducts<V> products(x);
    // A term with a coefficient 0 adds a zero, which leaves the (nonzero) sum as it is: it is left out. The
    // three sums are formed side by side, each in the order of its table.
    V sumL{};
    V sumR{};
    V sumB{};
    ForEachIndex<LongitudeTerms>([&](auto i) {
        constexpr MoonCoefficients term = Coefficients[decltype(i)::value];
        const RotorOf<V> arg = products.template Argument<decltype(i)::value, term.f>(x);
        if constexpr (term.r != 0)
            sumR += x.template WithE<term.e>(arg.c * term.r);
        if constexpr (term.l != 0)
            sumL += x.template WithE<term.e>(arg.s * term.l);
        sumB += x.template WithE<term.eb>(
            products.template Argument<LongitudeTerms + decltype(i)::value, term.fb>(x).s * term.b);
    });
    return {sumL, sumR, sumB};
}

} // namespace

MoonArguments Internal::MoonArgumentsAt(double T) {
    MoonArguments a;
    // Mean elongation (47.2), the Sun's mean anomaly (47.3), the Moon's mean anomaly (47.4), argument of
    // latitude (47.5), mean longitude (47.1)
    a.D = Polynomial(T, {297.8502042, 445267.1115168, -0.00163, 1.0 / 545868, -1.0 / 113065000});
    a.M = Polynomial(T, {357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000});
    a.Mp = Polynomial(T, {134.9634114, 477198.8676313, 0.008997, 1.0 / 69699, -1.0 / 14712000});
    a.F = Polynomial(T, {93.2720993, 483202.0175273, -0.0034029, -1.0 / 3526000, 1.0 / 863310000});
    a.Lp = Polynomial(T, {218.3164591, 481267.88134236, -0.0013268, 1.0 / 538841, -1.0 / 65194000});
    // Action of Venus, of Jupiter, and of the flattening of the Earth
    a.A1 = Polynomial(T, {119.75, 131.849});
    a.A2 = Polynomial(T, {53.09, 479264.29});
    a.A3 = Polynomial(T, {313.45, 481266.484});
    // Eccentricity factor of the Earth's orbit (47.6)
    a.E = Polynomial(T, {1, -0.002516, -0.0000074});
    return a;
}

double Internal::MoonDistanceFromArguments(const MoonArguments &a) {
    const MoonMultiples<double> x(a);
    decltype(DistancePlan)::Levels levels;
    PlannedProducts<DistancePlan>([&x](int argument, int k) { return x.Factor(argument, k); }, levels);
    double sumR = 0;
    ForEachIndex<LongitudeTerms>([&](auto i) {
        constexpr std::size_t term = decltype(i)::value;
        constexpr MoonCoefficients coefficients = Coefficients[term];
        constexpr std::size_t lead = static_cast<std::size_t>(DistancePlan.lead[term]);
        if constexpr (coefficients.r != 0)
            sumR += x.WithE<coefficients.e>(ProductOf<DistancePlan.unit[1][lead], coefficients.f == 0>(
                                                levels[1][lead], x.F[coefficients.f])
                                                .c *
                                            coefficients.r);
    });
    return MoonMeanDistance + sumR * 0.001;
}

namespace {

// Geocentric ecliptic longitude (not yet apparent), latitude and distance of the Moon from its elements,
// their multiples and the sums of the tables (before the additive terms).
BodyPosition MoonGeometricFrom(const MoonArguments &a, const MoonMultiples<double> &x, double sumL,
                               double sumR, double sumB) {
    // Additive terms: Venus (A1), the Earth's flattening (L' - F), Jupiter (A2), and for the latitude A3
    const Multiples<1> A1(a.A1);
    const Multiples<1> Lp(a.Lp);
    const Rotor F = x.F[1];
    const Rotor Mp = x.Mp[1];
    sumL += 3958 * A1[1].s + 1962 * (Lp[1] * x.F[-1]).s + 318 * SineOfDegrees(a.A2);
    sumB += -2235 * Lp[1].s + 382 * SineOfDegrees(a.A3) + 175 * (A1[1] * x.F[-1]).s + 175 * (A1[1] * F).s +
            127 * (Lp[1] * x.Mp[-1]).s - 115 * (Lp[1] * Mp).s;

    BodyPosition P;
    P.EclipticLongitude = a.Lp + sumL * 0.000001;
    P.EclipticLatitude = sumB * 0.000001;
    P.Distance = MoonMeanDistance + sumR * 0.001;
    return P;
}

// Geocentric ecliptic longitude (not yet apparent), latitude and distance of the Moon at T.
BodyPosition MoonGeometricAt(double T) {
    const MoonArguments a = MoonArgumentsAt(T);
    const MoonMultiples<double> x(a);
    const MoonSums<double> sums = MoonSeries(x);
    return MoonGeometricFrom(a, x, sums.L, sums.R, sums.B);
}

} // namespace

std::array<BodyPosition, 2> Internal::MoonGeometricPairAt(double T1, double T2) {
    const MoonArguments a1 = MoonArgumentsAt(T1), a2 = MoonArgumentsAt(T2);
    const MoonMultiples<double> x1(a1), x2(a2);
    const MoonSums<Pair> sums = MoonSeries(MoonMultiples<Pair>(x1, x2));
    return {MoonGeometricFrom(a1, x1, sums.L[0], sums.R[0], sums.B[0]),
            MoonGeometricFrom(a2, x2, sums.L[1], sums.R[1], sums.B[1])};
}

BodyPosition Internal::MoonEclipticFrom(BodyPosition geometric, const Nutation &nutation) {
    // The apparent longitude as ApparentEquatorial forms it
    geometric.EclipticLongitude = ReduceDegrees(geometric.EclipticLongitude + nutation.Longitude);
    return geometric;
}

namespace {} // namespace

BodyPosition Internal::MoonPositionAt(double T, const Nutation &nutation) {
    return MoonPositionAt(T, nutation, RotorOfDegrees(nutation.TrueObliquity));
}

BodyPosition Internal::MoonPositionAt(double T, const Nutation &nutation, Rotor obliquity) {
    BodyPosition P = MoonGeometricAt(T);
    ApparentEquatorialWith(P, nutation, obliquity);
    return P;
}

BodyPosition Internal::MoonEclipticAt(double T, const Nutation &nutation) {
    return MoonEclipticFrom(MoonGeometricAt(T), nutation);
}

double Internal::MoonHorizontalParallax(double distanceKm) {
    // sin pi = sin 8.794" / distance in astronomical units (Meeus 40.1)
    static const double sinSolarParallax = SinDeg(SolarParallax);
    const double sinParallax = sinSolarParallax / (distanceKm * (1.0 / AstronomicalUnit));
    return ArcSineInDegrees(sinParallax);
}

BodyPosition MoonPosition(double S) {
    const double T = CenturiesSinceJ2000(S);
    return MoonPositionAt(T, NutationAt(T));
}

double MoonDistanceAt(double S) {
    return MoonDistanceFromArguments(MoonArgumentsAt(CenturiesSinceJ2000(S)));
}

void TopocentricCorrection(BodyPosition &P, double S, double latitude, double longitude, double height) {
    // Geocentric position of the observer, rho sin phi' and rho cos phi' (Meeus 11.1)
    const double u = ArcTanDeg(EarthAxisRatioSquared * TanDeg(latitude));
    const double rhoSinPhi =
        EarthAxisRatio * SinDeg(u) + height * (1.0 / EarthEquatorialRadius) * SinDeg(latitude);
    const double rhoCosPhi = CosDeg(u) + height * (1.0 / EarthEquatorialRadius) * CosDeg(latitude);

    const double parallax = MoonHorizontalParallax(MoonDistanceAt(S));
    P.HorizontalParallax = parallax;

    // Topocentric right ascension and declination (Meeus 40.2, 40.3)
    const double H = SiderealTime(S) - longitude - P.RightAscension;
    const double delta = P.Declination;
    const double sinParallax = SinDeg(parallax);
    const double divisor = CosDeg(delta) - rhoCosPhi * sinParallax * CosDeg(H);
    const double deltaAlpha = ArcTanDeg((-rhoCosPhi * sinParallax * SinDeg(H)) / divisor);
    const double deltaPrime =
        ArcTanDeg((SinDeg(delta) - rhoSinPhi * sinParallax) * CosDeg(deltaAlpha) / divisor);
    P.RightAscension = P.RightAscension + deltaAlpha;
    P.Declination = deltaPrime;
}

double LunarPhaseAngle(double S) {
    const double T = CenturiesSinceJ2000(S);
    const NutationAndNode nutation = NutationAndNodeAt(T);
    return LunarPhaseAngleOf(SunEclipticAt(T, nutation.Angles, nutation.SinNode),
                             MoonEclipticAt(T, nutation.Angles));
}

double Internal::LunarPhaseAngleOf(const BodyPosition &sun, const BodyPosition &moon) {
    const double lambda0 = sun.EclipticLongitude;
    const double R = sun.Distance;
    const double lambda = moon.EclipticLongitude;
    const double beta = moon.EclipticLatitude;
    const double Delta = moon.Distance;

    // Geocentric elongation (48.2) and phase angle (48.3)
    const double cosPsi = CosineOfDegrees(beta) * CosineOfDegrees(lambda - lambda0);
    const double psi = ArcCosineInRadians(cosPsi);
    const double t = std::atan((R * std::sin(psi)) / (Delta - R * std::cos(psi)));
    double i = t * 180 / std::numbers::pi;
    if (t < 0)
        i += 180;
    if (ReduceDegrees(lambda - lambda0) > 180)
        i = -i;
    return i;
}

double IlluminatedFraction(double S) {
    // Illuminated fraction of the disc (48.1)
    return (1 + CosineOfDegrees(LunarPhaseAngle(S))) * 0.5;
}

} // namespace TimeFunc

} // namespace noctarion
