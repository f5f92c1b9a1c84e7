// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DateControls.h"

#include "app/DayReport.h"
#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "astro/CivilDate.h"
#include "controls/Accessibility.h"
#include "figures/YearRange.h"

#include <QLocale>

#include <algorithm>

namespace noctarion {

DateControls::DateControls(QWidget *window, std::function<QDateTime()> now) {
    using figures::FirstYear, figures::LastYear;
    Label1 = createLabel(window, "Label1", tr("Year:"), 311, 87, true, Qt::white);
    Label2 = createLabel(window, "Label2", tr("Month:"), 363, 87, true, Qt::white);
    Label4 = createLabel(window, "Label4", tr("Day:"), 409, 87, true, Qt::white);

    ListBox1 = new ListBox(QStringLiteral("ListBox1"), ListItemHeight, window);
    // Both ends count: 1700 to 2500 makes 801 rows, and row 324 is the year 2024.
    ListBox1->setRows(LastYear - FirstYear + 1, [](int row) { return QString::number(FirstYear + row); });
    ListBox1->setGeometry(311, 104, 50, 129);

    ListBox2 = new ListBox(QStringLiteral("ListBox2"), ListItemHeight, window);
    ListBox2->setRows(12, [](int row) { return QString::number(row + 1); });
    // A screen reader hears each month by its name in the desktop's language; the rows show the numbers.
    ListBox2->setRowNames([](int row) { return QLocale().standaloneMonthName(row + 1); });
    ListBox2->setGeometry(363, 104, 41, 129);

    SRCalendar = new TSRCalendar(std::move(now), window);
    SRCalendar->setGeometry(406, 104, 265, 129);
    // The clock may stand outside the years shown, so the date is put right before the place is
    // set.
    BringGridIntoRange();
    // The form's placeholder place until start-up applies the stored one.
    SRCalendar->SetLocation(150, 150, 0); // one record for both, as a location step forms it
}

// A year before the range goes to 1 January of the first year, one after it to 31 December of the
// last: 1650 gives 1 January 1700.
bool DateControls::BringGridIntoRange() {
    using figures::FirstYear, figures::LastYear;
    const int year = SRCalendar->Year();
    if (figures::IsYearInRange(year))
        return false;
    if (year < FirstYear)
        SRCalendar->SetDate(FirstYear, 1, 1);
    else
        SRCalendar->SetDate(LastYear, 12, 31);
    return true;
}

void DateControls::ListGridDate() {
    // The clamp keeps the row valid for a grid outside the range. It needs a list with rows, which
    // the constructor has filled by then.
    ListBox1->selectRow(std::clamp(SRCalendar->Year() - figures::FirstYear, 0, ListBox1->count() - 1));
    ListBox2->selectRow(std::clamp(SRCalendar->Month() - 1, 0, ListBox2->count() - 1));
}

DayReport DateControls::Report() const {
    return MakeDayReport(SRCalendar->AstroDay(), SRCalendar->SelectedDateTime(), windowTimeFormatter());
}

bool DateControls::ShowListedYear() {
    // The row is the year (the rows run from the first year on).
    const int row = ListBox1->selectedRow();
    if (row < 0)
        return false;
    const int year = figures::FirstYear + row;
    const int month = SRCalendar->Month();
    // From 29 February 2024 to 2023 the last day is 28, so the grid shows 28 February; to 2028 the
    // 29th stays.
    ShowYearAndMonth(year, month, TimeFunc::DaysInMonth(year, month));
    return true;
}

bool DateControls::ShowListedMonth() {
    // The row is the month less one.
    const int row = ListBox2->selectedRow();
    if (row < 0)
        return false;
    const int month = row + 1;
    const int year = SRCalendar->Year();
    // From 31 January, April gives the 30th. February gives the 28th even in 2024, unlike a change
    // of year, which can keep the 29th.
    ShowYearAndMonth(year, month, month == 2 ? 28 : TimeFunc::DaysInMonth(year, month));
    return true;
}

bool DateControls::SwapStartOfWeek() {
    // Holds the new state, worked out before the grid is changed: any first day other than Monday
    // becomes Monday, and Monday becomes Sunday.
    const bool monday = SRCalendar->StartOfWeek() != TSRCalendar::dowMonday;
    SRCalendar->SetStartOfWeek(monday ? TSRCalendar::dowMonday : TSRCalendar::dowSunday);
    return monday;
}

// The names come from the caller already in the window's language; they are set on the controls,
// and the captions are then tied to them.
void DateControls::DescribeForScreenReaders(const QString &yearName, const QString &monthName,
                                            const QString &dayName) {
    ListBox1->setAccessibleName(yearName);
    ListBox2->setAccessibleName(monthName);
    SRCalendar->setAccessibleName(dayName);
    accessibility::setLabelFor(Label1, ListBox1);
    accessibility::setLabelFor(Label2, ListBox2);
    accessibility::setLabelFor(Label4, SRCalendar);
}

void DateControls::ShowYearAndMonth(int year, int month, int lastDay) {
    // One write, because changing the month first could ask for a date such as 31 April. The day
    // is only ever lowered: 31 January taken to February and on to March stays on the 28th.
    SRCalendar->SetDate(year, month, std::min(SRCalendar->Day(), lastDay));
}

} // namespace noctarion
