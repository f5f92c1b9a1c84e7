// SPDX-License-Identifier: GPL-3.0-or-later
// The month grid: date rules, selection by mouse and keys, painting, and the day's astronomical record.
#include "app/TSRCalendar.h"

#include "figures/ZonedDay.h"

#include "astro/CivilDate.h"
#include "controls/Accessibility.h"
#include "controls/FocusRing.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace noctarion {
namespace {

constexpr int Columns = 7;
constexpr int Rows = 7; // the heading row and six week rows
constexpr int GridLine = 1;

// Fixed colours of the grid's cell kinds.
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Lime(0x00, 0xFF, 0x00);
const QColor Gray(0x55, 0x55, 0x55); // darker than the classic grey: 5.4 : 1 on lime

double timeOfDayFraction(const QDateTime &moment) {
    return moment.time().msecsSinceStartOfDay() / 86400000.0;
}

bool dateExists(int year, int month, int day) {
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= TimeFunc::DaysInMonth(year, month);
}

// Clears the flag when RecalcDay ends, also through an exception.
struct RecalculatingScope {
    bool &flag;
    explicit RecalculatingScope(bool &f) : flag(f) { flag = true; }
    ~RecalculatingScope() { flag = false; }
    RecalculatingScope(const RecalculatingScope &) = delete;
    RecalculatingScope &operator=(const RecalculatingScope &) = delete;
};

} // namespace

TSRCalendar::TSRCalendar(std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent), now_(std::move(now)) {
    setObjectName(QStringLiteral("SRCalendar"));
    installAccessibleInterface();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QDateTime moment = now_();
    const QDate date = moment.date();
    year_ = date.year();
    month_ = date.month();
    day_ = date.day();
    selectedDateTime_ = TimeFunc::EncodeDate(year_, month_, day_) + timeOfDayFraction(moment);
    recalcOwn();
}

void TSRCalendar::writeDate(int year, int month, int day, PartChanged part) {
    if (dateExists(year, month, day)) {
        year_ = year;
        month_ = month;
        day_ = day;
        selectedDateTime_ = TimeFunc::EncodeDate(year, month, day) + timeOfDayFraction(now_());
    }
    if (part == PartChanged::MonthOrYear && (options_ & coAutoDeleteMarks)) {
        marks_.fill(false);
        ClearDayNotes();
    }
    recalcOwn();
    announceSelectedDay();
    emit OnChange();
}

void TSRCalendar::SetYear(int year) {
    if (year < 1 || year == year_)
        return;
    writeDate(year, month_, day_, PartChanged::MonthOrYear);
}

void TSRCalendar::SetMonth(int month) {
    if (month < 1 || month == month_ || month > 12)
        return;
    writeDate(year_, month, day_, PartChanged::MonthOrYear);
}

void TSRCalendar::SetDay(int day) {
    if (day < 1 || day == day_ || day > TimeFunc::DaysInMonth(year_, month_))
        return;
    writeDate(year_, month_, day, PartChanged::Day);
}

void TSRCalendar::SetDate(int year, int month, int day) {
    if (!dateExists(year, month, day) || (year == year_ && month == month_ && day == day_))
        return;
    writeDate(year, month, day,
              year == year_ && month == month_ ? PartChanged::Day : PartChanged::MonthOrYear);
}

void TSRCalendar::SelectToday() {
    const QDate today = now_().date();
    SetDate(today.year(), today.month(), today.day());
}

void TSRCalendar::SetDayMark(int day, bool marked) {
    if (day < 1 || day > 31 || marks_[day] == marked)
        return;
    marks_[day] = marked;
    update();
}

bool TSRCalendar::DayMark(int day) const {
    return day >= 1 && day <= 31 && marks_[day];
}

void TSRCalendar::SetDayNote(int day, const QString &note) {
    if (day >= 1 && day <= 31)
        notes_[day] = note;
}

