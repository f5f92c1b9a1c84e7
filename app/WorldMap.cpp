// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WorldMap.h"

#include "app/WindowControls.h"
#include "controls/Colours.h"

#include <array>

namespace noctarion {

namespace {

// A plain solid white piece over the map (a guide line or a dash); the map under it keeps the mouse.
QWidget *whitePiece(const char *name, QWidget *panel, int width, int height) {
    auto *piece = new QWidget(panel);
    piece->setObjectName(QLatin1String(name));
    fillBackground(piece, Qt::white);
    piece->setAttribute(Qt::WA_TransparentForMouseEvents);
    piece->resize(width, height);
    return piece;
}

// The widget's own coordinates, in pixels of the panel, are the record of where the marker is; no
// separate copy is kept.
location::MarkerPosition markerOf(const QWidget *prick) {
    return {prick->x(), prick->y()};
}

// The dashes in the order left, right, up, down.
using Dashes = std::array<QWidget *, 4>;

// The index order here must match moveDashes and the arrays built in StartDashes and StepDashes,
// or one dash would take over another's position.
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

// The timers are not made here: Timer3 and Timer4 stay null until they are set from outside.
// ShowGuides, HideGuides, PlaceMarker and BlinkMarker use them unchecked, so they may be called
// only after that.
WorldMap::WorldMap(QWidget *window) {
    Panelmap = new QWidget(window);
    Panelmap->setObjectName(QStringLiteral("Panelmap"));
    Panelmap->setGeometry(311, 235, location::MapWidth, location::MapHeight);

    // Qt stacks later siblings above earlier ones, so the map is made first and the readout,
    // marker, guides and dashes lie over it. They all let the mouse through, which leaves the
    // whole map to the pointer.
    map = createPicture(Panelmap, "map", MapPicture, {0, 0, location::MapWidth, location::MapHeight},
                        PictureMouse::Received);
    map->setCursor(Qt::CrossCursor);

    latlongmap = createLabel(Panelmap, "latlongmap", QStringLiteral("----"), {0, 160},
                             boldFont(window->font(), 16), Qt::white);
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
    // Each dash is long in the direction it runs: 5 by 2 for left and right, 2 by 5 for up and
    // down.
    prickvanst = whitePiece("prickvanst", Panelmap, 5, 2);
    prickhoger = whitePiece("prickhoger", Panelmap, 5, 2);
    prickupp = whitePiece("prickupp", Panelmap, 2, 5);
    prickner = whitePiece("prickner", Panelmap, 2, 5);
}

void WorldMap::ShowGuides(int x, int y) {
    for (QWidget *item : {vansterhoger1, vansterhoger2, uppner1, uppner2, static_cast<QWidget *>(latlongmap)})
        item->show();
    // Calling start() on a running timer would begin its period anew, and a pointer that keeps
    // moving would then put off the hiding without end.
    if (!Timer3->isActive())
        Timer3->start();
    const location::HoverGuides guides = location::HoverGuidePositions(x, y);
    vansterhoger1->move(0, guides.upperTop);
    vansterhoger2->move(0, guides.lowerTop);
    uppner1->move(guides.leftLeft, 0);
    uppner2->move(guides.rightLeft, 0);
}

void WorldMap::HideGuides() {
    for (QWidget *item : {vansterhoger1, vansterhoger2, uppner1, uppner2, static_cast<QWidget *>(latlongmap)})
        item->hide();
    // The timer repeats until stopped; stopping it also gives the next ShowGuides a full period.
    Timer3->stop();
}

void WorldMap::SetBlinkInterval(int milliseconds) {
    // A new interval starts the period anew; the same interval lets the running period go on.
    if (Timer4->interval() != milliseconds)
        Timer4->setInterval(milliseconds);
}

// The start positions are worked out from the marker's present place, so the marker has to be
// moved before this is called.
void WorldMap::StartDashes() {
    const Dashes dashes{prickvanst, prickhoger, prickupp, prickner};
    moveDashes(dashes, location::DashStartPositions(markerOf(prick), dashPositions(dashes)));
}

void WorldMap::PlaceMarker(location::WholeDegrees degrees) {
    const location::MarkerPosition marker = location::MarkerPlacement(degrees);
    prick->move(marker.left, marker.top);
    // The dashes' cross positions, which the dash timer keeps, are laid on the marker at once, so that no
    // frame shows them elsewhere.
    prickvanst->move(prickvanst->x(), marker.top + 1);
    // With the marker's top at 80, the two level dashes, 2 pixels high, cover rows 81 and 82.
    prickhoger->move(prickhoger->x(), marker.top + 1);
    prickupp->move(marker.left + 1, prickupp->y());
    prickner->move(marker.left + 1, prickner->y());
    StartDashes();
    prick->show();
    // If the marker was in its hidden part, the interval changes and a full shown period begins.
    // If it was already shown, the running period goes on, so the marker may hide sooner than
    // that.
    SetBlinkInterval(location::MarkerShownMs);
}

void WorldMap::BlinkMarker() {
    // isHidden() tells the marker's own state. isVisible() is also false while the whole window is
    // hidden, and each tick would then take the marker for hidden and show it again.
    const location::BlinkState next = location::BlinkTick(!prick->isHidden());
    prick->setVisible(next.markerShown);
    SetBlinkInterval(next.intervalMs);
    if (next.restartDashes)
        StartDashes();
}

void WorldMap::StepDashes() {
    const Dashes dashes{prickvanst, prickhoger, prickupp, prickner};
    // No step counter is kept: the dashes' positions are read from the widgets, moved on and
    // written back. The namespace must be named, since the member function of the same name would
    // be found first.
    moveDashes(dashes, location::StepDashes(markerOf(prick), dashPositions(dashes)));
}

} // namespace noctarion
