// SPDX-License-Identifier: GPL-3.0-or-later
// The measurements behind the table. Each returns its rows, with the reasons in place of figures where a
// measurement could not be made.
#pragma once

#include "FigureTable.h"

#include <string>
#include <vector>

namespace noctarion {
// The twelve lines of the default preferences file, CR LF ended, as the programs under test find it.
inline constexpr char DefaultPreferences[] =
    "59\r\n199\r\n0\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n";

struct Programs {
    std::string noctarion; // the program
    std::string bare;      // the bare Qt window of the same size, the reference
    std::string almanac;   // noctarion-almanac
    std::string before;    // another build of the program, measured beside this one (--before); or none
    int startupRuns = 15;  // starts of each for the start-up figure (--runs)
};

struct Scratch {
    std::string programFolder; // a working directory holding the default ncpref.ini
    std::string emptyFolder;   // a working directory holding nothing
    std::string runtimeFolder; // XDG_RUNTIME_DIR for the programs
    std::string log;           // the programs' standard error
};

// The engine's whole day record (CalcDayRecord: CalcMoonData and CalcSunData at once), in this process.
std::vector<FigureRow> measureDayRecord();
// The place finder's first use and its slowest searches, in this process.
std::vector<FigureRow> measurePlaces();
// Wall time of the real almanac executable over a year with astronomy and over 1700..2500 phase only.
std::vector<FigureRow> measureAlmanac(const Programs &programs, const Scratch &scratch);
// Under a private Xvfb, each beside the bare Qt window: start to first shown frame; resident memory and
// idle processor time.
std::vector<FigureRow> measureStartup(const Programs &programs, const Scratch &scratch);
std::vector<FigureRow> measureRunning(const Programs &programs, const Scratch &scratch);
// Handler times of a day click and a map click, in this process on Qt's offscreen platform (needs the
// application object).
std::vector<FigureRow> measureHandlers(const Scratch &scratch);

} // namespace noctarion
