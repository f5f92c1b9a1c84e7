// SPDX-License-Identifier: GPL-3.0-or-later
// The list box on its own: rows from a function, selection in code, by mouse and by keys, scrolling and
// painting. The figures are those of the toolkit's list view it replaces (13-pixel rows, a 1-pixel frame).
#include "controls/ListBox.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace noctarion;

namespace {

constexpr int RowHeight = 13;

// A shown list of `count` rows ("r0", "r1", … or years from 1700) in a window with the program's font.
class List {
public:
    List(int count, QSize size, bool years = false) : box(QStringLiteral("box"), RowHeight, &window) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        window.setFont(font);
        window.resize(400, 200);
        box.setRows(count, [years](int row) {
            return years ? QString::number(1700 + row) : QStringLiteral("r%1").arg(row);
        });
        box.setGeometry(QRect(QPoint(10, 10), size));
        QObject::connect(&box, &ListBox::Click, [this] { ++clicks; });
        window.show();
    }
    // The middle of a row shown at `visibleRow` (0 = the first row in view).
    QPoint rowCentre(int visibleRow) const { return {15, 1 + visibleRow * RowHeight + RowHeight / 2}; }

    QWidget window;
    ListBox box;
    int clicks = 0;
};

const QSize Years{50, 129};  // ListBox1: 9 whole rows in view
const QSize Degrees{73, 52}; // ListLat1: 3 whole rows in view

TEST(ListBoxControl, RowsComeFromTheirFunctionAndNoneIsSelected) {
    List list(801, Years, true);
    EXPECT_EQ(list.box.count(), 801);
    EXPECT_EQ(list.box.rowText(0), QStringLiteral("1700"));
    EXPECT_EQ(list.box.rowText(800), QStringLiteral("2500"));
    EXPECT_EQ(list.box.rowText(801), QString());
    EXPECT_EQ(list.box.selectedRow(), -1);
    EXPECT_EQ(list.box.verticalScrollBar()->maximum(), 801 - 9);
    EXPECT_EQ(list.box.selectedNumber(), std::nullopt);
    list.box.selectRow(320);
    EXPECT_EQ(list.box.selectedNumber(), 2020);
}

struct ScrollCase {
    int count;
    QSize size;
    std::vector<int> selections; // selected in code one after the other
    int top;                     // the first row in view afterwards
};

TEST(ListBoxControl, SelectingInCodeBringsTheRowIntoViewAndFiresNothing) {
    const ScrollCase cases[] = {
        {801, Years, {320}, 312},      // to the bottom of the view
        {801, Years, {320, 5}, 5},     // back up: to the top
        {801, Years, {320, 315}, 312}, // already in view: no scrolling
        {12, Years, {11}, 3},          // the last month
        {25, {360, 61}, {12}, 9},      // the zone list, 4 whole rows
        {180, Degrees, {59}, 57},      {180, Degrees, {179}, 177},
    };
    for (const ScrollCase &c : cases) {
        List list(c.count, c.size);
        for (const int row : c.selections)
            list.box.selectRow(row);
        EXPECT_EQ(list.box.selectedRow(), c.selections.back());
        EXPECT_EQ(list.box.topRow(), c.top) << c.count << " rows, last selected " << c.selections.back();
        EXPECT_EQ(list.clicks, 0);
    }
    ListBox unplaced(QStringLiteral("unplaced"), RowHeight); // selected before it has its size
    unplaced.setRows(801, [](int row) { return QString::number(row); });
    unplaced.selectRow(320);
    unplaced.setGeometry(QRect(QPoint(0, 0), Years));
    unplaced.show();
    EXPECT_EQ(unplaced.topRow(), 312);

    List list(12, Years);
    list.box.selectRow(4);
    list.box.selectRow(-1);
    EXPECT_EQ(list.box.selectedRow(), -1);
    list.box.selectRow(12);
    EXPECT_EQ(list.box.selectedRow(), -1);
}

struct MouseCase {
    const char *name;
    std::function<void(List &)> act;
    int selected;
    int clicks;
};

