// SPDX-License-Identifier: GPL-3.0-or-later
// The month grid's look: the cells' layout, the weekday headings, the painting and the sky events' tooltip.
#include "app/TSRCalendar.h"

#include "astro/CivilDate.h"
#include "controls/FocusRing.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>
#include <qdrawutil.h>

namespace noctarion {
namespace {

// Lays out, paints and explains a month as a grid whose row 0 holds the weekday headings and whose
// other rows hold the days. cellRect places a cell, firstDayColumn finds the column of day 1, and
// dayAt turns a cell back into a day. Painting, tooltips and mouse presses share this geometry, so
// the day shown is the day hit. Positions are worked out anew from the widget's size, the month
// and startOfWeek_ at each call, so nothing has to be refreshed after a change.
constexpr int GridLine = 1;

// Fixed colours of the grid's cell kinds.
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Lime(0x00, 0xFF, 0x00);
const QColor Gray(0x55, 0x55, 0x55); // darker than the classic grey: 5.4 : 1 on lime

} // namespace

int TSRCalendar::firstDayColumn() const {
    const int weekday = TimeFunc::DayOfWeek(TimeFunc::EncodeDate(year_, month_, 1)); // 0 = Sunday
    // With Monday first, Sunday moves from 0 to 6 and the other days down by one. Adding 6 instead
    // of subtracting 1 keeps the remainder from going negative: (0 + 6) % 7 = 6 for Sunday, (1 +
    // 6) % 7 = 0 for Monday.
    return startOfWeek_ == dowSunday ? weekday : (weekday + 6) % 7;
}

QRect TSRCalendar::cellRect(int column, int row) const {
    // The lines between the cells come off first and the rest is divided in whole pixels, so a few
    // may stay over at the right and the bottom. A width of 200 gives (200 - 6) / 7 = 27, and the
    // cells and lines take 195 pixels.
    const int cellWidth = (width() - (Columns - 1) * GridLine) / Columns;
    const int cellHeight = (height() - (Rows - 1) * GridLine) / Rows;
    return {column * (cellWidth + GridLine), row * (cellHeight + GridLine), cellWidth, cellHeight};
}

int TSRCalendar::dayAt(int column, int row) const {
    if (column < 0 || column >= Columns || row < 1 || row >= Rows)
        return 0;
    // If day 1 falls in column 3, row 1 gives 0 + 3 - 3 + 1 = 1 there and 0 in column 2, while row
    // 2, column 0 gives 7 + 0 - 3 + 1 = 5. Zero means no day, so callers can test the result as a
    // condition.
    const int day = (row - 1) * Columns + column - firstDayColumn() + 1;
    return day >= 1 && day <= TimeFunc::DaysInMonth(year_, month_) ? day : 0;
}

QString TSRCalendar::WeekdayName(int column, QLocale::FormatType format) const {
    // Qt numbers the weekdays 1 = Monday .. 7 = Sunday.
    const int qtWeekday = startOfWeek_ == dowSunday ? (column == 0 ? 7 : column) : column + 1;
    return QLocale().dayName(qtWeekday, format);
}

QString TSRCalendar::HeadingText(int column) const {
    return WeekdayName(column, headingFormat());
}

// Measures in bold because paintEvent draws the headings in bold. One name that is too wide turns
// the whole row to narrow names, so the two formats never mix.
QLocale::FormatType TSRCalendar::headingFormat() const {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int room = cellRect(0, 0).width() - 4; // inside the heading's bevel
    for (int day = 0; day < Columns; ++day)
        if (metrics.horizontalAdvance(WeekdayName(day, QLocale::ShortFormat)) > room)
            return QLocale::NarrowFormat;
    return QLocale::ShortFormat;
}

void TSRCalendar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPalette &pal = palette();
    // Grid lines show between the cells; the strip below the last row is window colour.
    painter.fillRect(rect(), (options_ & coGridLines) ? pal.color(QPalette::Mid) : pal.color(QPalette::Base));
    const QRect lastCell = cellRect(Columns - 1, Rows - 1);
    // QRect::bottom() is the last pixel row inside the cell, hence the + 1 and - 1: with a height
    // of 200 and a bottom of 195 the strip covers 196 to 199.
    painter.fillRect(QRect(0, lastCell.bottom() + 1, width(), height() - lastCell.bottom() - 1),
                     pal.color(QPalette::Base));

