// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon layer: hint length, the menu on either button, the icon's removal, hiding and
// restoring with and without a notification area.
#include "chrome/TTrayIcon.h"

#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace noctarion;

namespace {

// Drives a tray icon component through its setters and reads the outcome back from the component
// and from the QSystemTrayIcon it hands out. The constructor's second argument says whether there
// is a notification area, so both situations can be tested whatever the desktop offers. Clicks are
// simulated by calling iconActivated with a reason. The platform icon exists only after the
// component was made visible with a notification area present, so tests that dereference
// systemTrayIcon() call setIconVisible(true) first.
QIcon filledIcon(Qt::GlobalColor color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

TEST(ChromeTrayIcon, HintIsCutTo63CodeUnitsWithoutSplittingACharacter) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two code units
    // The rows sit around the limit of 63 code units. 62 letters plus the smile make 64 units, and
    // a plain cut at 63 would leave half a surrogate pair, so the whole character goes and 62
    // remain. 61 letters plus the smile make exactly 63, so only the "e" is dropped.
    struct Case {
        QString hint;
        QString kept;
    } cases[] = {
        {"Noctarion", "Noctarion"},
        {QString(63, 'a'), QString(63, 'a')},
        {QString(64, 'a'), QString(63, 'a')},
        {QString(200, 'b'), QString(63, 'b')},
        {QString(62, 'c') + smile, QString(62, 'c')},
        {QString(61, 'd') + smile + "e", QString(61, 'd') + smile},
        {"", ""},
    };
    for (const Case &c : cases) {
        TTrayIcon tray(nullptr, true);
        tray.setIcon(filledIcon(Qt::white));
        tray.setHint(c.hint);
        tray.setIconVisible(true);
        EXPECT_EQ(tray.Hint(), c.kept) << c.hint.size();
        EXPECT_EQ(tray.systemTrayIcon()->toolTip(), c.kept) << c.hint.size();
    }
}

TEST(ChromeTrayIcon, TooltipOnlyWhileShowHintIsSet) {
    TTrayIcon tray(nullptr, true);
    tray.setIcon(filledIcon(Qt::white));
    tray.setHint("Noctarion");
    tray.setIconVisible(true);
    // The icon is already on show here, so the switch has to reach the live platform icon. The
    // hint itself must be kept, because turning the switch back on brings the text back without
    // another setHint.
    tray.setShowHint(false);
    EXPECT_EQ(tray.systemTrayIcon()->toolTip(), QString());
    tray.setShowHint(true);
    EXPECT_EQ(tray.systemTrayIcon()->toolTip(), "Noctarion");
}

TEST(ChromeTrayIcon, MenuPopsUpOnTheRightButtonAndWithLeftPopupOnTheLeft) {
    // The right button (Context) opens the menu whatever leftPopup says, while Trigger depends on
    // it. The middle button and the double click are tried with leftPopup on, to show that the
    // setting does not extend to them.
    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        bool leftPopup;
        bool opens;
    } cases[] = {
        {QSystemTrayIcon::Context, false, true},     {QSystemTrayIcon::Context, true, true},
        {QSystemTrayIcon::Trigger, true, true},      {QSystemTrayIcon::Trigger, false, false},
        {QSystemTrayIcon::MiddleClick, true, false}, {QSystemTrayIcon::DoubleClick, true, false},
    };
    for (const Case &c : cases) {
        // Declared before the tray, so it is destroyed after it and the tray's menu pointer stays
        // valid for the tray's whole life.
        QMenu menu;
        menu.addAction("Open");
        menu.addSeparator();
        menu.addAction("Exit");
        TTrayIcon tray(nullptr, true);
        tray.setIcon(filledIcon(Qt::white));
        tray.setPopupMenu(&menu);
        tray.setLeftPopup(c.leftPopup);
        tray.setIconVisible(true);
        tray.iconActivated(c.reason);
        EXPECT_EQ(menu.isVisible(), c.opens) << c.reason << " left popup " << c.leftPopup;
        menu.close();
    }
}

TEST(ChromeTrayIcon, NoMenuMeansNothingPopsUp) {
    TTrayIcon tray(nullptr, true);
    tray.setIcon(filledIcon(Qt::white));
    // With left popup on, the Trigger below is a reason that would open a menu. With it off, the
    // last activation would do nothing even if a menu were still there.
    tray.setLeftPopup(true);
    tray.setIconVisible(true);
    tray.iconActivated(QSystemTrayIcon::Context); // must not crash
    auto menu = std::make_unique<QMenu>();
    tray.setPopupMenu(menu.get());
    menu.reset(); // the component does not own the menu and notices its end
    tray.iconActivated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(tray.PopupMenu(), nullptr);
}

