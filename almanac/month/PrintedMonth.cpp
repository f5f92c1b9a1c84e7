/*
 * Builds the data of one printed month: a sheet with its title, its days and the dates of its
 * phases, and the options that sheet is laid out with. MakeSheetMonth computes the month's sky
 * once and hands that same sky to the month row, to each day row and to SkyLines, which picks out
 * what falls on the row's date. MakeSheetOptions works from the settings alone and needs no sheet.
 * Times become text in the observer's zone through ClockMinutes.
 */
#include "almanac/month/PrintedMonth.h"

#include "almanac/month/AlmanacText.h"

#include "astro/CivilDate.h"
#include "astro/TimeOfDay.h"
#include "phase/PhaseModel.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace noctarion {
namespace almanac {

namespace {

// Which day the times belong to, as the printed month says it.
constexpr std::string_view UniversalDayText =
    "Moonrise and moonset: the events of the universal-time day of each date, on the zone's clock.";
constexpr std::string_view LocalDayText =
    "Moonrise and moonset: the events of each date's local day, midnight to midnight on the zone's clock.";

} // namespace

// "19:41": a local SerialDateTime to the minute.
std::string ClockMinutes(double serial) {
    // Rounding comes before the cut to five characters, since the cut alone would drop the
    // seconds: 19:40:45 is minute 1180.75, rounds to 1181 and reads 19:41, not 19:40.
    return TimeFunc::FormatTimeOfDay24(std::round(serial * 1440) / 1440).substr(0, 5);
}

// The day's sky as the day box shows it, to the minute: its phase instants, perigee or apogee and eclipses,
// then its civil twilight, on the zone's clock.
std::vector<std::string> SkyLines(const MonthSky &sky, const DayRow &row, const zones::Zone &zone) {
    std::vector<std::string> lines;
    // The date is compared on the zone's clock: an instant at 23:30 universal time belongs to the
    // next date in a zone one hour ahead.
    const auto onDay = [&](double universal) { return LocalDateOf(universal, zone) == row.date; };
    const auto clock = [&](double universal) { return ClockMinutes(zone.localFromUniversal(universal)); };
    for (const MonthPhase &p : sky.phases)
        if (onDay(p.instant.at))
            lines.push_back(std::string(phase::NamesOf(static_cast<phase::PrincipalPhase>(
                                                           static_cast<std::size_t>(p.instant.kind)))
                                            .summary) +
                            " " + clock(p.instant.at) + (p.supermoon ? " super" : ""));
    for (const sky::Apsis &a : sky.apsides)
        if (onDay(a.at))
            lines.push_back((a.kind == sky::ApsisKind::Perigee ? "Perigee " : "Apogee ") + clock(a.at));
    for (const MonthEclipse &e : sky.eclipses)
        if (onDay(e.greatest()))
            lines.push_back((e.lunar ? "Moon eclipse " : "Sun eclipse ") + clock(e.greatest()) +
                            (e.seen ? "" : " unseen"));
    // Entry 0 is the dawn and entry 1 the dusk. A missing one prints as "-", and the line is added
    // in either case, so the result is never empty.
    const std::optional<double> &dawn = row.sky.twilight[0], &dusk = row.sky.twilight[1];
    lines.push_back("Twilight " + (dawn ? clock(*dawn) : std::string("-")) + "-" +
                    (dusk ? clock(*dusk) : std::string("-")));
    return lines;
}

SheetMonth MakeSheetMonth(int year, int month, const RowSettings &settings) {
    const MonthSky sky = ComputeMonthSky(
        year, month, settings.observer, {true, settings.withAstronomy, settings.phases == PhaseSource::True});
    const MonthRow monthRow = ComputeMonthRow(year, month, settings, sky);
    SheetMonth sheet;
    sheet.title = std::string(MonthName(month)) + " " + IntText(year);
    sheet.firstWeekday = TimeFunc::DayOfWeek(TimeFunc::EncodeDate(year, month, 1));
    const int days = TimeFunc::DaysInMonth(year, month);
    for (int d = 1; d <= days; ++d) {
        const DayRow row = ComputeDayRow({year, month, d}, settings, sky);
        SheetDay day;
        day.day = d;
        day.picture = phase::PictureOfSlot[static_cast<std::size_t>(row.pictureIndex)];
        day.fishDay = row.fishDay;
        const auto shown = [&row](DayEvent event) {
            return std::string(figures::EventTitle(event)) + " " +
                   row.figures.eventText(event, TimeFunc::FormatTimeOfDay24);
        };
        // Without astronomy the rise, the set and the sky lines keep the values a new SheetDay
        // has.
        if (row.hasAstronomy) {
            day.moonRise = shown(DayEvent::MoonRise);
            day.moonSet = shown(DayEvent::MoonSet);
            day.sky = SkyLines(sky, row, settings.observer.zone);
        }
        sheet.days.push_back(std::move(day));
    }
    // A phase comes round in about 29.5 days, so a month can hold one twice or, in February, not
    // at all; the list of days may then be empty and prints as "-".
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases) {
        const phase::PhaseDays &days = monthRow.phaseDays[p];
        sheet.phaseDays[phase::PrincipalPhaseIndex(p)] =
            std::string(phase::NamesOf(p).summary) + " " + (days.empty() ? "-" : phase::PhaseDaysText(days));
    }
    return sheet;
}

SheetOptions MakeSheetOptions(const RowSettings &settings, PaperSize paper, bool weekStartsMonday) {
    const Observer &observer = settings.observer;
    SheetOptions sheetOptions;
    sheetOptions.paper = paper;
    sheetOptions.weekStartsMonday = weekStartsMonday;
    // Reads the sign of the latitude: -33.9 mirrors the sheet and 0.0 does not, but -0.0 counts as
    // south.
    sheetOptions.mirrored = std::signbit(observer.location.latitude);
    sheetOptions.footer = "Moon and Sun at " + PlaceText(observer) + ", zone " + ZoneText(observer) +
                          ". Good fish days are green.";
    // The inner += yields the footer itself, so the space goes in first and the sentence about the
    // day rule after it.
    if (settings.withAstronomy)
        (sheetOptions.footer += ' ') += settings.day == DayRule::Local ? LocalDayText : UniversalDayText;
    return sheetOptions;
}

} // namespace almanac

} // namespace noctarion
