// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real X server with a tray host: the icon is docked in the tray, either mouse button pops its
// menu up (the release does nothing further), an item of the menu can be chosen, and the icon leaves
// the tray when the component is destroyed.
#include "chrome/TTrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace noctarion;

namespace {

// Runs one of the X tools and returns what it printed; an empty string when it failed.
QString runTool(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool xdotool(const QStringList &arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

// Whether the X window is a descendant of the tray host's panel, read from the window tree.
bool dockedInTrayer(WId window) {
    const QString tree = runTool("xwininfo", {"-root", "-tree"});
    const QString id = QStringLiteral("0x%1 ").arg(window, 0, 16);
    int panelIndent = -1;
    for (const QString &line : tree.split('\n')) {
        const int indent = static_cast<int>(line.indexOf(QRegularExpression("\\S")));
        if (indent < 0)
            continue;
        if (panelIndent >= 0 && indent <= panelIndent)
            panelIndent = -1; // left the panel's subtree
        if (line.contains("(\"panel\" \"trayer\")"))
            panelIndent = indent;
        else if (panelIndent >= 0 && line.trimmed().startsWith(id))
            return true;
    }
    return false;
}

// The window the platform made for the tray icon: the one top-level window bypassing the window manager.
QWidget *trayIconWindow() {
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowFlags().testFlag(Qt::BypassWindowManagerHint) && widget->isVisible())
            return widget;
    return nullptr;
}

TEST(ChromeTrayE2E, TheIconIsDockedItsMenuOpensAndItLeavesTheTrayWhenDestroyed) {
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000))
        << "the tray host did not appear";

    QMenu menu;
    QAction *open = menu.addAction("Open");
    menu.addSeparator();
    QAction *exit = menu.addAction("Exit");
    int opened = 0;
    int exited = 0;
    QObject::connect(open, &QAction::triggered, [&] { ++opened; });
    QObject::connect(exit, &QAction::triggered, [&] { ++exited; });

    QPixmap moon(16, 16);
    moon.fill(Qt::yellow);
    auto tray = std::make_unique<TTrayIcon>(nullptr, true);
    tray->setIcon(QIcon(moon));
    tray->setHint("Noctarion");
    tray->setPopupMenu(&menu);
    tray->setLeftPopup(true);
    tray->setIconVisible(true);

    QWidget *iconWindow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (iconWindow = trayIconWindow()) != nullptr; }, 5000));
    const WId iconId = iconWindow->winId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dockedInTrayer(iconId); }, 5000))
        << "the icon's window is not inside the tray host";
    QRect where;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            where = tray->systemTrayIcon()->geometry();
            return where.isValid() && where.topLeft() != QPoint(0, 0);
        },
        5000));
    const QString x = QString::number(where.center().x());
    const QString y = QString::number(where.center().y());

    for (const char *button : {"3", "1"}) { // the right button, then the left one
        SCOPED_TRACE(button);
        ASSERT_TRUE(xdotool({"mousemove", x, y, "mousedown", button}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 3000)) << "no menu on the press";
        ASSERT_TRUE(xdotool({"mouseup", button}));
        QTest::qWait(300);
        EXPECT_TRUE(menu.isVisible()) << "the release closed the menu";
        EXPECT_EQ(opened + exited, 0) << "the release chose an item";
        ASSERT_TRUE(xdotool({"key", "Escape"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu.isVisible(); }, 3000));
    }

    ASSERT_TRUE(xdotool({"mousemove", x, y, "mousedown", "3", "mouseup", "3"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 3000));
    const QPoint exitAt = menu.mapToGlobal(menu.actionGeometry(exit).center());
    ASSERT_TRUE(
        xdotool({"mousemove", QString::number(exitAt.x()), QString::number(exitAt.y()), "click", "1"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return exited == 1; }, 3000)) << "choosing Exit did nothing";
    EXPECT_EQ(opened, 0);

    tray.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dockedInTrayer(iconId); }, 5000))
        << "the icon stayed in the tray after the component was destroyed";
}

} // namespace