TEST(ChromeTrayIcon, IconIsRemovedWhenHiddenAndWhenTheComponentIsDestroyed) {
    auto tray = std::make_unique<TTrayIcon>(nullptr, true);
    tray->setIcon(filledIcon(Qt::white));
    tray->setIconVisible(true);
    ASSERT_TRUE(tray->isInTray());
    tray->setIconVisible(false);
    EXPECT_FALSE(tray->isInTray());
    // Hiding takes the icon out of the tray but keeps the platform object, which can still be
    // asked for its state.
    EXPECT_FALSE(tray->systemTrayIcon()->isVisible());
    tray->setIconVisible(true);
    // A QPointer turns null when its object is deleted, so it can still be examined after the
    // component is gone, where a raw pointer would dangle.
    const QPointer<QSystemTrayIcon> platformIcon = tray->systemTrayIcon();
    ASSERT_TRUE(platformIcon && platformIcon->isVisible());
    tray.reset();
    EXPECT_TRUE(platformIcon.isNull());
}

TEST(ChromeTrayIcon, HoldersThatAreNeverShownAddNothing) {
    TTrayIcon holder(nullptr, true);
    holder.setIcon(filledIcon(Qt::black));
    holder.setShowHint(false);
    EXPECT_FALSE(holder.isInTray());
    EXPECT_EQ(holder.systemTrayIcon(), nullptr);
}

TEST(ChromeTrayIcon, ANewIconReachesTheNotificationArea) {
    const QIcon dark = filledIcon(Qt::black);
    const QIcon bright = filledIcon(Qt::yellow);
    TTrayIcon tray(nullptr, true);
    tray.setIcon(dark);
    tray.setIconVisible(true);
    // Set while the icon is visible. The new icon must also survive being hidden and shown again,
    // not give way to the one the component started with.
    tray.setIcon(bright);
    tray.setIconVisible(false);
    tray.setIconVisible(true);
    // Copies of a QIcon share one cache key while separately built icons have different ones, so
    // this tells the two icons apart without comparing pixels.
    EXPECT_EQ(tray.systemTrayIcon()->icon().cacheKey(), bright.cacheKey());
}

TEST(ChromeTrayIcon, WithoutANotificationAreaTheIconIsNeverAdded) {
    TTrayIcon tray(nullptr, false);
    tray.setIcon(filledIcon(Qt::white));
    tray.setHint("Noctarion");
    tray.setIconVisible(true);
    // IconVisible() reports what was asked for and isInTray() what came of it. This is the case
    // where the two differ.
    EXPECT_TRUE(tray.IconVisible());
    EXPECT_FALSE(tray.isInTray());
    EXPECT_EQ(tray.systemTrayIcon(), nullptr);
}

TEST(ChromeTrayIcon, HideAndRestoreTheMainWindow) {
    struct Case {
        const char *name;
        bool trayAvailable;
        bool iconVisible;
        bool hidden;    // after HideApplication: the window is hidden ...
        bool minimized; // ... or minimized to the task bar, so it can still be reached
    } cases[] = {
        {"tray", true, true, true, false},
        {"no tray", false, true, false, true},
        {"icon not shown", true, false, false, true},
    };
    for (const Case &c : cases) {
        QWidget window;
        window.show();
        TTrayIcon tray(nullptr, c.trayAvailable);
        tray.setIcon(filledIcon(Qt::white));
        tray.setIconVisible(c.iconVisible);
        tray.HideApplication(&window);
        // A minimized window does not count as hidden for isHidden(), so the two outcomes need a
        // check each.
        EXPECT_EQ(window.isHidden(), c.hidden) << c.name;
        EXPECT_EQ(window.isMinimized(), c.minimized) << c.name;
        tray.RestoreApplication(&window);
        EXPECT_TRUE(window.isVisible()) << c.name;
        EXPECT_FALSE(window.isMinimized()) << c.name;
    }
}

TEST(ChromeTrayIcon, WithoutAMainWindowTheApplicationsShownWindowsAreHiddenAndRestored) {
    QWidget first;
    QWidget second;
    QWidget neverShown;
    first.show();
    second.show();
    TTrayIcon tray(nullptr, true);
    tray.setIcon(filledIcon(Qt::white));
    tray.setIconVisible(true);
    tray.HideApplication();
    EXPECT_TRUE(first.isHidden());
    EXPECT_TRUE(second.isHidden());
    tray.RestoreApplication();
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    // Restoring may bring back only what HideApplication hid. Showing each top-level window of the
    // application would make this one appear for the first time.
    EXPECT_TRUE(neverShown.isHidden());
}

} // namespace
