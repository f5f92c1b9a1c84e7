// The printable month: what the almanac hands to its PDF writer, a small module with Qt's PDF writer that
// the command loads only for --format pdf, so that the other formats never load Qt. Plain C++ data; the
// module and the command are built together, so the interface is C++.
#pragma once

#include "almanac/month/MonthValues.h"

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

struct SheetOptions {
    PaperSize paper = PaperSize::A4;
    bool weekStartsMonday = false;
    bool mirrored = false; // south of the equator: the pictures mirrored left to right
    std::string footer;    // place, zone and which day the times belong to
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
