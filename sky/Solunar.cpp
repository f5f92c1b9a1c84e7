// SPDX-License-Identifier: GPL-3.0-or-later
// The solunar periods from the Moon's transits, rise and set.
#include "sky/Solunar.h"

#include "astro/EventSearch.h"
#include "astro/TimeFunc.h"

#include <algorithm>
#include <cmath>

namespace noctarion::sky {

namespace {

using namespace TimeFunc::Internal;
using TimeFunc::EventDay;

constexpr int TransitPasses = 10;
// In days, about 0.09 seconds of time.
constexpr double TransitConvergence = 1e-6;
// One transit found from two starting points or two days comes out within this many days of itself.
constexpr double SameTransit = 0.01;

// The day fraction near m at which the Moon's hour angle is `hourAngle` (0 or 180 degrees), by repeated
// transit corrections; empty where they do not settle.
std::optional<double> HourAngleCrossing(double m, double hourAngle, const EventDay &day) {
    // A step counts 360 degrees as one day, but the Moon needs about 24 h 50 min to come back to
    // the same hour angle, so one step does not land exactly and is repeated from the new m.
    for (int pass = 0; pass < TransitPasses; ++pass) {
        const std::optional<double> toMeridian = EventCorrection(TimeFunc::EventKind::Transit, m, day);
        if (!toMeridian)
            return std::nullopt;
        // The hour angle less the one sought, -180..180
        double H = -360 * *toMeridian - hourAngle;
        // Wrapping takes the nearer crossing. With the meridian 0.1 day ahead and 180 sought, H is
        // -36 - 180 = -216, wrapped to 144, so m moves back 0.4 day instead of forward 0.6.
        if (H > 180)
            H -= 360;
        if (H <= -180)
            H += 360;
        const double correction = -H / 360;
        m += correction;
        // Tested after m has moved, so the returned value includes the last correction.
        if (std::fabs(correction) <= TransitConvergence)
            return m;
    }
    return std::nullopt;
}

// Transits of one kind lie about a day apart, so the tolerance of 0.01 day (14.4 minutes) merges
// repeats without losing a real transit.
void AddOnce(std::vector<double> &list, double at) {
    for (const double t : list)
        if (std::fabs(t - at) <= SameTransit)
            return;
    list.push_back(at);
}

} // namespace

MoonTransits MoonTransitsWithin(double start, double latitude, double longitude, TimeFunc::SkyModel sky) {
    return MoonTransitsWithin(start, start + 1, latitude, longitude, sky);
}

MoonTransits MoonTransitsWithin(double start, double end, double latitude, double longitude,
                                TimeFunc::SkyModel sky) {
    MoonTransits transits;
    const double deltaT = TimeFunc::DeltaTDays(sky, start);
    // Whole universal-time days that overlap the span: 100.9 to 101.9 takes days 100 and 101,
    // while 100 to 101 takes day 100 alone.
    for (double D = std::floor(start); D < end; ++D) {
        DayPositions positions(D - 1);
        const EventDay day =
            EventDayOf(TimeFunc::Body::Moon, D, latitude, longitude, positions, nullptr, deltaT);
        const double estimate = FirstEstimates(day).m[0];
        for (const double hourAngle : {0.0, 180.0}) {
            std::vector<double> &list = hourAngle == 0 ? transits.upper : transits.lower;
            const double first = estimate + hourAngle / 360;
            // The search from the estimate may settle just outside this day, so it also starts a
            // day earlier and a day later; starts that settle on the same transit are merged by
            // AddOnce.
            for (const double shift : {-1.0, 0.0, 1.0}) {
                const std::optional<double> m = HourAngleCrossing(first + shift, hourAngle, day);
                // The fraction must fall in this day, whose positions it was computed from, and
                // the instant in the half-open span, so adjoining spans do not share a transit.
                if (m && *m >= 0 && *m < 1 && D + *m >= start && D + *m < end)
                    AddOnce(list, D + *m);
            }
        }
    }
    std::sort(transits.upper.begin(), transits.upper.end());
    std::sort(transits.lower.begin(), transits.lower.end());
    return transits;
}

SolunarPeriods SolunarPeriodsOfDay(double start, double latitude, double longitude,
                                   std::optional<double> moonrise, std::optional<double> moonset,
                                   TimeFunc::SkyModel sky) {
    return SolunarPeriodsWithin(start, start + 1, latitude, longitude, moonrise, moonset, sky);
}

SolunarPeriods SolunarPeriodsWithin(double start, double end, double latitude, double longitude,
                                    std::optional<double> moonrise, std::optional<double> moonset,
                                    TimeFunc::SkyModel sky) {
    SolunarPeriods periods;
    const MoonTransits transits = MoonTransitsWithin(start, end, latitude, longitude, sky);
    // Periods are not clipped to the span: a transit 0.01 day after start gives a period that
    // begins about 0.032 day before it.
    for (const auto *list : {&transits.upper, &transits.lower})
        for (const double t : *list)
            periods.major.push_back({t - MajorPeriodDays / 2, t + MajorPeriodDays / 2});
    // Rise and set are taken as passed, with no check against start and end.
    for (const std::optional<double> &t : {moonrise, moonset})
        if (t)
            periods.minor.push_back({*t - MinorPeriodDays / 2, *t + MinorPeriodDays / 2});
    // Upper transits were added before lower ones, and moonrise before moonset whichever comes
    // first, so both lists need sorting to be in time order.
    const auto byBegin = [](const Period &a, const Period &b) { return a.begin < b.begin; };
    std::sort(periods.major.begin(), periods.major.end(), byBegin);
    std::sort(periods.minor.begin(), periods.minor.end(), byBegin);
    return periods;
}

} // namespace noctarion::sky
