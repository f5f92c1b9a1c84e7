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

SheetMonth MakeSheetMonth(int year, int month, const RowSettings &settings) {
    const MonthRow monthRow = ComputeMonthRow(year, month);
    const std::array<bool, 32> fishMarks = phase::FishDayMarks(year, month);
    SheetMonth sheet;
    sheet.title = std::string(MonthName(month)) + " " + IntText(year);
    sheet.firstWeekday = TimeFunc::DayOfWeek(TimeFunc::EncodeDate(year, month, 1));
    const int days = TimeFunc::DaysInMonth(year, month);
    for (int d = 1; d <= days; ++d) {
        const DayRow row = ComputeDayRow({year, month, d}, settings.secondsOfDay, settings.observer,
                                         settings.withAstronomy, settings.day, fishMarks);
        SheetDay day;
        day.day = d;
        day.picture = phase::PictureOfSlot[static_cast<std::size_t>(row.pictureIndex)];
        day.fishDay = row.fishDay;
        const auto shown = [&row](DayEvent event) {
            return std::string(figures::EventTitle(event)) + " " +
                   row.figures.eventText(event, TimeFunc::FormatTimeOfDay24);
        };
        if (row.hasAstronomy) {
            day.moonRise = shown(DayEvent::MoonRise);
            day.moonSet = shown(DayEvent::MoonSet);
        }
        sheet.days.push_back(std::move(day));
    }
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
    sheetOptions.mirrored = std::signbit(observer.location.latitude);
    sheetOptions.footer = "Moon and Sun at " + PlaceText(observer) + ", zone " + ZoneText(observer) +
                          ". Good fish days are green.";
    if (settings.withAstronomy)
        (sheetOptions.footer += ' ') += settings.day == DayRule::Local ? LocalDayText : UniversalDayText;
    return sheetOptions;
}

} // namespace almanac

} // namespace noctarion
