// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpPanel.h"

#include "app/WindowControls.h"
#include "controls/Colours.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace noctarion {

namespace {

// Builds a panel of translated help lines from a fixed table and switches it between hidden and
// shown. The constructor turns each table row into a label and keeps all but the heading in
// lines_. Toggle has fitLines run once, just before the panel first shows, and that step measures
// lines_, settles on a single font stretch and gives it to all of them.
enum class HelpStyle { Regular, Underlined, Heading };

// Position is in pixels inside the panel. The caption is the English source text:
// QT_TRANSLATE_NOOP only marks it for the translation tools, and the constructor's tr call looks
// it up.
struct HelpLine {
    const char *name;
    int left, top;
    HelpStyle style;
    const char *caption;
};
// The help panel's lines, top to bottom, in the order of the work: the place and the clock, the day rule,
// then the save. The button bars are named as their lettering reads in every language (it is drawn in the
// bars' pictures, in English).
const HelpLine HelpLines[] = {
    {"Label23", 8, 8, HelpStyle::Heading, QT_TRANSLATE_NOOP("HelpPanel", "Help")},
    {"Label25", 8, 32, HelpStyle::Underlined,
     QT_TRANSLATE_NOOP("HelpPanel", "How to get correct Moon and Sun data about your location:")},
    {"Label26", 8, 56, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "1. Choose Time Zone (hint from the numbers under the map)")},
    {"Label33", 10, 72, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "Its first row names your zone, summer time included")},
    {"Label27", 8, 88, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "2. Mark +0.5 h (+30 min) if you are in for example:")},
    {"Label28", 21, 104, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "Middle Australia, India, Burma, Afghanistan or Venezuela")},
    {"Label29", 8, 120, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "3. Mark Summer Time (added 1 h) if daylight saving time")},
    {"Label24", 8, 136, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "4. Click on map where you are (or Ctrl+F, by name)")},
    {"Label30", 8, 152, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "5. Look in map book or search the Internet and refine")},
    {"Label31", 20, 168, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "latitude and longitude to the left of the  map")},
    {"LabelLocalDayHelp", 8, 184, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "6. Mark \"Local day\" for the times of the day on your clock")},
    {"Label32", 8, 200, HelpStyle::Regular, QT_TRANSLATE_NOOP("HelpPanel", "7. Click on \"Save settings\"")},
    {"Label12", 8, 216, HelpStyle::Underlined,
     QT_TRANSLATE_NOOP("HelpPanel", "Button \"Change start of week\":")},
    {"Label20", 8, 232, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", " A week starts with Sunday or Monday in different countries")},
    {"LabelTruePhasesHelp", 8, 248, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "\"True phases\", \"Real sky\": days and times as the sky holds them")},
    {"Label34", 8, 264, HelpStyle::Underlined,
     QT_TRANSLATE_NOOP("HelpPanel", "Mark \"Show Good Fish Days\":")},
    {"Label35", 8, 280, HelpStyle::Regular,
     QT_TRANSLATE_NOOP("HelpPanel", "Shows a Fish Calendar (good fish days are marked green)")},
};

} // namespace

// PanelHelp is a child of moonPanel, which deletes it, so this object frees nothing and must not
// be used after moonPanel is gone.
HelpPanel::HelpPanel(QWidget *moonPanel, const QFont &windowFont) {
    PanelHelp = new QWidget(moonPanel);
    PanelHelp->setObjectName(QStringLiteral("PanelHelp"));
    PanelHelp->setGeometry(2, 3, 307, 305);
    fillBackground(PanelHelp, Qt::black);
    // Without an explicit hide, Qt would show this child together with its parent.
    PanelHelp->hide();
    for (const HelpLine &line : HelpLines) {
        QFont lineFont = windowFont;
        if (line.style == HelpStyle::Heading) {
            lineFont.setBold(true);
            lineFont.setPixelSize(13);
        }
        lineFont.setUnderline(line.style == HelpStyle::Underlined);
        QLabel *label =
            createLabel(PanelHelp, line.name, tr(line.caption), {line.left, line.top}, lineFont, Qt::white);
        if (line.style != HelpStyle::Heading)
            lines_.push_back(label);
    }
}

void HelpPanel::Toggle() {
    // isHidden reads the panel's own flag, so the toggle still works while a parent is not on
    // screen, where isVisible would be false either way.
    if (!PanelHelp->isHidden()) {
        PanelHelp->hide();
        return;
    }
    // Fitted before the show, so the lines are never painted at their unfitted width.
    if (!linesFitted_)
        fitLines();
    PanelHelp->show();
}

void HelpPanel::fitLines() {
    linesFitted_ = true;
    constexpr int RightMargin = 2;
    constexpr int NarrowestStretch = 75;
    // Measures with copies of the fonts and leaves the labels untouched. It goes on after the
    // first line that is too wide, because widthRatio has to end as the smallest ratio of all.
    const auto fitsAt = [&](int stretch, double *widthRatio = nullptr) {
        bool all = true;
        for (const QLabel *label : lines_) {
            QFont condensed = label->font();
            condensed.setStretch(stretch);
            const int width = QFontMetrics(condensed).horizontalAdvance(label->text());
            // A line at x 8 in the 307 pixel wide panel has 307 - 2 - 8 = 297 pixels, one at x 21
            // only 284.
            const int available = PanelHelp->width() - RightMargin - label->x();
            if (width > available) {
                all = false;
                if (widthRatio)
                    *widthRatio = std::min(*widthRatio, double(available) / width);
            }
        }
        return all;
    };
    // The narrowing the widest line asks for, then narrower in steps while a line still sticks out.
    double ratio = 1.0;
    int stretch = 100;
    if (!fitsAt(stretch, &ratio)) {
        stretch = std::max(NarrowestStretch, static_cast<int>(std::floor(100 * ratio)));
        // Font widths need not follow the stretch exactly, so the estimate is measured again. At
        // 75 the loop ends even if a line is still too wide.
        while (stretch > NarrowestStretch && !fitsAt(stretch))
            --stretch;
    }
    // Lines that fitted already are condensed too, which keeps the text even.
    for (QLabel *label : lines_) {
        QFont condensed = label->font();
        condensed.setStretch(stretch);
        label->setFont(condensed);
        label->adjustSize();
    }
}

} // namespace noctarion
