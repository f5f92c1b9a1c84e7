// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DateControls.h"

#include <QLocale>

#include "app/WindowControls.h"
#include "figures/YearRange.h"

#include <algorithm>

namespace noctarion {

DateControls::DateControls(QWidget *window, std::function<QDateTime()> now) {
    using figures::FirstYear, figures::LastYear;
    Label1 = createLabel(window, "Label1", tr("Year:"), 311, 87, true, Qt::white);
    Label2 = createLabel(window, "Label2", tr("Month:"), 363, 87, true, Qt::white);
    Label4 = createLabel(window, "Label4", tr("Day:"), 409, 87, true, Qt::white);

    ListBox1 = new ListBox(QStringLiteral("ListBox1"), ListItemHeight, window);
    ListBox1->setRows(LastYear - FirstYear + 1, [](int row) { return QString::number(FirstYear + row); });
    ListBox1->setGeometry(311, 104, 50, 129);

    ListBox2 = new ListBox(QStringLiteral("ListBox2"), ListItemHeight, window);
    ListBox2->setRows(12, [](int row) { return QString::number(row + 1); });
    // A screen reader hears each month by its name in the desktop's language; the rows show the numbers.
    ListBox2->setRowNames([](int row) { return QLocale().standaloneMonthName(row + 1); });
    ListBox2->setGeometry(363, 104, 41, 129);

    SRCalendar = new TSRCalendar(std::move(now), window);
    SRCalendar->setGeometry(406, 104, 265, 129);
    BringGridIntoRange();
    // The form's placeholder place until start-up applies the stored one.
    SRCalendar->SetLocation(150, 150, 0); // one record for both, as a location step forms it
}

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
    ListBox1->selectRow(std::clamp(SRCalendar->Year() - figures::FirstYear, 0, ListBox1->count() - 1));
    ListBox2->selectRow(std::clamp(SRCalendar->Month() - 1, 0, ListBox2->count() - 1));
}

void DateControls::ShowYearAndMonth(int year, int month, int lastDay) {
    SRCalendar->SetDate(year, month, std::min(SRCalendar->Day(), lastDay));
}

} // namespace noctarion
