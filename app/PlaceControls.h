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

#include <array>

namespace noctarion {

class PlaceControls {
    Q_DECLARE_TR_FUNCTIONS(PlaceControls)

public:
    explicit PlaceControls(QWidget *window);

    bool FromMap = false; // the whole degrees come from the map's pointer, not from the lists
    int LastLatitudeRow = 1;
    int WholeLatitude = 0;  // degrees, north positive
    int WholeLongitude = 0; // degrees, west positive

    // The four rows of the location; a list found without a selected row gets its last valid row back.
    struct CoordinateRows {
        int latitude, latitudeHundredths, longitude, longitudeHundredths;
    };
    CoordinateRows SelectedCoordinateRows();
    int SelectedLatitudeRow() const { return ListLat1->selectedRow(); }
    // Selects the four rows, or the two degree rows (the hundredths stay); no handler runs.
    void SelectRows(const CoordinateRows &rows);
    void SelectDegreeRows(int latitudeRow, int longitudeRow);
    // WholeLatitude and WholeLongitude from the degree lists (FromMap cleared).
    void FormWholeDegreesFromLists();
    // A minutes row chosen: the nearest hundredths row selected under it; false for no minutes row.
    bool TakeLatitudeMinutes();
    bool TakeLongitudeMinutes();
    // The place shown: both position texts, the minutes rows that go with the hundredths, and for a screen
    // reader the place in words (in decimal degrees and in degrees and minutes).
    void ShowPlace(const CoordinateRows &rows, const QString &decimalWords, const QString &minutesWords);

    // The display format chosen in RadioGroup1 (0 decimal degrees, 1 degrees and minutes), and choosing one
    // from code (no handler runs).
    int DisplayFormat() const { return RadioGroup1->ItemIndex(); }
    void SetDisplayFormat(int format) { RadioGroup1->setItemIndex(format); }
    // The display format: the minutes lists over the hundredths lists, and which text is bright.
    void ShowFormat(bool degreesMinutes);

    template <class Receiver> struct Handlers {
        void (Receiver::*latitude)(), (Receiver::*latitudeHundredths)(), (Receiver::*longitude)(),
            (Receiver::*longitudeHundredths)(), (Receiver::*latitudeMinutes)(),
            (Receiver::*longitudeMinutes)(), (Receiver::*format)();
    };
    template <class Receiver> void OnClicks(Receiver *receiver, const Handlers<Receiver> &on) {
        QObject::connect(ListLat1, &ListBox::Click, receiver, on.latitude);
        QObject::connect(ListLat2, &ListBox::Click, receiver, on.latitudeHundredths);
        QObject::connect(ListLong1, &ListBox::Click, receiver, on.longitude);
        QObject::connect(ListLong2, &ListBox::Click, receiver, on.longitudeHundredths);
        QObject::connect(Listlatdeg, &ListBox::Click, receiver, on.latitudeMinutes);
        QObject::connect(Listlongdeg, &ListBox::Click, receiver, on.longitudeMinutes);
        QObject::connect(RadioGroup1, &RadioGroup::Click, receiver, on.format);
    }
    // For screen readers: the lists and the vertical words named (in the order of ReadingOrder's lists, then
    // the words Latitude and Longitude), each caption labelling its text.
    void DescribeForScreenReaders(const std::array<QString, 8> &names);
    // In the reading order: latitude's lists, longitude's, then the format's two items.
    std::array<QWidget *, 8> ReadingOrder() const;

private:
    // The chosen format's text and caption white, the other's silver.
    void SetPositionTextColours(bool degreesMinutes);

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

    CoordinateRows lastValidRows_; // the rows of the last location step
};

} // namespace noctarion
