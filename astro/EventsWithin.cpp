// SPDX-License-Identifier: GPL-3.0-or-later
// The events of one body within one day of universal time, gathered from the universal-time days around it.
#include "astro/EventSearch.h"
#include "astro/TimeFunc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <tuple>

namespace noctarion {
namespace TimeFunc {

using namespace Internal;

namespace {

// One event found from two neighbouring universal-time days comes out within this many days of itself
// (their interpolations differ); two different events of one kind lie farther apart.
constexpr double SameEvent = 0.02;
// Below the latitudes where the altitude changes slowly, the same event found from two neighbouring days
// differs by seconds: an event day's own result farther than this (days, some 3 minutes) from the ends of
// the span stays more central than the neighbour's, so the neighbouring day need not be searched for it.
constexpr double NeighbourClaim = 0.002;

// A universal-time day can hold two transits (of the Sun, when its transit passes 0h UT in the course of
// the year), where its event day gives the one of its first estimate: the other lies about a day from it,
// and is found by correcting that estimate moved by a day until it settles.
constexpr int TransitPasses = 10;
constexpr double TransitConvergence = 1e-6;

// From this latitude on (degrees, either hemisphere) a day can hold two events of one kind, and the Moon's
// rises and sets are settled on its computed altitude.
constexpr double SlowAltitudeLatitude = 60;

// The settling of a moonrise or moonset on the computed altitude: the altitude sampled every SettleStep
// days outward from the interpolated event, up to SettleReach on either side, for the nearest crossing of
// its direction, then bisected to SettleResolution. Without such a crossing the Moon does not make the
// event (a graze the interpolation invented).
constexpr double SettleStep = 2.0 / 1440;
constexpr int SettleSteps = 90;
constexpr double SettleResolution = 0.05 / 86400;
// Settling moves an interpolated event by minutes: the ones this many days outside the span are left out.
constexpr double SettleMargin = 0.02;

// A rise or set this near an end of its day (day fractions) may have a second one of its kind near the other
// end; the spans searched for it there, each from that end of the day into it.
constexpr double NearEnd = 1.0 / 24;
constexpr int NearEndSteps = 4;
static_assert(NearEndSteps * SearchStep == NearEnd);
constexpr SearchSpan DayStart = {0.0, NearEndSteps};
constexpr SearchSpan DayEnd = {1.0 - NearEnd, NearEndSteps};

bool NearAnEnd(const std::optional<double> &m) {
    return m && (*m < NearEnd || *m > 1 - NearEnd);
}

std::optional<double> TransitNear(double m, const EventDay &day, Rotor latitude) {
    const InterpolatedDay interpolated(day);
    for (int pass = 0; pass < TransitPasses; ++pass) {
        const std::optional<double> correction =
            EventCorrectionWith(EventKind::Transit, m, interpolated, latitude);
        if (!correction)
            return std::nullopt;
        m += *correction;
        if (std::fabs(*correction) <= TransitConvergence)
            return m;
    }
    return std::nullopt;
}

// Whether the Moon stands at or above its standard altitude at the universal instant S: its apparent
// geocentric position, the mean sidereal time and h0 from its parallax, all of that instant.
struct MoonAltitudeSign {
    double sinLatitude, cosLatitude, longitude;
    double deltaT; // days: the position of the terrestrial instant S + deltaT

