// SPDX-License-Identifier: GPL-3.0-or-later
// A list box of fixed-height rows whose Click signal fires as a user's choice does: on a mouse click on a
// row (also the row already selected) and on a keyboard move to another row. Selecting a row in code
// (selectRow) fires nothing.
//
// The rows are not stored: a row's text is asked of a function when the row is painted or read, so a list
// of hundreds of rows costs nothing until it is shown, and then only its visible rows. The box looks and
// behaves as the toolkit's standard single-selection list view scrolled per row (sunken frame, a vertical
// scroll bar when the rows do not fit, selection by mouse, drag, arrow and page keys, Home and End, typing
// the start of a row, the wheel, Ctrl+C copying the current row). Reached by keyboard, it wears the focus
// ring in the highlight colour. A screen reader finds it as a list of its rows (controls/Accessibility.h).
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollBar;

namespace noctarion {
class ListBox : public QWidget {
    Q_OBJECT

public:
    // The text of row 0 .. count-1.
    using RowText = std::function<QString(int row)>;

    explicit ListBox(const QString &objectName, int itemHeight, QWidget *parent = nullptr);

    // Replaces the rows: count rows whose texts the function gives. Nothing is selected afterwards.
    void setRows(int count, RowText text);
    int count() const { return count_; }
    // The text of a row; empty outside the rows.
    QString rowText(int row) const;
    // What a screen reader says of a row where its text is signs ("30 degrees north" for "30°N"); by
    // default the row's text.
    void setRowNames(RowText names) { names_ = std::move(names); }
    QString rowName(int row) const { return names_ && row >= 0 && row < count_ ? names_(row) : rowText(row); }

    // The selected row, or -1 when none is selected.
    int selectedRow() const { return selected_; }
    // Selects a row (-1 or a row outside the list: no selection) without firing Click; the list scrolls
    // so that the row is in view.
    void selectRow(int row);
    // The row the keyboard moves from (the last selected or pressed row), or -1.
    int currentRow() const { return current_; }
    // The selected row's text read as a whole number; empty when there is no selection or the text is no
    // whole number.
    std::optional<int> selectedNumber() const;

    // The first row in view, and the scroll bar that moves it.
    int topRow() const { return top_; }
    QScrollBar *verticalScrollBar() const { return scrollBar_; }
    // The rectangle of a row in the box's coordinates (it may lie outside the visible area).
    QRect rowRect(int row) const;
    // The row under a point of the box, or -1.
    int rowAt(const QPoint &point) const;
    // The row under a point inside the rows' width, also above or below the visible rows, or -1.
    int rowUnder(const QPoint &point) const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // The rows' area inside the frame, left of the scroll bar when it shows.
    QRect viewportRect() const;
    // Rows that fit whole into the visible area (at least 1).
    int wholeRowsInView() const;
    // Scroll bar range and visibility for the current rows and size.
    void updateScrollBar();
    void setTopRow(int row);
    void scrollToRow(int row);
    // Makes a row current and selected, as a user's choice does.
    void chooseRow(int row);
    // Tells a screen reader which row is current and selected.
    void announceCurrentRow();
    void announceFocusedRow(); // the current row has the focus
    // The next row starting with the typed text, as the keyboard search of list views finds it.
    int searchRow(const QString &typed);
    void pressRow(QMouseEvent *event);
    void handleKey(QKeyEvent *event);

    QScrollBar *scrollBar_ = nullptr;
    RowText text_;
    RowText names_;
    int count_ = 0;
    int itemHeight_;
    int top_ = 0;
    int current_ = -1;
    int selected_ = -1;
    int pressedRow_ = -1;          // the row of the last left press, until its release
    bool selectOnRelease_ = false; // the press left the choice of the selection to the release
    bool scrollPending_ = false;   // a row selected before the box had its size
    QBasicTimer delayedScroll_;    // brings a pressed, partly visible row into view after a pause
    QString typed_;                // the keyboard search text
    QElapsedTimer typedTimer_;
};

} // namespace noctarion
