// SPDX-License-Identifier: GPL-3.0-or-later
// Rise, set and transit of the Sun and the Moon by interpolation of three day positions (Meeus, chapter 15).
#include "astro/EventSearch.h"
#include "astro/TimeFunc.h"

#include <algorithm>
#include <cmath>

namespace noctarion {
namespace TimeFunc {

using namespace Internal;

namespace {

// Standard altitude of the Sun's centre at rise and set, degrees.
constexpr double SunStandardAltitude = -0.8333;
// 34' of refraction at the horizon, degrees.
constexpr double HorizonRefraction = 34.0 / 60;
// The Moon's standard altitude is this share of its horizontal parallax less the refraction (Meeus 15).
constexpr double MoonParallaxShare = 0.7275;
// The Moon's corrections are repeated until none moves its day fraction by more than this (days).
constexpr double MoonConvergence = 1e-6;
constexpr int MoonMaximumPasses = 10;
// A settled moonrise or moonset lies within this span of day fractions; farther out it is a stray root.
constexpr double MoonEarliestEvent = -1.0, MoonLatestEvent = 2.0;

// The search for a rise or set whose corrections do not settle spans AroundTheDay, sampled every SearchStep
// (a graze that keeps the Moon past h0 for less than that, by about a hundredth of a degree at most, goes
// unseen), and narrows a crossing to this width, in days. On a day the body does not cross h0 with the
// declination of 0h, only TheDay is searched.
constexpr double SearchResolution = 1e-7;

// The Sun's corrected rise or set is taken where the interpolated altitude crosses h0 in its direction
// within this many days of it (a minute); elsewhere the single pass has not found the crossing.
constexpr double SunAcceptance = 1.0 / 1440;

// Degrees: a declination this far from the latitude (or its opposite) keeps the sine of the altitude within
// 1 - 1.5e-10 in size, where rounding moves it by some 1e-15.
constexpr double ZenithMargin = 0.001;

// Day fraction reduced to 0..1: the fractional part (toward zero), plus 1 if negative.
double ReduceDayFraction(double m) {
    double f = m - std::trunc(m);
    if (f < 0)
        f += 1;
    return f;
}

// One correction pass for the three day fractions; false when any correction cannot be formed. change[i]
// is the size of the correction of m[i], largestChange the largest of the three.
bool CorrectOnce(DayFractions &m, const InterpolatedDay &day, Rotor latitude, DayFractions &change,
                 double &largestChange) {
    double delta[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> correction =
            EventCorrectionWith(DayFractionKinds[i], m[i], day, latitude);
        if (!correction)
            return false;
        delta[i] = *correction;
    }
    largestChange = 0;
    for (int i = 0; i < 3; ++i) {
        m[i] += delta[i];
        change[i] = std::fabs(delta[i]);
        largestChange = std::max(largestChange, change[i]);
    }
    return true;
}

// Hour angle (-180..180), declination and sine of the altitude of the body at day fraction m, from the
// day's interpolated positions, with the sines and cosines they were formed from.
struct SkyPlace {
    double HourAngle, Declination, SinAltitude;
    double SinDeclination, CosDeclination, CosHourAngle, SinHourAngle;
};

// Hour angle (-180..180) and declination of the body at day fraction m, from the day's interpolated
// positions.
struct SkyAngles {
    double HourAngle, Declination;
};

SkyAngles SkyAnglesAt(double m, const InterpolatedDay &interpolated) {
    const EventDay &day = interpolated.Day;
    // Interpolation from three tabular values (Meeus 3.3), as InterpolateAngle forms it, at the terrestrial
    // time of the instant (Meeus 15.2: n = m + Delta T / 86400, the polynomial in n written as one in m)
    const double alpha = interpolated.RightAscensionAtZero +
                         m / 2 * (interpolated.RightAscensionSum + m * interpolated.RightAscensionSecond);
    const double delta = interpolated.DeclinationAtZero +
                         m / 2 * (interpolated.DeclinationSum + m * interpolated.DeclinationSecond);

    // Local hour angle, -180..180
    double H = ReduceDegrees(day.SiderealTime0 + SiderealRate * m - day.Longitude - alpha);
    if (H > 180)
        H -= 360;
    return {H, delta};
}

SkyPlace SkyPlaceAt(double m, const InterpolatedDay &day, double sinLatitude, double cosLatitude) {
    const SkyAngles angles = SkyAnglesAt(m, day);
    const double H = angles.HourAngle, delta = angles.Declination;

    // Altitude of the body (Meeus 13.6)
    const Rotor declination = RotorOfDegrees(delta), hourAngle = RotorOfDegrees(H);
    const double sinAltitude = sinLatitude * declination.s + cosLatitude * declination.c * hourAngle.c;
    return {H, delta, sinAltitude, declination.s, declination.c, hourAngle.c, hourAngle.s};
}

// First and second differences of three tabular values of an angle (Meeus 3.3), the first differences
// wrapped at 100 degrees so that the jump of about 360 at the seam of a range vanishes.
struct TabularDifferences {
    double a, b, c;
};

TabularDifferences TabularDifferencesOf(double y1, double y2, double y3) {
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
    return {a, b, b - a};
}

// Rate of change of the interpolated angle at factor n, degrees per unit of n (the derivative of 3.3).
// sum the sum a + b of the first differences, second the second difference c.
double InterpolatedAngleRate(double n, double sum, double second) {
    return sum / 2 + n * second;
}

// Whether the body climbs at day fraction m: the sign of the rate of sin h (the derivative of Meeus 13.6
// with the interpolated right ascension and declination), positive while the altitude grows. Near the
// meridian on days the Moon only just reaches h0, the change of its declination can outweigh the turn of
// the sky, so the sign of the hour angle alone does not tell.
bool ClimbsAt(double m, const InterpolatedDay &day, double sinLatitude, double cosLatitude) {
    const SkyPlace sky = SkyPlaceAt(m, day, sinLatitude, cosLatitude);
    const double alphaRate = InterpolatedAngleRate(m, day.RightAscensionSum, day.RightAscensionSecond);
    const double deltaRate = InterpolatedAngleRate(m, day.DeclinationSum, day.DeclinationSecond);
    const double hourAngleRate = SiderealRate - alphaRate;

    // d(sin h)/dm in degrees per day; the factor pi/180 of each term leaves the sign alone
    const double rate =
        deltaRate * (sinLatitude * sky.CosDeclination - cosLatitude * sky.SinDeclination * sky.CosHourAngle) -
        hourAngleRate * cosLatitude * sky.CosDeclination * sky.SinHourAngle;
    return rate > 0;
}

// Whether the body stands at or above its standard altitude at day fraction m. The sign of h - h0 is that
// of sin h - sin h0, and the sine form stays defined where rounding carries sin h past 1.
struct AltitudeSign {
    InterpolatedDay day;
    double sinLatitude, cosLatitude, sinStandardAltitude;

