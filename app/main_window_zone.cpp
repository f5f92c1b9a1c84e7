// TForm1: the time zone list, its two option boxes, and "Local day", which day the six times belong to.
#include "app/main_window.h"

#include "app/TSRCalendar.h"
#include "controls/ListBox.h"
#include "location/ZoneRules.h"
#include "prefs/PreferencesStore.h"

#include <QCheckBox>
#include <QLabel>

#include <stdexcept>

namespace noctarion {
void TForm1::ListBox3Click() {
    using namespace noctarion::prefs;
    const int zoneRow = ListBox3->selectedRow();
    const std::string summerTimeLine = Memospara.get(SummerTimeLine);
    const std::optional<double> offset =
        location::ZoneOffsetFromLines(zoneRow, summerTimeLine, Memospara.get(HalfHourLine));
    if (!offset)
        throw std::runtime_error("'" + summerTimeLine + "' is not a valid integer value");
    ZoneOffsetHours = *offset;
    Memospara.put(ZoneWholeHoursLine, location::ZoneHoursLineText(ZoneOffsetHours));
    Memospara.put(ZoneRowLine, location::ZoneRowLineText(zoneRow));
    SRCalendar->RecalcDay(ZoneOffsetHours);
    if (StartupDone)
        CalendarChange();
}

void TForm1::ChecksommarClick() {
    Memospara.put(noctarion::prefs::SummerTimeLine,
                  std::string(noctarion::location::SummerTimeLineText(Checksommar->isChecked())));
    ListBox3Click();
}

void TForm1::Check05Click() {
    Memospara.put(noctarion::prefs::HalfHourLine,
                  std::string(noctarion::location::HalfHourLineText(Check05->isChecked())));
    ListBox3Click();
}

void TForm1::createLocalDayControl() {
    CheckLocalDay = createCheckBox("CheckLocalDay", QStringLiteral("Local day"), QRect(618, 8, 70, 14));
    connect(CheckLocalDay, &QCheckBox::toggled, this, &TForm1::CheckLocalDayClick);
}

void TForm1::CheckLocalDayClick() {
    Memospara.putLocalDay(CheckLocalDay->isChecked());
    ListBox3Click();
}

} // namespace noctarion
