// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the time zone list, its two option boxes, and "Local day", which day the six times belong to.
#include "app/main_window.h"

#include "app/DateControls.h"
#include "app/ZoneControls.h"
#include "controls/ListBox.h"
#include "location/ZoneChoice.h"
#include "location/ZoneRules.h"
#include "prefs/PreferencesStore.h"
#include "zones/Zone.h"

#include <QCheckBox>

namespace noctarion {

void TForm1::createTimeZoneControls() {
    zone_ = std::make_unique<ZoneControls>(this);
    zone_->OnClicks(this, &TForm1::ListBox3Click, &TForm1::Check05Click, &TForm1::ChecksommarClick,
                    &TForm1::CheckLocalDayClick);
}

void TForm1::ListBox3Click() {
    using namespace prefs;
    const location::ZoneChoice choice = zone_->Choice(Memospara, ZoneOffsetHours);
    if (!choice.inForce) {
        // The zone, its lines and the day's record stay as they were.
        ShowMessage(QString::fromStdString(choice.problem));
        return;
    }
    if (choice.inForce->zone.isNamed()) {
        // The named zone: its own offsets at each instant; lines 2 and 3 keep the hour rows.
        Memospara.putZoneName(zone_->NamedZoneName());
        Memospara.putZonePlace(zone_->NamedZonePlace());
    } else {
        Memospara.put(ZoneWholeHoursLine, location::ZoneHoursLineText(choice.inForce->hourRowsOffset));
        Memospara.put(ZoneRowLine, location::ZoneRowLineText(zone_->SelectedHourRow()));
        // Leaving the named row clears its name; a saved name this machine's tz database lacks was never
        // in force, so the hour rows' handlers (also as the boxes are restored at start) keep it as it is.
        if (CurrentZone.isNamed()) {
            Memospara.putZoneName("");
            Memospara.putZonePlace("");
        }
    }
    ZoneOffsetHours = choice.inForce->hourRowsOffset;
    CurrentZone = choice.inForce->zone;
    zone_->ShowZoneInForce(CurrentZone);
    date_->SRCalendar->RecalcDay(CurrentZone);
    if (StartupDone)
        CalendarChange();
}

void TForm1::ChecksommarClick() {
    Memospara.put(prefs::SummerTimeLine, std::string(location::SummerTimeLineText(zone_->SummerTime())));
    ListBox3Click();
}

void TForm1::Check05Click() {
    Memospara.put(prefs::HalfHourLine, std::string(location::HalfHourLineText(zone_->HalfHour())));
    ListBox3Click();
}

void TForm1::CheckLocalDayClick() {
    Memospara.putLocalDay(zone_->LocalDay());
    date_->SRCalendar->SetLocalDay(zone_->LocalDay());
    ListBox3Click();
}

} // namespace noctarion
