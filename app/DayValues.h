// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows of the day: the month's principal phase days with their small pictures at the
// bottom left, "Show Good Fish Days" (Checkfiske), and the Moon's and the Sun's values at the right-hand
// edge: the six rise, set and transit times, the phase value and the distance.
#pragma once

#include "astro/DayEvent.h"
#include "controls/TImage.h"
#include "phase/MonthScan.h"
#include "phase/PrincipalPhases.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <array>

namespace noctarion {

struct DayReport;

class DayValues {
    Q_DECLARE_TR_FUNCTIONS(DayValues)

public:
    explicit DayValues(QWidget *window);

    // The six rise, set and transit times of a report.
    void ShowTimes(const DayReport &report);
    // The Moon's illuminated share and its distance in kilometres and miles of a report.
    void ShowMoonValues(const DayReport &report);
    // The month's principal phase days.
    void ShowPhaseDays(const phase::PrincipalPhaseDays &days);
    // The small phase signs turn with the large picture.
    void MirrorPhaseSigns();

    // "Show Good Fish Days": whether it is checked; setting a new state runs its handler as a click does.
    bool FishDaysShown() const { return Checkfiske->isChecked(); }
    void ShowFishDays(bool shown) { Checkfiske->setChecked(shown); }
    template <class Receiver> void OnFishDaysClick(Receiver *receiver, void (Receiver::*handler)()) {
        QObject::connect(Checkfiske, &QCheckBox::toggled, receiver, handler);
    }
    QWidget *FishDaysBox() const { return Checkfiske; } // its place in the reading order

    // For screen readers: each caption labels its value, and the phase signs are named (in the order of
    // phase::AllPrincipalPhases).
    void DescribeForScreenReaders(const std::array<QString, phase::PrincipalPhaseCount> &phaseSignNames);
    // Condenses the phase captions, alike, so that each ends a few pixels before its day, and the Moon's and
    // the Sun's captions so that they end inside the window; run when the window is first shown.
    void FitPhaseCaptions();

    // The small phase pictures, on show in the first frame, for the picture preloader.
    static QStringList FirstFramePictures();

private:
    // The six time labels in the order of AllDayEvents.
    std::array<QLabel *, DayEventCount> TimeLabels() const;
    // The four phase days' labels and signs in the order of phase::AllPrincipalPhases.
    std::array<QLabel *, phase::PrincipalPhaseCount> PhaseDayLabels() const;
    std::array<TImage *, phase::PrincipalPhaseCount> PhaseSigns() const;

    // The phase days, with their small pictures.
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLabel *newmoon = nullptr, *firstq = nullptr, *fullmoon = nullptr, *lastq = nullptr;
    TImage *newimg = nullptr, *firstimg = nullptr, *fullimg = nullptr, *lastimg = nullptr;
    // The Moon's and the Sun's values: uppgang and nedgang its rise and set, hogstupp its transit (highest
    // up), soluppgang, solnedgang and solhogstupp the same three for the Sun (sol); ManFasVarde the phase
    // value (illuminated share), mandistans and mandistmiles the distance.
    QLabel *Label11 = nullptr, *uppgang = nullptr, *Label14 = nullptr, *hogstupp = nullptr;
    QLabel *Label13 = nullptr, *nedgang = nullptr;
    QLabel *Label19 = nullptr, *ManFasVarde = nullptr;
    QLabel *Label22 = nullptr, *mandistans = nullptr, *mandistmiles = nullptr;
    QLabel *Label16 = nullptr, *soluppgang = nullptr, *Label21 = nullptr, *solhogstupp = nullptr;
    QLabel *Label18 = nullptr, *solnedgang = nullptr;
    QCheckBox *Checkfiske = nullptr;
};

} // namespace noctarion