    bool AtOrAbove(double S) const {
        const BodyPosition P = MoonPosition(S + deltaT);
        const double H = SiderealTime(S) - longitude - P.RightAscension;
        const double sinAltitude = sinLatitude * SineOfDegrees(P.Declination) +
                                   cosLatitude * CosineOfDegrees(P.Declination) * CosineOfDegrees(H);
        return sinAltitude - SineOfDegrees(MoonStandardAltitude(P.Distance)) >= 0;
    }
};

// The moonrise (rising) or moonset nearest to the universal instant estimate on the computed altitude.
std::optional<double> SettleMoonEvent(double estimate, bool rising, const MoonAltitudeSign &sign) {
    const bool atEstimate = sign.AtOrAbove(estimate);
    bool later = atEstimate, earlier = atEstimate;
    for (int k = 1; k <= SettleSteps; ++k) {
        const double after = estimate + k * SettleStep, before = estimate - k * SettleStep;
        const bool afterAbove = sign.AtOrAbove(after), beforeAbove = sign.AtOrAbove(before);
        double low = 0, high = 0;
        bool found = false;
        // The crossing of the direction sought within the step after, else the one before
        if (afterAbove != later && afterAbove == rising) {
            low = after - SettleStep;
            high = after;
            found = true;
        } else if (beforeAbove != earlier && earlier == rising) {
            low = before;
            high = before + SettleStep;
            found = true;
        }
        if (found) {
            while (high - low > SettleResolution) {
                const double middle = 0.5 * (low + high);
                if (sign.AtOrAbove(middle) == rising)
                    high = middle;
                else
                    low = middle;
            }
            return 0.5 * (low + high);
        }
        later = afterAbove;
        earlier = beforeAbove;
    }
    return std::nullopt;
}

// An event as found from one day: universal instant, its day fraction there, and whether it comes from
// that day's search only (not from its event day's result).
struct Candidate {
    double instant, dayFraction;
    bool searched;
};

// Of the candidates that are one event, the one from the event day's own result where there is one, and
// of those from the day it lies nearest to the middle of (its interpolation is centred there).
bool Better(const Candidate &a, const Candidate &b) {
    if (a.searched != b.searched)
        return !a.searched;
    return std::fabs(a.dayFraction - 0.5) < std::fabs(b.dayFraction - 0.5);
}

// The days gathered: from the one before the first day that overlaps the span to the one after the last.
constexpr int MostDays = 4;

struct OwnPlacement {
    bool inside = false, nearStart = false, nearEnd = false, earlier = false, later = false;
};

// The events of one kind from the days gathered.
struct Candidates {
    std::array<Candidate, MostDays *(1 + std::tuple_size_v<decltype(Crossings::Instants)>)> list;
    std::size_t size = 0;
    void Add(Candidate c) { list[size++] = c; }

    // Where the event days' own results of the kind lie within [start, end): farther than NeighbourClaim
    // from its ends, or near its start or its end (where the neighbouring day may find the same event and
    // claim it).
    OwnPlacement OwnWithin(double start, double end) const {
        OwnPlacement where;
        for (std::size_t i = 0; i < size; ++i) {
            const Candidate &c = list[i];
            if (c.searched)
                continue;
            if (c.instant < start || c.instant >= end) {
                (c.instant < start ? where.earlier : where.later) = true;
                continue;
            }
            if (c.instant < start + NeighbourClaim)
                where.nearStart = true;
            else if (c.instant >= end - NeighbourClaim)
                where.nearEnd = true;
            else
                where.inside = true;
        }
        return where;
    }
};

// The first event within [start, end), or empty. settle moves each event found within margin of the span
// before it is placed (and drops the ones it cannot settle).
template <class Settle>
std::optional<double> FirstWithin(Candidates &found, double start, double end, double margin, Settle settle) {
    const auto candidates = std::span(found.list.data(), found.size);
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate &a, const Candidate &b) { return a.instant < b.instant; });
    std::optional<double> first;
    for (std::size_t i = 0; i < candidates.size();) {
        // The run of candidates that are one event, and the best of them
        std::size_t j = i + 1;
        Candidate best = candidates[i];
        while (j < candidates.size() && candidates[j].instant - candidates[j - 1].instant <= SameEvent) {
            if (Better(candidates[j], best))
                best = candidates[j];
            ++j;
        }
        i = j;
        if (best.instant < start - margin || best.instant >= end + margin)
            continue;
        const std::optional<double> instant = settle(best.instant);
        if (instant && *instant >= start && *instant < end && (!first || *instant < *first))
            first = instant;
    }
    return first;
}

} // namespace

