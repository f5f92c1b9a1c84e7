// SPDX-License-Identifier: GPL-3.0-or-later
// The date: the captions "Year:", "Month:" and "Day:", the year list ListBox1 (1700 .. 2500), the month
// list ListBox2, the month grid SRCalendar and the grid's menu (the shown month to a calendar file, a PDF,
// a printer). The grid holds the date; the lists follow it.
#pragma once

#include "app/TSRCalendar.h"
#include "controls/ListBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <functional>

namespace noctarion {

struct DayReport;

class DateControls {
    Q_DECLARE_TR_FUNCTIONS(DateControls)

public:
    // The grid starts on the clock's day (the nearest day in range for a clock outside the years shown).
    DateControls(QWidget *window, std::function<QDateTime()> now);

    // The grid holds the window's date, place and day record; the rest of the window reads them from it.
    TSRCalendar *SRCalendar = nullptr;
    // The grid's menu (made by the window, whose commands it holds).
    QMenu *MonthMenu = nullptr;
    QAction *Today = nullptr; // "Today" (Home): today's date
    QAction *ExportMonthIcs = nullptr, *SaveMonthPdf = nullptr, *PrintMonth = nullptr;
    QAction *FindPlace = nullptr; // "Find a place…", Ctrl+F

    // The grid's record as the window shows it.
    DayReport Report() const;

    // The year and month lists select the grid's year and month.
    void ListGridDate();
    // Only before the first display do the lists show no date.
    bool ListsShowNoDate() const { return ListBox1->selectedRow() < 0; }
    // The grid on the year chosen in the year list, its day lowered to the month's last where it is later;
    // false when the list has no row selected (nothing changes).
    bool ShowListedYear();
    // The grid on the month chosen in the month list, its day lowered to the month's last where it is later
    // (February to the 28th in every year, leap years too); false when the list has no row selected.
    bool ShowListedMonth();
    // The week's other first day, Sunday or Monday; true when it is Monday now.
    bool SwapStartOfWeek();
    // A grid outside the years the program shows goes to the nearest day in range; true when it moved.
    bool BringGridIntoRange();

    template <class Receiver>
    void OnListClicks(Receiver *receiver, void (Receiver::*year)(), void (Receiver::*month)()) {
        QObject::connect(ListBox1, &ListBox::Click, receiver, year);
        QObject::connect(ListBox2, &ListBox::Click, receiver, month);
    }
    // For screen readers: each caption labels its control, and the controls are named.
    void DescribeForScreenReaders(const QString &yearName, const QString &monthName, const QString &dayName);
    // The year and month lists, in the reading order before the grid.
    QWidget *YearList() const { return ListBox1; }
    QWidget *MonthList() const { return ListBox2; }

private:
    // The grid on a year and month in one write, its day lowered to lastDay where it is later.
    void ShowYearAndMonth(int year, int month, int lastDay);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr; // "Year:", "Month:", "Day:"
    ListBox *ListBox1 = nullptr;                                    // years 1700 .. 2500
    ListBox *ListBox2 = nullptr;                                    // months 1 .. 12
};

} // namespace noctarion
