// SPDX-License-Identifier: GPL-3.0-or-later
// The printable month: what the almanac hands to its PDF writer, a small module with Qt's PDF writer that
// the command loads only for --format pdf, so that the other formats never load Qt. Plain C++ data; the
// module and the command are built together, so the interface is C++.
#pragma once

#include "month/MonthValues.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace noctarion::almanac {

struct SheetDay {
    int day = 1;
    int picture = 1; // Moon picture ImageN, 1..28
    bool fishDay = false;
    std::string moonRise; // "Moonrise 04:43:03", "Moonrise -"; empty without astronomy
    std::string moonSet;
    // The day's sky, one short line each, as many as fit: "Full moon 19:41", "Perigee 10:56",
    // "Sun eclipse 11:43", "Twilight 03:57-22:04" (civil); empty without astronomy.
    std::vector<std::string> sky;
};

struct SheetMonth {
    std::string title;    // "June 2021"
    int firstWeekday = 0; // of day 1: 0 Sunday .. 6 Saturday
    std::vector<SheetDay> days;
    std::array<std::string, 4>
        phaseDays; // "New moon 10", "First quarter 17", "Full moon 24", "Last quarter -"
};

// The words of the printed month, English unless the caller brings its own (the window brings its
// language's). The footer's "%1" is the place and "%2" the zone.
struct SheetTexts {
    std::array<std::string, 12> months = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    std::array<std::string, 7> weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    std::array<std::string, 4> phases = {"New moon", "First quarter", "Full moon", "Last quarter"};
    std::string moonRise = "Moonrise";
    std::string moonSet = "Moonset";
    std::string perigee = "Perigee";
    std::string apogee = "Apogee";
    std::string moonEclipse = "Moon eclipse";
    std::string sunEclipse = "Sun eclipse";
    std::string unseen = "unseen";     // an eclipse not seen from the place
    std::string supermoon = "super";   // a full or new moon near perigee
    std::string twilight = "Twilight"; // civil, dawn to dusk
    std::string fishDay = "fish day";
    std::string footer = "Moon and Sun at %1, zone %2. Good fish days are green.";
    std::string universalDay =
        "Moonrise and moonset: the events of the universal-time day of each date, on the zone's clock.";
    std::string localDay = "Moonrise and moonset: the events of each date's local day, midnight to midnight "
                           "on the zone's clock.";
};

struct SheetOptions {
    PaperSize paper = PaperSize::A4;
    bool weekStartsMonday = false;
    bool mirrored = false; // south of the equator: the pictures mirrored left to right
    std::string footer;    // place, zone and which day the times belong to
    SheetTexts texts;
};

// Draws one page per month into a PDF written to `out` as it goes.
class MonthSheetWriter {
public:
    virtual ~MonthSheetWriter() = default;
    virtual void AddMonth(const SheetMonth &month) = 0;
    // Ends the document; false with a message when it could not be made or written.
    virtual bool Finish(std::string &error) = 0;
};

// The module's entry: a new writer (the caller owns it), or nullptr with a message.
using OpenMonthSheetsFunction = MonthSheetWriter *(*)(const SheetOptions &options, std::ostream &out,
                                                      std::string &error);
inline constexpr char OpenMonthSheetsSymbol[] = "NoctarionOpenMonthSheets";
// The module's file, beside the command's executable.
inline constexpr char PdfModuleFileName[] = "noctarion-almanac-pdf.so";

} // namespace noctarion::almanac