TEST(ListBoxControl, AMouseChoiceFiresClickOnRelease) {
    const MouseCase cases[] = {
        {"a click on another row",
         [](List &l) { QTest::mouseClick(&l.box, Qt::LeftButton, {}, l.rowCentre(0)); }, 57, 1},
        {"a click on the selected row",
         [](List &l) { QTest::mouseClick(&l.box, Qt::LeftButton, {}, l.rowCentre(2)); }, 59, 1},
        {"a right click", [](List &l) { QTest::mouseClick(&l.box, Qt::RightButton, {}, l.rowCentre(0)); }, 57,
         0},
        {"Ctrl and a click on the selected row",
         [](List &l) { QTest::mouseClick(&l.box, Qt::LeftButton, Qt::ControlModifier, l.rowCentre(2)); }, -1,
         0},
        {"a press on the selected row released on another",
         [](List &l) {
             QTest::mousePress(&l.box, Qt::LeftButton, {}, l.rowCentre(2));
             QTest::mouseRelease(&l.box, Qt::LeftButton, {}, l.rowCentre(1));
         },
         58, 1},
        {"a drag from one row to another",
         [](List &l) {
             QTest::mousePress(&l.box, Qt::LeftButton, {}, l.rowCentre(0));
             QMouseEvent move(QEvent::MouseMove, l.rowCentre(1), l.box.mapToGlobal(l.rowCentre(1)),
                              Qt::NoButton, Qt::LeftButton, {});
             QCoreApplication::sendEvent(&l.box, &move);
             QTest::mouseRelease(&l.box, Qt::LeftButton, {}, l.rowCentre(1));
         },
         58, 1},
    };
    for (const MouseCase &c : cases) {
        List list(180, Degrees);
        list.box.selectRow(59); // rows 57, 58, 59 whole in view
        c.act(list);
        EXPECT_EQ(list.box.selectedRow(), c.selected) << c.name;
        EXPECT_EQ(list.clicks, c.clicks) << c.name;
    }
}

TEST(ListBoxControl, AClickBesideTheRowsTakesTheSelectionAway) {
    List list(12, Years);
    list.box.selectRow(11); // rows 3 .. 11 in view, empty space below them
    QTest::mouseClick(&list.box, Qt::LeftButton, {}, {15, 124});
    EXPECT_EQ(list.box.selectedRow(), -1);
    EXPECT_EQ(list.clicks, 0);
}

struct KeyCase {
    int start; // selected before the key; -1 none
    Qt::Key key;
    int selected;
    int clicks;
};

TEST(ListBoxControl, KeysMoveTheSelectionAndFireClickWhenItMoves) {
    const KeyCase cases[] = {
        {59, Qt::Key_Down, 60, 1},
        {59, Qt::Key_Up, 58, 1},
        {0, Qt::Key_Up, 0, 0},
        {179, Qt::Key_Down, 179, 0},
        {59, Qt::Key_PageDown, 61, 1}, // a page is the whole rows in view less
                                       // one
        {59, Qt::Key_PageUp, 57, 1},
        {1, Qt::Key_PageUp, 0, 1},
        {59, Qt::Key_End, 179, 1},
        {59, Qt::Key_Home, 0, 1},
        {59, Qt::Key_Left, 59, 0},
        {-1, Qt::Key_Down, 0, 1},
    };
    for (const KeyCase &c : cases) {
        List list(180, Degrees);
        list.box.selectRow(c.start);
        QTest::keyClick(&list.box, c.key);
        EXPECT_EQ(list.box.selectedRow(), c.selected) << "from " << c.start << ", key " << c.key;
        EXPECT_EQ(list.clicks, c.clicks) << "from " << c.start << ", key " << c.key;
        if (c.selected >= 0) {
            EXPECT_LE(list.box.topRow(), c.selected); // the row is in view
            EXPECT_GE(list.box.topRow() + 2, c.selected);
        }
    }
}

TEST(ListBoxControl, TypingFindsTheNextRowStartingWithTheText) {
    List list(801, Years, true);
    list.box.selectRow(320); // 2020
    QTest::keyClicks(&list.box, QStringLiteral("1"));
    EXPECT_EQ(list.box.selectedNumber(), 1700); // searched on from 2021, around the end
    QTest::keyClicks(&list.box, QStringLiteral("8"));
    EXPECT_EQ(list.box.selectedNumber(), 1800); // "18", typed in quick succession
    QTest::keyClicks(&list.box, QStringLiteral("9"));
    EXPECT_EQ(list.box.selectedNumber(), 1890);
    EXPECT_EQ(list.clicks, 3);
}

TEST(ListBoxControl, TheWheelScrollsThreeRowsANotch) {
    List list(801, Years, true);
    list.box.selectRow(320);
    QWheelEvent down(list.rowCentre(1), list.box.mapToGlobal(list.rowCentre(1)), {}, {0, -120}, Qt::NoButton,
                     {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&list.box, &down);
    EXPECT_EQ(list.box.topRow(), 315);
    EXPECT_EQ(list.box.selectedRow(), 320);
    EXPECT_EQ(list.clicks, 0);
}

TEST(ListBoxControl, TheSelectedRowIsPaintedInTheHighlightColours) {
    List list(180, Degrees);
    list.box.selectRow(59); // the third row in view
    const QImage shot = list.box.grab().toImage();
    const QPalette &palette = list.box.palette();
    const QPalette::ColorGroup group = list.box.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const int right = list.box.width() - list.box.verticalScrollBar()->width() - 3; // right of the row texts
    EXPECT_EQ(QColor(shot.pixel(right, list.rowCentre(2).y())), palette.color(group, QPalette::Highlight));
    EXPECT_EQ(QColor(shot.pixel(right, list.rowCentre(0).y())), palette.color(group, QPalette::Base));
    EXPECT_FALSE(list.box.verticalScrollBar()->isHidden());
}

} // namespace
