// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the rise, set and transit search: the Moon's parallax and standard altitude, the day
// positions shared by a search's days, the first estimates, the interpolated corrections, the crossings
// of the standard altitude searched for, and the events of a day gathered from the days around it.
// Not part of the public interface (the tests may use it).
#pragma once

#include "astro/PositionsWithNutation.h"

#include <array>
#include <optional>

namespace noctarion {
namespace TimeFunc::Internal {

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
