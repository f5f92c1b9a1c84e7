// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DayReport.h"

#include <cmath>
#include <cstdlib>

namespace noctarion {

DayReport MakeDayReport(const AstroDay &record, double shownSerial, const figures::TimeFormatter &format) {
    DayReport report;
    report.record = record;
    // The events of the universal-time day, or with "Local day" those of the date's own local day: the
    // record holds the day its rule names.
    report.figures = figures::DayFiguresOf(record);
    // Days as the shown seconds round them.
    const auto localDate = [](double serial) { return std::floor(serial + 0.5 / 86400.0); };
    const double shownDate = localDate(shownSerial);
    for (const DayEvent event : AllDayEvents) {
        std::string text = report.figures.eventText(event, format);
        if (const std::optional<double> &at = report.figures.event(event)) {
            const int days = static_cast<int>(localDate(*at) - shownDate);
            if (days != 0)
                text += std::string(" ") + (days > 0 ? '+' : '-') + std::to_string(std::abs(days));
        }
        report.timeTexts[DayEventIndex(event)] = std::move(text);
    }
    report.illumination = report.figures.illuminationText();
    report.kilometres = report.figures.kilometresText();
    report.miles = report.figures.milesText();
    return report;
}

} // namespace noctarion
