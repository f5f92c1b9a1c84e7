/*
 * Turns a date into a day row and a month into a month row. A day row gets its phase figures from
 * the date alone. When astronomy is asked for, the Moon and Sun calculations fill one shared
 * record, whose values are kept raw and also rounded or formatted for display. The month row comes
 * from the phase scan and the fish-day marks. Nothing is kept between calls.
 */
#include "tools/almanac/AlmanacRows.h"

#include "astro/AstroDay.h"
#include "astro/CivilDate.h"
#include "astro/TimeOfDay.h"
#include "phase/PhaseModel.h"

#include <cmath>
#include <initializer_list>

namespace noctarion::almanac {

namespace {

constexpr double MilesPerKilometre = 0.621371;
constexpr double SecondsPerDay = 86400.0;

}  // namespace

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, as floor makes the
// rest positive for negative values too. The value must be finite and fit a long long.
long long RoundHalfEven(double value)
{
    const double whole = std::floor(value);
    const double rest = value - whole;
    double rounded = whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1.0;
    return static_cast<long long>(rounded);
}

DayRow ComputeDayRow(const CivilDay& date, int secondsOfDay, const Observer& observer, bool withAstronomy,
                     const std::array<bool, 32>& fishMarks)
{
    DayRow row;
    row.date = date;
    row.phaseValue = phase::PhaseValue(date.year, date.month, date.day);
    row.nextPhaseValue = phase::NextDayPhaseValue(date.year, date.month, date.day);
    row.waxing = phase::IsWaxing(row.phaseValue, row.nextPhaseValue);
    row.pictureIndex = phase::PictureIndex(row.phaseValue, row.nextPhaseValue);
    // The marks are indexed by day of the month, so the range test must come before the lookup.
    row.fishDay = date.day >= 1 && date.day <= 31 && fishMarks[static_cast<std::size_t>(date.day)];
    if (!withAstronomy) return row;

    const double selected = TimeFunc::EncodeDate(date.year, date.month, date.day) + secondsOfDay / SecondsPerDay;
    AstroDay record;
    CalcMoonData(record, selected, observer.location.latitude, observer.location.longitude, observer.zoneOffsetHours);
    CalcSunData(record, selected, observer.location.latitude, observer.location.longitude, observer.zoneOffsetHours);

    row.hasAstronomy = true;
    row.moonIllumination = record.MoonIllumination;
    row.moonDistanceKm = record.MoonDistance;
    row.illuminationPercent = RoundHalfEven(record.MoonIllumination * 100.0);
    row.distanceKm = RoundHalfEven(record.MoonDistance);
    // Miles come from the rounded kilometres, so the two figures agree: 384400 km gives 238855.
    row.distanceMiles = RoundHalfEven(static_cast<double>(row.distanceKm) * MilesPerKilometre);
    // The order must be that of EventColumn, because the texts made by index below are read by
    // column name.
    row.eventSerials = {record.MoonRise, record.MoonSet, record.MoonTransit,
                        record.SunRise,  record.SunSet,  record.SunTransit};
    for (int i = 0; i < EventColumnCount; ++i) row.eventTexts[i] = TimeFunc::FormatTimeOfDay24(row.eventSerials[i]);

    // A missing rise or set shows as rise == set: the moon's three times, or the sun's rise and set, become "-".
    const auto dash = [&row](std::initializer_list<EventColumn> columns) {
        for (const EventColumn column : columns) row.eventTexts[column].assign(1, '-');
    };
    // The formatted texts are compared, so times that differ by less than the format shows also
    // count as missing. The serials stay as computed.
    if (row.eventTexts[MoonRiseColumn] == row.eventTexts[MoonSetColumn])
        dash({MoonRiseColumn, MoonSetColumn, MoonTransitColumn});
    if (row.eventTexts[SunRiseColumn] == row.eventTexts[SunSetColumn]) dash({SunRiseColumn, SunSetColumn});
    return row;
}

MonthRow ComputeMonthRow(int year, int month)
{
    MonthRow row;
    row.year = year;
    row.month = month;
    row.phaseDays = phase::ScanMonth(year, month, true, [](int, bool) {});
    const std::array<bool, 32> marks = phase::FishDayMarks(year, month);
    // The loop ignores the month's length: a day past its end is left out only if its mark is
    // false.
    for (int d = 1; d <= 31; ++d)
        if (marks[static_cast<std::size_t>(d)]) row.fishDays.push_back(d);
    return row;
}

}  // namespace noctarion::almanac
