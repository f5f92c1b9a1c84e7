// SPDX-License-Identifier: GPL-3.0-or-later
// "Moon's path": the altitude of the Moon and of the Sun through the shown day (its universal-time day or
// its local day, as the window shows the six times), over the day's twilight, with the rise, transit and
// set of each marked with their azimuths and the Moon's phase. A cursor moved by the arrow keys reads out
// both bodies at an instant; the hourly values stand in a table beside it for screen readers and for
// reading off.
#pragma once

// moc cannot read the C++20 library headers the libraries' headers bring in; it needs none of them.
#ifndef Q_MOC_RUN
#include "app/MoonPathDay.h"
#endif

#include <QDialog>
#include <QWidget>

class QLabel;
class QTableWidget;

namespace noctarion {

// The chart: painted from a MoonPathDay, with a cursor on one sample.
class MoonPathChart : public QWidget {
    Q_OBJECT

public:
    explicit MoonPathChart(QWidget *parent = nullptr);
    void setDay(const MoonPathDay &day);
    const MoonPathDay &day() const { return day_; }
    int cursor() const { return cursor_; }
    // Moves the cursor to sample `index` (clamped to the path).
    void setCursor(int index);
    // The cursor's readout: the clock time and both bodies' altitude and azimuth.
    QString readout() const;

signals:
    void cursorMoved(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    MoonPathDay day_;
    int cursor_ = 0;
};

class MoonPathView : public QDialog {
    Q_OBJECT

public:
    explicit MoonPathView(QWidget *parent = nullptr);
    // Shows the day: the chart, the readout, the table of hourly values.
    void setShownDay(const ShownDay &shown);
    MoonPathChart *chart() const { return chart_; }
    QTableWidget *table() const { return table_; }

private:
    void CursorMoved(int index);

    MoonPathChart *chart_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *readout_ = nullptr;
    QTableWidget *table_ = nullptr;
};

} // namespace noctarion
