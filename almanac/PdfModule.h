// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the almanac's PDF writer (see MonthSheet.h) from a place fixed relative to the running executable.
#pragma once

#include "month/MonthSheet.h"

#include <filesystem>
#include <string>

namespace noctarion::almanac {

// Where the module lies for an executable in `executableFolder`: installed, bin/'s sibling
// lib/noctarion/ when it holds the module; else the executable's own folder (the build tree).
std::filesystem::path PdfModulePath(const std::filesystem::path &executableFolder);

// The module's entry, or nullptr with a message. The module is looked for only relative to the running
// executable (PdfModulePath; never in the working directory or a path from the environment).
OpenMonthSheetsFunction LoadPdfModule(std::string &error);

} // namespace noctarion::almanac
