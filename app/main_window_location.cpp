// TForm1: the observer's place. The coordinate lists and their two display formats, the location step
// that every change of place runs, and the world map with its readout, guides and blinking marker.
//
// The lists are the truth: the rows selected in ListLat1, ListLat2, ListLong1 and ListLong2 are the
// place; the preference lines, the calendar's Latitude and Longitude, the texts and the marker follow
// them in every location step.
#include "app/main_window.h"

#include "app/TSRCalendar.h"
#include "app/TimeText.h"
#include "app/WindowLayout.h"
#include "controls/Colours.h"
#include "controls/ListBox.h"
#include "controls/RadioGroup.h"
#include "controls/RightAlignedLabel.h"
#include "controls/TImage.h"
#include "location/LocationRules.h"
#include "prefs/PreferencesStore.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <array>
#include <string>

namespace noctarion {

namespace {

constexpr int PositionTextsRightEdge = 671;
const QColor Bright(0xFF, 0xFF, 0xFF);
const QColor Dim(0xC0, 0xC0, 0xC0); // silver

// A list's row texts, formed when a row is shown or read.
template <std::string (*Text)(int)> QString rowText(int row) {
    return fromStd(Text(row));
}

QFont boldFont(QFont font, int pixelSize) {
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// A plain solid white piece over the map (a guide line or a dash); the map under it keeps the mouse.
QWidget *whitePiece(const char *name, QWidget *panel, int width, int height) {
    auto *piece = new QWidget(panel);
    piece->setObjectName(QLatin1String(name));
    fillBackground(piece, Qt::white);
    piece->setAttribute(Qt::WA_TransparentForMouseEvents);
    piece->resize(width, height);
    return piece;
}

location::MarkerPosition markerOf(const QWidget *prick) {
    return {prick->x(), prick->y()};
}

// The dashes in the order left, right, up, down.
using Dashes = std::array<QWidget *, 4>;

location::DashPositions dashPositions(const Dashes &dash) {
    return {dash[0]->x(), dash[0]->y(), dash[1]->x(), dash[1]->y(),
            dash[2]->x(), dash[2]->y(), dash[3]->x(), dash[3]->y()};
}

void moveDashes(const Dashes &dash, const location::DashPositions &d) {
    dash[0]->move(d.leftDashLeft, d.leftDashTop);
    dash[1]->move(d.rightDashLeft, d.rightDashTop);
    dash[2]->move(d.upDashLeft, d.upDashTop);
    dash[3]->move(d.downDashLeft, d.downDashTop);
}

} // namespace

// ---- Controls -------------------------------------------------------------------------------------------

void TForm1::createLocationControls() {
    const auto list = [this](const char *name, int count, ListBox::RowText text, int x, int y, int width) {
        auto *box = new ListBox(QLatin1String(name), ListItemHeight, this);
        box->setRows(count, std::move(text));
        box->setGeometry(x, y, width, 52);
        return box;
    };
    ListLat1 = list("ListLat1", location::LatitudeRowCount, rowText<location::LatitudeRowText>, 179, 310, 73);
    ListLat2 =
        list("ListLat2", location::HundredthsRowCount, rowText<location::HundredthsRowText>, 253, 310, 56);
    ListLong1 =
        list("ListLong1", location::LongitudeRowCount, rowText<location::LongitudeRowText>, 179, 362, 73);
    ListLong2 =
        list("ListLong2", location::HundredthsRowCount, rowText<location::HundredthsRowText>, 253, 362, 56);
    // The minutes lists lie over the hundredths lists and are shown in the degrees-and-minutes format.
    Listlatdeg =
        list("Listlatdeg", location::MinutesRowCount, rowText<location::MinutesRowText>, 253, 310, 56);
    Listlongdeg =
        list("Listlongdeg", location::MinutesRowCount, rowText<location::MinutesRowText>, 253, 362, 56);
    Listlatdeg->hide();
    Listlongdeg->hide();
    connect(ListLat1, &ListBox::Click, this, &TForm1::ListLat1Click);
    connect(ListLat2, &ListBox::Click, this, &TForm1::ListLat2Click);
    connect(ListLong1, &ListBox::Click, this, &TForm1::ListLong1Click);
    connect(ListLong2, &ListBox::Click, this, &TForm1::ListLong2Click);
    connect(Listlatdeg, &ListBox::Click, this, &TForm1::ListlatdegClick);
    connect(Listlongdeg, &ListBox::Click, this, &TForm1::ListlongdegClick);

    Imagelat = createPicture(this, "Imagelat", QStringLiteral(":/markers/Imagelat.png"), {166, 311, 9, 45});
    Imagelong =
        createPicture(this, "Imagelong", QStringLiteral(":/markers/Imagelong.png"), {166, 359, 11, 56});

    RadioGroup1 =
        new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Show Lat. / Long."),
                       {QStringLiteral("Decimal Degrees"), QStringLiteral("Degrees, Minutes")}, this);
    setColours(RadioGroup1,
               {{QPalette::WindowText, Qt::black}, {QPalette::Base, Qt::white}, {QPalette::Text, Qt::black}});
    fillBackground(RadioGroup1, Qt::white);
    RadioGroup1->setGeometry(176, 415, 133, 59);
    connect(RadioGroup1, &RadioGroup::Click, this, &TForm1::RadioGroup1Click);

