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

class DateControls {
    Q_DECLARE_TR_FUNCTIONS(DateControls)

public:
    // The grid starts on the clock's day (the nearest day in range for a clock outside the years shown).
    DateControls(QWidget *window, std::function<QDateTime()> now);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr; // "Year:", "Month:", "Day:"
    ListBox *ListBox1 = nullptr;                                    // years 1700 .. 2500
    ListBox *ListBox2 = nullptr;                                    // months 1 .. 12
    TSRCalendar *SRCalendar = nullptr;
    QMenu *MonthMenu = nullptr;
    QAction *Today = nullptr; // "Today" (Home): today's date
    QAction *ExportMonthIcs = nullptr, *SaveMonthPdf = nullptr, *PrintMonth = nullptr;
    QAction *FindPlace = nullptr; // "Find a place…", Ctrl+F

    // The year and month lists select the grid's year and month.
    void ListGridDate();
    // The grid on a year and month in one write, its day lowered to lastDay where it is later.
    void ShowYearAndMonth(int year, int month, int lastDay);
    // A grid outside the years the program shows goes to the nearest day in range; true when it moved.
    bool BringGridIntoRange();
};

} // namespace noctarion
