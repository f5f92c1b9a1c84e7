// SPDX-License-Identifier: GPL-3.0-or-later
// The month grid's input: a day selected by the mouse or the keys, the focus, and the context menu.
#include "app/TSRCalendar.h"

#include "astro/CivilDate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace noctarion {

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