    bool AtOrAbove(double m) const {
        // The sine of the altitude as SkyPlaceAt forms it, without the sine of the hour angle
        const SkyAngles angles = SkyAnglesAt(m, day);
        const Rotor declination = RotorOfDegrees(angles.Declination);
        const double sinAltitude =
            sinLatitude * declination.s + cosLatitude * declination.c * CosineOfDegrees(angles.HourAngle);
        return sinAltitude - sinStandardAltitude >= 0;
    }
};

// The rise and set after the correction passes: each kept where accepted(i, rising) holds for it, else
// taken from a search of the day's altitude around the day, nearest to its first estimate (empty when the
// day has no crossing of its direction there).
template <class Accepted>
void KeepOrSearchRiseAndSet(DayFractionsFound &found, const DayFractions &m,
                            const DayFractions &firstEstimate, const EventDay &day, const DayTrig &trig,
                            Accepted accepted) {
    for (int i = 1; i <= 2; ++i) {
        const EventKind kind = DayFractionKinds[i];
        found.RiseOrSet(kind) = accepted(i, kind == EventKind::Rise)
                                    ? std::optional<double>(m[i])
                                    : SearchEventCrossing(kind, firstEstimate[i], day, AroundTheDay, trig);
    }
}

// The Moon's rise and set are searched for where the corrections did not settle, settled more than a day
// away from D0, or settled on a crossing of the other direction: near the polar circles, on days the Moon
// only just reaches h0, sin H in the divisor of the correction comes near 0 and the passes wander off to a
// crossing days or weeks away, or to the set where the rise was sought (then often rise and set land on one
// crossing).
void SettleMoonRiseAndSet(DayFractionsFound &found, const DayFractions &m, const DayFractions &firstEstimate,
                          const DayFractions &change, const EventDay &day, const DayTrig &trig) {
    const double sinLatitude = trig.Latitude.s, cosLatitude = trig.Latitude.c;
    KeepOrSearchRiseAndSet(found, m, firstEstimate, day, trig, [&](int i, bool rising) {
        return change[i] <= MoonConvergence && m[i] >= MoonEarliestEvent && m[i] <= MoonLatestEvent &&
               ClimbsAt(m[i], day, sinLatitude, cosLatitude) == rising;
    });
}

// The Sun's rise and set after its single pass are kept where the altitude crosses h0 in their direction
// within SunAcceptance of them; elsewhere (a pass near the poles can land on an event the Sun never makes,
// or far from the one it makes) they are searched for.
void CheckSunRiseAndSet(DayFractionsFound &found, const DayFractions &m, const DayFractions &firstEstimate,
                        const EventDay &day, const DayTrig &trig) {
    const AltitudeSign sign{day, trig.Latitude.s, trig.Latitude.c, trig.SinStandardAltitude};
    KeepOrSearchRiseAndSet(found, m, firstEstimate, day, trig, [&](int i, bool rising) {
        return sign.AtOrAbove(m[i] - SunAcceptance) != rising &&
               sign.AtOrAbove(m[i] + SunAcceptance) == rising;
    });
}

} // namespace

double InterpolateAngle(double n, double y1, double y2, double y3) {
    // Interpolation from three tabular values (Meeus 3.3)
    const TabularDifferences d = TabularDifferencesOf(y1, y2, y3);
    return y2 + n / 2 * (d.a + d.b + n * d.c);
}

std::optional<double> EventCorrection(EventKind kind, double m, const EventDay &day) {
    return EventCorrectionWith(kind, m, day, RotorOfDegrees(day.Latitude));
}

InterpolatedDay::InterpolatedDay(const EventDay &day) : Day(day) {
    const TabularDifferences alpha =
        TabularDifferencesOf(day.RightAscension[0], day.RightAscension[1], day.RightAscension[2]);
    const TabularDifferences delta =
        TabularDifferencesOf(day.Declination[0], day.Declination[1], day.Declination[2]);
    RightAscensionAtZero = day.RightAscension[1];
    RightAscensionSum = alpha.a + alpha.b;
    RightAscensionSecond = alpha.c;
    DeclinationAtZero = day.Declination[1];
    DeclinationSum = delta.a + delta.b;
    DeclinationSecond = delta.c;
    if (const double d = day.DeltaT; d != 0) {
        // y2 + n/2 (s + n c) with n = m + d is (y2 + d/2 (s + d c)) + m/2 ((s + 2 d c) + m c)
        RightAscensionAtZero += d / 2 * (RightAscensionSum + d * RightAscensionSecond);
        RightAscensionSum += 2 * d * RightAscensionSecond;
        DeclinationAtZero += d / 2 * (DeclinationSum + d * DeclinationSecond);
        DeclinationSum += 2 * d * DeclinationSecond;
    }
}

std::optional<double> Internal::EventCorrectionWith(EventKind kind, double m, const EventDay &day,
                                                    Rotor latitude) {
    return EventCorrectionWith(kind, m, InterpolatedDay(day), latitude);
}

std::optional<double> Internal::EventCorrectionWith(EventKind kind, double m,
                                                    const InterpolatedDay &interpolated, Rotor latitude) {
    const EventDay &day = interpolated.Day;
    if (kind == EventKind::Transit) {
        // The transit's correction needs the hour angle only; the altitude only tells whether the
        // correction can be formed (its sine within -1..1). It lies between -cos(phi + delta) and
        // cos(phi - delta), which stay short of 1 in size, by far more than rounding can carry them, while
        // the declination is farther than ZenithMargin from the latitude and from its opposite.
        const SkyAngles angles = SkyAnglesAt(m, interpolated);
        const double delta = angles.Declination;
        if (std::isfinite(angles.HourAngle) && std::fabs(delta) <= 90 && std::fabs(day.Latitude) <= 90 &&
            std::fabs(day.Latitude - delta) > ZenithMargin && std::fabs(day.Latitude + delta) > ZenithMargin)
            return -angles.HourAngle / 360;
    }
    const SkyPlace sky = SkyPlaceAt(m, interpolated, latitude.s, latitude.c);
    if (!(sky.SinAltitude >= -1 && sky.SinAltitude <= 1))
        return std::nullopt;
    if (kind == EventKind::Transit)
        return -sky.HourAngle / 360;
    const double h = ArcSineInDegrees(sky.SinAltitude);
    const double divisor = 360 * sky.CosDeclination * latitude.c * sky.SinHourAngle;
    if (divisor == 0)
        return std::nullopt;
    return (h - day.StandardAltitude) / divisor;
}

double Internal::EventAltitude(double m, const EventDay &day) {
    const Rotor latitude = RotorOfDegrees(day.Latitude);
    const SkyPlace sky = SkyPlaceAt(m, day, latitude.s, latitude.c);
    return ArcSinDeg(std::clamp(sky.SinAltitude, -1.0, 1.0));
}

DayTrig Internal::DayTrigOf(const EventDay &day) {
    return DayTrigOf(day, RotorOfDegrees(day.Latitude));
}

DayTrig Internal::DayTrigOf(const EventDay &day, Rotor latitude) {
    return DayTrig{latitude, SineOfDegrees(day.StandardAltitude)};
}

RiseAndSetCrossings Internal::EventCrossings(const EventDay &day, SearchSpan span) {
    return EventCrossings(day, span, DayTrigOf(day));
}

RiseAndSetCrossings Internal::EventCrossings(const EventDay &day, SearchSpan span, const DayTrig &trig) {
    RiseAndSetCrossings found;
    const AltitudeSign sign{day, trig.Latitude.s, trig.Latitude.c, trig.SinStandardAltitude};

    double before = span.First;
    bool beforeAbove = sign.AtOrAbove(before);
    for (int j = 1; j <= span.Steps; ++j) {
        const double after = span.First + j * SearchStep;
        const bool afterAbove = sign.AtOrAbove(after);
        Crossings &crossings = afterAbove ? found.Rise : found.Set;
        if (beforeAbove != afterAbove && crossings.Size < crossings.Instants.size()) {
            // Bisection of the step, keeping the crossing between low and high
            double low = before, high = after;
            while (high - low > SearchResolution) {
                const double middle = 0.5 * (low + high);
                if (sign.AtOrAbove(middle) == afterAbove)
                    high = middle;
                else
                    low = middle;
            }
            crossings.Instants[crossings.Size++] = 0.5 * (low + high);
        }
        before = after;
        beforeAbove = afterAbove;
    }
    return found;
}

std::optional<double> Internal::SearchEventCrossing(EventKind kind, double estimate, const EventDay &day,
                                                    SearchSpan span) {
    return SearchEventCrossing(kind, estimate, day, span, DayTrigOf(day));
}

std::optional<double> Internal::SearchEventCrossing(EventKind kind, double estimate, const EventDay &day,
                                                    SearchSpan span, const DayTrig &trig) {
    if (kind == EventKind::Transit)
        return std::nullopt;
    const RiseAndSetCrossings both = EventCrossings(day, span, trig);
    const Crossings &crossings = kind == EventKind::Rise ? both.Rise : both.Set;
    std::optional<double> nearest;
    for (std::size_t i = 0; i < crossings.Size; ++i) {
        const double crossing = crossings.Instants[i];
        if (!nearest || std::fabs(crossing - estimate) < std::fabs(*nearest - estimate))
            nearest = crossing;
    }
    return nearest;
}

double Internal::MoonStandardAltitude(double distanceKm) {
    return MoonParallaxShare * MoonHorizontalParallax(distanceKm) - HorizonRefraction;
}

void DayPositions::SetNutation(Slot &slot, const NutationAndNode &nutation) {
    slot.nutation = nutation.Angles;
    slot.sinNode = nutation.SinNode;
    slot.obliquity = RotorOfDegrees(slot.nutation.TrueObliquity);
    slot.hasNutation = true;
}

const BodyPosition &DayPositions::At(Body body, double D) {
    Slot &slot = slots_[static_cast<int>(D - firstDay_)];
    const int b = body == Body::Sun ? 0 : 1;
    if (!slot.has[b]) {
        const double T = CenturiesSinceJ2000(D);
        if (!slot.hasNutation)
            SetNutation(slot, NutationAndNodeAt(T));
        slot.position[b] = body == Body::Sun ? SunPositionAt(T, slot.nutation, slot.obliquity, slot.sinNode)
                                             : MoonPositionAt(T, slot.nutation, slot.obliquity);
        slot.has[b] = true;
    }
    return slot.position[b];
}

void DayPositions::PrepareMoon(double D0, std::optional<double> instant) {
    // The instants still to form (T), with their slots (none for the instant)
    struct Pending {
        double T;
        Slot *slot;
    };
    Pending nutations[4], moons[4];
    int nutationCount = 0, moonCount = 0;
    for (int k = 0; k < 3; ++k) {
        const double D = D0 - 1 + k;
        if (!Holds(D))
            continue;
        Slot &slot = slots_[static_cast<int>(D - firstDay_)];
        if (!slot.hasNutation)
            nutations[nutationCount++] = {CenturiesSinceJ2000(D), &slot};
        if (!slot.has[1])
            moons[moonCount++] = {CenturiesSinceJ2000(D), &slot};
    }
    if (instant) {
        instant_ = InstantFigures{};
        instant_->Instant = *instant;
        const double T = CenturiesSinceJ2000(*instant);
        nutations[nutationCount++] = {T, nullptr};
        moons[moonCount++] = {T, nullptr};
    }

    for (int i = 0; i < nutationCount; i += 2) {
        const bool two = i + 1 < nutationCount;
        const std::array<NutationAndNode, 2> n =
            two ? NutationAndNodePairAt(nutations[i].T, nutations[i + 1].T)
                : std::array<NutationAndNode, 2>{NutationAndNodeAt(nutations[i].T), NutationAndNode{}};
        for (int j = 0; j < (two ? 2 : 1); ++j) {
            if (nutations[i + j].slot)
                SetNutation(*nutations[i + j].slot, n[static_cast<std::size_t>(j)]);
            else
                instant_->Nutation = n[static_cast<std::size_t>(j)];
        }
    }
    for (int i = 0; i < moonCount; i += 2) {
        const bool two = i + 1 < moonCount;
        std::array<BodyPosition, 2> P = two ? MoonGeometricPairAt(moons[i].T, moons[i + 1].T)
                                            : MoonGeometricPairAt(moons[i].T, moons[i].T);
        for (int j = 0; j < (two ? 2 : 1); ++j) {
            BodyPosition &position = P[static_cast<std::size_t>(j)];
            if (Slot *slot = moons[i + j].slot) {
                ApparentEquatorialWith(position, slot->nutation, slot->obliquity);
                slot->position[1] = position;
                slot->has[1] = true;
            } else {
                instant_->MoonGeometric = position;
            }
        }
    }
}

EventDay Internal::EventDayOf(Body body, double S, double latitude, double longitude) {
    DayPositions positions(std::floor(S) - 1);
    return EventDayOf(body, S, latitude, longitude, positions);
}

EventDay Internal::EventDayOf(Body body, double S, double latitude, double longitude, DayPositions &positions,
                              const KnownMoonDistance *known, double deltaT) {
    EventDay day;
    day.Latitude = latitude;
    day.Longitude = longitude;
    day.DeltaT = deltaT;

    // Standard altitude; the Moon's from its horizontal parallax at S itself
    if (body == Body::Sun) {
        day.StandardAltitude = SunStandardAltitude;
    } else {
        day.StandardAltitude = MoonStandardAltitude(
            known && known->Instant == S ? known->Kilometres : MoonDistanceAt(S + deltaT));
    }

    const double D0 = std::floor(S);
    day.SiderealTime0 = SiderealTime(D0);

    // Apparent geocentric positions at 0h of the days before, of and after D0
    for (int k = 0; k < 3; ++k) {
        const DayPositions::Equatorial P = positions.Of(body, D0 - 1 + k);
        day.RightAscension[k] = P.RightAscension;
        day.Declination[k] = P.Declination;
    }
    return day;
}

namespace {

EventEstimates FirstEstimatesWith(const EventDay &day, const DayTrig &trig) {
    // Hour angle at rise and set (Meeus 15.1); 0 when the body does not cross h0 that day
    const Rotor latitude = trig.Latitude;
    const Rotor declination = RotorOfDegrees(day.Declination[1]);
    const double cosH0 =
        (trig.SinStandardAltitude - latitude.s * declination.s) / (latitude.c * declination.c);
    EventEstimates e;
    e.HourAngle = cosH0 < -1 || cosH0 > 1 ? 0.0 : ArcCosineInDegrees(cosH0);

    // Transit, rise and set as day fractions (Meeus 15.2)
    const double transit = (day.RightAscension[1] + day.Longitude - day.SiderealTime0) / 360;
    e.m = {ReduceDayFraction(transit), ReduceDayFraction(transit - e.HourAngle / 360),
           ReduceDayFraction(transit + e.HourAngle / 360)};
    return e;
}

} // namespace

EventEstimates Internal::FirstEstimates(const EventDay &day) {
    return FirstEstimatesWith(day, DayTrigOf(day));
}

EventEstimates Internal::FirstEstimates(const EventDay &day, const DayTrig &trig) {
    return FirstEstimatesWith(day, trig);
}

std::optional<DayFractionsFound> Internal::EventDayFractions(Body body, const EventDay &day) {
    return EventDayFractions(body, day, DayTrigOf(day));
}

std::optional<DayFractionsFound> Internal::EventDayFractions(Body body, const EventDay &day,
                                                             const DayTrig &trig) {
    const Rotor latitude = trig.Latitude;
    const EventEstimates first = FirstEstimatesWith(day, trig);
    DayFractions m = first.m;
    DayFractions change = {0, 0, 0};
    double largestChange = 0;
    const int passes = body == Body::Sun ? 1 : MoonMaximumPasses;
    const InterpolatedDay interpolated(day);
    for (int pass = 0; pass < passes; ++pass) {
        if (!CorrectOnce(m, interpolated, latitude, change, largestChange))
            return std::nullopt;
        if (largestChange <= MoonConvergence)
            break;
    }

    DayFractionsFound found;
    found.Transit = m[0];
    found.Missing = m[0];
    found.FirstTransit = first.m[0];
    if (first.HourAngle == 0) {
        // No crossing of h0 with the declination of 0h; as the declination moves the body may still rise or
        // set within the day. Where neither happens, the passes' equal rise and set stand for both.
        found.Rise = SearchEventCrossing(EventKind::Rise, first.m[1], day, TheDay, trig);
        found.Set = SearchEventCrossing(EventKind::Set, first.m[2], day, TheDay, trig);
        found.Missing = found.Rise || found.Set ? m[0] : m[1];
    } else if (body == Body::Sun) {
        CheckSunRiseAndSet(found, m, first.m, day, trig);
    } else {
        SettleMoonRiseAndSet(found, m, first.m, change, day, trig);
    }
    return found;
}

RiseSetTransitTimes RiseSetTransitAll(Body body, double S, double latitude, double longitude) {
    const double D0 = std::floor(S);
    const std::optional<DayFractionsFound> found =
        EventDayFractions(body, EventDayOf(body, S, latitude, longitude));
    // A correction that cannot be formed gives D0 for all three (rise == set, the sign of a missing event).
    if (!found)
        return RiseSetTransitTimes{D0, D0, D0};
    // A day with a rise and no set, or a set and no rise, shows both as missing (rise == set).
    if (!found->Rise || !found->Set)
        return RiseSetTransitTimes{D0 + found->Missing, D0 + found->Missing, D0 + found->Transit};
    return RiseSetTransitTimes{D0 + *found->Rise, D0 + *found->Set, D0 + found->Transit};
}

double RiseSetTransit(Body body, EventKind kind, double S, double latitude, double longitude) {
    const RiseSetTransitTimes events = RiseSetTransitAll(body, S, latitude, longitude);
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

} // namespace noctarion
