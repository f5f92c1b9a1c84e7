// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ListBox.h"

#include "controls/FocusRing.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace noctarion {
namespace {

constexpr int FrameWidth = 1; // the sunken frame around the rows and the scroll bar

} // namespace

ListBox::ListBox(const QString &objectName, int itemHeight, QWidget *parent)
    : QWidget(parent), itemHeight_(std::max(1, itemHeight)) {
    setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    scrollBar_->setSingleStep(1);
    scrollBar_->hide();
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        top_ = value;
        update();
    });
}

void ListBox::setRows(int count, RowText text) {
    count_ = std::max(0, count);
    text_ = std::move(text);
    current_ = selected_ = pressedRow_ = -1;
    selectOnRelease_ = false;
    top_ = 0;
    updateScrollBar();
    update();
}

QString ListBox::rowText(int row) const {
    return row >= 0 && row < count_ && text_ ? text_(row) : QString();
}

void ListBox::selectRow(int row) {
    if (row < 0 || row >= count_) {
        current_ = selected_ = -1;
        update();
        return;
    }
    // A screen reader hears of a row once: choosing the row that is chosen already tells it nothing.
    const bool moved = current_ != row || selected_ != row;
    current_ = selected_ = row;
    if (moved)
        announceCurrentRow();
    // Before the box has its size the row is brought into view when it gets it.
    scrollPending_ = !testAttribute(Qt::WA_Resized);
    scrollToRow(row);
    update();
}

std::optional<int> ListBox::selectedNumber() const {
    const QString text = rowText(selected_);
    bool ok = false;
    const int number = text.trimmed() == text ? text.toInt(&ok) : 0;
    return ok ? std::optional<int>(number) : std::nullopt;
}

// ---- Geometry -------------------------------------------------------------------------------------------

QRect ListBox::viewportRect() const {
    QRect area = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    if (!scrollBar_->isHidden())
        area.setRight(scrollBar_->x() - 1);
    return area;
}

int ListBox::wholeRowsInView() const {
    return std::max(1, (height() - 2 * FrameWidth) / itemHeight_);
}

QRect ListBox::rowRect(int row) const {
    const QRect area = viewportRect();
    return {area.left(), area.top() + (row - top_) * itemHeight_, area.width(), itemHeight_};
}

int ListBox::rowAt(const QPoint &point) const {
    const QRect area = viewportRect();
    if (!area.contains(point))
        return -1;
    const int row = top_ + (point.y() - area.top()) / itemHeight_;
    return row < count_ ? row : -1;
}

void ListBox::updateScrollBar() {
    const int last = std::max(0, count_ - wholeRowsInView());
    const QSignalBlocker blocker(scrollBar_);
    scrollBar_->setRange(0, last);
    scrollBar_->setPageStep(wholeRowsInView());
    top_ = std::clamp(top_, 0, last);
    scrollBar_->setValue(top_);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBar_);
    scrollBar_->setGeometry(width() - FrameWidth - extent, FrameWidth, extent, height() - 2 * FrameWidth);
    scrollBar_->setVisible(last > 0);
}

void ListBox::setTopRow(int row) {
    scrollBar_->setValue(std::clamp(row, 0, scrollBar_->maximum())); // moves top_ through valueChanged
}

void ListBox::scrollToRow(int row) {
    const int rows = wholeRowsInView();
    if (row < top_)
        setTopRow(row);
    else if (row > top_ + rows - 1)
        setTopRow(row - rows + 1);
}

void ListBox::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updateScrollBar();
    if (scrollPending_ && current_ >= 0)
        scrollToRow(current_);
    scrollPending_ = false;
}

// ---- Painting -------------------------------------------------------------------------------------------

void ListBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect area = viewportRect();
    const QPalette &pal = palette();
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    painter.fillRect(area, pal.brush(group, QPalette::Base));

    // Rows: plain text, left aligned and vertically centred, elided when too long; the selected row on the
    // highlight colour; the current row framed while the box has the focus.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFontMetrics metrics = fontMetrics();
    painter.setClipRect(area);
    const int last = std::min(count_ - 1, top_ + area.height() / itemHeight_);
    for (int row = top_; row <= last; ++row) {
        const QRect cell = rowRect(row);
        const bool selected = row == selected_;
        if (selected)
            painter.fillRect(cell, pal.brush(group, QPalette::Highlight));
        painter.setPen(pal.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect textArea = cell.adjusted(margin, 0, -margin, 0);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(rowText(row), Qt::ElideRight, textArea.width()));
        if (row == current_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = cell;
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item | QStyle::State_HasFocus;
            if (selected)
                focus.state |= QStyle::State_Selected;
            focus.backgroundColor = pal.color(group, selected ? QPalette::Highlight : QPalette::Window);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
    painter.setClipping(false);

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = FrameWidth;
    frame.midLineWidth = 0;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    // Moved to by keyboard, the box wears the focus ring over its frame.
    if (showsFocusRing(this))
        drawFocusRing(painter, rect(), pal.color(group, QPalette::Highlight));
}

void ListBox::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    // The toolkit tells a screen reader of the list's focus once this returns; its row follows.
    QMetaObject::invokeMethod(this, &ListBox::announceFocusedRow, Qt::QueuedConnection);
    update();
}

void ListBox::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

void ListBox::changeEvent(QEvent *event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        updateScrollBar();
    QWidget::changeEvent(event);
}

// ---- Mouse ----------------------------------------------------------------------------------------------

void ListBox::chooseRow(int row) {
    current_ = selected_ = row;
    announceCurrentRow();
    update();
}

void ListBox::announceCurrentRow() {
    if (!QAccessible::isActive() || current_ < 0)
        return;
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(current_);
    QAccessible::updateAccessibility(&selection);
    announceFocusedRow();
}

void ListBox::announceFocusedRow() {
    if (!QAccessible::isActive() || current_ < 0 || !hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current_);
    QAccessible::updateAccessibility(&focus);
}

int ListBox::rowUnder(const QPoint &point) const {
    const QRect area = viewportRect();
    if (point.x() < area.left() || point.x() > area.right())
        return -1;
    const int y = point.y() - area.top();
    const int row = top_ + (y >= 0 ? y / itemHeight_ : -((itemHeight_ - 1 - y) / itemHeight_));
    return row >= 0 && row < count_ ? row : -1;
}

void ListBox::pressRow(QMouseEvent *event) {
    delayedScroll_.stop();
    const int row = rowAt(event->position().toPoint());
    pressedRow_ = event->button() == Qt::LeftButton ? row : -1;
    // A press on the selected row or beside the rows leaves the selection to the release (so that the
    // press can start a drag); a press on another row selects it.
    selectOnRelease_ = row < 0 || row == selected_;
    if (row < 0)
        return;
    current_ = row;
    if (!selectOnRelease_)
        selected_ = row;
    update();
    // A row pressed while partly hidden comes into view after a pause, so a double click still finds it.
    if (!viewportRect().contains(rowRect(row)))
        delayedScroll_.start(QApplication::doubleClickInterval() + 100, this);
}

void ListBox::mousePressEvent(QMouseEvent *event) {
    pressRow(event);
    event->accept();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event) {
    // The second press of a double click on the same row changes nothing; elsewhere it is a press.
    const int row = rowAt(event->position().toPoint());
    if (row >= 0 && row == current_ && event->button() == Qt::LeftButton) {
        pressedRow_ = -1;
        selectOnRelease_ = false;
        event->accept();
        return;
    }
    pressRow(event);
    event->accept();
}

void ListBox::mouseMoveEvent(QMouseEvent *event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // With the left button held the selection follows the pointer, also past the top or bottom edge,
    // where the row under the pointer scrolls into view.
    const int row = rowUnder(event->position().toPoint());
    if (row < 0)
        return;
    if (row != selected_)
        chooseRow(row);
    scrollToRow(row);
}