EventsOfKinds Internal::EventsWithin(Body body, double start, double clockTime, double latitude,
                                     double longitude, DayPositions &positions,
                                     const KnownMoonDistance *known, double deltaT) {
    const double end = start + 1;
    const double firstOverlapping = std::floor(start);
    const double lastOverlapping = firstOverlapping + 1 < end ? firstOverlapping + 1 : firstOverlapping;
    const bool slowAltitude = std::fabs(latitude) >= SlowAltitudeLatitude;

    // The latitude's sine and cosine, the same for every day gathered
    const Rotor latitudeTrig = RotorOfDegrees(latitude);
    Candidates candidates[3];
    const auto gather = [&](double D, bool overlapping) {
        const EventDay day = EventDayOf(body, D + clockTime, latitude, longitude, positions, known, deltaT);
        const DayTrig trig = DayTrigOf(day, latitudeTrig);
        const std::optional<DayFractionsFound> found = EventDayFractions(body, day, trig);
        if (found) {
            const std::optional<double> m[3] = {found->Rise, found->Set, found->Transit};
            for (std::size_t e = 0; e < 3; ++e)
                if (m[e])
                    candidates[e].Add({D + *m[e], *m[e], false});
        }
        if (!overlapping)
            return;
        const double firstTransit = found ? found->FirstTransit : FirstEstimates(day, trig).m[0];
        if (const std::optional<double> m =
                TransitNear(firstTransit + (firstTransit < 0.5 ? 1 : -1), day, trig.Latitude))
            if (*m >= 0 && *m < 1)
                candidates[2].Add({D + *m, *m, true});
        // A day can hold two events of one kind while its event day gives one: near the poles, where the
        // Sun's or the Moon's times move by hours from day to day, the crossings within the whole day are
        // gathered; elsewhere only where a rise or set lies near an end of the day (as its time passes 0h
        // UT in the course of the year, the other one lies near the other end), the crossings near both.
        const auto addCrossings = [&](SearchSpan span) {
            const RiseAndSetCrossings crossings = EventCrossings(day, span, trig);
            for (const EventKind kind : {EventKind::Rise, EventKind::Set}) {
                const Crossings &ofKind = kind == EventKind::Rise ? crossings.Rise : crossings.Set;
                for (std::size_t i = 0; i < ofKind.Size; ++i)
                    if (ofKind.Instants[i] >= 0 && ofKind.Instants[i] < 1)
                        candidates[static_cast<std::size_t>(kind)].Add(
                            {D + ofKind.Instants[i], ofKind.Instants[i], true});
            }
        };
        if (slowAltitude) {
            addCrossings(TheDay);
        } else if (found && (NearAnEnd(found->Rise) || NearAnEnd(found->Set))) {
            addCrossings(DayStart);
            addCrossings(DayEnd);
        }
    };
    for (double D = firstOverlapping; D <= lastOverlapping; ++D)
        gather(D, true);
    // The days before and after bring an event into the span only where it lies near one of its ends: an
    // event day's own result within the span, farther than NeighbourClaim from its ends, settles its kind
    // (two of one kind within a day are found where the altitude changes slowly, by the crossings); one near
    // an end needs the day beyond that end (which may find the same event and claim it); for a kind without
    // one, see below.
    bool before = slowAltitude, after = slowAltitude;
    for (const Candidates &c : candidates) {
        const OwnPlacement where = c.OwnWithin(start, end);
        if (where.inside)
            continue;
        if (where.nearStart || where.nearEnd) {
            before = before || where.nearStart;
            after = after || where.nearEnd;
        } else {
            // None within: the one of the span, if any, lies before the own event after it (found by the day
            // before) or after the own event before it (by the day after); without either, on both sides.
            before = before || where.later || !where.earlier;
            after = after || where.earlier || !where.later;
        }
    }
    if (before)
        gather(firstOverlapping - 1, false);
    if (after)
        gather(lastOverlapping + 1, false);

    EventsOfKinds events;
    const auto asFound = [](double instant) { return std::optional<double>(instant); };
    const MoonAltitudeSign moonSign{latitudeTrig.s, latitudeTrig.c, longitude, deltaT};
    for (std::size_t e = 0; e < 3; ++e) {
        if (body == Body::Moon && slowAltitude && e != static_cast<std::size_t>(EventKind::Transit))
            events[e] = FirstWithin(candidates[e], start, end, SettleMargin, [&](double instant) {
                return SettleMoonEvent(instant, e == static_cast<std::size_t>(EventKind::Rise), moonSign);
            });
        else
            events[e] = FirstWithin(candidates[e], start, end, 0, asFound);
    }
    return events;
}

} // namespace TimeFunc

} // namespace noctarion
