// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the engine: its named constants, the polynomial helper, the sine and cosine of whole
// multiples of an angle by angle addition, the positions computed with a nutation already at hand, and the
// steps of the rise, set and transit search. Not part of the public interface (the tests may use it).
#pragma once

#include "astro/TimeFunc.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <type_traits>
#include <utility>

namespace noctarion {
namespace TimeFunc::Internal {

inline constexpr double DegreesToRadians = std::numbers::pi / 180.0;
inline constexpr double RadiansToDegrees = 180.0 * (1.0 / std::numbers::pi);

// Astronomical unit, kilometres.
inline constexpr double AstronomicalUnit = 149597869.0;
// Mean distance of the Moon's centre from the Earth's, kilometres (the constant term of Meeus 47.A).
inline constexpr double MoonMeanDistance = 385000.56;
// The Earth's equatorial radius a, metres, and its axis ratio b / a = 1 - f with the flattening
// f = 1 / 298.257 (Meeus, chapter 11, as its constants round them), and the square of that ratio.
inline constexpr double EarthEquatorialRadius = 6378140.0;
inline constexpr double EarthAxisRatio = 0.99664719;
inline constexpr double EarthAxisRatioSquared = EarthAxisRatio * EarthAxisRatio;
static_assert(EarthAxisRatioSquared == 0.9933056213348961);
// The Sun's equatorial horizontal parallax 8.794", degrees (Meeus 40.1).
inline constexpr double SolarParallax = 0.0024427777777777777;
// The constant of aberration 20.4898" for one astronomical unit, degrees (Meeus 25.10).
inline constexpr double AberrationConstant = 20.4898 / 3600;
// Rate of the hour angle of a fixed point of the sky, degrees per day of universal time (Meeus 15.2).
inline constexpr double SiderealRate = 360.985647;

// Days of a Julian century.
inline constexpr double DaysPerJulianCentury = 36525.0;

// The polynomial c[0] + c[1] x + c[2] x^2 + ..., the one helper for every polynomial of the engine. The
// terms are summed from the constant up, each power formed from the one before (x^2 = x x, x^3 = x^2 x),
// the order in which the book writes them. Horner's rule would round differently: for the Moon's
// arguments, some 10^6 degrees after ten centuries, by up to 2e-9 degree, more than the 1e-9 to which the
// engine's fast forms are held against the plain series.
template <std::size_t N> constexpr double Polynomial(double x, const double (&c)[N]) {
    static_assert(N > 0);
    double sum = c[0];
    double power = 1;
    for (std::size_t k = 1; k < N; ++k) {
        power = k == 1 ? x : power * x;
        sum += c[k] * power;
    }
    return sum;
}

// std::nearbyint in the default rounding mode (to nearest, ties to even), the same value: below 2^52 in
// size, adding and taking away 2^52 rounds to a whole number so.
inline double RoundToEven(double y) {
    constexpr double TwoToThe52 = 4503599627370496.0;
    const double size = std::fabs(y);
    if (!(size < TwoToThe52))
        return std::nearbyint(y);
    return std::copysign(size + TwoToThe52 - TwoToThe52, y);
}

// NormalizeDegrees, inline for the engine's inner loops.
inline double ReduceDegrees(double x) {
    // Within -360..360 the reduction below comes to x, or x + 360 for a negative x (x / 360 rounds to 0 or
    // to the one whole turn that the 360 added back undoes, both exactly): the same value at once. x + 0
    // turns -0 into 0, as the reduction does.
    if (x >= -360.0 && x < 360.0)
        return x < 0 ? x + 360.0 : x + 0.0;
    double r = x - 360.0 * RoundToEven(x / 360.0);
    if (r < 0)
        r += 360.0;
    // Beyond about 1e16 degrees that product no longer matches x to a degree and r can be of any size (near
    // 1e38 it is below -1e22, where adding 360 changes nothing): take its remainder instead.
    if (r < 0 || r > 360.0) [[unlikely]] {
        r = std::fmod(r, 360.0);
        if (r < 0)
            r += 360.0;
    }
    return r;
}

// Two doubles side by side (the two lanes of an SSE2 register): each operation on a Pair is that operation
// on each lane alone, so that two instants' series are formed at once, each lane to the bit as alone.
typedef double Pair __attribute__((vector_size(16)));

// x in each lane of V (double or Pair).
template <class V> inline V Broadcast(double x) {
    if constexpr (std::is_same_v<V, double>)
        return x;
    else
        return V{x, x};
}

// SinDeg, CosDeg, ArcSinDeg, ArcCosDeg and ArcTan2Deg, and MyMath's ArcSinRad, ArcCosRad and ArcTan2Rad,
// inline for the engine's inner loops (those are these): the same operations, the same values.
inline double SineOfDegrees(double x) {
    return std::sin(ReduceDegrees(x) * DegreesToRadians);
}
inline double CosineOfDegrees(double x) {
    return std::cos(ReduceDegrees(x) * DegreesToRadians);
}
inline double ArcSineInRadians(double x) {
    if (x == 1.0)
        return std::numbers::pi / 2;
    if (x == -1.0)
        return -std::numbers::pi / 2;
    return std::atan(x / std::sqrt(1.0 - x * x));
}
inline double ArcCosineInRadians(double x) {
    return std::numbers::pi / 2 - ArcSineInRadians(x);
}
inline double ArcTangent2InRadians(double y, double x) {
    if (x == 0.0) {
        if (y > 0.0)
            return std::numbers::pi / 2;
        if (y < 0.0)
            return -std::numbers::pi / 2;
        return 0.0;
    }
    const double angle = std::atan(y / x);
    return x < 0.0 ? angle + std::numbers::pi : angle;
}
inline double ArcSineInDegrees(double x) {
    return ArcSineInRadians(x) * RadiansToDegrees;
}
inline double ArcCosineInDegrees(double x) {
    return ArcCosineInRadians(x) * RadiansToDegrees;
}
inline double ArcTangent2InDegrees(double y, double x) {
    return ArcTangent2InRadians(y, x) * RadiansToDegrees;
}

// cos and sin of one angle, or of one angle in each lane of a Pair (left unset by default: the tables of
// products fill theirs).
template <class V> struct RotorOf { V c, s; };
using Rotor = RotorOf<double>;

template <class V> inline RotorOf<V> operator*(const RotorOf<V> &a, const RotorOf<V> &b) {
    return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

// cos and sin of an angle in degrees, reduced as CosDeg and SinDeg reduce it: their values, from one sincos.
inline Rotor RotorOfDegrees(double degrees) {
    const double r = ReduceDegrees(degrees) * DegreesToRadians;
    return {std::cos(r), std::sin(r)};
}

// cos and sin of k x for k = -N .. N, from one sine and cosine of x (reduced like SinDeg and CosDeg).
template <int N> struct Multiples {
    Rotor z[2 * N + 1];

    explicit Multiples(double degrees) {
        const double r = ReduceDegrees(degrees) * DegreesToRadians;
        z[N] = Rotor{1, 0};
        z[N + 1] = Rotor{std::cos(r), std::sin(r)};
        for (int k = 2; k <= N; ++k)
            z[N + k] = z[N + k - 1] * z[N + 1];
        for (int k = 1; k <= N; ++k)
            z[N - k] = Rotor{z[N + k].c, -z[N + k].s};
    }
    const Rotor &operator[](int k) const { return z[k + N]; }
};

// The multiples of two angles side by side: a's in lane 0, b's in lane 1.
template <int N> struct PairMultiples {
    RotorOf<Pair> z[2 * N + 1];

    PairMultiples(const Multiples<N> &a, const Multiples<N> &b) {
        for (int k = 0; k < 2 * N + 1; ++k)
            z[k] = {Pair{a.z[k].c, b.z[k].c}, Pair{a.z[k].s, b.z[k].s}};
    }
    const RotorOf<Pair> &operator[](int k) const { return z[k + N]; }
};

// Multiples<N> for V = double, PairMultiples<N> for V = Pair.
template <int N, class V>
using MultiplesOf = std::conditional_t<std::is_same_v<V, double>, Multiples<N>, PairMultiples<N>>;

// The products of the multiples of N arguments that the terms of a series take, each term's argument the
// product x1[k1] x2[k2] ... xN[kN] formed from the left: the distinct leading products of two, three, ...
// N - 1 factors among the terms, so that each is formed once, and for each term the leading product of N - 1
// factors it ends on. Formed so, every product is the one the term by term form gives, to the bit.
template <std::size_t N, std::size_t Terms> struct ProductPlan {
    static_assert(N >= 3);
    // A leading product: the one of one factor fewer (at the level before; on the first level, the first
    // factor's multiplier) times the multiple k of the next argument.
    struct Link {
        int parent = 0, k = 0;
    };
    // Level j holds the products of j + 2 factors.
    std::array<std::array<Link, Terms>, N - 2> level{};
    std::array<int, N - 2> size{};
    std::array<int, Terms> lead{};
    // Whether a leading product has every multiplier 0 (the rotor of angle 0).
    std::array<std::array<bool, Terms>, N - 2> unit{};

    // multipliers(i) gives the N multipliers of term i.
    template <class Multipliers> constexpr explicit ProductPlan(Multipliers multipliers) {
        for (std::size_t i = 0; i < Terms; ++i) {
            const std::array<int, N> k = multipliers(i);
            int parent = k[0];
            for (std::size_t j = 0; j < N - 2; ++j) {
                int found = -1;
                for (int e = 0; e < size[j]; ++e)
                    if (level[j][static_cast<std::size_t>(e)].parent == parent &&
                        level[j][static_cast<std::size_t>(e)].k == k[j + 1])
                        found = e;
                if (found < 0) {
                    found = size[j]++;
                    level[j][static_cast<std::size_t>(found)] = {parent, k[j + 1]};
                    unit[j][static_cast<std::size_t>(found)] =
                        (j == 0 ? parent == 0 : unit[j - 1][static_cast<std::size_t>(parent)]) &&
                        k[j + 1] == 0;
                }
                parent = found;
            }
            lead[i] = parent;
        }
    }

    // The leading products, level by level: levels[N - 3][lead[i]] is term i's product of N - 1 factors.
    template <class V> using LevelsOf = std::array<std::array<RotorOf<V>, Terms>, N - 2>;
    using Levels = LevelsOf<double>;
};

// The product a b where LeftUnit or RightUnit says that a or b is the multiple 0 of an angle, the rotor {1,
// 0} (Multiples makes it so): then the other factor as it is. That is the product's value to the bit: times 1
// each component stays as it is, and adding the other component times 0 keeps it, unless that component
// is a zero, whose sign it may turn; a zero's sign reaches no result (times a rotor it adds a zero to a
// product that is not 0, and the series' sums, which start at +0, never become -0).
template <bool LeftUnit, bool RightUnit, class V>
inline RotorOf<V> ProductOf(const RotorOf<V> &a, const RotorOf<V> &b) {
    if constexpr (RightUnit)
        return a;
    else if constexpr (LeftUnit)
        return b;
    else
        return a * b;
}

// Calls f(std::integral_constant<std::size_t, I>{}) for I = 0, 1, ... N - 1, in this order: a series over a
// constexpr table laid out term by term, each term's multipliers and coefficients constants (a coefficient
// 0 left out where the term adds nothing), its sums taken in the table's order as a loop takes them.
template <std::size_t N, class F> inline void ForEachIndex(F &&f) {
    [&f]<std::size_t... I>(std::index_sequence<I...>) {
        (f(std::integral_constant<std::size_t, I>{}), ...);
    }
    (std::make_index_sequence<N>{});
}

// The leading products of a plan (a constexpr ProductPlan), product by product, into levels (its Levels).
// factor(a, k) is the cos and sin of k times argument a (0 .. N - 2).
template <const auto &Plan, class Factor, class Levels>
inline void PlannedProducts(Factor factor, Levels &levels) {
    ForEachIndex<Plan.size.size()>([&](auto j) {
        constexpr std::size_t level = decltype(j)::value;
        ForEachIndex<static_cast<std::size_t>(Plan.size[level])>([&](auto e) {
            constexpr std::size_t product = decltype(e)::value;
            constexpr auto link = Plan.level[level][product];
            if constexpr (level == 0)
                levels[0][product] =
                    ProductOf<link.parent == 0, link.k == 0>(factor(0, link.parent), factor(1, link.k));
            else
                levels[level][product] =
                    ProductOf<Plan.unit[level - 1][static_cast<std::size_t>(link.parent)], link.k == 0>(
                        levels[level - 1][static_cast<std::size_t>(link.parent)],
                        factor(static_cast<int>(level) + 1, link.k));
        });
    });
}

// The Moon's mean elements for T (Meeus 47.1 to 47.6), degrees, not reduced.
struct MoonArguments {
    double D, M, Mp, F, Lp, A1, A2, A3, E;
};
MoonArguments MoonArgumentsAt(double T);

// Geocentric distance of the Moon from its mean elements, kilometres (table 47.A, the distance column only).
double MoonDistanceFromArguments(const MoonArguments &a);

// NutationAt with the sine of the longitude of the Moon's ascending node Omega it was formed from (the one
// SinDeg(Omega) gives, Omega as both chapter 22 and the Sun's apparent longitude of chapter 25 take it).
struct NutationAndNode {
    Nutation Angles;
    double SinNode = 0;
};
NutationAndNode NutationAndNodeAt(double T);
// The same at two instants, formed side by side, each the same as alone.
std::array<NutationAndNode, 2> NutationAndNodePairAt(double T1, double T2);

// ApparentEquatorial with the cosine and sine of the nutation's true obliquity given.
void ApparentEquatorialWith(BodyPosition &P, const Nutation &nutation, Rotor obliquity);

// The Moon's position at T with the nutation of that instant given (and the cosine and sine of its true
// obliquity).
BodyPosition MoonPositionAt(double T, const Nutation &nutation);
BodyPosition MoonPositionAt(double T, const Nutation &nutation, Rotor obliquity);
// The Sun's position at T likewise.
BodyPosition SunPositionAt(double T, const Nutation &nutation);
BodyPosition SunPositionAt(double T, const Nutation &nutation, Rotor obliquity);
// The same with the sine of the node of that instant given (NutationAndNodeAt).
BodyPosition SunPositionAt(double T, const Nutation &nutation, Rotor obliquity, double sinNode);
// The ecliptic parts of MoonPositionAt and SunPositionAt only (the same values): apparent longitude,
// latitude and distance, without right ascension and declination; what the phase angle asks for.
BodyPosition MoonEclipticAt(double T, const Nutation &nutation);
// The Moon's geocentric ecliptic longitude (before the nutation), latitude and distance at two instants,
// formed side by side, each the same as alone: ApparentEquatorialWith makes either MoonPositionAt's,
// MoonEclipticFrom MoonEclipticAt's.
std::array<BodyPosition, 2> MoonGeometricPairAt(double T1, double T2);
BodyPosition MoonEclipticFrom(BodyPosition geometric, const Nutation &nutation);
BodyPosition SunEclipticAt(double T, const Nutation &nutation);
BodyPosition SunEclipticAt(double T, const Nutation &nutation, double sinNode);

// Signed phase angle of the Moon (as LunarPhaseAngle) from the apparent positions of the Sun and the Moon
// at one instant.
double LunarPhaseAngleOf(const BodyPosition &sun, const BodyPosition &moon);

// Instant of the season start of a year as SeasonStart gives it, in universal time.
double SeasonStartUniversal(int year, int kind);

// Horizontal parallax of the Moon at a distance in kilometres, degrees (Meeus 40.1 with sin 8.794").
double MoonHorizontalParallax(double distanceKm);

// The Moon's standard altitude h0 at a distance in kilometres: 0.7275 of its horizontal parallax less 34'
// of refraction (Meeus, chapter 15), degrees.
double MoonStandardAltitude(double distanceKm);

// Altitude of the body at day fraction m, degrees, from the same interpolated positions, sidereal time and
// observer as EventCorrection (its sine rounded to -1..1 first).
double EventAltitude(double m, const EventDay &day);
// The sine and cosine of an event day's latitude and the sine of its h0, which its search takes again and
// again: RotorOfDegrees(day.Latitude) and SinDeg(day.StandardAltitude), formed once.
struct DayTrig {
    Rotor Latitude;
    double SinStandardAltitude;
};
DayTrig DayTrigOf(const EventDay &day);
// The same with the latitude's given (the day's own, formed before).
DayTrig DayTrigOf(const EventDay &day, Rotor latitude);
// The sampling step of a search for a crossing, days: a quarter of an hour.
constexpr double SearchStep = 1.0 / 96;
// A span of day fractions to search: from First, Steps steps of SearchStep.
struct SearchSpan {
    double First;
    int Steps;
};
// The spans searched: around the day, the day fractions -0.5..1.5, and the day itself, 0..1.
constexpr SearchSpan AroundTheDay = {-0.5, 192};
constexpr SearchSpan TheDay = {0.0, 96};
// The instant at which the body crosses its standard altitude in the direction of kind (upward for a rise,
// downward for a set), found by sampling h - h0 over the span (by default the day fractions -0.5..1.5) in
// steps of 1/96 day and bisecting the step of the sign change to 1e-7 day. Of several such crossings, the
// one nearest to estimate (a day fraction). Empty when there is none in that span, and for a transit.
std::optional<double> SearchEventCrossing(EventKind kind, double estimate, const EventDay &day,
                                          SearchSpan span = AroundTheDay);
std::optional<double> SearchEventCrossing(EventKind kind, double estimate, const EventDay &day,
                                          SearchSpan span, const DayTrig &trig);
// Every crossing of the body's standard altitude within the span, upward (rises) and downward (sets), found
// as by SearchEventCrossing, each in time order (at most the first eight of each).
struct Crossings {
    std::array<double, 8> Instants{};
    std::size_t Size = 0;
};
struct RiseAndSetCrossings {
    Crossings Rise, Set;
};
RiseAndSetCrossings EventCrossings(const EventDay &day, SearchSpan span);
RiseAndSetCrossings EventCrossings(const EventDay &day, SearchSpan span, const DayTrig &trig);
// The nutation and the apparent geocentric right ascension and declination of the Sun and the Moon at 0h of
// a run of consecutive days, each formed once, when first asked for: the event days of one search, and of
// both bodies, share them.
class DayPositions {
public:
    // The days firstDay .. firstDay + Days - 1 (firstDay a whole serial day).
    static constexpr int Days = 8;
    explicit DayPositions(double firstDay) : firstDay_(firstDay) {}

    struct Equatorial {
        double RightAscension = 0, Declination = 0;
    };
    // At 0h of day D, which lies in the run.
    Equatorial Of(Body body, double D) {
        return Equatorial{At(body, D).RightAscension, At(body, D).Declination};
    }
    // The whole apparent position at 0h of day D.
    const BodyPosition &At(Body body, double D);
    // Whether the whole day D lies in the run.
    bool Holds(double D) const { return D >= firstDay_ && D < firstDay_ + Days && D == std::floor(D); }

    // Forms the nutation and the Moon's position at 0h of the days D0 - 1, D0 and D0 + 1 of the run that
    // lack them, and with an instant also the nutation and the Moon's geometric position there, two
    // instants at a time (NutationAndNodePairAt, MoonGeometricPairAt): the same values as formed one by one.
    void PrepareMoon(double D0, std::optional<double> instant);
    // What PrepareMoon formed at its instant: the nutation and the Moon's geometric position (before the
    // nutation, as MoonGeometricPairAt gives it). Empty where it was given no instant.
    struct InstantFigures {
        double Instant = 0;
        NutationAndNode Nutation;
        BodyPosition MoonGeometric;
    };
    const std::optional<InstantFigures> &Instant() const { return instant_; }

private:
    struct Slot {
        bool hasNutation = false;
        bool has[2] = {false, false};
        Nutation nutation;
        double sinNode = 0;
        Rotor obliquity; // of the nutation's true obliquity
        BodyPosition position[2];
    };
    double firstDay_;
    Slot slots_[Days];
    std::optional<InstantFigures> instant_;

    void SetNutation(Slot &slot, const NutationAndNode &nutation);
};

// The Moon's distance at one universal instant where it is known already (the day record's own, at that
// instant plus the day's Delta T), so that it is not formed again for that instant.
struct KnownMoonDistance {
    double Instant = 0, Kilometres = 0;
};

// The day data of the corrections for the universal-time day D0 of S: theta0 at D0, h0 (the Moon's from its
// parallax at S) and the apparent geocentric positions of the body at 0h of D0 - 1, D0 and D0 + 1.
EventDay EventDayOf(Body body, double S, double latitude, double longitude);
// The same with the positions taken from a run that holds D0 - 1 .. D0 + 1 (and the Moon's distance at S
// taken from known where it is S's), read with Delta T (days; the Moon's h0 from its parallax at S + Delta
// T).
EventDay EventDayOf(Body body, double S, double latitude, double longitude, DayPositions &positions,
                    const KnownMoonDistance *known = nullptr, double deltaT = 0);

// Day fractions of an event day in the order transit, rise, set.
using DayFractions = std::array<double, 3>;
inline constexpr EventKind DayFractionKinds[3] = {EventKind::Transit, EventKind::Rise, EventKind::Set};

// The hour angle H0 of rise and set (Meeus 15.1; 0 when the body does not cross h0 with the declination
// of 0h, cos H0 outside -1..1) and the first estimates of transit, rise and set (Meeus 15.2), each reduced
// to 0..1.
struct EventEstimates {
    double HourAngle = 0;
    DayFractions m = {0, 0, 0};
};
EventEstimates FirstEstimates(const EventDay &day);
EventEstimates FirstEstimates(const EventDay &day, const DayTrig &trig);
// An event day with the differences of its three-point interpolations (Meeus 3.3) formed once, which the
// corrections and the altitude searches of the day take again and again: for the right ascension and the
// declination, the tabular value of D0 y2, the sum of the two first differences a + b and the second
// difference c, so that the value at factor m is y2 + m/2 (a + b + m c). With the day's Delta T d the
// interpolation runs at m + d: then the same polynomial rewritten in m, y2 + d/2 (a + b + d c) in place of
// y2 and a + b + 2 d c in place of a + b.
struct InterpolatedDay {
    const EventDay &Day;
    double RightAscensionAtZero = 0, RightAscensionSum = 0, RightAscensionSecond = 0;
    double DeclinationAtZero = 0, DeclinationSum = 0, DeclinationSecond = 0;

    InterpolatedDay(const EventDay &day); // NOLINT(google-explicit-constructor): an EventDay stands for it
};
// EventCorrection with the cosine and sine of the day's latitude given.
std::optional<double> EventCorrectionWith(EventKind kind, double m, const EventDay &day, Rotor latitude);
std::optional<double> EventCorrectionWith(EventKind kind, double m, const InterpolatedDay &day,
                                          Rotor latitude);

// The day fractions of one day's events, each rise and set on its own (empty where the day has none).
// Missing is the day fraction that stands for both rise and set in the day's outward result (rise == set)
// where either is missing: the transit's, or on a day without any crossing the equal value of the passes.
struct DayFractionsFound {
    double Transit = 0;
    std::optional<double> Rise, Set;
    double Missing = 0;
    // The first estimate of the transit (FirstEstimates), from which the passes started.
    double FirstTransit = 0;

    std::optional<double> &RiseOrSet(EventKind kind) { return kind == EventKind::Rise ? Rise : Set; }
};
// The day fractions of transit, rise and set of a day as the engine settles them from the first estimates;
// empty when a correction cannot be formed. The Sun: one correction pass, a rise or set kept where the
// altitude crosses h0 in its direction within a minute of it, else searched for. The Moon: the passes
// repeated, a rise or set that does not settle searched for. A day without a crossing at 0h (H0 = 0):
// both searched for within the day.
std::optional<DayFractionsFound> EventDayFractions(Body body, const EventDay &day);
std::optional<DayFractionsFound> EventDayFractions(Body body, const EventDay &day, const DayTrig &trig);

// Universal instants of a body's rise, set and transit within one day of universal time, [start, start + 1),
// in the order of EventKind, each empty where that day has none. They are gathered from the event days of
// the universal-time days around it (an event of one can lie in the next), one event found from two of them
// counting once, taken from the day it lies in where that day finds it. The Moon's standard altitude of
// each day D comes from its parallax at D + clockTime. Of two events of one kind within the day (near the
// poles), the first. At 60 degrees of latitude and beyond, where the Moon's altitude changes slowly and the
// interpolated positions carry small errors into large ones, each moonrise and moonset is settled on the
// Moon's altitude computed at each instant of the search from its own position, parallax and h0. Delta T
// (days) reads the positions at terrestrial time (the altitude's at S + Delta T), the sky turning with S.
using EventsOfKinds = std::array<std::optional<double>, 3>;
EventsOfKinds EventsWithin(Body body, double start, double clockTime, double latitude, double longitude,
                           DayPositions &positions, const KnownMoonDistance *known = nullptr,
                           double deltaT = 0);
// The first whole day of the positions EventsWithin asks for.
inline double FirstDayOfPositions(double start) {
    return std::floor(start) - 2;
}

} // namespace TimeFunc::Internal

} // namespace noctarion
