// SPDX-License-Identifier: GPL-3.0-or-later
// The time zone: the caption Label17, the zone list ListBox3 (a named zone's first row, then the 25 hour
// rows) and its options "+0.5h (+30 min)" (Check05), "Summer Time" (Checksommar) and "Local day"
// (CheckLocalDay), which day the six times belong to.
#pragma once

#include "controls/ListBox.h"
#include "location/ZoneChoice.h"
#include "prefs/PreferencesStore.h"
#include "zones/Zone.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <string>

namespace noctarion {

class ZoneControls {
    Q_DECLARE_TR_FUNCTIONS(ZoneControls)

public:
    explicit ZoneControls(QWidget *window);

    // The first row's zone: the system's, or a found place's; and whose it is ("the system's zone",
    // "Tromsø, NO"); `place` the found place's title, kept with the zone in the settings (empty: none).
    void SetNamedZone(std::string name, std::string whose, std::string place = {});
    const std::string &NamedZoneName() const { return namedZoneName_; }
    const std::string &NamedZonePlace() const { return namedZonePlace_; }

    // The zone the selected row stands for with the option lines (line 4 the summer hour, line 6 the half
    // hour), or why there is none; hourRowsOffset is what the named row keeps as the hour rows' offset.
    location::ZoneChoice Choice(const prefs::PreferencesStore &lines, double hourRowsOffset) const;
    // The hour row (0 .. 24 for -12 .. +12 hours) of the selected row.
    int SelectedHourRow() const;
    // Selects the named zone's row, or an hour row; no handler runs.
    void SelectNamedZone();
    void SelectHourRow(int hourRow);
    // The zone in force: while it is the named one its hours carry summer time and half hours, and both
    // boxes are greyed.
    void ShowZoneInForce(const zones::Zone &zone);

    // The options; setting a new state runs its handler as a click does.
    bool SummerTime() const { return Checksommar->isChecked(); }
    bool HalfHour() const { return Check05->isChecked(); }
    bool LocalDay() const { return CheckLocalDay->isChecked(); }
    void SetSummerTime(bool on) { Checksommar->setChecked(on); }
    void SetHalfHour(bool on) { Check05->setChecked(on); }
    void SetLocalDay(bool on) { CheckLocalDay->setChecked(on); }

    template <class Receiver>
    void OnClicks(Receiver *receiver, void (Receiver::*list)(), void (Receiver::*halfHour)(),
                  void (Receiver::*summerTime)(), void (Receiver::*localDay)()) {
        QObject::connect(ListBox3, &ListBox::Click, receiver, list);
        QObject::connect(Check05, &QCheckBox::toggled, receiver, halfHour);
        QObject::connect(Checksommar, &QCheckBox::toggled, receiver, summerTime);
        QObject::connect(CheckLocalDay, &QCheckBox::toggled, receiver, localDay);
    }
    // For screen readers: the list named, its caption labelling it.
    void DescribeForScreenReaders(const QString &listName);
    // In the reading order: the three options, and the list on its own line.
    QWidget *HalfHourBox() const { return Check05; }
    QWidget *SummerTimeBox() const { return Checksommar; }
    QWidget *LocalDayBox() const { return CheckLocalDay; }
    QWidget *ZoneList() const { return ListBox3; }

private:
    QLabel *Label17 = nullptr;   // "Time Zone:"
    ListBox *ListBox3 = nullptr; // the named zone and the 25 hour zones
    QCheckBox *Check05 = nullptr, *Checksommar = nullptr, *CheckLocalDay = nullptr;
    std::string namedZoneName_, namedZoneWhose_, namedZonePlace_;
};

} // namespace noctarion
