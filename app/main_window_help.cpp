// TForm1: the help panel over the Moon picture, its lines condensed to fit when it is first shown.
#include "app/main_window.h"

#include "app/TimeText.h"
#include "controls/Colours.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace noctarion {
namespace {

enum class HelpStyle { Regular, Underlined, Heading };

} // namespace

struct TForm1::HelpLine {
    QLabel *TForm1::*label;
    const char *name;
    int left, top;
    HelpStyle style;
    const char *caption;
};
// The help panel's lines, top to bottom.
const TForm1::HelpLine TForm1::HelpLines[] = {
    {&TForm1::Label23, "Label23", 8, 8, HelpStyle::Heading, "Help"},
    {&TForm1::Label25, "Label25", 8, 32, HelpStyle::Underlined,
     "How to get correct Moon and Sun data about your location:"},
    {&TForm1::Label26, "Label26", 8, 56, HelpStyle::Regular,
     "1. Choose Time Zone (hint from the numbers under the map)"},
    {&TForm1::Label33, "Label33", 10, 72, HelpStyle::Regular,
     "Examples: New York:-4, Great Britain:0 Moscow:+3, Japan:+9"},
    {&TForm1::Label27, "Label27", 8, 88, HelpStyle::Regular,
     "2. Mark +0.5 h (+30 min) if you are in for example:"},
    {&TForm1::Label28, "Label28", 21, 104, HelpStyle::Regular,
     "Middle Australia, India, Burma, Afghanistan or Venezuela"},
    {&TForm1::Label29, "Label29", 8, 120, HelpStyle::Regular,
     "3. Mark Summer Time (added 1 h) if daylight saving time"},
    {&TForm1::Label24, "Label24", 8, 136, HelpStyle::Regular, "4. Click on map where you are located"},
    {&TForm1::Label30, "Label30", 8, 152, HelpStyle::Regular,
     "5. Look in map book or search the Internet and refine"},
    {&TForm1::Label31, "Label31", 20, 168, HelpStyle::Regular,
     "latitude and longitude to the left of the  map"},
    {&TForm1::Label32, "Label32", 8, 184, HelpStyle::Regular, "6. Click on \"Save settings\""},
    {&TForm1::LabelLocalDayHelp, "LabelLocalDayHelp", 8, 200, HelpStyle::Regular,
     "7. Mark \"Local day\" for the times of the day on your clock"},
    {&TForm1::Label12, "Label12", 8, 216, HelpStyle::Underlined, "Button \"Change start of week\":"},
    {&TForm1::Label20, "Label20", 8, 232, HelpStyle::Regular,
     " A week starts with Sunday or Monday in different countries"},
    {&TForm1::Label34, "Label34", 8, 264, HelpStyle::Underlined, "Mark \"Show Good Fish Days\":"},
    {&TForm1::Label35, "Label35", 8, 280, HelpStyle::Regular,
     "Shows a Fish Calendar (good fish days are marked green)"},
};

void TForm1::createHelpPanel() {
    PanelHelp = new QWidget(Panel1);
    PanelHelp->setObjectName(QStringLiteral("PanelHelp"));
    PanelHelp->setGeometry(2, 3, 307, 305);
    fillBackground(PanelHelp, Qt::black);
    PanelHelp->hide();
    ButtonHelpknapp = createHiddenButton("ButtonHelpknapp", QStringLiteral("Help"));
    connect(ButtonHelpknapp, &QPushButton::clicked, this, &TForm1::ButtonHelpknappClick);

    for (const HelpLine &line : HelpLines) {
        QFont lineFont = font();
        if (line.style == HelpStyle::Heading) {
            lineFont.setBold(true);
            lineFont.setPixelSize(13);
        }
        lineFont.setUnderline(line.style == HelpStyle::Underlined);
        this->*line.label = createLabel(PanelHelp, line.name, fromStd(line.caption), {line.left, line.top},
                                        lineFont, Qt::white);
    }
}

void TForm1::ButtonHelpknappClick() {
    if (!PanelHelp->isHidden()) {
        PanelHelp->hide();
        ButtonHelpknapp = createHiddenButton("ButtonHelpknapp", QStringLiteral("Help"));
        connect(ButtonHelpknapp, &QPushButton::clicked, this, &TForm1::ButtonHelpknappClick);
        return;
    }
    if (!helpLinesFitted_)
        fitHelpLines();
    PanelHelp->show();
}

void TForm1::fitHelpLines() {
    helpLinesFitted_ = true;
    constexpr int RightMargin = 2;
    constexpr int NarrowestStretch = 75;
    QList<QLabel *> lines;
    for (const HelpLine &line : HelpLines)
        if (line.style != HelpStyle::Heading)
            lines << this->*line.label;
    const auto fitsAt = [&](int stretch, double *widthRatio = nullptr) {
        bool all = true;
        for (const QLabel *label : lines) {
            QFont condensed = label->font();
            condensed.setStretch(stretch);
            const int width = QFontMetrics(condensed).horizontalAdvance(label->text());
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
        while (stretch > NarrowestStretch && !fitsAt(stretch))
            --stretch;
    }
    for (QLabel *label : lines) {
        QFont condensed = label->font();
        condensed.setStretch(stretch);
        label->setFont(condensed);
        label->adjustSize();
    }
}

} // namespace noctarion
