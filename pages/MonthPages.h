// SPDX-License-Identifier: GPL-3.0-or-later
// The printed month drawn with QPainter onto a paged device: Qt's own PDF writer (the almanac's --format pdf
// and the window's "Save month as PDF…") or a printer (the window's "Print month…"). One page a month: the
// title, the month grid in the chosen start of the week with each day's number, Moon picture, good fish
// day and the Moon's rise and set, the month's phase days, and the footer. The text is real text.
#pragma once

#include "month/MonthSheet.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <array>
#include <ostream>
#include <string>

class QPagedPaintDevice;

namespace noctarion::almanac {

class MonthPagePainter {
public:
    // Draws in points on the device's page, whatever the device's resolution and margins.
    MonthPagePainter(const SheetOptions &options, QPagedPaintDevice &device);

    // The month on a page of its own (the first page, or a new one); false when the device cannot paint.
    bool AddMonth(const SheetMonth &month);
    // Ends the document; false with a message when no page could be drawn.
    bool Finish(std::string &error);

private:
    QFont Font(qreal points, bool bold = false) const;
    void DrawPage(const SheetMonth &month);
    void DrawDay(const SheetDay &day, const QRectF &cell);

    SheetOptions options_;
    QPagedPaintDevice &device_;
    QPainter painter_;
    std::array<QImage, 28> pictures_;
    int pages_ = 0;
};

// The almanac's PDF writer: the pages go to `out` as they are drawn, on the page size of the options. Makes
// an application object on Qt's offscreen platform when there is none (the command has none). Null with a
// message when it cannot start.
MonthSheetWriter *OpenPdfMonthSheets(const SheetOptions &options, std::ostream &out, std::string &error);

} // namespace noctarion::almanac