QString TSRCalendar::DayDescription(int day) const {
    if (day < 1 || day > 31)
        return {};
    QStringList parts;
    if ((options_ & coUseCurrentDate) && now_().date() == QDate(year_, month_, day))
        parts << tr("today");
    if (!notes_[day].isEmpty())
        parts << notes_[day];
    if ((options_ & coShowMarks) && marks_[day] && !markDescription_.isEmpty())
        parts << markDescription_;
    const QStringList sky = DaySkyEvents(day);
    if (!sky.isEmpty())
        parts << sky.join(QStringLiteral("; "));
    return parts.join(QStringLiteral(", "));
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
                    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                                       QLocale().toString(QDate(year_, month_, day), QLocale::LongFormat) +
                                           QLatin1Char('\n') + sky.join(QLatin1Char('\n')),
                                       this, cellRect(column, row));
                    return true;
                }
            }
    QToolTip::hideText();
    event->ignore();
    return true;
}

QString TSRCalendar::WeekdayName(int column, QLocale::FormatType format) const {
    // Qt numbers the weekdays 1 = Monday .. 7 = Sunday.
    const int qtWeekday = startOfWeek_ == dowSunday ? (column == 0 ? 7 : column) : column + 1;
    return QLocale().dayName(qtWeekday, format);
}

QString TSRCalendar::HeadingText(int column) const {
    return WeekdayName(column, headingFormat());
}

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

template <class Value> void TSRCalendar::setAndRecalc(Value &field, Value value) {
    if (value == field)
        return;
    field = value;
    recalcOwn();
}

void TSRCalendar::SetStartOfWeek(TDayOfWeek start) {
    setAndRecalc(startOfWeek_, start);
}

void TSRCalendar::SetLatitude(float latitude) {
    setAndRecalc(latitude_, latitude);
}

void TSRCalendar::SetLongitude(float longitude) {
    setAndRecalc(longitude_, longitude);
}

void TSRCalendar::SetLocation(float latitude, float longitude, double offsetHours) {
    latitude_ = latitude;
    longitude_ = longitude;
    RecalcDay(offsetHours);
}

void TSRCalendar::SetLocation(float latitude, float longitude, const zones::Zone &zone) {
    latitude_ = latitude;
    longitude_ = longitude;
    RecalcDay(zone);
}

void TSRCalendar::SetCalendarOptions(TCalendarOptions options) {
    AstroDay(); // a recalculation still due is made with the options it was due under
    setAndRecalc(options_, options);
}

void TSRCalendar::RecalcDay(double offsetHours) {
    RecalculatingScope scope(recalculating_);
    ownRecalcPending_ = false;
    if (options_ & coCalcAstroData) {
        // The Moon part and the Sun part (CalcMoonData and CalcSunData) at once
        computeRecord(zones::Zone::FixedOffset(offsetHours));
    }
    // The month's layout follows from the date and the first day of the week; repainting moves the
    // selection to the selected day's cell.
    update();
}

void TSRCalendar::RecalcDay(const zones::Zone &zone) {
    if (!zone.isNamed()) {
        RecalcDay(zone.fixedOffsetHours());
        return;
    }
    RecalculatingScope scope(recalculating_);
    ownRecalcPending_ = false;
    if (options_ & coCalcAstroData)
        computeRecord(zone);
    update();
}

void TSRCalendar::recalcOwn() {
    ownRecalcPending_ = true;
    update();
}

const AstroDay &TSRCalendar::AstroDay() const {
    if (ownRecalcPending_) {
        ownRecalcPending_ = false;
        if (options_ & coCalcAstroData)
            computeRecord(zones::Zone());
    }
    return astroDay_;
}

void TSRCalendar::SetLocalDay(bool localDay) {
    localDay_ = localDay;
}

