// SPDX-License-Identifier: GPL-3.0-or-later
// The month grid for screen readers: a table of week rows under the weekdays, and what it tells of a day.
#include "app/TSRCalendar.h"

#include "astro/CivilDate.h"
#include "controls/Accessibility.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QLocale>

#include <array>
#include <cstddef>
#include <utility>

namespace noctarion {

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

// ---- For screen readers ---------------------------------------------------------------------------------
//
// The grid is a table of six week rows under seven column headers. Its children are the seven headings,
// then the days of the shown month in order (child 7 + day − 1 is the day), each with the day's number as
// its name and its date and marks as its description. The cells before day 1 and after the last day are
// blank cells of the table that are no children. A new month, year or first day of the week makes new cell
// objects, so that a screen reader takes the day it lands on for a new place and reads it.

namespace {

constexpr int Columns = TSRCalendar::Columns;
constexpr int Rows = TSRCalendar::Rows;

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

} // namespace noctarion
