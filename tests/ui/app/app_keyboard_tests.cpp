// SPDX-License-Identifier: GPL-3.0-or-later
// The window by keyboard alone: Tab in reading order, the focus ring, Enter and Space on the image buttons,
// and the shortcuts.
#include "tests/ui/app/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace noctarion;

namespace {

// Each test begins with startActive() and then sends its keys to the widget that has the focus at
// that moment, so a key that moves the focus also changes where the next one goes.
class AppKeyboard : public WindowTest {
protected:
    // The window must be shown and active before a test asks for the focus:
    // QApplication::focusWidget() is null while no window of the program is active. Activation
    // comes from the window system some time after the request, hence the wait.
    TForm1 &startActive() {
        TForm1 &form = startAndTick();
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    static QWidget *focused() { return QApplication::focusWidget(); }
    // With no focus the name is "(none)", so a lost focus shows up as a readable mismatch instead
    // of a null dereference.
    static std::string focusedName() { return focused() ? focused()->objectName().toStdString() : "(none)"; }
};

TEST_F(AppKeyboard, TabVisitsEveryControlInReadingOrder) {
    TForm1 &form = startActive();
    EXPECT_EQ(focusedName(), "ListBox3"); // the window opens on the zone list

    // From the first control of the first line round the whole window once.
    control<QWidget>(form, "Check05")->setFocus(Qt::TabFocusReason);
    std::vector<std::string> visited{focusedName()};
    // The walk ends when Tab is back at the first name, here after 22 presses. The limit of 40
    // stops a walk that never returns there; the list then holds 41 names and the comparison
    // fails.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        if (focusedName() == visited.front())
            break;
        visited.push_back(focusedName());
    }
    const std::vector<std::string> readingOrder{
        "Check05",          "Checksommar", "CheckLocalDay", "exitknapp",  "ListBox3",    "saveknapp",
        "Checkfiske",       "ListBox1",    "ListBox2",      "SRCalendar", "changeknapp", "helpknapp",
        "CheckTruePhases",  "map",         "ListLat1",      "ListLat2",   "ListLong1",   "ListLong2",
        "RadioGroup1Item0", "UrlLabel1",   "UrlLabel3",     "UrlLabel2"};
    EXPECT_EQ(visited, readingOrder);

    // The format's items are one stop, the arrows choosing between them, as in every radio group.
    // Shift+Tab goes back the same way; with "Degrees, Minutes" the minutes lists take the hundredths' turn.
    control<RadioGroup>(form, "RadioGroup1")->setItemIndex(1);
    form.RadioGroup1Click();
    control<QWidget>(form, "ListLong1")->setFocus(Qt::TabFocusReason);
    // ListLong1 has a neighbour on each side that depends on the format. Back from it lies
    // Listlatdeg, where ListLat2 stood in the round above, and forward lies Listlongdeg in the
    // place of ListLong2.
    QTest::keyClick(focused(), Qt::Key_Backtab);
    EXPECT_EQ(focusedName(), "Listlatdeg");
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "ListLong1");
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Listlongdeg");
}

TEST_F(AppKeyboard, FocusRingShowsOnceTheFocusMovedByKeyboard) {
    struct Case {
        const char *name;
        QRgb ring;
    } cases[] = {
        {"helpknapp", qRgb(255, 255, 255)}, // an image button: white over the dark background
        {"ListBox1", 0},                    // lists and the grid: the highlight colour
        {"SRCalendar", 0},
    };
    TForm1 &form = startActive();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *widget = control<QWidget>(form, c.name);
        // A ring of 0 stands for the widget's own highlight colour. It cannot be mistaken for a
        // real colour, because qRgb() sets the alpha bits and so never gives 0.
        const QRgb ring = c.ring ? c.ring : widget->palette().color(QPalette::Highlight).rgb();
        // Grabs the widget anew at each call and reads its leftmost pixel at half height, so it
        // has to be called after the focus change it is to judge.
        const auto edge = [widget] { return widget->grab().toImage().pixel(0, widget->height() / 2); };
        widget->setFocus(Qt::MouseFocusReason);
        // The Tab that ends one round leaves this attribute set on the window. Without clearing
        // it, the next round would still count as keyboard use and the check for no ring would
        // fail.
        form.setAttribute(Qt::WA_KeyboardFocusChange, false);
        EXPECT_NE(edge(), ring) << "no ring after a click";
        QWidget *before = widget->previousInFocusChain();
        // One Tab has to land on the widget, so the search goes backwards past whatever Tab would
        // skip: widgets without a Tab focus policy and hidden ones.
        while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible())
            before = before->previousInFocusChain();
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(focused(), widget);
        EXPECT_EQ(edge(), ring);
    }
}