void TSRCalendar::computeRecord(const zones::Zone &zone) const {
    const RecordInputs inputs{selectedDateTime_, latitude_, longitude_, zone, localDay_};
    if (recordInputs_ == inputs)
        return;
    recordInputs_.reset(); // a computation that fails leaves a record of no known inputs
    ++recordsComputed_;
    if (localDay_) {
        // The events of the local day, the Moon's distance and illumination as for the universal-time day.
        const figures::ZonedLocalDay local =
            figures::CalcZonedLocalDay(selectedDateTime_, latitude_, longitude_, zone);
        figures::CalcZonedMoonFigures(astroDay_, selectedDateTime_, zone);
        double *const times[DayEventCount] = {&astroDay_.MoonRise, &astroDay_.MoonSet, &astroDay_.MoonTransit,
                                              &astroDay_.SunRise,  &astroDay_.SunSet,  &astroDay_.SunTransit};
        const double localDate = std::floor(selectedDateTime_);
        for (std::size_t i = 0; i < DayEventCount; ++i) {
            astroDay_.Present[i] = local.events[i].has_value();
            *times[i] = local.events[i].value_or(localDate);
        }
    } else if (zone.isNamed()) {
        astroDay_ = figures::CalcZonedDay(selectedDateTime_, latitude_, longitude_, zone).record;
    } else {
        CalcDayRecord(astroDay_, selectedDateTime_, latitude_, longitude_, zone.fixedOffsetHours());
    }
    recordInputs_ = inputs;
}

// ---- Layout -------------------------------------------------------------------------------------------

int TSRCalendar::firstDayColumn() const {
    const int weekday = TimeFunc::DayOfWeek(TimeFunc::EncodeDate(year_, month_, 1)); // 0 = Sunday
    return startOfWeek_ == dowSunday ? weekday : (weekday + 6) % 7;
}

QRect TSRCalendar::cellRect(int column, int row) const {
    const int cellWidth = (width() - (Columns - 1) * GridLine) / Columns;
    const int cellHeight = (height() - (Rows - 1) * GridLine) / Rows;
    return {column * (cellWidth + GridLine), row * (cellHeight + GridLine), cellWidth, cellHeight};
}

int TSRCalendar::dayAt(int column, int row) const {
    if (column < 0 || column >= Columns || row < 1 || row >= Rows)
        return 0;
    const int day = (row - 1) * Columns + column - firstDayColumn() + 1;
    return day >= 1 && day <= TimeFunc::DaysInMonth(year_, month_) ? day : 0;
}

// ---- Painting ---------------------------------------------------------------------------------------

void TSRCalendar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPalette &pal = palette();
    // Grid lines show between the cells; the strip below the last row is window colour.
    painter.fillRect(rect(), (options_ & coGridLines) ? pal.color(QPalette::Mid) : pal.color(QPalette::Base));
    const QRect lastCell = cellRect(Columns - 1, Rows - 1);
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

    const QDate today = now_().date();
    const int daysInMonth = TimeFunc::DaysInMonth(year_, month_);
    const int firstColumn = firstDayColumn();
    for (int row = 1; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const QRect cell = cellRect(column, row);
            const int day = (row - 1) * Columns + column - firstColumn + 1;
            if (day < 1 || day > daysInMonth) {
                painter.fillRect(cell, pal.color(QPalette::Base));
                continue;
            }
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
            if ((options_ & coShowMarks) && marks_[day]) {
                background = Lime;
                text = Gray;
            }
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

// ---- Selection by the user ----------------------------------------------------------------------

void TSRCalendar::selectDayByUser(int day) {
    emit OnClick(day);
    SetDay(day);
}

void TSRCalendar::moveToPreviousMonthEnd() {
    const int year = month_ == 1 ? year_ - 1 : year_;
    const int month = month_ == 1 ? 12 : month_ - 1;
    if (year < 1)
        return;
    writeDate(year, month, TimeFunc::DaysInMonth(year, month), PartChanged::MonthOrYear);
}

void TSRCalendar::moveToNextMonthStart() {
    const int year = month_ == 12 ? year_ + 1 : year_;
    const int month = month_ == 12 ? 1 : month_ + 1;
    writeDate(year, month, 1, PartChanged::MonthOrYear);
}

void TSRCalendar::moveByMonths(int months) {
    const int index = year_ * 12 + (month_ - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    if (year < 1)
        return;
    writeDate(year, month, std::min(day_, TimeFunc::DaysInMonth(year, month)), PartChanged::MonthOrYear);
}

void TSRCalendar::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    // The toolkit tells a screen reader of the grid's focus once this returns; the day follows it.
    QMetaObject::invokeMethod(this, &TSRCalendar::announceFocusedDay, Qt::QueuedConnection);
    update();
}

void TSRCalendar::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

void TSRCalendar::mousePressEvent(QMouseEvent *event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    for (int row = 1; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            if (cellRect(column, row).contains(at)) {
                if (const int day = dayAt(column, row))
                    selectDayByUser(day);
                return;
            }
        }
    }
}

