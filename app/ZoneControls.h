// The time zone: the caption Label17, the zone list ListBox3 and its options "+0.5h (+30 min)" (Check05),
// "Summer Time" (Checksommar) and "Local day" (CheckLocalDay), which day the six times belong to.
#pragma once

#include "controls/ListBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

namespace noctarion {

class ZoneControls {
public:
    explicit ZoneControls(QWidget *window);

    QLabel *Label17 = nullptr;   // "Time Zone:"
    ListBox *ListBox3 = nullptr; // the 25 time zones
    QCheckBox *Check05 = nullptr, *Checksommar = nullptr, *CheckLocalDay = nullptr;
};

} // namespace noctarion
