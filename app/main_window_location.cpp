// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the observer's place. The coordinate lists and their two display formats, the location step
// that every change of place runs, and the world map with its readout, guides and blinking marker.
#include "app/main_window.h"

#include "app/PlaceSearch.h"
#include "places/PlaceFinder.h"
#include "zones/Zone.h"

#include "app/DateControls.h"
#include "app/DayReport.h"
#include "app/DayValues.h"
#include "app/MoonPictures.h"
#include "app/PlaceControls.h"
#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "app/WorldMap.h"
#include "app/ZoneControls.h"
#include "controls/ListBox.h"
#include "controls/RadioGroup.h"
#include "controls/TImage.h"
#include "location/LocationRules.h"
#include "location/ZoneRules.h"
#include "prefs/PreferencesStore.h"

#include "controls/Accessibility.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace noctarion {

namespace {

// Hands a control's key presses to a function first; what it takes the control does not see.
class KeyPresses : public QObject {
public:
    KeyPresses(QObject *owner, std::function<bool(QKeyEvent *)> take)
        : QObject(owner), take_(std::move(take)) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress && take_(static_cast<QKeyEvent *>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QKeyEvent *)> take_;
};

} // namespace

void TForm1::createLocationControls() {
    place_ = std::make_unique<PlaceControls>(this);
    place_->OnClicks<TForm1>(this, {&TForm1::ListLat1Click, &TForm1::ListLat2Click, &TForm1::ListLong1Click,
                                    &TForm1::ListLong2Click, &TForm1::ListlatdegClick,
                                    &TForm1::ListlongdegClick, &TForm1::RadioGroup1Click});

    map_ = std::make_unique<WorldMap>(this);
    connect(map_->map, &TImage::OnMouseMove, this, &TForm1::mapMouseMove);
    // The press takes the pixel under the pointer, so that a click picks the place it was made on even
    // when no move came before it.
    connect(map_->map, &TImage::OnMouseDown, this, [this](Qt::MouseButton button, int x, int y) {
        if (button == Qt::LeftButton)
            mapMouseMove(x, y);
    });
    connect(map_->map, &TImage::OnClick, this, &TForm1::mapClick);
    // The map by keyboard too: Tab reaches it, the arrows move over it, Enter chooses.
    map_->map->setFocusPolicy(Qt::StrongFocus);
    accessibility::setRole(map_->map, QAccessible::Graphic);
    map_->map->installEventFilter(new KeyPresses(
        map_->map, [this](QKeyEvent *event) { return mapKeyPress(event->key(), event->modifiers()); }));
    map_->Timer3 = createTimer(this, "Timer3", location::HoverHideMs, this, &TForm1::Timer3Timer);
    map_->Timer3->start();
    map_->Timerprickrorlig =
        createTimer(this, "Timerprickrorlig", location::DashStepMs, this, &TForm1::TimerprickrorligTimer);
    map_->Timerprickrorlig->start();
}

// ---- The coordinate lists -------------------------------------------------------------------------------

void TForm1::ListLat1Click() {
    PlaceControls &place = *place_;
    place.FormWholeDegreesFromLists();
    // Only a change of the latitude degrees can cross the equator.
    const int row = place.SelectedLatitudeRow();
    if (location::CrossesEquator(place.LastLatitudeRow, row))
        pictures_->MirrorPending = true;
    place.LastLatitudeRow = row;
    mapClick();
}

void TForm1::ListLong1Click() {
    place_->FormWholeDegreesFromLists();
    mapClick();
}

void TForm1::ListLat2Click() {
    place_->FormWholeDegreesFromLists();
    mapClick();
}

void TForm1::ListLong2Click() {
    place_->FormWholeDegreesFromLists();
    mapClick();
}

void TForm1::ListlatdegClick() {
    if (place_->TakeLatitudeMinutes())
        ListLat2Click();
}

void TForm1::ListlongdegClick() {
    if (place_->TakeLongitudeMinutes())
        ListLong2Click();
}

void TForm1::RadioGroup1Click() {
    const int format = place_->DisplayFormat();
    place_->ShowFormat(format == 1);
    Memospara.put(prefs::DisplayFormatLine, std::to_string(format));
}

// ---- The location step ----------------------------------------------------------------------------------