void TSRCalendar::keyPressEvent(QKeyEvent *event) {
    const int last = TimeFunc::DaysInMonth(year_, month_);
    const int cell = day_ - 1 + firstDayColumn();
    const int column = cell % Columns;
    const int row = cell / Columns + 1;
    const bool menuKeyAnswered = std::exchange(menuKeyAnswered_, false);
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        if (!(event->key() == Qt::Key_Menu && menuKeyAnswered))
            requestMenuByKey();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        if (day_ == 1)
            moveToPreviousMonthEnd();
        else if (column == 0)
            SetDay(day_ - 1); // to the end of the week row above, without OnClick
        else
            selectDayByUser(day_ - 1);
        break;
    case Qt::Key_Right:
        if (day_ == last)
            moveToNextMonthStart();
        else if (column == Columns - 1)
            SetDay(day_ + 1); // to the start of the week row below, without OnClick
        else
            selectDayByUser(day_ + 1);
        break;
    case Qt::Key_Up:
        if (row == 1)
            moveToPreviousMonthEnd();
        else if (day_ - Columns >= 1)
            selectDayByUser(day_ - Columns);
        break; // an empty cell above cannot be selected
    case Qt::Key_Down:
        if (row == Rows - 1)
            moveToNextMonthStart();
        else if (day_ + Columns <= last)
            selectDayByUser(day_ + Columns);
        break; // an empty cell below cannot be selected
    case Qt::Key_PageUp:
        moveByMonths(-1); // the same day of the previous month, or its last day
        break;
    case Qt::Key_PageDown:
        moveByMonths(1);
        break;
    case Qt::Key_Home:
        SelectToday(); // back from wherever the pages went
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// ---- For screen readers ---------------------------------------------------------------------------------
//
// The grid is a table of six week rows under seven column headers. Its children are the seven headings,
// then the days of the shown month in order (child 7 + day − 1 is the day), each with the day's number as
// its name and its date and marks as its description. The cells before day 1 and after the last day are
// blank cells of the table that are no children. A new month, year or first day of the week makes new cell
// objects, so that a screen reader takes the day it lands on for a new place and reads it.

namespace {

constexpr int HeadingCount = Columns;
constexpr int WeekRows = Rows - 1;

int childOfDay(int day) {
    return HeadingCount + day - 1;
}

class CalendarAccessible;

class CalendarCellAccessible : public accessibility::ControlPartAccessible,
                               public QAccessibleTableCellInterface {
public:
    enum class Kind { Heading, Day, Blank };
    // column 0..6 and row 0..6 of the grid (row 0: the headings); day 1..31 for a day cell.
    CalendarCellAccessible(TSRCalendar *grid, const CalendarAccessible *table, Kind kind, int column, int row,
                           int day)
        : ControlPartAccessible(grid), table_(table), kind_(kind), column_(column), row_(row), day_(day) {}

    bool isValid() const override;
    QAccessible::Role role() const override {
        return kind_ == Kind::Heading ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && kind_ != Kind::Heading)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    // As a cell of the table: its place among the week rows, its heading.
    bool isSelected() const override { return kind_ == Kind::Day && grid() && grid()->Day() == day_; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

    int day() const { return day_; }

private:
    TSRCalendar *grid() const { return static_cast<TSRCalendar *>(control()); }

    const CalendarAccessible *table_;
    Kind kind_;
    int column_, row_, day_;
};

class CalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CalendarAccessible(TSRCalendar *grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~CalendarAccessible() override { forgetCells(); }

    TSRCalendar *grid() const { return static_cast<TSRCalendar *>(widget()); }

    // The month and first day of the week the cells were made for; other ones make new cells.
    struct Layout {
        int year = 0, month = 0;
        TSRCalendar::TDayOfWeek start = TSRCalendar::dowSunday;
        bool operator==(const Layout &) const = default;
    };
    Layout shownLayout() const { return {grid()->Year(), grid()->Month(), grid()->StartOfWeek()}; }
    bool isCurrent(const CalendarCellAccessible *) const { return madeFor_ == shownLayout(); }

    int childCount() const override { return HeadingCount + daysShown(); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < HeadingCount)
            return cellOf(CalendarCellAccessible::Kind::Heading, index, 0, 0);
        const int day = index - HeadingCount + 1;
        const int cell = firstColumn() + day - 1;
        return cellOf(CalendarCellAccessible::Kind::Day, cell % Columns, cell / Columns + 1, day);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (int index = 0; index < childCount(); ++index)
            if (cells_[slotOf(index)] && QAccessible::accessibleInterface(cells_[slotOf(index)]) == child)
                return index;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const QPoint at = grid()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column)
                if (grid()->cellRect(column, row).contains(at)) {
                    if (row == 0)
                        return child(column);
                    const int day = grid()->dayAt(column, row);
                    return day ? child(childOfDay(day)) : nullptr;
                }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        return grid()->hasFocus() ? child(childOfDay(grid()->Day())) : nullptr;
    }
    // The value is the selected date, as the locale writes it in full.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QLocale().toString(QDate(grid()->Year(), grid()->Month(), grid()->Day()),
                                      QLocale::LongFormat);
        return QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    accessibility::Relations relations(QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(match) + accessibility::relationsOf(widget(), match);
    }

    // ---- The table: six week rows of seven days, the weekdays as column headers, the selected day the
    // ---- one selected cell.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override {
        if (row < 0 || row >= WeekRows || column < 0 || column >= Columns)
            return nullptr;
        if (const int day = grid()->dayAt(column, row + 1))
            return child(childOfDay(day));
        return cellOf(CalendarCellAccessible::Kind::Blank, column, row + 1, 0);
    }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface *> selectedCells() const override {
        return {child(childOfDay(grid()->Day()))};
    }
    QString columnDescription(int column) const override {
        return column >= 0 && column < Columns ? grid()->WeekdayName(column, QLocale::LongFormat) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Columns; }
    int rowCount() const override { return WeekRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    int daysShown() const { return TimeFunc::DaysInMonth(grid()->Year(), grid()->Month()); }
    int firstColumn() const {
        for (int column = 0; column < Columns; ++column)
            if (grid()->dayAt(column, 1) == 1)
                return column;
        return 0;
    }
    // Slots of the cells: the headings and days by child index, then the blank cells by grid place.
    static std::size_t slotOf(int childIndex) { return static_cast<std::size_t>(childIndex); }
    static std::size_t blankSlot(int column, int row) {
        return static_cast<std::size_t>(HeadingCount + 31 + (row - 1) * Columns + column);
    }
    QAccessibleInterface *cellOf(CalendarCellAccessible::Kind kind, int column, int row, int day) const {
        if (madeFor_ != shownLayout()) {
            forgetCells();
            madeFor_ = shownLayout();
        }
        using Kind = CalendarCellAccessible::Kind;
        const std::size_t slot = kind == Kind::Heading ? slotOf(column)
                                 : kind == Kind::Day   ? slotOf(childOfDay(day))
                                                       : blankSlot(column, row);
        QAccessible::Id &id = cells_[slot];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new CalendarCellAccessible(grid(), this, kind, column, row, day));
        return QAccessible::accessibleInterface(id);
    }
    void forgetCells() const {
        for (QAccessible::Id &id : cells_)
            if (std::exchange(id, 0))
                QAccessible::deleteAccessibleInterface(id);
    }

    mutable Layout madeFor_;
    mutable std::array<QAccessible::Id, HeadingCount + 31 + WeekRows * Columns> cells_{};
};

