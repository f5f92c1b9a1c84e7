/*
 * Builds the almanac's rows for one day or one month. A day row takes its phase figures from the
 * phase model by date alone; on request it adds the Moon's and Sun's figures, which also depend on
 * place, zone and clock time. A month row gathers the phase days and fish days of the same model.
 * Fish marks are handed in by the caller, so the days of a month can share one scan. Nothing is
 * kept between calls.
 */
#include "almanac/month/AlmanacRows.h"

#include "astro/AstroDay.h"
#include "astro/CivilDate.h"
#include "astro/LocalDay.h"
#include "phase/PhaseModel.h"

#include <limits>
#include <utility>

namespace noctarion {
namespace almanac {

namespace {

constexpr double SecondsPerDay = 86400.0;

} // namespace

DayAstronomy ComputeDayAstronomy(const CivilDay &date, int secondsOfDay, const Observer &observer,
                                 DayRule rule) {
    // A serial date counts days, so the clock time is added as a fraction: 43200 seconds give 0.5,
    // noon.
    const double selected =
        TimeFunc::EncodeDate(date.year, date.month, date.day) + secondsOfDay / SecondsPerDay;
    AstroDay record;
    DayEventTimes events;
    // Here one record supplies both events and figures, so the Moon and Sun calculations must both
    // have filled it before the events are read.
    if (rule == DayRule::UniversalTime) {
        CalcMoonData(record, selected, observer.location.latitude, observer.location.longitude,
                     observer.zoneOffsetHours);
        CalcSunData(record, selected, observer.location.latitude, observer.location.longitude,
                    observer.zoneOffsetHours);
        events = figures::EventsOfAstroDay(record);
    } else {
        // The record's distance and illumination; its events are the universal-time day's
        CalcMoonFigures(record, selected, observer.zoneOffsetHours);
        events = CalcLocalDayEvents(selected, observer.location.latitude, observer.location.longitude,
                                    observer.zoneOffsetHours);
    }
    DayAstronomy astronomy{figures::MakeDayFigures(events, record.MoonIllumination, record.MoonDistance), {}};
    // The serials are plain doubles, so NaN marks an event that does not happen on this day, such
    // as a missing moonrise.
    for (std::size_t i = 0; i < DayEventCount; ++i)
        astronomy.eventSerials[i] = events[i].value_or(std::numeric_limits<double>::quiet_NaN());
    return astronomy;
}

DayRow ComputeDayRow(const CivilDay &date, int secondsOfDay, const Observer &observer, bool withAstronomy,
                     DayRule rule, const std::array<bool, 32> &fishMarks) {
    DayRow row;
    row.date = date;
    row.phaseValue = phase::PhaseValue(date.year, date.month, date.day);
    row.nextPhaseValue = phase::NextDayPhaseValue(date.year, date.month, date.day);
    row.waxing = phase::IsWaxing(row.phaseValue, row.nextPhaseValue);
    row.pictureIndex = phase::PictureIndex(row.phaseValue, row.nextPhaseValue);
    // Marks are indexed by day of the month with slot 0 unused; the range test comes first to keep
    // the index inside the 32 entries.
    row.fishDay = date.day >= 1 && date.day <= 31 && fishMarks[static_cast<std::size_t>(date.day)];
    if (!withAstronomy)
        return row;

    DayAstronomy astronomy = ComputeDayAstronomy(date, secondsOfDay, observer, rule);
    row.hasAstronomy = true;
    row.figures = std::move(astronomy.figures);
    row.eventSerials = astronomy.eventSerials;
    return row;
}

MonthRow ComputeMonthRow(int year, int month) {
    MonthRow row;
    row.year = year;
    row.month = month;
    // The scan's callback does nothing, as just the returned phase days are needed.
    row.phaseDays = phase::ScanMonth(year, month, true, [](int, bool) {});
    const std::array<bool, 32> marks = phase::FishDayMarks(year, month);
    // Runs to 31 whatever the month's length, so marks past its last day must be false.
    for (int d = 1; d <= 31; ++d)
        if (marks[static_cast<std::size_t>(d)])
            row.fishDays.push_back(d);
    return row;
}

} // namespace almanac

} // namespace noctarion
