// SPDX-License-Identifier: GPL-3.0-or-later
// The printed month's content, made from the almanac's rows: each day's number, Moon picture, good fish
// day and the Moon's rise and set as shown, the month's phase days, and the footer naming the place, the
// zone and which day the times belong to. Used by the almanac's PDF and by the window's PDF and printout.
#pragma once

#include "month/AlmanacRows.h"
#include "month/MonthSheet.h"

namespace noctarion::almanac {

// The page of month `month` of `year` made with `settings`; the Moon's rise and set only with astronomy.
SheetMonth MakeSheetMonth(int year, int month, const RowSettings &settings, const SheetTexts &texts = {});

// The drawing options: paper, start of the week, the pictures mirrored south of the equator, the footer, in
// the words of `texts`.
SheetOptions MakeSheetOptions(const RowSettings &settings, PaperSize paper, bool weekStartsMonday,
                              const SheetTexts &texts = {});

} // namespace noctarion::almanac
