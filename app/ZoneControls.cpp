// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ZoneControls.h"

#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "app/ZoneRowTexts.h"
#include "controls/Accessibility.h"
#include "location/ZoneRules.h"

namespace noctarion {

// Builds the time zone list with its caption and three option boxes, and turns the list's
// selection into a zone. The list's row texts come from a callback that reads the stored names of
// the named zone, so a new name needs only a repaint. The callback holds this object's address, so
// the object must not move while the list uses it. Row numbers of the list and hour rows are two
// different counts, converted by the location library on the way in and out.
ZoneControls::ZoneControls(QWidget *window) {
    Label17 = createLabel(window, "Label17", tr("Time Zone:"), 313, 7, true, Qt::white);
    ListBox3 = new ListBox(QStringLiteral("ListBox3"), ListItemHeight, window);
    ListBox3->setRows(location::ZoneListRowCount, [this](int row) {
        return row == location::NamedZoneListRow
                   ? fromStd(location::NamedZoneRowText(namedZoneName_, namedZoneWhose_))
                   : ZoneRowCaption(location::HourRowOfZoneListRow(row));
    });
    ListBox3->setGeometry(310, 24, 360, 61);
    Check05 = createCheckBox(window, "Check05", tr("+0.5h (+30 min)"), QRect(388, 8, 110, 14));
    Checksommar = createCheckBox(window, "Checksommar", tr("Summer Time"), QRect(516, 8, 100, 14));
    CheckLocalDay = createCheckBox(window, "CheckLocalDay", tr("Local day"), QRect(618, 8, 70, 14));
    // Greyed while a named zone carries summer time and half hours.
    for (QCheckBox *box : {Check05, Checksommar}) {
        QPalette palette = box->palette();
        // 7.4 : 1 on the boxes' black, 6.4 : 1 on the navy around them.
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x99, 0x99, 0x99));
        palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0x80, 0x80, 0x80));
        box->setPalette(palette);
    }
}

// All three are replaced together: leaving out `place` clears the one kept from an earlier found
// place. The selection stays as it is.
void ZoneControls::SetNamedZone(std::string name, std::string whose, std::string place) {
    namedZoneName_ = std::move(name);
    namedZoneWhose_ = std::move(whose);
    namedZonePlace_ = std::move(place);
    ListBox3->update();
}

// Summer time and the half hour are read from the stored option lines, not from the boxes, so the
// lines must be up to date before the call.
location::ZoneChoice ZoneControls::Choice(const prefs::PreferencesStore &lines, double hourRowsOffset) const {
    return location::ZoneOfListRow(ListBox3->selectedRow(), namedZoneName_, lines.get(prefs::SummerTimeLine),
                                   lines.get(prefs::HalfHourLine), hourRowsOffset);
}

int ZoneControls::SelectedHourRow() const {
    return location::HourRowOfZoneListRow(ListBox3->selectedRow());
}

void ZoneControls::SelectNamedZone() {
    ListBox3->selectRow(location::NamedZoneListRow);
}

void ZoneControls::SelectHourRow(int hourRow) {
    ListBox3->selectRow(location::ZoneListRowOfHourRow(hourRow));
}

// Only the enabled state changes. The check marks stay, and apply again as they were once an hour
// row's zone is in force.
void ZoneControls::ShowZoneInForce(const zones::Zone &zone) {
    Checksommar->setEnabled(!zone.isNamed());
    Check05->setEnabled(!zone.isNamed());
}

void ZoneControls::DescribeForScreenReaders(const QString &listName) {
    ListBox3->setAccessibleName(listName);
    accessibility::setLabelFor(Label17, ListBox3);
}

} // namespace noctarion