TEST_F(AppKeyboard, EnterAndSpacePressTheFocusedImageButton) {
    TForm1 &form = startActive();
    QWidget *help = control<QWidget>(form, "helpknapp");
    QWidget *panel = control<QWidget>(form, "PanelHelp");
    help->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help, Qt::Key_Return);
    EXPECT_TRUE(panel->isVisible());
    // The help button toggles its panel, so Return opening it and Space closing it proves both
    // keys with one button.
    QTest::keyClick(help, Qt::Key_Space);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(control<QWidget>(form, "Helpimg")->isVisible()) << "the bar is back after the press";

    const auto weekStart = [&form] { return monthGrid(form)->StartOfWeek(); };
    const auto before = weekStart();
    QWidget *change = control<QWidget>(form, "changeknapp");
    change->setFocus(Qt::TabFocusReason);
    // The keypad's Enter is a key code of its own, apart from the Key_Return used above.
    QTest::keyClick(change, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_NE(weekStart(), before);

    QWidget *save = control<QWidget>(form, "saveknapp");
    save->setFocus(Qt::TabFocusReason);
    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(sink->messages, QStringList{QStringLiteral("Settings saved")});
}

TEST_F(AppKeyboard, ShortcutsSaveOpenTheHelpAndExit) {
    TForm1 &form = startActive();
    QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(sink->messages, QStringList{QStringLiteral("Settings saved")});
    EXPECT_FALSE(savedPreferences().isEmpty());

    QTest::keyClick(focused(), Qt::Key_F1);
    EXPECT_TRUE(control<QWidget>(form, "PanelHelp")->isVisible());
    QTest::keyClick(focused(), Qt::Key_F1);
    EXPECT_FALSE(control<QWidget>(form, "PanelHelp")->isVisible());

    // The spy has to be connected before the key is sent, and Ctrl+Q comes last because it closes
    // the window the other checks need.
    QSignalSpy closed(&form, &TForm1::closed);
    QTest::keyClick(focused(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(AppKeyboard, PageDownInTheGridShowsTheNextMonth) {
    TForm1 &form = startActive(); // 21 June 2020
    TSRCalendar *grid = monthGrid(form);
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->Month(), 7);
    EXPECT_EQ(grid->Day(), 21);
    QTest::keyClick(grid, Qt::Key_PageUp);
    // Two presses from July pass June and end in May: 7 - 2 = 5.
    QTest::keyClick(grid, Qt::Key_PageUp);
    EXPECT_EQ(grid->Month(), 5);
}

// Paged months away, Home in the grid or "Today" in its menu comes back to today, the lists with it.
TEST_F(AppKeyboard, HomeAndTodayInTheMenuSelectToday) {
    const std::pair<const char *, std::function<void(TSRCalendar *)>> ways[] = {
        {"Home", [](TSRCalendar *grid) { QTest::keyClick(grid, Qt::Key_Home); }},
        {"Today",
         [this](TSRCalendar *) { window->findChild<QAction *>(QStringLiteral("Today"))->trigger(); }},
    };
    for (const auto &[way, select] : ways) {
        SCOPED_TRACE(way);
        // Each way gets its own start, so "Today" is not tried on a grid that "Home" has already
        // brought back.
        TForm1 &form = startActive(); // 21 June 2020, 12:00
        TSRCalendar *grid = monthGrid(form);
        grid->setFocus(Qt::TabFocusReason);
        // Twelve presses reach June 2019 and two more April, so year and month both have to come
        // back.
        for (int i = 0; i < 14; ++i)
            QTest::keyClick(grid, Qt::Key_PageUp); // April 2019
        // Paging keeps day 21, so without this step a way that restored only month and year would
        // pass.
        QTest::keyClick(grid, Qt::Key_Left);
        ASSERT_EQ(grid->Year(), 2019);
        select(grid);
        EXPECT_EQ(QDate(grid->Year(), grid->Month(), grid->Day()), QDate(2020, 6, 21));
        // The year list begins at 1700, which puts 2020 in row 320; the month list counts from 0,
        // so June is row 5.
        EXPECT_EQ(control<ListBox>(form, "ListBox1")->selectedRow(), 2020 - 1700);
        EXPECT_EQ(control<ListBox>(form, "ListBox2")->selectedRow(), 5);
    }
}

TEST_F(AppKeyboard, AMessageBoxShowsItsWholeTitleAndGivesTheFocusBack) {
    TForm1 &form = startActive();
    QWidget *help = control<QWidget>(form, "helpknapp");
    help->setFocus(Qt::TabFocusReason);
    int boxWidth = 0;
    QString title;
    QFont font;
    // Queued before ShowMessage() because that call returns only once the box is closed. The timer
    // fires in the box's own event loop, copies out what is checked later and accepts the box.
    QTimer::singleShot(0, &form, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxWidth = box->width();
        title = box->windowTitle();
        font = box->font();
        box->accept();
    });
    MessageBoxSink(&form).ShowMessage(QStringLiteral("Settings saved"));
    // The title in a bold face, beside an icon and three buttons of a title bar.
    font.setBold(true);
    // Four places of 24 pixels make 96, so a title 120 pixels wide needs a box of at least 216.
    EXPECT_GE(boxWidth, QFontMetrics(font).horizontalAdvance(title) + 4 * 24) << title.toStdString();
    // The window becomes active again only some time after the box closes, and until then no focus
    // can be read from it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(focused(), help);
    QTest::keyClick(focused(), Qt::Key_F1);
    EXPECT_TRUE(control<QWidget>(form, "PanelHelp")->isVisible());
}

} // namespace
