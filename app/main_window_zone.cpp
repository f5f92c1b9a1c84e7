// TForm1: the time zone list, its two option boxes, and "Local day", which day the six times belong to.
#include "app/main_window.h"

#include "app/DateControls.h"
#include "app/ZoneControls.h"
#include "controls/ListBox.h"
#include "location/ZoneRules.h"
#include "prefs/PreferencesStore.h"

#include <QCheckBox>

#include <stdexcept>

namespace noctarion {

void TForm1::createTimeZoneControls() {
    zone_ = std::make_unique<ZoneControls>(this);
    connect(zone_->ListBox3, &ListBox::Click, this, &TForm1::ListBox3Click);
    connect(zone_->Check05, &QCheckBox::toggled, this, &TForm1::Check05Click);
    connect(zone_->Checksommar, &QCheckBox::toggled, this, &TForm1::ChecksommarClick);
    connect(zone_->CheckLocalDay, &QCheckBox::toggled, this, &TForm1::CheckLocalDayClick);
}

void TForm1::ListBox3Click() {
    using namespace prefs;
    const int zoneRow = zone_->ListBox3->selectedRow();
    const std::string summerTimeLine = Memospara.get(SummerTimeLine);
    const std::optional<double> offset =
        location::ZoneOffsetFromLines(zoneRow, summerTimeLine, Memospara.get(HalfHourLine));
    if (!offset)
        throw std::runtime_error("'" + summerTimeLine + "' is not a valid integer value");
    ZoneOffsetHours = *offset;
    Memospara.put(ZoneWholeHoursLine, location::ZoneHoursLineText(ZoneOffsetHours));
    Memospara.put(ZoneRowLine, location::ZoneRowLineText(zoneRow));
    date_->SRCalendar->RecalcDay(ZoneOffsetHours);
    if (StartupDone)
        CalendarChange();
}

void TForm1::ChecksommarClick() {
    Memospara.put(prefs::SummerTimeLine,
                  std::string(location::SummerTimeLineText(zone_->Checksommar->isChecked())));
    ListBox3Click();
}

void TForm1::Check05Click() {
    Memospara.put(prefs::HalfHourLine, std::string(location::HalfHourLineText(zone_->Check05->isChecked())));
    ListBox3Click();
}

void TForm1::CheckLocalDayClick() {
    Memospara.putLocalDay(zone_->CheckLocalDay->isChecked());
    ListBox3Click();
}

} // namespace noctarion
