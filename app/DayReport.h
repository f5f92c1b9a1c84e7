// SPDX-License-Identifier: GPL-3.0-or-later
// What one refresh shows of the selected day, as a plain value formed once from the grid's record: the
// record itself, the six times as shown and the Moon's illuminated share and distance as shown. The parts
// of the window each take from it what they show.
#pragma once

#include "astro/AstroDay.h"
#include "astro/DayEvent.h"
#include "figures/DayFigures.h"

#include <array>
#include <string>

namespace noctarion {

struct DayReport {
    AstroDay record;
    figures::DayFigures figures;
    // The six times in the order of AllDayEvents: "-" for a missing one, and after a time on another local
    // date than the shown day the days it lies away ("01:52:29 +1" is the next local morning).
    std::array<std::string, DayEventCount> timeTexts;
    std::string illumination; // "12%"
    std::string kilometres;   // "384400 km"
    std::string miles;        // "238855 miles"
};

// The report of a record for the day shown at shownSerial (the grid's selected SerialDateTime), its times
// written by `format`.
DayReport MakeDayReport(const AstroDay &record, double shownSerial, const figures::TimeFormatter &format);

} // namespace noctarion