void ListBox::mouseReleaseEvent(QMouseEvent *event) {
    if (selectOnRelease_) {
        // The release chooses the row under the pointer; beside the rows it leaves none selected, and with
        // Ctrl on the selected row it takes the selection away.
        selectOnRelease_ = false;
        const int row = rowUnder(event->position().toPoint());
        selected_ = row < 0 || ((event->modifiers() & Qt::ControlModifier) && row == selected_) ? -1 : row;
        update();
    }
    // A left press on a row chooses the row under the pointer when the button is released.
    if (event->button() == Qt::LeftButton && pressedRow_ >= 0 && selected_ >= 0)
        emit Click();
    pressedRow_ = -1;
    event->accept();
}

void ListBox::timerEvent(QTimerEvent *event) {
    if (event->timerId() == delayedScroll_.timerId()) {
        delayedScroll_.stop();
        if (current_ >= 0)
            scrollToRow(current_);
    } else {
        QWidget::timerEvent(event);
    }
}

void ListBox::wheelEvent(QWheelEvent *event) {
    // The scroll bar turns the wheel into rows (three per notch, a page with Ctrl or Shift).
    if (!scrollBar_->isHidden())
        QCoreApplication::sendEvent(scrollBar_, event);
    else
        event->ignore();
}

// ---- Keyboard -------------------------------------------------------------------------------------------

int ListBox::searchRow(const QString &typed) {
    if (count_ == 0)
        return -1;
    // Keys typed in quick succession search together; a new search starts after the row it left.
    const bool continued =
        typedTimer_.isValid() && typedTimer_.elapsed() <= QApplication::keyboardInputInterval();
    typedTimer_.start();
    bool skipCurrent = false;
    if (typed.isEmpty() || !continued) {
        typed_ = typed;
        skipCurrent = current_ >= 0;
    } else {
        typed_ += typed;
    }
    if (typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size())
        skipCurrent = true; // the same key again steps through the rows starting with it
    int start = current_ >= 0 ? current_ : 0;
    if (skipCurrent)
        start = start < count_ - 1 ? start + 1 : 0;
    for (int i = 0; i < count_; ++i) {
        const int row = (start + i) % count_;
        if (rowText(row).startsWith(typed_, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

void ListBox::keyPressEvent(QKeyEvent *event) {
    const int before = selected_;
    handleKey(event);
    if (selected_ != before && selected_ >= 0)
        emit Click();
}

void ListBox::handleKey(QKeyEvent *event) {
    if (count_ == 0) {
        event->ignore();
        return;
    }
    // A page moves so that the row left is the last whole row in view, or the first.
    const int page = std::max(1, wholeRowsInView() - 1);
    int target = -1; // -1: the key moves nothing
    switch (event->key()) {
    case Qt::Key_Up:
        target = current_ < 0 ? 0 : std::max(0, current_ - 1);
        break;
    case Qt::Key_Down:
        target = current_ < 0 ? 0 : std::min(count_ - 1, current_ + 1);
        break;
    case Qt::Key_PageUp:
        target = current_ < 0 ? 0 : std::max(0, current_ - page);
        break;
    case Qt::Key_PageDown:
        target = current_ < 0 ? 0 : std::min(count_ - 1, current_ + page);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count_ - 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        event->accept(); // one column: nothing to move to
        return;
    default:
        break;
    }
    if (target >= 0) {
        if (target != current_) {
            chooseRow(target);
            scrollToRow(target);
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        if (current_ >= 0)
            QGuiApplication::clipboard()->setText(rowText(current_));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && current_ >= 0) {
        // Space selects the current row; with Ctrl it takes a selected row's selection away.
        selected_ = (event->modifiers() & Qt::ControlModifier) && selected_ == current_ ? -1 : current_;
        update();
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const int found = searchRow(text);
        if (found >= 0) {
            chooseRow(found);
            scrollToRow(found);
        }
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace noctarion
