// SPDX-License-Identifier: GPL-3.0-or-later
// The time zone: the caption Label17, the zone list ListBox3 (a named zone's first row, then the 25 hour
// rows) and its options "+0.5h (+30 min)" (Check05), "Summer Time" (Checksommar) and "Local day"
// (CheckLocalDay), which day the six times belong to.
#pragma once

#include "controls/ListBox.h"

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

    QLabel *Label17 = nullptr;   // "Time Zone:"
    ListBox *ListBox3 = nullptr; // the named zone and the 25 hour zones
    QCheckBox *Check05 = nullptr, *Checksommar = nullptr, *CheckLocalDay = nullptr;

    // The first row's zone: the system's, or a found place's; and whose it is ("the system's zone",
    // "Tromsø, NO"); `place` the found place's title, kept with the zone in the settings (empty: none).
    void SetNamedZone(std::string name, std::string whose, std::string place = {});
    const std::string &NamedZoneName() const { return namedZoneName_; }
    const std::string &NamedZonePlace() const { return namedZonePlace_; }
    // While the named zone is selected its hours carry summer time and half hours: both boxes are greyed.
    void GreyHourOptions(bool named);

private:
    std::string namedZoneName_, namedZoneWhose_, namedZonePlace_;
};

} // namespace noctarion
