// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DayValues.h"

#include "app/DayReport.h"
#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "controls/Accessibility.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace noctarion {

namespace {

QString phasePicture(const char *name) {
    return QStringLiteral(":/phase/%1.png").arg(QLatin1String(name));
}
const char *const PhasePictureNames[] = {"newimg", "firstimg", "fullimg", "lastimg"};

// "Full Moon:", the caption before a phase's days: the phase library's title and a colon, as translated
// (this list names the four for the translation tools; phaseCaption forms them).
[[maybe_unused]] const char *const PhaseCaptions[] = {
    QT_TRANSLATE_NOOP("DayValues", "New Moon:"),
    QT_TRANSLATE_NOOP("DayValues", "First Quarter:"),
    QT_TRANSLATE_NOOP("DayValues", "Full Moon:"),
    QT_TRANSLATE_NOOP("DayValues", "Last Quarter:"),
};
QString phaseCaption(phase::PrincipalPhase principal) {
    const std::string caption = std::string(phase::NamesOf(principal).title) + ':';
    return DayValues::tr(caption.c_str());
}

// Condenses the captions that would come closer than `gap` to what stands right of them (their values, or
// the window's edge; the window's font is wider than the one the layout was drawn for), by the most any of
// them needs but no narrower than 75 %, so that they read as one column in one font. The right-hand end of
// the widest caption, condensed.
int fitCaptionsBefore(std::initializer_list<QLabel *> captions, int valueLeft, int gap) {
    constexpr int NarrowestStretch = 75;
    int stretch = 100;
    std::vector<QLabel *> tooWide;
    for (QLabel *caption : captions) {
        const int available = valueLeft - gap - caption->x();
        const int width = caption->fontMetrics().horizontalAdvance(caption->text());
        if (width <= available)
            continue;
        tooWide.push_back(caption);
        stretch = std::min(stretch, std::max(NarrowestStretch, 100 * available / width));
    }
    for (QLabel *caption : tooWide) {
        QFont condensed = caption->font();
        condensed.setStretch(stretch);
        caption->setFont(condensed);
        caption->adjustSize();
    }
    int right = 0;
    for (const QLabel *caption : captions)
        right = std::max(right, caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()));
    return right;
}

} // namespace

DayValues::DayValues(QWidget *window) {
    const auto label = [window](const char *name, const QString &text, int x, int y, Qt::GlobalColor colour) {
        return createLabel(window, name, text, x, y, true, colour);
    };
    using phase::PrincipalPhase;
    Label5 = label("Label5", phaseCaption(PrincipalPhase::NewMoon), 40, 320, Qt::white);
    Label6 = label("Label6", phaseCaption(PrincipalPhase::FirstQuarter), 40, 360, Qt::white);
    Label7 = label("Label7", phaseCaption(PrincipalPhase::FullMoon), 40, 400, Qt::white);
    Label8 = label("Label8", phaseCaption(PrincipalPhase::LastQuarter), 40, 440, Qt::white);
    newmoon = label("newmoon", QString(), 114, 320, Qt::white);
    firstq = label("firstq", QString(), 114, 360, Qt::white);
    fullmoon = label("fullmoon", QString(), 114, 400, Qt::white);
    lastq = label("lastq", QString(), 114, 440, Qt::white);
    TImage **const phasePictures[] = {&newimg, &firstimg, &fullimg, &lastimg};
    for (int i = 0; i < 4; ++i) {
        const char *name = PhasePictureNames[i];
        *phasePictures[i] = createPicture(window, name, phasePicture(name), {8, 311 + 40 * i, 30, 30});
    }

    const QString placeholder = QStringLiteral("1-");
    Label11 = label("Label11", tr("Moon Rise:"), 698, 169, Qt::white);
    uppgang = label("uppgang", placeholder, 698, 182, Qt::white);
    Label14 = label("Label14", tr("Moon Transit:"), 698, 201, Qt::white);
    hogstupp = label("hogstupp", placeholder, 698, 214, Qt::white);
    Label13 = label("Label13", tr("Moon Set:"), 698, 233, Qt::white);
    nedgang = label("nedgang", placeholder, 698, 246, Qt::white);
    Label19 = label("Label19", tr("Moon Phase:"), 698, 265, Qt::white);
    ManFasVarde = label("ManFasVarde", placeholder, 711, 278, Qt::white);
    Label22 = label("Label22", tr("Moon Distance:"), 698, 296, Qt::white);
    mandistans = label("mandistans", placeholder, 711, 309, Qt::white);
    mandistmiles = label("mandistmiles", placeholder, 711, 320, Qt::white);
    Label16 = label("Label16", tr("Sun Rise:"), 698, 343, Qt::black);
    soluppgang = label("soluppgang", placeholder, 698, 356, Qt::black);
    Label21 = label("Label21", tr("Sun Transit:"), 698, 374, Qt::black);
    solhogstupp = label("solhogstupp", placeholder, 698, 387, Qt::black);
    Label18 = label("Label18", tr("Sun Set:"), 698, 406, Qt::black);
    solnedgang = label("solnedgang", placeholder, 698, 419, Qt::black);

    Checkfiske = createCheckBox(window, "Checkfiske", tr("Show Good Fish Days"), QRect(520, 88, 150, 14));
}

