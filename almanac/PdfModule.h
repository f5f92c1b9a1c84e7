// Loading the almanac's PDF writer (see MonthSheet.h) from beside the running executable.
#pragma once

#include "almanac/month/MonthSheet.h"

#include <string>

namespace noctarion::almanac {

// The module's entry, or nullptr with a message. The module is looked for only in the folder of the
// running executable (never in the working directory or a path from the environment) and loaded once.
OpenMonthSheetsFunction LoadPdfModule(std::string &error);

} // namespace noctarion::almanac
