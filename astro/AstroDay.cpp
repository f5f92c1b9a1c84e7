// SPDX-License-Identifier: GPL-3.0-or-later
// The day record: the Moon part and the Sun part.
#include "astro/AstroDay.h"

#include "astro/EventSearch.h"
#include "astro/TimeFunc.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace noctarion {
namespace {

namespace Internal = TimeFunc::Internal;

// Rise, set and transit of one body within the universal-time day of S, moved by the zone offset (in days)
// to local time, into the record's times from first on; as found, in universal time, into `universal`
// where it is given.
void WriteEvents(AstroDay &day, std::size_t first, TimeFunc::Body body, double S, double latitude,
                 double longitude, double offsetDays, Internal::DayPositions &positions,
                 const Internal::KnownMoonDistance *known, double deltaT, UniversalEvents *universal) {
    const double D0 = std::floor(S);
    const Internal::EventsOfKinds events =
        Internal::EventsWithin(body, D0, S - D0, latitude, longitude, positions, known, deltaT);
    double *const times[DayEventCount] = {&day.MoonRise, &day.MoonSet, &day.MoonTransit,
                                          &day.SunRise,  &day.SunSet,  &day.SunTransit};
    for (std::size_t e = 0; e < 3; ++e) {
        day.Present[first + e] = events[e].has_value();
        *times[first + e] = offsetDays + events[e].value_or(D0);
        if (universal)
            (*universal)[first + e] =
                events[e] ? std::optional<UniversalTime>(UniversalTime{*events[e]}) : std::nullopt;
    }
}

// The instant of the illuminated fraction, D0 + t (t the zone offset in days), on the terrestrial time of
// the series (plus Delta T, days).
double IlluminationInstant(double D0, double t, double deltaT) {
    return D0 + t + deltaT;
}

// Forms the Moon's day positions of the record's day D0 of S and, at the instant of its illuminated fraction
// (where that is not D0 itself), the nutation and the Moon's position, two instants at a time.
void PrepareMoon(Internal::DayPositions &positions, double S, double offsetDays, double deltaT) {
    const double D0 = std::floor(S);
    const double instant = IlluminationInstant(D0, offsetDays, deltaT);
    positions.PrepareMoon(D0, instant != D0 ? std::optional<double>(instant) : std::nullopt);
}

// The illuminated fraction at D0 + t; at D0 itself from the day positions already formed, elsewhere from
// the nutation and the Moon's position PrepareMoon formed there.
double IlluminationAt(double D0, double t, double deltaT, Internal::DayPositions &positions) {
    const double instant = IlluminationInstant(D0, t, deltaT);
    double phaseAngle = 0;
    if (instant == D0 && positions.Holds(D0)) {
        phaseAngle = Internal::LunarPhaseAngleOf(positions.At(TimeFunc::Body::Sun, D0),
                                                 positions.At(TimeFunc::Body::Moon, D0));
    } else if (const auto &figures = positions.Instant(); figures && figures->Instant == instant) {
        // LunarPhaseAngle's own steps, from the figures formed at that instant
        const double T = TimeFunc::CenturiesSinceJ2000(instant);
        const TimeFunc::Nutation &nutation = figures->Nutation.Angles;
        phaseAngle =
            Internal::LunarPhaseAngleOf(Internal::SunEclipticAt(T, nutation, figures->Nutation.SinNode),
                                        Internal::MoonEclipticFrom(figures->MoonGeometric, nutation));
    } else {
        return TimeFunc::IlluminatedFraction(instant);
    }
    // Illuminated fraction of the disc (48.1), as IlluminatedFraction forms it
    return (1 + Internal::CosineOfDegrees(phaseAngle)) * 0.5;
}

// The Moon's distance at the selected instant, on the terrestrial time of the series.
Internal::KnownMoonDistance DistanceAt(double S, double deltaT) {
    return {S, TimeFunc::MoonDistanceAt(S + deltaT)};
}

} // namespace

void CalcMoonData(AstroDay &day, double selectedDateTime, float latitude, float longitude, double offsetHours,
                  TimeFunc::SkyModel sky) {
    const double deltaT = TimeFunc::DeltaTDays(sky, selectedDateTime);
    Internal::DayPositions positions(Internal::FirstDayOfPositions(std::floor(selectedDateTime)));
    PrepareMoon(positions, selectedDateTime, offsetHours / 24.0, deltaT);
    const Internal::KnownMoonDistance known = DistanceAt(selectedDateTime, deltaT);
    day.MoonDistance = known.Kilometres;
    WriteEvents(day, 0, TimeFunc::Body::Moon, selectedDateTime, latitude, longitude, offsetHours / 24.0,
                positions, &known, deltaT, nullptr);
    day.MoonIllumination =
        IlluminationAt(std::floor(selectedDateTime), offsetHours / 24.0, deltaT, positions);
}

void CalcMoonFigures(AstroDay &day, double selectedDateTime, double offsetHours, TimeFunc::SkyModel sky) {
    const double deltaT = TimeFunc::DeltaTDays(sky, selectedDateTime);
    day.MoonDistance = DistanceAt(selectedDateTime, deltaT).Kilometres;
    day.MoonIllumination = TimeFunc::IlluminatedFraction(
        IlluminationInstant(std::floor(selectedDateTime), offsetHours / 24.0, deltaT));
}

void CalcSunData(AstroDay &day, double selectedDateTime, float latitude, float longitude, double offsetHours,
                 TimeFunc::SkyModel sky) {
    const double deltaT = TimeFunc::DeltaTDays(sky, selectedDateTime);
    Internal::DayPositions positions(Internal::FirstDayOfPositions(std::floor(selectedDateTime)));
    WriteEvents(day, 3, TimeFunc::Body::Sun, selectedDateTime, latitude, longitude, offsetHours / 24.0,
                positions, nullptr, deltaT, nullptr);
}

namespace {

// The whole record, and where `universal` is given the events in universal time.
void FillDayRecord(AstroDay &day, UniversalEvents *universal, double selectedDateTime, float latitude,
                   float longitude, double offsetHours, TimeFunc::SkyModel sky) {
    const double deltaT = TimeFunc::DeltaTDays(sky, selectedDateTime);
    Internal::DayPositions positions(Internal::FirstDayOfPositions(std::floor(selectedDateTime)));
    PrepareMoon(positions, selectedDateTime, offsetHours / 24.0, deltaT);
    const Internal::KnownMoonDistance known = DistanceAt(selectedDateTime, deltaT);
    day.MoonDistance = known.Kilometres;
    WriteEvents(day, 0, TimeFunc::Body::Moon, selectedDateTime, latitude, longitude, offsetHours / 24.0,
                positions, &known, deltaT, universal);
    WriteEvents(day, 3, TimeFunc::Body::Sun, selectedDateTime, latitude, longitude, offsetHours / 24.0,
                positions, nullptr, deltaT, universal);
    day.MoonIllumination =
        IlluminationAt(std::floor(selectedDateTime), offsetHours / 24.0, deltaT, positions);
}

} // namespace

void CalcDayRecord(AstroDay &day, UniversalEvents &universal, double selectedDateTime, float latitude,
                   float longitude, double offsetHours, TimeFunc::SkyModel sky) {
    FillDayRecord(day, &universal, selectedDateTime, latitude, longitude, offsetHours, sky);
}

void CalcDayRecord(AstroDay &day, double selectedDateTime, float latitude, float longitude,
                   double offsetHours, TimeFunc::SkyModel sky) {
    FillDayRecord(day, nullptr, selectedDateTime, latitude, longitude, offsetHours, sky);
}

} // namespace noctarion
