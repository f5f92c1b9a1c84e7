// SPDX-License-Identifier: GPL-3.0-or-later
// The world map Panelmap, one pixel a degree: the map picture that takes the pointer, the readout under
// the pointer (latlongmap) with the two pairs of guide lines, hidden again after ten seconds (Timer3), and
// the position marker prick with its four dashes running outward (Timerprickrorlig) and its blink, which
// the window's Timer4 times.
#pragma once

#include "controls/TImage.h"
#include "location/LocationRules.h"

#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace noctarion {

class WorldMap {
    Q_DECLARE_TR_FUNCTIONS(WorldMap)

public:
    explicit WorldMap(QWidget *window);

    QWidget *Panelmap = nullptr;
    TImage *map = nullptr;
    QLabel *latlongmap = nullptr;                               // the readout under the pointer
    TImage *prick = nullptr;                                    // the position marker (prick: dot)
    QWidget *vansterhoger1 = nullptr, *vansterhoger2 = nullptr; // horizontal (left-right) guides
    QWidget *uppner1 = nullptr, *uppner2 = nullptr;             // vertical (up-down) guides
    // The marker's dashes left, right, up and down.
    QWidget *prickvanst = nullptr, *prickhoger = nullptr, *prickupp = nullptr, *prickner = nullptr;
    QTimer *Timer3 = nullptr;           // hides the hover items, 10 s
    QTimer *Timerprickrorlig = nullptr; // the dashes, 100 ms
    QTimer *Timer4 = nullptr;           // the window's, which times the marker's blink

    // The world map picture, decoded ahead while the window is built.
    static inline const QString MapPicture = QStringLiteral(":/map/map.png");

    // The readout and the guides shown for the pointer over map pixel (x, y), which the caller has brought
    // onto the map; Timer3 runs (a running timer keeps its time).
    void ShowGuides(int x, int y);
    void HideGuides();
    // The marker at whole degrees, shown, with its dashes laid on it; its blink starts with the shown part.
    void PlaceMarker(location::WholeDegrees degrees);
    // One tick of the blink: shown 1 s, hidden 2 s; the dashes start again when it shows.
    void BlinkMarker();
    // The dashes one pixel further out.
    void StepDashes();

private:
    void StartDashes();
    void SetBlinkInterval(int milliseconds);
};

} // namespace noctarion