bool CalendarCellAccessible::isValid() const {
    return grid() && table_->isCurrent(this);
}

QAccessibleInterface *CalendarCellAccessible::table() const {
    return parent();
}

QList<QAccessibleInterface *> CalendarCellAccessible::columnHeaderCells() const {
    return {table_->child(column_)};
}

QString CalendarCellAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (kind_) {
    case Kind::Heading:
        return t == QAccessible::Name ? grid()->WeekdayName(column_, QLocale::LongFormat) : QString();
    case Kind::Blank:
        return {};
    case Kind::Day:
        break;
    }
    if (t == QAccessible::Name)
        return QString::number(day_);
    if (t != QAccessible::Description)
        return {};
    // The full date first, so that a move into another month says which one.
    const QString date =
        QLocale().toString(QDate(grid()->Year(), grid()->Month(), day_), QLocale::LongFormat);
    const QString marks = grid()->DayDescription(day_);
    return marks.isEmpty() ? date : date + QStringLiteral(", ") + marks;
}

QRect CalendarCellAccessible::rect() const {
    if (!isValid())
        return {};
    const QRect cell = grid()->cellRect(column_, row_);
    return QRect(grid()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State CalendarCellAccessible::state() const {
    QAccessible::State s;
    if (!isValid())
        return s;
    s.invisible = !grid()->isVisible();
    if (kind_ != Kind::Day)
        return s;
    s.selectable = true;
    s.focusable = true;
    s.selected = isSelected();
    s.focused = s.selected && grid()->hasFocus();
    return s;
}

QAccessibleInterface *calendarInterface(const QString &, QObject *object) {
    if (auto *grid = qobject_cast<TSRCalendar *>(object))
        return new CalendarAccessible(grid);
    return nullptr;
}

} // namespace

void TSRCalendar::installAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(calendarInterface);
        return true;
    }();
    (void)installed;
}

