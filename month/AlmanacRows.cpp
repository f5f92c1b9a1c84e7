// SPDX-License-Identifier: GPL-3.0-or-later
#include "month/AlmanacRows.h"

#include "astro/AstroDay.h"
#include "astro/CivilDate.h"
#include "phase/PhaseModel.h"

#include <cmath>
#include <limits>
#include <utility>

namespace noctarion {
namespace almanac {

namespace {

constexpr double SecondsPerDay = 86400.0;

} // namespace

DayAstronomy ComputeDayAstronomy(const CivilDay &date, int secondsOfDay, const Observer &observer,
                                 DayRule rule, TimeFunc::SkyModel sky) {
    // Whole days come from the date and the clock time is the fraction: 43200 seconds add 0.5. The
    // divisor is a double, so the integer seconds are not cut to zero.
    const double selected =
        TimeFunc::EncodeDate(date.year, date.month, date.day) + secondsOfDay / SecondsPerDay;
    AstroDay record;
    DayEventTimes events;
    UniversalEvents universal{};
    // Each branch must fill all three of record, events and universal, as the return below reads
    // them whichever rule applies.
    if (rule == DayRule::UniversalTime) {
        const figures::ZonedDay day = figures::CalcZonedDay(selected, observer.location.latitude,
                                                            observer.location.longitude, observer.zone, sky);
        record = day.record;
        events = figures::EventsOfAstroDay(record);
        universal = day.universal;
    } else {
        // The record's distance and illumination; its events are the universal-time day's
        figures::CalcZonedMoonFigures(record, selected, observer.zone, sky);
        // The six events are searched for separately over the local day, since the record above
        // does not follow that day's bounds.
        const figures::ZonedLocalDay local = figures::CalcZonedLocalDay(
            selected, observer.location.latitude, observer.location.longitude, observer.zone, sky);
        events = local.events;
        universal = local.universal;
    }
    // Only the illumination and distance are taken from the record itself; the events come from
    // the branch's own list.
    return {figures::MakeDayFigures(events, record.MoonIllumination, record.MoonDistance), universal};
}

DayRow ComputeDayRow(const CivilDay &date, int secondsOfDay, const Observer &observer, bool withAstronomy,
                     DayRule rule, const std::array<bool, 32> &fishMarks, TimeFunc::SkyModel sky) {
    DayRow row;
    row.date = date;
    // The phase columns need only the date, so they are filled before the early return and are
    // there without astronomy too.
    row.phaseValue = phase::PhaseValue(date.year, date.month, date.day);
    row.nextPhaseValue = phase::NextDayPhaseValue(date.year, date.month, date.day);
    row.waxing = phase::IsWaxing(row.phaseValue, row.nextPhaseValue);
    row.pictureIndex = phase::PictureIndex(row.phaseValue, row.nextPhaseValue);
    // The marks are indexed by day number with slot 0 unused, which is why there are 32; the range
    // test comes first to keep the index within them.
    row.fishDay = date.day >= 1 && date.day <= 31 && fishMarks[static_cast<std::size_t>(date.day)];
    if (!withAstronomy)
        return row;

    DayAstronomy astronomy = ComputeDayAstronomy(date, secondsOfDay, observer, rule, sky);
    row.hasAstronomy = true;
    row.figures = std::move(astronomy.figures);
    row.events = astronomy.events;
    row.zone = observer.zone;
    // The azimuth of each rise and set at its universal instant
    for (std::size_t i = 0; i < RiseSetEvents.size(); ++i) {
        // The index i runs over RiseSetEvents, while row.events is indexed by DayEvent and holds
        // the transits too, so each lookup goes through DayEventIndex.
        const std::optional<UniversalTime> &at = row.events[DayEventIndex(RiseSetEvents[i])];
        // Relies on DayEvent's order, in which the Moon's events come before SunRise.
        const TimeFunc::Body body = DayEventIndex(RiseSetEvents[i]) < DayEventIndex(DayEvent::SunRise)
                                        ? TimeFunc::Body::Moon
                                        : TimeFunc::Body::Sun;
        row.riseSetAzimuths[i] =
            at ? TimeFunc::HorizonPositionAt(body, at->serial, observer.location.latitude,
                                             observer.location.longitude)
                     .Azimuth
               : std::numeric_limits<double>::quiet_NaN();
    }
    return row;
}

// Builds the row by the phase model first, then replaces what the settings want otherwise and adds
// the path and the sky, both of which need the events or zone of a row with astronomy.
DayRow ComputeDayRow(const CivilDay &date, const RowSettings &settings, const MonthSky &sky) {
    const bool truePhases = settings.phases == PhaseSource::True;
    DayRow row =
        ComputeDayRow(date, settings.secondsOfDay, settings.observer, settings.withAstronomy, settings.day,
                      truePhases ? sky.trueFishMarks : sky.modelFishMarks, settings.sky);
    if (truePhases) {
        // Picture and waxing depend on the change to the next day, so all four values are replaced
        // together. Slot d + 1 is read on the month's last day as well, so the values must reach
        // one day beyond it.
        const std::size_t d = static_cast<std::size_t>(date.day);
        row.phaseValue = sky.truePhaseValues[d];
        row.nextPhaseValue = sky.truePhaseValues[d + 1];
        row.waxing = phase::IsWaxing(row.phaseValue, row.nextPhaseValue);
        row.pictureIndex = phase::PictureIndex(row.phaseValue, row.nextPhaseValue);
    }
    // A step of 0 means no path, and the test also keeps a zero or negative step from reaching
    // DayPath.
    if (row.hasAstronomy && settings.pathStepDays > 0) {
        const Observer &observer = settings.observer;
        const PathSpan span = DayPathSpan(date, observer.zone, settings.day);
        for (const TimeFunc::PathSample &sample :
             TimeFunc::DayPath(span.start, span.end, settings.pathStepDays, observer.location.latitude,
                               observer.location.longitude))
            row.path.push_back({observer.zone.localFromUniversal(sample.Universal), sample});
    }
    if (row.hasAstronomy && settings.withDaySky) {
        // The rise and set are handed over from the row, so the day's sky rests on the same Moon
        // events the row shows.
        row.sky = ComputeDaySky(date, settings.observer, settings.day,
                                row.events[DayEventIndex(DayEvent::MoonRise)],
                                row.events[DayEventIndex(DayEvent::MoonSet)], settings.sky);
    }
    return row;
}

// Both bounds are universal instants, whichever rule is used.
PathSpan DayPathSpan(const CivilDay &date, const zones::Zone &zone, DayRule rule) {
    const double day = TimeFunc::EncodeDate(date.year, date.month, date.day);
    if (rule == DayRule::UniversalTime)
        return {day, day + 1};
    // The local day is asked of the zone rather than taken as 24 hours, because a change to or
    // from summer time makes it shorter or longer.
    const zones::Zone::Interval local = zone.localDayInUniversalTime(static_cast<int>(day));
    return {local.start, local.end};
}

MonthRow ComputeMonthRow(int year, int month, const RowSettings &settings, const MonthSky &sky) {
    MonthRow row = ComputeMonthRow(year, month);
    if (settings.phases == PhaseSource::True) {
        row.phaseDays = sky.truePhaseDays;
        // The model's fish days are already in the list and must go first, or the two sets would
        // be mixed.
        row.fishDays.clear();
        for (int d = 1; d <= 31; ++d)
            if (sky.trueFishMarks[static_cast<std::size_t>(d)])
                row.fishDays.push_back(d);
    }
    // Stored under either phase source, since the calendar file takes its timed events from it.
    row.sky = sky;
    return row;
}

MonthRow ComputeMonthRow(int year, int month) {
    MonthRow row;
    row.year = year;
    row.month = month;
    // The callback does nothing because only the returned phase days are wanted here.
    row.phaseDays = phase::ScanMonth(year, month, true, [](int, bool) {});
    const std::array<bool, 32> marks = phase::FishDayMarks(year, month);
    // Counting up from 1 gives the ascending order that MonthRow promises.
    for (int d = 1; d <= 31; ++d)
        if (marks[static_cast<std::size_t>(d)])
            row.fishDays.push_back(d);
    return row;
}

} // namespace almanac

} // namespace noctarion
