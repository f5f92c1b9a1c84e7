// TForm1: the observer's place, the coordinate display format and the world map.
//
// The coordinate lists and the world map are not part of the window yet: the restored rows are held in
// coordinateRows_, and the location step does what it does for a list choice (no map part, no marker,
// no position texts), so the times are right for the stored place.
#include "app/main_window.h"

#include "location/LocationRules.h"
#include "prefs/PreferencesStore.h"

#include <QCheckBox>

#include <string>

void TForm1::ListLat1Click()
{
    namespace location = noctarion::location;
    FromMap = false;
    WholeLatitude = location::WholeLatitude(coordinateRows_.latitude);
    WholeLongitude = location::WholeLongitude(coordinateRows_.longitude);
    if (location::CrossesEquator(LastLatitudeRow, coordinateRows_.latitude))
        MirrorPending = true;
    LastLatitudeRow = coordinateRows_.latitude;
    mapClick();
}

void TForm1::mapClick()
{
    namespace location = noctarion::location;
    using namespace noctarion::prefs;
    const CoordinateRows &rows = coordinateRows_;
    Memospara.put(LatitudeRowLine, std::to_string(rows.latitude));
    Memospara.put(LongitudeRowLine, std::to_string(rows.longitude));
    Memospara.put(LatitudeHundredthsLine, std::to_string(rows.latitudeHundredths));
    Memospara.put(LongitudeHundredthsLine, std::to_string(rows.longitudeHundredths));
    const location::Location place =
        location::LocationFromRows(rows.latitude, rows.latitudeHundredths, rows.longitude, rows.longitudeHundredths);
    SRCalendar->SetLatitude(place.latitude);
    SRCalendar->SetLongitude(place.longitude);
    SRCalendar->RecalcDay(ZoneOffsetHours);
    WriteTimeLabels();
    // A crossing of the equator turns the pictures to the new hemisphere's view.
    if (MirrorPending)
        ButtonsnurraClick();
}

void TForm1::RadioGroup1Click()
{
    Memospara.put(noctarion::prefs::DisplayFormatLine, std::to_string(coordinateFormat_));
}

void TForm1::createLocationControls()
{
}
