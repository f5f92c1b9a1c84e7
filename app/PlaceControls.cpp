// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlaceControls.h"

#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "controls/Accessibility.h"
#include "controls/Colours.h"
#include "controls/RightAlignedLabel.h"
#include "location/LocationRules.h"
#include "prefs/PreferencesStore.h"

#include <QRadioButton>

#include <cstdlib>
#include <string>

namespace noctarion {

namespace {

// Builds the controls for choosing an observing position and keeps them in step with one another.
// Rows selected in the degree and hundredths lists make up the position; a minutes row is
// converted to a hundredths row when it is taken, and ShowPlace converts the other way for
// display. SelectedCoordinateRows copies each valid row into lastValidRows_ and uses that copy to
// repair a list without a selection. ShowFormat changes only visibility and text colours, so
// switching the format leaves the position alone.
constexpr int PositionTextsRightEdge = 671;
const QColor Bright(0xFF, 0xFF, 0xFF);
const QColor Dim(0xC0, 0xC0, 0xC0); // silver

// A list's row texts, formed when a row is shown or read.
template <std::string (*Text)(int)> QString rowText(int row) {
    // Text is a template argument, so each instantiation is a plain function with nothing
    // captured.
    return fromStd(Text(row));
}

// Taken from a default-constructed RestoredPreferences, so the fallback rows and the preferences'
// own defaults cannot drift apart.
PlaceControls::CoordinateRows defaultCoordinateRows() {
    const prefs::RestoredPreferences defaults;
    return {defaults.latitudeRow, defaults.latitudeHundredths, defaults.longitudeRow,
            defaults.longitudeHundredths};
}

} // namespace

// lastValidRows_ is filled before any list exists, so SelectedCoordinateRows has a row to fall
// back on even if nothing was ever selected.
PlaceControls::PlaceControls(QWidget *window) : lastValidRows_(defaultCoordinateRows()) {
    const auto list = [window](const char *name, int count, ListBox::RowText text, int x, int y, int width) {
        auto *box = new ListBox(QLatin1String(name), ListItemHeight, window);
        box->setRows(count, std::move(text));
        // With a height of 52 the latitude lists at y 310 end exactly where the longitude lists at
        // y 362 begin (310 + 52 = 362); a change here must move the longitude row too.
        box->setGeometry(x, y, width, 52);
        return box;
    };
    ListLat1 = list("ListLat1", location::LatitudeRowCount, rowText<location::LatitudeRowText>, 179, 310, 73);
    ListLat2 =
        list("ListLat2", location::HundredthsRowCount, rowText<location::HundredthsRowText>, 253, 310, 56);
    ListLong1 =
        list("ListLong1", location::LongitudeRowCount, rowText<location::LongitudeRowText>, 179, 362, 73);
    // A screen reader hears the degree rows in words.
    ListLat1->setRowNames([](int row) {
        // The sign is dropped because the word after it carries the direction. That word is chosen
        // from the row, not from the degrees: there are two zero rows, 00°N and 00°S, and a whole
        // number 0 could not tell them apart.
        return tr("%1 degrees %2")
            .arg(std::abs(location::WholeLatitude(row)))
            .arg(location::IsNorthRow(row) ? tr("north") : tr("south"));
    });
    ListLong1->setRowNames([](int row) {
        return tr("%1 degrees %2")
            .arg(std::abs(location::WholeLongitude(row)))
            .arg(location::IsWestRow(row) ? tr("west") : tr("east"));
    });
    ListLong2 =
        list("ListLong2", location::HundredthsRowCount, rowText<location::HundredthsRowText>, 253, 362, 56);
    // The minutes lists lie over the hundredths lists and are shown in the degrees-and-minutes format.
    Listlatdeg =
        list("Listlatdeg", location::MinutesRowCount, rowText<location::MinutesRowText>, 253, 310, 56);
    Listlongdeg =
        list("Listlongdeg", location::MinutesRowCount, rowText<location::MinutesRowText>, 253, 362, 56);
    // Both minutes lists share the geometry of the hundredths lists, so only one of each pair may
    // be visible. The starting state is decimal degrees, which SetPositionTextColours(false) below
    // matches.
    Listlatdeg->hide();
    Listlongdeg->hide();

    Imagelat = createPicture(window, "Imagelat", QStringLiteral(":/markers/Imagelat.png"), {166, 311, 9, 45});
    Imagelong =
        createPicture(window, "Imagelong", QStringLiteral(":/markers/Imagelong.png"), {166, 359, 11, 56});

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), tr("Show Lat. / Long."),
                                 {tr("Decimal Degrees"), tr("Degrees, Minutes")}, window);
    setColours(RadioGroup1,
               {{QPalette::WindowText, Qt::black}, {QPalette::Base, Qt::white}, {QPalette::Text, Qt::black}});
    fillBackground(RadioGroup1, Qt::white);
    RadioGroup1->setGeometry(176, 415, 133, 59);

    const QString placeholder = QStringLiteral("-----");
    latlongdec = createLabel(window, "latlongdec", placeholder, 314, 415, true, Qt::white);
    latlongdec->setFont(boldFont(window->font(), 13));
    Labeldec = createLabel(window, "Labeldec", tr("Decimal Degrees"), 314, 432, true, Qt::white);
    latlongdeg = new RightAlignedLabel(placeholder, PositionTextsRightEdge, 415, window);
    latlongdeg->setObjectName(QStringLiteral("latlongdeg"));
    latlongdeg->setFont(boldFont(window->font(), 13));
    Labeldeg = new RightAlignedLabel(tr("Degrees, Minutes"), PositionTextsRightEdge, 432, window);
    Labeldeg->setObjectName(QStringLiteral("Labeldeg"));
    Labeldeg->setFont(boldFont(window->font(), 11));
    SetPositionTextColours(false);
}