    QFont regular = font();
    regular.setBold(false);
    QFont bold = font();
    bold.setBold(true);

    const int sundayColumn = startOfWeek_ == dowSunday ? 0 : 6;
    const QLocale::FormatType headings = headingFormat();
    for (int column = 0; column < Columns; ++column) {
        const QRect cell = cellRect(column, 0);
        const QBrush face = pal.brush(QPalette::Button);
        qDrawWinButton(&painter, cell, pal, false, &face);
        painter.setFont(bold);
        painter.setPen(column == sundayColumn ? Maroon : pal.color(QPalette::ButtonText));
        painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, WeekdayName(column, headings));
    }

    // Read once, so that all cells compare with the same date even if midnight passes during the
    // painting.
    const QDate today = now_().date();
    const int daysInMonth = TimeFunc::DaysInMonth(year_, month_);
    const int firstColumn = firstDayColumn();
    for (int row = 1; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const QRect cell = cellRect(column, row);
            // The same sum as in dayAt; the two must agree, or a click would select another day
            // than the one drawn.
            const int day = (row - 1) * Columns + column - firstColumn + 1;
            if (day < 1 || day > daysInMonth) {
                painter.fillRect(cell, pal.color(QPalette::Base));
                continue;
            }
            // Each case below overwrites the colours of the one before, so their order is the
            // precedence: selection, Sunday, today, mark. A marked today keeps its bold type,
            // since a mark changes only the colours.
            QColor background = pal.color(QPalette::Base);
            QColor text = pal.color(QPalette::Text);
            bool isBold = false;
            const bool selected = day == day_;
            if (selected && !(options_ & coFrameSelection)) {
                background = pal.color(QPalette::Highlight);
                text = pal.color(QPalette::HighlightedText);
            }
            if (column == sundayColumn) {
                background = pal.color(QPalette::Base);
                text = Maroon;
            }
            if ((options_ & coUseCurrentDate) && today == QDate(year_, month_, day)) {
                isBold = true;
                background = pal.color(QPalette::Base);
                text = Blue;
            }
            // marks_ is indexed by the day number itself; the range check above keeps empty cells
            // from reading it.
            if ((options_ & coShowMarks) && marks_[day]) {
                background = Lime;
                text = Gray;
            }
            // The day's own background goes over the highlight here, so a framed Sunday, today or
            // marked day keeps its colours.
            if (selected && (options_ & coFrameSelection)) {
                painter.fillRect(cell, pal.color(QPalette::Highlight)); // a frame 2 pixels wide
                painter.fillRect(cell.adjusted(2, 2, -2, -2), background);
            } else {
                painter.fillRect(cell, background);
            }
            painter.setFont(isBold ? bold : regular);
            painter.setPen(text);
            painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, QString::number(day));
        }
    }
    // Reached by keyboard, the grid wears the focus ring around all its cells.
    if (showsFocusRing(this))
        drawFocusRing(painter, rect(), pal.color(QPalette::Highlight));
}

bool TSRCalendar::event(QEvent *event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const QPoint at = static_cast<QHelpEvent *>(event)->pos();
    for (int row = 1; row < 7; ++row)
        for (int column = 0; column < 7; ++column)
            if (cellRect(column, row).contains(at)) {
                const int day = dayAt(column, row);
                const QStringList sky = day ? DaySkyEvents(day) : QStringList();
                if (!sky.isEmpty()) {
                    // The cell's rectangle, passed last, makes Qt hide the tip once the mouse
                    // leaves that day.
                    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                                       QLocale().toString(QDate(year_, month_, day), QLocale::LongFormat) +
                                           QLatin1Char('\n') + sky.join(QLatin1Char('\n')),
                                       this, cellRect(column, row));
                    return true;
                }
            }
    // Reached over headings, grid lines, empty cells and days without sky events; a tip left from
    // another day must go.
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace noctarion