void TForm1::mapClick() {
    using namespace prefs;
    PlaceControls &place = *place_;
    // 1. A click on the map chooses the degree rows under the pointer; the hundredths stay.
    if (place.FromMap) {
        const location::MapRows chosen =
            location::MapRowsFromDegrees({place.WholeLatitude, place.WholeLongitude});
        if (location::CrossesEquator(place.LastLatitudeRow, chosen.latitudeRow))
            pictures_->MirrorPending = true;
        place.LastLatitudeRow = chosen.latitudeRow;
        place.SelectDegreeRows(chosen.latitudeRow, chosen.longitudeRow);
    }
    const PlaceControls::CoordinateRows rows = place.SelectedCoordinateRows();
    place.WholeLatitude = location::WholeLatitude(rows.latitude);
    place.WholeLongitude = location::WholeLongitude(rows.longitude);

    // 2. The four rows are the stored place.
    Memospara.put(LatitudeRowLine, std::to_string(rows.latitude));
    Memospara.put(LongitudeRowLine, std::to_string(rows.longitude));
    Memospara.put(LatitudeHundredthsLine, std::to_string(rows.latitudeHundredths));
    Memospara.put(LongitudeHundredthsLine, std::to_string(rows.longitudeHundredths));

    // 3. The marker at the whole degrees.
    map_->PlaceMarker({place.WholeLatitude, place.WholeLongitude});

    // 4. The place in degrees, for the calendar (it takes it with the day's record in 8.).
    const location::Location at = location::LocationFromRows(rows.latitude, rows.latitudeHundredths,
                                                             rows.longitude, rows.longitudeHundredths);

    // For a screen reader the place in words ("33 degrees 52 minutes south"), not in signs.
    const auto inWords = [](bool latitude, int row, int hundredths, bool minutes) {
        const int whole = std::abs(latitude ? location::WholeLatitude(row) : location::WholeLongitude(row));
        const QString side = latitude ? (location::IsNorthRow(row) ? tr("north") : tr("south"))
                                      : (location::IsWestRow(row) ? tr("west") : tr("east"));
        if (minutes)
            return tr("%1 degrees %2 minutes %3")
                .arg(whole)
                .arg(location::HundredthsToMinutes(hundredths))
                .arg(side);
        return tr("%1 degrees %2").arg(QLocale().toString(whole + hundredths / 100.0, 'f', 2), side);
    };
    const auto placeInWords = [&](bool minutes) {
        return inWords(true, rows.latitude, rows.latitudeHundredths, minutes) + QStringLiteral(", ") +
               inWords(false, rows.longitude, rows.longitudeHundredths, minutes);
    };
    // 5.-7. Both position texts, and the minutes rows that go with the hundredths.
    place.ShowPlace(rows, placeInWords(false), placeInWords(true));
    map_->map->setAccessibleDescription(tr("Chosen place: ") + placeInWords(false));
    mapKeyCursor_ = {-1, -1}; // the map's keys start again from the chosen place

    // 8.-9. The day's record for the new place, and its six times.
    date_->SRCalendar->SetLocation(at.latitude, at.longitude, CurrentZone);
    values_->ShowTimes(date_->Report());

    // A crossing of the equator turns the pictures to the new hemisphere's view.
    if (pictures_->MirrorPending)
        ButtonsnurraClick();
}

// ---- Find a place ---------------------------------------------------------------------------------------

void TForm1::FindPlaceClick() {
    if (!placeSearch_) {
        placeSearch_ = new PlaceSearch(this);
        placeSearch_->setGeometry(map_->Panelmap->x(), map_->Panelmap->y(), map_->Panelmap->width(), 26);
        connect(placeSearch_, &PlaceSearch::placeChosen, this, &TForm1::PlaceFound);
    }
    placeSearch_->open();
}

void TForm1::PlaceFound(std::size_t number) {
    const places::Place found = places::PlaceTable::BuiltIn().place(number);
    const location::CoordinateRows rows = location::NearestRows(found.latitude, found.eastLongitude);
    place_->SelectRows(
        {rows.latitudeRow, rows.latitudeHundredths, rows.longitudeRow, rows.longitudeHundredths});
    place_->FromMap = false;
    ListLat1Click(); // the location step: texts, marker, the day's record, a southern view
    // The place's zone becomes the zone list's named row, and the zone in force.
    if (zones::IsZoneName(found.zone)) {
        zone_->SetNamedZone(std::string(found.zone), places::PlaceTitle(found), places::PlaceTitle(found));
        zone_->SelectNamedZone();
        ListBox3Click();
    }
}

// ---- The world map --------------------------------------------------------------------------------------

void TForm1::mapMouseMove(int X, int Y) {
    // While a button is held the pointer may leave the map; it counts at the map's nearest edge.
    X = std::clamp(X, 0, location::MapWidth - 1);
    Y = std::clamp(Y, 0, location::MapHeight - 1);
    place_->FromMap = true;
    map_->ShowGuides(X, Y);
    const location::WholeDegrees degrees = location::MapPixelToDegrees(X, Y);
    place_->WholeLatitude = degrees.latitude;
    place_->WholeLongitude = degrees.longitude;
    setCaption(map_->latlongmap, fromStd(location::MapHoverText(degrees)));
}

bool TForm1::mapKeyPress(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (mapKeyCursor_.x() < 0)
            return false; // nothing pointed at yet: the map's own press (a click at its centre) is not wanted
        mapMouseMove(mapKeyCursor_.x(), mapKeyCursor_.y());
        mapClick();
        return true;
    }
    const int step = modifiers & Qt::ShiftModifier ? 10 : 1;
    QPoint move;
    switch (key) {
    case Qt::Key_Left:
        move = {-step, 0};
        break;
    case Qt::Key_Right:
        move = {step, 0};
        break;
    case Qt::Key_Up:
        move = {0, -step};
        break;
    case Qt::Key_Down:
        move = {0, step};
        break;
    default:
        return false;
    }
    if (mapKeyCursor_.x() < 0) // from the chosen place: pixel x = 180 - longitude (west positive)
        mapKeyCursor_ = {180 - place_->WholeLongitude, 90 - place_->WholeLatitude};
    mapKeyCursor_ = {std::clamp(mapKeyCursor_.x() + move.x(), 0, location::MapWidth - 1),
                     std::clamp(mapKeyCursor_.y() + move.y(), 0, location::MapHeight - 1)};
    mapMouseMove(mapKeyCursor_.x(), mapKeyCursor_.y());
    const location::WholeDegrees under = location::MapPixelToDegrees(mapKeyCursor_.x(), mapKeyCursor_.y());
    const auto inWords = [](int degrees, const QString &positive, const QString &negative) {
        return degrees == 0
                   ? tr("0 degrees")
                   : tr("%1 degrees %2").arg(std::abs(degrees)).arg(degrees > 0 ? positive : negative);
    };
    map_->map->setAccessibleDescription(
        tr("Under the cross: ") + inWords(under.latitude, tr("north"), tr("south")) + QStringLiteral(", ") +
        inWords(under.longitude, tr("west"), tr("east")));
    return true;
}

void TForm1::Timer3Timer() {
    map_->HideGuides();
}

void TForm1::TimerprickrorligTimer() {
    map_->StepDashes();
}

} // namespace noctarion
