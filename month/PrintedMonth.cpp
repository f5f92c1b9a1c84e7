// SPDX-License-Identifier: GPL-3.0-or-later
#include "month/PrintedMonth.h"

#include "month/AlmanacText.h"

#include "astro/CivilDate.h"
#include "astro/TimeOfDay.h"
#include "phase/PhaseModel.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace noctarion {
namespace almanac {

// "19:41": a local SerialDateTime to the minute.
std::string ClockMinutes(double serial) {
    // Rounds to a whole minute before the text is cut, as cutting alone would drop the seconds:
    // 19:40:45 is minute 1180.75 of its day, rounds to 1181 and gives "19:41".
    return TimeFunc::FormatTimeOfDay24(std::round(serial * 1440) / 1440).substr(0, 5);
}

// The day's sky as the day box shows it, to the minute: its phase instants, perigee or apogee and eclipses,
// then its civil twilight, on the zone's clock.
std::vector<std::string> SkyLines(const MonthSky &sky, const DayRow &row, const zones::Zone &zone,
                                  const SheetTexts &texts) {
    // The order of the lines is also their rank: a day box with too little room leaves out lines
    // from the end, so the twilight goes first and the phases last.
    std::vector<std::string> lines;
    // Instants are universal but the row's date is local, so each is turned into the zone's date
    // first: 23:30 universal falls on the next day in a zone one hour ahead.
    const auto onDay = [&](double universal) { return LocalDateOf(universal, zone) == row.date; };
    const auto clock = [&](double universal) { return ClockMinutes(zone.localFromUniversal(universal)); };
    for (const MonthPhase &p : sky.phases)
        if (onDay(p.instant.at))
            lines.push_back(texts.phases[static_cast<std::size_t>(p.instant.kind)] + " " +
                            clock(p.instant.at) + (p.supermoon ? " " + texts.supermoon : std::string()));
    for (const sky::Apsis &a : sky.apsides)
        if (onDay(a.at))
            lines.push_back((a.kind == sky::ApsisKind::Perigee ? texts.perigee : texts.apogee) + " " +
                            clock(a.at));
    for (const MonthEclipse &e : sky.eclipses)
        if (onDay(e.greatest()))
            lines.push_back((e.lunar ? texts.moonEclipse : texts.sunEclipse) + " " + clock(e.greatest()) +
                            (e.seen ? std::string() : " " + texts.unseen));
    const std::optional<double> &dawn = row.sky.twilight[0], &dusk = row.sky.twilight[1];
    // Dawn and dusk may each be missing, and a "-" then takes the place of the time. This line is
    // added in any case, so the result is never empty.
    lines.push_back(texts.twilight + " " + (dawn ? clock(*dawn) : std::string("-")) + "-" +
                    (dusk ? clock(*dusk) : std::string("-")));
    return lines;
}

// Computes the month's sky once and shares it between the month row and each day row, then turns
// the rows into ready texts, so that the page painter needs no almanac figures.
SheetMonth MakeSheetMonth(int year, int month, const RowSettings &settings, const SheetTexts &texts) {
    const MonthSky sky = ComputeMonthSky(
        year, month, settings.observer, {true, settings.withAstronomy, settings.phases == PhaseSource::True});
    const MonthRow monthRow = ComputeMonthRow(year, month, settings, sky);
    SheetMonth sheet;
    sheet.title = texts.months[static_cast<std::size_t>(month - 1)] + " " + IntText(year);
    sheet.firstWeekday = TimeFunc::DayOfWeek(TimeFunc::EncodeDate(year, month, 1));
    const int days = TimeFunc::DaysInMonth(year, month);
    for (int d = 1; d <= days; ++d) {
        const DayRow row = ComputeDayRow({year, month, d}, settings, sky);
        SheetDay day;
        day.day = d;
        day.picture = phase::PictureOfSlot[static_cast<std::size_t>(row.pictureIndex)];
        day.fishDay = row.fishDay;
        const auto shown = [&row](DayEvent event, const std::string &title) {
            return title + " " + row.figures.eventText(event, TimeFunc::FormatTimeOfDay24);
        };
        // Without astronomy the three fields stay empty, and the painter takes an empty moonRise
        // to mean that no rise and set lines are wanted. With it the text holds at least the title
        // and a space, so it is not empty even if the event has no time.
        if (row.hasAstronomy) {
            day.moonRise = shown(DayEvent::MoonRise, texts.moonRise);
            day.moonSet = shown(DayEvent::MoonSet, texts.moonSet);
            day.sky = SkyLines(sky, row, settings.observer.zone, texts);
        }
        sheet.days.push_back(std::move(day));
    }
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases) {
        const phase::PhaseDays &days = monthRow.phaseDays[p];
        // A phase that falls on no day of the month shows "-"; one that falls on two shows both,
        // such as "1, 31".
        sheet.phaseDays[phase::PrincipalPhaseIndex(p)] = texts.phases[phase::PrincipalPhaseIndex(p)] + " " +
                                                         (days.empty() ? "-" : phase::PhaseDaysText(days));
    }
    return sheet;
}

SheetOptions MakeSheetOptions(const RowSettings &settings, PaperSize paper, bool weekStartsMonday,
                              const SheetTexts &texts) {
    const Observer &observer = settings.observer;
    SheetOptions sheetOptions;
    sheetOptions.paper = paper;
    sheetOptions.weekStartsMonday = weekStartsMonday;
    // Tests the sign bit, so a latitude of exactly 0 is not mirrored, while negative zero is.
    sheetOptions.mirrored = std::signbit(observer.location.latitude);
    sheetOptions.texts = texts;
    sheetOptions.footer = Filled(texts.footer, {PlaceText(observer), ZoneText(observer)});
    // The inner += yields the footer itself, so the space and the sentence are both appended to
    // it. Without astronomy the page has no times, and the note on whose day they belong to is
    // left out.
    if (settings.withAstronomy)
        (sheetOptions.footer += ' ') += settings.day == DayRule::Local ? texts.localDay : texts.universalDay;
    return sheetOptions;
}

} // namespace almanac

} // namespace noctarion
