// SPDX-License-Identifier: GPL-3.0-or-later
// The observer's place: the latitude and longitude lists (degrees, hundredths, and the minutes lists that
// lie over the hundredths in the degrees-and-minutes format), their vertical captions, the format's radio
// group RadioGroup1 and the two position texts; and the place's state between location steps.
//
// The lists are the truth: the rows selected in ListLat1, ListLat2, ListLong1 and ListLong2 are the place.
#pragma once

#include "controls/ListBox.h"
#include "controls/RadioGroup.h"
#include "controls/TImage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace noctarion {

class PlaceControls {
    Q_DECLARE_TR_FUNCTIONS(PlaceControls)

public:
    explicit PlaceControls(QWidget *window);

    ListBox *ListLat1 = nullptr;    // "89°N" … "00°N", "00°S" … "89°S"
    ListBox *ListLat2 = nullptr;    // hundredths "00" … "99"
    ListBox *ListLong1 = nullptr;   // "180°W" … "00°W", "00°E" … "180°E"
    ListBox *ListLong2 = nullptr;   // hundredths "00" … "99"
    ListBox *Listlatdeg = nullptr;  // minutes "00" … "59", over ListLat2
    ListBox *Listlongdeg = nullptr; // minutes "00" … "59", over ListLong2
    TImage *Imagelat = nullptr, *Imagelong = nullptr;
    RadioGroup *RadioGroup1 = nullptr;
    // The position in decimal degrees and in degrees and minutes, each with its caption.
    QLabel *latlongdec = nullptr, *Labeldec = nullptr, *latlongdeg = nullptr, *Labeldeg = nullptr;

    bool FromMap = false; // the whole degrees come from the map's pointer, not from the lists
    int LastLatitudeRow = 1;
    int WholeLatitude = 0;  // degrees, north positive
    int WholeLongitude = 0; // degrees, west positive

    // The four rows of the location; a list found without a selected row gets its last valid row back.
    struct CoordinateRows {
        int latitude, latitudeHundredths, longitude, longitudeHundredths;
    };
    CoordinateRows SelectedCoordinateRows();
    // WholeLatitude and WholeLongitude from the degree lists (FromMap cleared).
    void FormWholeDegreesFromLists();
    // The display format: the minutes lists over the hundredths lists, and which text is bright.
    void ShowFormat(bool degreesMinutes);

private:
    // The chosen format's text and caption white, the other's silver.
    void SetPositionTextColours(bool degreesMinutes);

    CoordinateRows lastValidRows_; // the rows of the last location step
};

} // namespace noctarion