void TSRCalendar::announceSelectedDay() {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(childOfDay(day_));
    QAccessible::updateAccessibility(&selection);
    announceFocusedDay();
}

void TSRCalendar::announceFocusedDay() {
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(childOfDay(day_));
    QAccessible::updateAccessibility(&focus);
}

// ---- The context menu -----------------------------------------------------------------------------------

QPoint TSRCalendar::selectedCellOnScreen() const {
    const int cell = day_ - 1 + firstDayColumn();
    return mapToGlobal(cellRect(cell % Columns, cell / Columns + 1).center());
}

void TSRCalendar::requestMenuByKey() {
    emit ContextMenuRequested(selectedCellOnScreen());
    // A menu opened from the keyboard starts on its first item, as the toolkit's own menus do.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        const QList<QAction *> actions = menu->actions();
        const auto first = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            return action->isVisible() && action->isEnabled() && !action->isSeparator();
        });
        if (first != actions.end())
            menu->setActiveAction(*first);
    }
}

void TSRCalendar::contextMenuEvent(QContextMenuEvent *event) {
    if (event->reason() == QContextMenuEvent::Keyboard) {
        menuKeyAnswered_ = true;
        requestMenuByKey();
    } else {
        emit ContextMenuRequested(event->globalPos());
    }
    event->accept();
}

} // namespace noctarion
