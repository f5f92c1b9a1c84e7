// SPDX-License-Identifier: GPL-3.0-or-later
// The image button: its three parts stacked in the parent, and its looks (pressed, released, hover).
#include "controls/ImageButton.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace noctarion;

namespace {

// Checks an image button whose parts are siblings in one window, with an older widget beneath
// them. The window is declared first because the widgets take it as parent while the members are
// initialized, and it deletes them in the end. One test reads stacking, names and geometry from a
// fresh button, the other leads a single button through a series of looks.
struct Button {
    QWidget window;
    QWidget *before = new QWidget(&window); // a control made earlier, beneath the button
    ImageButton *button = new ImageButton({"bar", "hover", "area"}, QString(), QString(), {10, 10, 99, 16},
                                          {8, 9, 105, 19}, &window);

    Button() {
        window.resize(200, 100);
        window.show();
    }
};

TEST(ImageButton, LiesAsBarHoverBarAndClickAreaOnTopWhichTakesTheFocus) {
    Button b;
    // A widget's child list runs from the bottom of the stack to the top, so this one comparison
    // fixes the order and also rules out extra children.
    const QObjectList expected{b.before, b.button->Bar(), b.button->HoverBar(), b.button};
    EXPECT_EQ(b.window.children(), expected);
    EXPECT_EQ(b.button->objectName(), "area");
    EXPECT_EQ(b.button->Bar()->objectName(), "bar");
    EXPECT_EQ(b.button->HoverBar()->objectName(), "hover");
    EXPECT_EQ(b.button->geometry(), QRect(8, 9, 105, 19));
    EXPECT_EQ(b.button->HoverBar()->geometry(), QRect(10, 10, 99, 16));
    // childAt gives the topmost visible child, so a mouse press at this point reaches the click
    // area and not the bars below it.
    EXPECT_EQ(b.window.childAt(QPoint(50, 15)), b.button);
    EXPECT_EQ(b.button->focusPolicy(), Qt::TabFocus);
    EXPECT_TRUE(b.button->Bar()->isVisible());
    EXPECT_TRUE(b.button->HoverBar()->isHidden());
}

TEST(ImageButton, HoverShowsOnlyWhileTheBarDoes) {
    // The steps share one button and build on each other, so their order matters. ShowHover is
    // refused while the press hides the bar, and it works again after the release.
    struct Step {
        const char *what;
        std::function<void(ImageButton &)> act;
        bool barShown, hoverShown;
    } steps[] = {
        {"hover", [](ImageButton &i) { EXPECT_TRUE(i.ShowHover()); }, true, true},
        {"press: the hover stays", [](ImageButton &i) { i.ShowPressed(); }, false, true},
        {"hover reset", [](ImageButton &i) { i.HideHover(); }, false, false},
        {"hover while pressed", [](ImageButton &i) { EXPECT_FALSE(i.ShowHover()); }, false, false},
        {"release", [](ImageButton &i) { i.ShowReleased(); }, true, false},
        {"hover again", [](ImageButton &i) { EXPECT_TRUE(i.ShowHover()); }, true, true},
    };
    Button b;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*b.button);
        EXPECT_EQ(b.button->Bar()->isVisible(), step.barShown);
        EXPECT_EQ(b.button->HoverBar()->isVisible(), step.hoverShown);
    }
    // The last step left both bars on show, so this call has to hide them and the click area
    // together.
    b.button->setButtonVisible(false); // a button never on show
    for (const QWidget *part :
         {static_cast<QWidget *>(b.button->Bar()), static_cast<QWidget *>(b.button->HoverBar()),
          static_cast<QWidget *>(b.button)})
        EXPECT_TRUE(part->isHidden()) << part->objectName().toStdString();
}

} // namespace
