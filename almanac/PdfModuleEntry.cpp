// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the almanac's PDF writer module, which the command loads only for --format pdf.
#include "pages/MonthPages.h"

extern "C" __attribute__((visibility("default"))) noctarion::almanac::MonthSheetWriter *
NoctarionOpenMonthSheets(const noctarion::almanac::SheetOptions &options, std::ostream &out,
                         std::string &error) {
    return noctarion::almanac::OpenPdfMonthSheets(options, out, error);
}
