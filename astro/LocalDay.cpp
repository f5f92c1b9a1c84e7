// The events of the local day, gathered from the events of the universal-time days around it.
#include "astro/LocalDay.h"

#include "astro/EngineInternals.h"
#include "astro/TimeFunc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <tuple>

namespace noctarion {
namespace {

using namespace TimeFunc;
using namespace TimeFunc::Internal;

// The universal-time days whose events are gathered: the one that holds local midnight, one before it
// and two after it. An event of a universal-time day lies within about a day of it (the search spans the
// day fractions -0.5..1.5, settled corrections -1..2), so these hold every event of the local day.
constexpr int FirstDayBefore = 1, DaysGathered = 4;

// One event found from two neighbouring universal-time days comes out within this many days of itself
// (their interpolations differ); two different events of one kind lie farther apart.
constexpr double SameEvent = 0.02;

// A universal-time day can hold two transits (of the Sun, when its transit passes 0h UT in the course of
// the year), where its record gives the one of its first estimate: the other lies about a day from it, and
// is found by correcting that estimate moved by a day until it settles.
constexpr int TransitPasses = 10;
constexpr double TransitConvergence = 1e-6;

std::optional<double> TransitNear(double m, const EventDay &day) {
    for (int pass = 0; pass < TransitPasses; ++pass) {
        const std::optional<double> correction = EventCorrection(EventKind::Transit, m, day);
        if (!correction)
            return std::nullopt;
        m += *correction;
        if (std::fabs(*correction) <= TransitConvergence)
            return m;
    }
    return std::nullopt;
}

// The same event found from several days counts once, taken from the day record's own result where there
// is one, and from the day it lies nearest to the middle of (its interpolation is centred there).
// Candidates: universal instant, its day fraction, and whether it comes from the day's search only.
struct Candidate {
    double instant, dayFraction;
    bool searched;
};

bool Better(const Candidate &a, const Candidate &b) {
    if (a.searched != b.searched)
        return !a.searched;
    return std::fabs(a.dayFraction - 0.5) < std::fabs(b.dayFraction - 0.5);
}

// The events of one kind from the days gathered.
struct Candidates {
    std::array<Candidate, DaysGathered *(1 + std::tuple_size_v<decltype(Crossings::Instants)>)> list;
    std::size_t size = 0;
    void Add(Candidate c) { list[size++] = c; }
};

// The first event of a kind within [start, end), or empty.
std::optional<double> FirstWithin(Candidates &found, double start, double end) {
    const auto candidates = std::span(found.list.data(), found.size);
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate &a, const Candidate &b) { return a.instant < b.instant; });
    for (std::size_t i = 0; i < candidates.size();) {
        // The run of candidates that are one event, and the most central of them
        std::size_t j = i + 1;
        Candidate best = candidates[i];
        while (j < candidates.size() && candidates[j].instant - candidates[j - 1].instant <= SameEvent) {
            if (Better(candidates[j], best))
                best = candidates[j];
            ++j;
        }
        if (best.instant >= start && best.instant < end)
            return best.instant;
        i = j;
    }
    return std::nullopt;
}

} // namespace

DayEventTimes CalcLocalDayEvents(double selectedDateTime, float latitude, float longitude,
                                 double offsetHours) {
    const double lat = latitude;
    const double lon = longitude;
    const double zone = offsetHours / 24.0;
    const double localDay = std::floor(selectedDateTime);
    const double clockTime = selectedDateTime - localDay;
    // The local day in universal time
    const double start = localDay - zone, end = start + 1;

    Candidates candidates[6];
    const double firstDay = std::floor(start) - FirstDayBefore;
    for (int k = 0; k < DaysGathered; ++k) {
        const double D = firstDay + k;
        for (const Body body : {Body::Moon, Body::Sun}) {
            const EventDay day = EventDayOf(body, D + clockTime, lat, lon);
            const std::size_t first = body == Body::Moon ? 0 : 3;
            if (const std::optional<DayFractionsFound> found = EventDayFractions(body, day)) {
                const std::optional<double> m[3] = {found->Rise, found->Set, found->Transit};
                for (std::size_t e = 0; e < 3; ++e)
                    if (m[e])
                        candidates[first + e].Add({D + *m[e], *m[e], false});
            }
            // The second events of a day matter only on the days that overlap the local day
            if (D + 1 <= start || D >= end)
                continue;
            const double firstTransit = FirstEstimates(day).m[0];
            if (const std::optional<double> m =
                    TransitNear(firstTransit + (firstTransit < 0.5 ? 1 : -1), day))
                if (*m >= 0 && *m < 1)
                    candidates[first + 2].Add({D + *m, *m, true});
            // A universal-time day can hold two events of one kind (near the poles, where the Sun's or the
            // Moon's times move by hours from day to day) while its day record gives one: the rise and set
            // crossings within the day itself are gathered too.
            const RiseAndSetCrossings crossings = EventCrossings(day, TheDay);
            for (const EventKind kind : {EventKind::Rise, EventKind::Set}) {
                const Crossings &ofKind = kind == EventKind::Rise ? crossings.Rise : crossings.Set;
                for (std::size_t i = 0; i < ofKind.Size; ++i)
                    candidates[first + static_cast<std::size_t>(kind)].Add(
                        {D + ofKind.Instants[i], ofKind.Instants[i], true});
            }
        }
    }

    DayEventTimes events;
    for (std::size_t e = 0; e < events.size(); ++e)
        if (const std::optional<double> instant = FirstWithin(candidates[e], start, end))
            events[e] = *instant + zone;
    return events;
}

} // namespace noctarion
