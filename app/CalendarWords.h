// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the calendar file the window exports, in the window's language (the command's stay English).
#pragma once

#include "month/AlmanacIcs.h"

namespace noctarion {

almanac::CalendarTexts CalendarWords();

} // namespace noctarion