std::array<QLabel *, DayEventCount> DayValues::TimeLabels() const {
    return {uppgang, nedgang, hogstupp, soluppgang, solnedgang, solhogstupp};
}

std::array<QLabel *, phase::PrincipalPhaseCount> DayValues::PhaseDayLabels() const {
    return {newmoon, firstq, fullmoon, lastq};
}

std::array<TImage *, phase::PrincipalPhaseCount> DayValues::PhaseSigns() const {
    return {newimg, firstimg, fullimg, lastimg};
}

void DayValues::ShowTimes(const DayReport &report) {
    const auto labels = TimeLabels();
    for (std::size_t i = 0; i < DayEventCount; ++i)
        setCaption(labels[i], fromStd(report.timeTexts[i]));
}

void DayValues::ShowMoonValues(const DayReport &report) {
    setCaption(ManFasVarde, fromStd(report.illumination));
    setCaption(mandistmiles, fromStd(report.miles));
    setCaption(mandistans, fromStd(report.kilometres));
}

void DayValues::ShowPhaseDays(const phase::PrincipalPhaseDays &days) {
    const auto labels = PhaseDayLabels();
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases)
        setCaption(labels[phase::PrincipalPhaseIndex(p)], fromStd(phase::PhaseDaysText(days[p])));
}

void DayValues::MirrorPhaseSigns() {
    for (TImage *sign : PhaseSigns())
        sign->Mirror();
}

void DayValues::DescribeForScreenReaders(
    const std::array<QString, phase::PrincipalPhaseCount> &phaseSignNames) {
    const auto signs = PhaseSigns();
    for (std::size_t i = 0; i < signs.size(); ++i)
        signs[i]->setAccessibleName(phaseSignNames[i]);
    const std::pair<QWidget *, QWidget *> captions[] = {
        {Label5, newmoon},     {Label6, firstq},        {Label7, fullmoon},    {Label8, lastq},
        {Label11, uppgang},    {Label14, hogstupp},     {Label13, nedgang},    {Label19, ManFasVarde},
        {Label22, mandistans}, {Label22, mandistmiles}, {Label16, soluppgang}, {Label21, solhogstupp},
        {Label18, solnedgang},
    };
    for (const auto &[caption, value] : captions)
        accessibility::setLabelFor(caption, value);
}

void DayValues::FitPhaseCaptions() {
    // A blank's width between a phase's caption and its days. Where even the narrowest caption would come
    // closer, the four days move right, alike, to keep it.
    const int gap = newmoon->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const int right = fitCaptionsBefore({Label5, Label6, Label7, Label8}, newmoon->x(), gap);
    if (right + gap > newmoon->x())
        for (QLabel *days : PhaseDayLabels())
            days->move(right + gap, days->y());
    // The Moon's and the Sun's captions end inside the window, clear of its edge (a longer word in another
    // language).
    constexpr int EdgeMargin = 6;
    const int windowRight = Label11->parentWidget()->width();
    fitCaptionsBefore({Label11, Label14, Label13, Label19, Label22}, windowRight, EdgeMargin);
    fitCaptionsBefore({Label16, Label21, Label18}, windowRight, EdgeMargin);
}

QStringList DayValues::FirstFramePictures() {
    QStringList pictures;
    for (const char *name : PhasePictureNames)
        pictures << phasePicture(name);
    return pictures;
}

} // namespace noctarion