    const QString placeholder = QStringLiteral("-----");
    latlongdec = createLabel("latlongdec", placeholder, 314, 415, true, Qt::white);
    latlongdec->setFont(boldFont(font(), 13));
    Labeldec = createLabel("Labeldec", QStringLiteral("Decimal Degrees"), 314, 432, true, Qt::white);
    latlongdeg = new RightAlignedLabel(placeholder, PositionTextsRightEdge, 415, this);
    latlongdeg->setObjectName(QStringLiteral("latlongdeg"));
    latlongdeg->setFont(boldFont(font(), 13));
    Labeldeg = new RightAlignedLabel(QStringLiteral("Degrees, Minutes"), PositionTextsRightEdge, 432, this);
    Labeldeg->setObjectName(QStringLiteral("Labeldeg"));
    Labeldeg->setFont(boldFont(font(), 11));
    SetPositionTextColours(false);

    createMapControls();
}

void TForm1::createMapControls() {
    Panelmap = new QWidget(this);
    Panelmap->setObjectName(QStringLiteral("Panelmap"));
    Panelmap->setGeometry(311, 235, location::MapWidth, location::MapHeight);

    map = createPicture(Panelmap, "map", MapPicture, {0, 0, location::MapWidth, location::MapHeight},
                        PictureMouse::Received);
    map->setCursor(Qt::CrossCursor);
    connect(map, &TImage::OnMouseMove, this, &TForm1::mapMouseMove);
    // The press takes the pixel under the pointer, so that a click picks the place it was made on even
    // when no move came before it.
    connect(map, &TImage::OnMouseDown, this, [this](Qt::MouseButton button, int x, int y) {
        if (button == Qt::LeftButton)
            mapMouseMove(x, y);
    });
    connect(map, &TImage::OnClick, this, &TForm1::mapClick);

    latlongmap = createLabel(Panelmap, "latlongmap", QStringLiteral("----"), {0, 160}, boldFont(font(), 16),
                             Qt::white);
    fillBackground(latlongmap, Qt::black);
    latlongmap->setAttribute(Qt::WA_TransparentForMouseEvents);
    latlongmap->hide();

    prick = createPicture(Panelmap, "prick", QStringLiteral(":/markers/prick.png"),
                          {0, 0, location::MarkerSize, location::MarkerSize});

    vansterhoger1 = whitePiece("vansterhoger1", Panelmap, location::MapWidth, 1);
    vansterhoger2 = whitePiece("vansterhoger2", Panelmap, location::MapWidth, 1);
    uppner1 = whitePiece("uppner1", Panelmap, 1, location::MapHeight);
    uppner2 = whitePiece("uppner2", Panelmap, 1, location::MapHeight);
    for (QWidget *guide : {vansterhoger1, vansterhoger2, uppner1, uppner2})
        guide->hide();
    prickvanst = whitePiece("prickvanst", Panelmap, 5, 2);
    prickhoger = whitePiece("prickhoger", Panelmap, 5, 2);
    prickupp = whitePiece("prickupp", Panelmap, 2, 5);
    prickner = whitePiece("prickner", Panelmap, 2, 5);

    Timer3 = createTimer("Timer3", location::HoverHideMs, &TForm1::Timer3Timer);
    Timer3->start();
    Timerprickrorlig = createTimer("Timerprickrorlig", location::DashStepMs, &TForm1::TimerprickrorligTimer);
    Timerprickrorlig->start();
}

// ---- The coordinate lists -------------------------------------------------------------------------------

TForm1::CoordinateRows TForm1::DefaultCoordinateRows() {
    const noctarion::prefs::RestoredPreferences defaults;
    return {defaults.latitudeRow, defaults.latitudeHundredths, defaults.longitudeRow,
            defaults.longitudeHundredths};
}

TForm1::CoordinateRows TForm1::SelectedCoordinateRows() {
    const auto keep = [](ListBox *list, int &lastValid) {
        const int row = list->selectedRow();
        if (row >= 0)
            lastValid = row;
        else
            list->selectRow(lastValid); // no row selected: the last valid position stays
    };
    keep(ListLat1, lastValidRows_.latitude);
    keep(ListLat2, lastValidRows_.latitudeHundredths);
    keep(ListLong1, lastValidRows_.longitude);
    keep(ListLong2, lastValidRows_.longitudeHundredths);
    return lastValidRows_;
}

void TForm1::FormWholeDegreesFromLists() {
    FromMap = false;
    const CoordinateRows rows = SelectedCoordinateRows();
    WholeLatitude = location::WholeLatitude(rows.latitude);
    WholeLongitude = location::WholeLongitude(rows.longitude);
}

void TForm1::ListLat1Click() {
    FormWholeDegreesFromLists();
    // Only a change of the latitude degrees can cross the equator.
    const int row = ListLat1->selectedRow();
    if (location::CrossesEquator(LastLatitudeRow, row))
        MirrorPending = true;
    LastLatitudeRow = row;
    mapClick();
}

void TForm1::ListLong1Click() {
    FormWholeDegreesFromLists();
    mapClick();
}

void TForm1::ListLat2Click() {
    FormWholeDegreesFromLists();
    mapClick();
}

void TForm1::ListLong2Click() {
    FormWholeDegreesFromLists();
    mapClick();
}

void TForm1::ListlatdegClick() {
    const int minutes = Listlatdeg->selectedRow();
    if (!location::IsMinutesRow(minutes))
        return;
    ListLat2->selectRow(location::MinutesToHundredths(minutes));
    ListLat2Click();
}

void TForm1::ListlongdegClick() {
    const int minutes = Listlongdeg->selectedRow();
    if (!location::IsMinutesRow(minutes))
        return;
    ListLong2->selectRow(location::MinutesToHundredths(minutes));
    ListLong2Click();
}

void TForm1::SetPositionTextColours(bool degreesMinutes) {
    setTextColour(latlongdec, degreesMinutes ? Dim : Bright);
    setTextColour(Labeldec, degreesMinutes ? Dim : Bright);
    setTextColour(latlongdeg, degreesMinutes ? Bright : Dim);
    setTextColour(Labeldeg, degreesMinutes ? Bright : Dim);
}

void TForm1::RadioGroup1Click() {
    const int format = RadioGroup1->ItemIndex();
    const bool degreesMinutes = format == 1;
    Listlatdeg->setVisible(degreesMinutes);
    Listlongdeg->setVisible(degreesMinutes);
    // The hundredths lists lie wholly under the minutes lists: hidden meanwhile, so that neither Tab nor a
    // screen reader finds a list nobody sees.
    ListLat2->setVisible(!degreesMinutes);
    ListLong2->setVisible(!degreesMinutes);
    SetPositionTextColours(degreesMinutes);
    Memospara.put(noctarion::prefs::DisplayFormatLine, std::to_string(format));
}

// ---- The location step ----------------------------------------------------------------------------------

void TForm1::mapClick() {
    using namespace noctarion::prefs;
    // 1. A click on the map chooses the degree rows under the pointer; the hundredths stay.
    if (FromMap) {
        const location::MapRows chosen = location::MapRowsFromDegrees({WholeLatitude, WholeLongitude});
        if (location::CrossesEquator(LastLatitudeRow, chosen.latitudeRow))
            MirrorPending = true;
        LastLatitudeRow = chosen.latitudeRow;
        ListLat1->selectRow(chosen.latitudeRow);
        ListLong1->selectRow(chosen.longitudeRow);
    }
    const CoordinateRows rows = SelectedCoordinateRows();
    WholeLatitude = location::WholeLatitude(rows.latitude);
    WholeLongitude = location::WholeLongitude(rows.longitude);

    // 2. The four rows are the stored place.
    Memospara.put(LatitudeRowLine, std::to_string(rows.latitude));
    Memospara.put(LongitudeRowLine, std::to_string(rows.longitude));
    Memospara.put(LatitudeHundredthsLine, std::to_string(rows.latitudeHundredths));
    Memospara.put(LongitudeHundredthsLine, std::to_string(rows.longitudeHundredths));

    // 3. The marker at the whole degrees.
    PlaceMarker();

    // 4. The place in degrees, for the calendar (it takes it with the day's record in 8.).
    const location::Location place = location::LocationFromRows(rows.latitude, rows.latitudeHundredths,
                                                                rows.longitude, rows.longitudeHundredths);

    // 5.-7. Both position texts, and the minutes rows that go with the hundredths.
    SetCaption(latlongdec, fromStd(location::DecimalText(rows.latitude, rows.latitudeHundredths,
                                                         rows.longitude, rows.longitudeHundredths)));
    Listlatdeg->selectRow(location::HundredthsToMinutes(rows.latitudeHundredths));
    Listlongdeg->selectRow(location::HundredthsToMinutes(rows.longitudeHundredths));
    SetCaption(latlongdeg, fromStd(location::DegreesMinutesText(rows.latitude, rows.latitudeHundredths,
                                                                rows.longitude, rows.longitudeHundredths)));

    map->setAccessibleDescription(QStringLiteral("Chosen place: ") + latlongdec->text());

    // 8.-9. The day's record for the new place, and its six times.
    SRCalendar->SetLocation(place.latitude, place.longitude, ZoneOffsetHours);
    WriteTimeLabels();

    // A crossing of the equator turns the pictures to the new hemisphere's view.
    if (MirrorPending)
        ButtonsnurraClick();
}

// ---- The world map --------------------------------------------------------------------------------------

void TForm1::mapMouseMove(int X, int Y) {
    // While a button is held the pointer may leave the map; it counts at the map's nearest edge.
    X = std::clamp(X, 0, location::MapWidth - 1);
    Y = std::clamp(Y, 0, location::MapHeight - 1);
    FromMap = true;
    for (QWidget *item : {vansterhoger1, vansterhoger2, uppner1, uppner2, static_cast<QWidget *>(latlongmap)})
        item->show();
    if (!Timer3->isActive())
        Timer3->start(); // a running timer keeps its time
    const location::WholeDegrees degrees = location::MapPixelToDegrees(X, Y);
    WholeLatitude = degrees.latitude;
    WholeLongitude = degrees.longitude;
    const location::HoverGuides guides = location::HoverGuidePositions(X, Y);
    vansterhoger1->move(0, guides.upperTop);
    vansterhoger2->move(0, guides.lowerTop);
    uppner1->move(guides.leftLeft, 0);
    uppner2->move(guides.rightLeft, 0);
    SetCaption(latlongmap, fromStd(location::MapHoverText(degrees)));
}

void TForm1::Timer3Timer() {
    for (QWidget *item : {vansterhoger1, vansterhoger2, uppner1, uppner2, static_cast<QWidget *>(latlongmap)})
        item->hide();
    Timer3->stop();
}

void TForm1::SetBlinkInterval(int milliseconds) {
    // A new interval starts the period anew; the same interval lets the running period go on.
    if (Timer4->interval() != milliseconds)
        Timer4->setInterval(milliseconds);
}

void TForm1::StartDashes() {
    const Dashes dashes{prickvanst, prickhoger, prickupp, prickner};
    moveDashes(dashes, location::DashStartPositions(markerOf(prick), dashPositions(dashes)));
}

void TForm1::PlaceMarker() {
    const location::MarkerPosition marker = location::MarkerPlacement({WholeLatitude, WholeLongitude});
    prick->move(marker.left, marker.top);
    // The dashes' cross positions, which the dash timer keeps, are laid on the marker at once, so that no
    // frame shows them elsewhere.
    prickvanst->move(prickvanst->x(), marker.top + 1);
    prickhoger->move(prickhoger->x(), marker.top + 1);
    prickupp->move(marker.left + 1, prickupp->y());
    prickner->move(marker.left + 1, prickner->y());
    StartDashes();
    prick->show();
    SetBlinkInterval(location::MarkerShownMs);
}

void TForm1::BlinkMarker() {
    const location::BlinkState next = location::BlinkTick(!prick->isHidden());
    prick->setVisible(next.markerShown);
    SetBlinkInterval(next.intervalMs);
    if (next.restartDashes)
        StartDashes();
}

void TForm1::TimerprickrorligTimer() {
    const Dashes dashes{prickvanst, prickhoger, prickupp, prickner};
    moveDashes(dashes, location::StepDashes(markerOf(prick), dashPositions(dashes)));
}

} // namespace noctarion