// Reading also repairs. If ListLat2 has no selection and its last valid row was 40, row 40 is
// selected again and returned, while the other three rows still come from their own lists.
PlaceControls::CoordinateRows PlaceControls::SelectedCoordinateRows() {
    // lastValid refers to a field of lastValidRows_, so each coordinate is remembered or restored
    // independently of the others.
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

// Goes through SelectedCoordinateRows, so a list without a selection contributes its last valid
// row and never a negative one. The hundredths play no part in the two whole values.
void PlaceControls::FormWholeDegreesFromLists() {
    FromMap = false;
    const CoordinateRows rows = SelectedCoordinateRows();
    WholeLatitude = location::WholeLatitude(rows.latitude);
    WholeLongitude = location::WholeLongitude(rows.longitude);
}

// lastValidRows_ is not touched here; it follows at the next SelectedCoordinateRows, which reads
// these selections back.
void PlaceControls::SelectRows(const CoordinateRows &rows) {
    ListLat1->selectRow(rows.latitude);
    ListLong1->selectRow(rows.longitude);
    ListLat2->selectRow(rows.latitudeHundredths);
    ListLong2->selectRow(rows.longitudeHundredths);
}

void PlaceControls::SelectDegreeRows(int latitudeRow, int longitudeRow) {
    ListLat1->selectRow(latitudeRow);
    ListLong1->selectRow(longitudeRow);
}

// When no minutes row is selected, ListLat2 keeps its row and the caller learns from false that
// nothing changed. Otherwise the row number is itself the minutes: row 30 is half a degree, hence
// hundredths row 50.
bool PlaceControls::TakeLatitudeMinutes() {
    const int minutes = Listlatdeg->selectedRow();
    if (!location::IsMinutesRow(minutes))
        return false;
    ListLat2->selectRow(location::MinutesToHundredths(minutes));
    return true;
}

bool PlaceControls::TakeLongitudeMinutes() {
    const int minutes = Listlongdeg->selectedRow();
    if (!location::IsMinutesRow(minutes))
        return false;
    ListLong2->selectRow(location::MinutesToHundredths(minutes));
    return true;
}

// Both texts and both minutes lists are refreshed whichever format is chosen, so ShowFormat can
// switch later without forming anything anew.
void PlaceControls::ShowPlace(const CoordinateRows &rows, const QString &decimalWords,
                              const QString &minutesWords) {
    setCaption(latlongdec, fromStd(location::DecimalText(rows.latitude, rows.latitudeHundredths,
                                                         rows.longitude, rows.longitudeHundredths)));
    // A hundred hundredths rows map onto sixty minutes rows, so several share one minute. Only the
    // minutes lists are set here; writing the minutes back to the hundredths would shift the
    // place.
    Listlatdeg->selectRow(location::HundredthsToMinutes(rows.latitudeHundredths));
    Listlongdeg->selectRow(location::HundredthsToMinutes(rows.longitudeHundredths));
    setCaption(latlongdeg, fromStd(location::DegreesMinutesText(rows.latitude, rows.latitudeHundredths,
                                                                rows.longitude, rows.longitudeHundredths)));
    latlongdec->setAccessibleName(decimalWords);
    latlongdeg->setAccessibleName(minutesWords);
}

void PlaceControls::DescribeForScreenReaders(const std::array<QString, 8> &names) {
    // The order is an agreement with the caller: names[0] goes to ListLat1, names[2] to
    // Listlatdeg, names[7] to Imagelong. The array must keep as many entries as names, since the
    // loop indexes it by the size of names.
    QWidget *const named[] = {ListLat1,  ListLat2,    Listlatdeg, ListLong1,
                              ListLong2, Listlongdeg, Imagelat,   Imagelong};
    for (std::size_t i = 0; i < names.size(); ++i)
        named[i]->setAccessibleName(names[i]);
    accessibility::setLabelFor(Labeldec, latlongdec);
    accessibility::setLabelFor(Labeldeg, latlongdeg);
}

// Lists hidden by the current format are included, so the order holds for both formats. The last
// two entries are the radio items, where DescribeForScreenReaders has the pictures.
std::array<QWidget *, 8> PlaceControls::ReadingOrder() const {
    return {ListLat1,  ListLat2,    Listlatdeg,           ListLong1,
            ListLong2, Listlongdeg, RadioGroup1->item(0), RadioGroup1->item(1)};
}

void PlaceControls::ShowFormat(bool degreesMinutes) {
    Listlatdeg->setVisible(degreesMinutes);
    Listlongdeg->setVisible(degreesMinutes);
    // The hundredths lists lie wholly under the minutes lists: hidden meanwhile, so that neither Tab nor a
    // screen reader finds a list nobody sees.
    ListLat2->setVisible(!degreesMinutes);
    ListLong2->setVisible(!degreesMinutes);
    SetPositionTextColours(degreesMinutes);
}

// The text of the format not chosen is dimmed rather than hidden, so both forms of the position
// stay readable.
void PlaceControls::SetPositionTextColours(bool degreesMinutes) {
    setTextColour(latlongdec, degreesMinutes ? Dim : Bright);
    setTextColour(Labeldec, degreesMinutes ? Dim : Bright);
    setTextColour(latlongdeg, degreesMinutes ? Bright : Dim);
    setTextColour(Labeldeg, degreesMinutes ? Bright : Dim);
}

} // namespace noctarion
