// SPDX-License-Identifier: GPL-3.0-or-later
// The window's chrome part on Qt's offscreen platform: the tray icon and its menu, hiding and restoring,
// leaving and the four-hour restart, start minimized with and without a notification area, the image
// buttons, the help panel and the link labels.
#include "window_fixture.h"

#include "app/EndSignals.h"
#include "app/Relaunch.h"
#include "chrome/TTrayIcon.h"
#include "chrome/TUrlLabel.h"
#include "controls/TImage.h"
#include "phase/PhaseModel.h"
#include "places/PlaceFinder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include <functional>
#include <sys/mman.h>
#include <unistd.h>

using namespace noctarion;

namespace {

// Adds to the window fixture the ways of bringing the window up on screen and mouse events made by
// hand. The tests below call the window's timer handlers directly, so no test waits one second,
// ten seconds or four hours for a real tick.
class AppChrome : public WindowTest {
protected:
    // Shows the window but leaves start-up unfinished: the first Timer4 tick has not come, so the
    // restart timer is not armed and a start minimized has not yet hidden anything. A test that
    // needs either calls Timer4Timer itself.
    TForm1 &startShown() {
        TForm1 &form = start();
        form.show();
        return form;
    }

    // The preference line has to be in the file before the window is built, because the window
    // takes its settings at start. The window returned is still visible; it leaves the screen at
    // its first Timer4Timer.
    TForm1 &startMinimized() {
        PreferenceLines lines = defaultLines();
        lines[StartMinimizedLine] = "1";
        writePreferences(lines);
        return startShown();
    }

    // The phase icon the tray shows, by its holder: 1..28, 0 for none of them.
    static int trayHolderShown(const TForm1 &form) {
        // Copies of a QIcon share one cache key, so an equal key tells which holder's icon was
        // assigned to Traymoon without comparing pixels. Two separately loaded icons differ in
        // their keys even if they look alike.
        for (int n = 1; n <= noctarion::phase::TrayIconHolderCount; ++n)
            if (trayIconHolder(form, n)->Icon().cacheKey() ==
                control<TTrayIcon>(form, "Traymoon")->Icon().cacheKey())
                return n;
        return 0;
    }

    // Runs the picture animation to its end, as Timer1 would.
    static void finishAnimation(TForm1 &form) {
        // The limit of 64 ticks turns an animation that never stops its timer into a failed
        // assertion instead of a hanging test run.
        for (int tick = 0; tick < 64 && control<QTimer>(form, "Timer1")->isActive(); ++tick)
            form.Timer1Timer();
        // A fatal assertion in a helper leaves only the helper: the calling test is marked as
        // failed but goes on with its next line.
        ASSERT_FALSE(control<QTimer>(form, "Timer1")->isActive());
    }

    // A mouse event on a control as the window system delivers it (after a press the pressed control
    // holds the mouse, so the release comes to it wherever the pointer is).
    static void send(QWidget *control, QEvent::Type type, Qt::MouseButton button, QPoint at) {
        // Qt's convention for buttons(): a press already counts its own button as held, a release
        // no longer does. A move is sent with no button held, which makes it plain hovering.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        // Local and global position describe the same point, so a handler may read either. The
        // point may lie outside the control, which is how a release elsewhere is played.
        QMouseEvent event(type, QPointF(at), QPointF(control->mapToGlobal(at)), button, held, Qt::NoModifier);
        // sendEvent runs the handlers before it returns, so a test can check the result on its
        // next line. It also skips the search for the widget under the pointer: the named control
        // gets the event even if something covers it.
        QApplication::sendEvent(control, &event);
    }
    static void press(QWidget *control, Qt::MouseButton button = Qt::LeftButton, QPoint at = {5, 5}) {
        send(control, QEvent::MouseButtonPress, button, at);
    }
    static void release(QWidget *control, Qt::MouseButton button = Qt::LeftButton, QPoint at = {5, 5}) {
        send(control, QEvent::MouseButtonRelease, button, at);
    }
    static void moveOver(QWidget *control) { send(control, QEvent::MouseMove, Qt::NoButton, {5, 5}); }
};

// ---- The tray icon and its menu -------------------------------------------------------------------------

TEST_F(AppChrome, TrayIconHasItsHintAndMenuAndShowsTodaysPhase) {
    TForm1 &form = start();
    // Counted from the test's clock the quarter is 6 days, 20 hours and 16 minutes away, which the
    // hint gives as 7 days, not as the 6 whole days that have room in between.
    const TTrayIcon &tray = *control<TTrayIcon>(form, "Traymoon");
    // The name and the next principal phase by its true instant: the test's clock stands at 2020-06-21 12:00,
    // the first quarter falls on 2020-06-28 08:16 UT
    EXPECT_EQ(tray.Hint(), QStringLiteral("Noctarion \u2013 first quarter in 7 days"));
    EXPECT_TRUE(tray.ShowHint());
    EXPECT_TRUE(tray.IconVisible());
    EXPECT_TRUE(tray.isInTray());
    EXPECT_TRUE(tray.LeftPopup());
    EXPECT_EQ(tray.PopupMenu(), control<QMenu>(form, "PopupMenu1"));

    // actions() lists the entries in menu order, so the indices below also fix the order the user
    // sees. The size is asserted first because items[3] must exist.
    const QList<QAction *> items = control<QMenu>(form, "PopupMenu1")->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], control<QAction>(form, "Open1"));
    EXPECT_EQ(items[0]->text(), "Open");
    EXPECT_EQ(items[1], control<QAction>(form, "StartMinimized1"));
    EXPECT_EQ(items[1]->text(), "Start minimized");
    EXPECT_TRUE(items[1]->isCheckable());
    EXPECT_EQ(items[2], control<QAction>(form, "N1"));
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], control<QAction>(form, "Close1"));
    EXPECT_EQ(items[3]->text(), "Exit");

    // The numbered holders are only a store of icons. None of them may appear in the notification
    // area itself; Traymoon is the one icon there and borrows a holder's picture.
    for (int n = 1; n <= noctarion::phase::TrayIconHolderCount; ++n) {
        const TTrayIcon *holder = trayIconHolder(form, n);
        EXPECT_EQ(holder->objectName(), QStringLiteral("TrayIcon%1").arg(n));
        EXPECT_FALSE(holder->IconVisible()) << n;
        EXPECT_FALSE(holder->ShowHint()) << n;
        EXPECT_FALSE(holder->isInTray()) << n;
        // An empty QIcon would return a null pixmap of size 0 x 0, so this also proves that each
        // holder has a picture, and one large enough not to come out smaller than 16 x 16.
        EXPECT_EQ(holder->Icon().pixmap(16, 16).size(), QSize(16, 16)) << n;
    }
    // The first display put the day's phase icon into the notification area.
    const int holder = noctarion::phase::TrayIconHolder(insides(form).TargetPicture);
    // The icon goes by TargetPicture, the picture the animation is heading for, and so is right at
    // once, without waiting for the animation to pass through the pictures before it.
    EXPECT_EQ(trayHolderShown(form), holder);
    // Looks at the QSystemTrayIcon underneath as well, since the component's own property could
    // change without the new icon reaching the desktop.
    EXPECT_EQ(tray.systemTrayIcon()->icon().cacheKey(), trayIconHolder(form, holder)->Icon().cacheKey());
}

TEST_F(AppChrome, TrayIconChangesWithTheDayOnlyWhileHidden) {
    // The start-up tick is needed here: from then on a change of the selected day refreshes the
    // display, which is what the tray icon is or is not to follow.
    TForm1 &form = startAndTick(QDateTime(QDate(2020, 6, 21), QTime(12, 0))); // new moon
    const int today = trayHolderShown(form);
    monthGrid(form)->SetDay(5); // a waxing crescent
    // The display has moved to the 5th, but the window was not sent to the tray, so the icon keeps
    // the phase it had.
    EXPECT_EQ(trayHolderShown(form), today);

    form.show();
    form.Button2Click();
    // Must differ from the 5th selected above, so that the selection changes and a refresh runs
    // while the window is in the tray.
    monthGrid(form)->SetDay(6);
    const int shown = noctarion::phase::TrayIconHolder(insides(form).TargetPicture);
    // Keeps the next checks from being empty: if the 6th shared its icon with the new moon, an
    // icon that never changed would pass them.
    EXPECT_NE(shown, today);
    EXPECT_EQ(trayHolderShown(form), shown);
    EXPECT_EQ(control<TTrayIcon>(form, "Traymoon")->systemTrayIcon()->icon().cacheKey(),
              trayIconHolder(form, shown)->Icon().cacheKey());
    EXPECT_TRUE(control<TTrayIcon>(form, "Traymoon")->isInTray());
}

TEST_F(AppChrome, OpenShowsTheWindowInNormalStateFromEveryState) {
    // The ways the window can stand before Open is chosen. The result has to be the same for all
    // of them, also for a window that needs nothing done.
    struct Case {
        const char *name;
        std::function<void(TForm1 &)> before;
    } cases[] = {
        {"shown", [](TForm1 &) {}},
        {"hidden to the tray", [](TForm1 &form) { form.Button2Click(); }},
        {"minimized", [](TForm1 &form) { form.showMinimized(); }},
        {"maximized", [](TForm1 &form) { form.showMaximized(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts its own window, so that a state left by one case cannot help the next
        // to pass.
        TForm1 &form = startShown();
        c.before(form);
        // Triggering the action, not calling its handler, also tests that the menu entry is
        // connected.
        control<QAction>(form, "Open1")->trigger();
        EXPECT_TRUE(form.isVisible());
        // No state flag at all is expected, so Open also takes a maximized window back to its
        // normal size.
        EXPECT_EQ(form.windowState(), Qt::WindowNoState);
        EXPECT_FALSE(insides(form).HiddenToTray);
        EXPECT_TRUE(control<TTrayIcon>(form, "Traymoon")->isInTray());
    }
}

// ---- Leaving and the four-hour restart ------------------------------------------------------------------

TEST_F(AppChrome, ExitAndTheCloseBoxEndTheProgramAndStartNothing) {
    // The ways out of the program that the user has. Each must report the closing exactly once and
    // ask for no new instance, which is what sets them apart from the four-hour restart.
    struct Case {
        const char *name;
        bool hiddenFirst;
        std::function<void(TForm1 &)> leave;
    } cases[] = {
        {"tray menu Exit", false, [](TForm1 &form) { control<QAction>(form, "Close1")->trigger(); }},
        {"tray menu Exit while hidden", true,
         [](TForm1 &form) { control<QAction>(form, "Close1")->trigger(); }},
        {"exit button", false, [](TForm1 &form) { control<QPushButton>(form, "Button3")->click(); }},
        {"close box", false, [](TForm1 &form) { form.close(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TForm1 &form = startShown();
        if (c.hiddenFirst)
            form.Button2Click();
        // Made after a possible Hide, so the count covers the leaving alone. The form is still
        // read after it has closed, so closing must not delete the window.
        QSignalSpy closed(&form, &TForm1::closed);
        c.leave(form);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(relaunches, 0);
    }
}

// What only a seen window shows rests while it is hidden: no timer of the window runs in the tray (but
// the four-hour restart).
TEST_F(AppChrome, HiddenToTheTrayOnlyTheRestartTimerRuns) {
    const auto running = [](const TForm1 &form) {
        QStringList names;
        // Only the window's direct children are searched, which leaves out timers that belong to
        // controls inside it.
        for (const QTimer *timer : form.findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
            if (timer->isActive())
                names << timer->objectName();
        // Sorting makes the comparison independent of the order in which the timers were created.
        // The digit sorts before the letters, hence Timer4, Timerprickrorlig, Timerstartaom in the
        // expected lists.
        names.sort();
        return names;
    };
    for (const bool startMinimized : {false, true}) {
        SCOPED_TRACE(startMinimized ? "started minimized" : "hidden with Hide");
        // The loop's variable hides the member function of the same name, so the call needs
        // this->.
        TForm1 &form = startMinimized ? this->startMinimized() : startShown();
        form.Timer4Timer();                      // start-up ends
        control<QTimer>(form, "Timer1")->stop(); // the picture animation ends by itself
        control<QTimer>(form, "Timer3")->stop(); // its one tick 10 s after start
        // When started minimized, the Timer4 tick above has already hidden the window, so only the
        // other case shows the full set of timers first and then hides it by hand.
        if (!startMinimized) {
            EXPECT_EQ(running(form), (QStringList{"Timer4", "Timerprickrorlig", "Timerstartaom"}));
            form.Button2Click();
        }
        EXPECT_TRUE(form.isHidden());
        EXPECT_EQ(running(form), QStringList{"Timerstartaom"});
        control<QAction>(form, "Open1")->trigger();
        // Opening has to start again what hiding stopped, from either way into the tray. Timer1
        // and Timer3 stay off, as they were before.
        EXPECT_EQ(running(form), (QStringList{"Timer4", "Timerprickrorlig", "Timerstartaom"}));
    }
}

// The handler only writes to its pipe; the event loop turns each signal into `received`.
TEST(AppEndSignals, EachEndSignalArrivesThroughTheEventLoop) {
    // Has to exist before the first raise: without a handler these signals end the process by
    // default, and the test run with it.
    EndSignals endSignals;
    QSignalSpy received(&endSignals, &EndSignals::received);
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        received.clear();
        // raise returns only after the handler has run. The count of 0 on the next line therefore
        // shows that the handler itself emits nothing.
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_EQ(received.count(), 0); // nothing runs inside the handler
        // Runs an event loop until the signal comes, for 5 seconds at most, and returns at once
        // when it does.
        ASSERT_TRUE(received.wait(5000));
        EXPECT_EQ(received.takeFirst().at(0).toInt(), number);
    }
}

TEST_F(AppChrome, HidingDoesNotEndTheProgram) {
    TForm1 &form = startShown();
    // The closed signal is how leaving shows itself in the tests above, so a hidden window that
    // stays silent here is still a running program.
    QSignalSpy closed(&form, &TForm1::closed);
    form.Button2Click();
    EXPECT_TRUE(form.isHidden());
    EXPECT_EQ(closed.count(), 0);
}

TEST_F(AppChrome, TheFourHourTimerClosesTheWindowAndStartsOneNewInstance) {
    TForm1 &form = startShown();
    // Armed only once start-up has finished (the first tick of Timer4).
    EXPECT_FALSE(control<QTimer>(form, "Timerstartaom")->isActive());
    form.Timer4Timer();
    // 4 hours x 3600 seconds x 1000 = 14,400,000 milliseconds.
    EXPECT_EQ(control<QTimer>(form, "Timerstartaom")->interval(), 14'400'000);
    EXPECT_TRUE(control<QTimer>(form, "Timerstartaom")->isActive());
    QSignalSpy closed(&form, &TForm1::closed);
    // Stands for the four hours running out. The new instance is asked for and the window closed
    // within this one call, so both can be checked straight after it.
    form.TimerstartaomTimer();
    EXPECT_EQ(relaunches, 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(form.isVisible());
    form.close(); // a second close starts nothing more
    EXPECT_EQ(relaunches, 1);
}

// The restart's new instance goes on with the old one's settings, saved or not (a found place, its zone, an
// option), on the new day; it tells of the settings file only where the file has become unreadable since
// the old instance read or wrote it.
TEST_F(AppChrome, TheRestartGoesOnWithTheSettingsAsTheyStandAndTellsOnlyOfAFileLostSince) {
    struct Case {
        const char *what;
        bool fileAtStart, saved, fileAtRestart, told;
    };
    // The failure is told when the old instance had read or written the file and the file is gone
    // at the restart: (fileAtStart or saved) and not fileAtRestart. With no file, but a save and
    // then a removal, that gives true; with no file at any time it gives false, since the user was
    // already told at the first start.
    const Case cases[] = {
        {"no file, never saved", false, false, false, false},
        {"no file, saved, then removed", false, true, false, true},
        {"a file, removed since", true, false, false, true},
        {"a file, still there", true, false, true, false},
        {"no file, one made since", false, false, true, false},
    };
    const QString loadFailed = QStringLiteral("An error occurred while loading preferences");
    // PlaceFound takes a place by its position in the built-in table, and the first match of the
    // query gives that position. The table must hold the place, because front() needs at least one
    // match.
    const std::size_t tromso =
        places::PlaceTable::BuiltIn().matches(places::ParsePlaceQuery("Tromsø, NO")).front();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left behind. Removing a file that does not exist merely
        // returns false, so the first case needs no exception.
        QFile::remove(preferencesPath());
        if (c.fileAtStart)
            writePreferences(defaultLines());
        // The old instance of each case is to be a first start, not the successor of the case
        // before.
        handedOver.reset();
        sink->messages.clear();
        // 23:00 plus the four hours of the restart timer is 03:00 on the 22nd, the clock of the
        // renewed window below, so the restart crosses midnight.
        TForm1 &old = startAndTick(QDateTime(QDate(2020, 6, 21), QTime(23, 0)));
        EXPECT_EQ(sink->messages, c.fileAtStart ? QStringList() : QStringList{loadFailed});
        old.PlaceFound(tromso);
        control<QCheckBox>(old, "Checkfiske")->setChecked(true);
        if (c.saved)
            old.ButtonSparaClick();
        // The file is removed even after a save and, where wanted, written anew with the default
        // lines. In the case where it is still there it therefore holds neither the found place
        // nor the option, and the new window can have them only from the handover.
        QFile::remove(preferencesPath());
        if (c.fileAtRestart)
            writePreferences(defaultLines());
        const std::string settings = insides(old).Memospara.text();
        // Emptied just before the tick, so that the assertion below proves this restart filled it.
        restartHandover.reset();
        old.TimerstartaomTimer();
        ASSERT_TRUE(restartHandover);

        // Plays the step between the two processes: what the old window handed out is given to the
        // next start.
        handedOver = restartHandover;
        // After a save the old window's "Settings saved" is still in the sink. It must go, so that
        // the comparison sees only what the new window tells.
        sink->messages.clear();
        TForm1 &renewed = startAndTick(QDateTime(QDate(2020, 6, 22), QTime(3, 0)));
        EXPECT_EQ(sink->messages, c.told ? QStringList{loadFailed} : QStringList());
        // Compares the whole text of the settings, so a line that the checks below do not name
        // cannot get lost unseen.
        EXPECT_EQ(insides(renewed).Memospara.text(), settings);
        EXPECT_EQ(control<ListBox>(renewed, "ListBox3")->rowText(0),
                  QStringLiteral("Europe/Oslo  (Tromsø, NO)"));
        EXPECT_EQ(insides(renewed).CurrentZone.name(), "Europe/Oslo");
        EXPECT_EQ(control<ListBox>(renewed, "ListLat1")->selectedRow(), 20); // 69°N
        EXPECT_TRUE(control<QCheckBox>(renewed, "Checkfiske")->isChecked());
        EXPECT_EQ(control<TSRCalendar>(renewed, "SRCalendar")->Day(), 22); // the new day
    }
}

// A restart due while a message box waits would take the box away unanswered: it waits for the box.
TEST_F(AppChrome, TheRestartWaitsUntilTheOpenMessageBoxHasClosed) {
    // The start-up tick arms the restart timer, which the test needs running so that it can see
    // its interval change.
    TForm1 &form = startAndTick();
    form.show();
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    // show() returns at once, unlike exec(), so the test goes on while the modal box stays open.
    box.show();
    QSignalSpy closed(&form, &TForm1::closed);
    form.TimerstartaomTimer();
    EXPECT_EQ(relaunches, 0);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(form.isVisible());
    QTimer *restart = control<QTimer>(form, "Timerstartaom");
    EXPECT_TRUE(restart->isActive());
    // Down from 14,400,000 ms: the restart is put off by a second at a time, not by another four
    // hours.
    EXPECT_EQ(restart->interval(), 1000); // looks again each second
    // A second tick with the box still open: the restart has to go on waiting, not merely skip one
    // turn.
    form.TimerstartaomTimer();
    EXPECT_EQ(relaunches, 0);
    box.close();
    form.TimerstartaomTimer();
    EXPECT_EQ(relaunches, 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(form.HasClosed());
    // Once the restart has happened the one-second timer must be off, or it would fire again and
    // could start another instance.
    EXPECT_FALSE(restart->isActive());
}

// The new instance takes the handover from the descriptor its variable names, closes it and drops the
// variable; a variable that names no file of its own brings nothing.
TEST(RestartHandover, TheNewInstanceTakesItOnceFromTheNamedDescriptor) {
    // A file that lives only in memory and is reached through its descriptor, so the test leaves
    // nothing on disk.
    const int memory = ::memfd_create("handover-test", 0);
    ASSERT_GE(memory, 0);
    // Eight letters and the line end make 10 bytes. The write leaves the file's offset at 10, its
    // end, so a reader that did not go back to the start would find nothing.
    ASSERT_EQ(::write(memory, "settings\r\n", 10), 10);
    int pipeEnds[2];
    // A descriptor that is open but is not a file. Its write end stays open during the loop, so an
    // attempt to read it to the end would block instead of returning.
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // The order of the first two rows matters: the second names the same descriptor again and gets
    // nothing because the first has closed it. Further down, 0 and 2 are standard input and
    // standard error, which are open in most processes and must be left alone, and "7x" begins
    // with a number but is not one.
    const struct {
        std::string value;
        std::optional<std::string> taken;
    } cases[] = {
        {std::to_string(memory), "settings\r\n"}, // read from its start, whatever its offset
        {std::to_string(memory), std::nullopt},   // closed once taken
        {std::to_string(pipeEnds[0]), std::nullopt},
        {"0", std::nullopt},
        {"2", std::nullopt},
        {"-4", std::nullopt},
        {"7x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        ::setenv(RestartHandoverVariable, c.value.c_str(), 1);
        EXPECT_EQ(takeRestartHandover(), c.taken);
        // The variable has to go whether or not it brought anything, because processes started
        // later inherit the environment and would look for a descriptor that is not theirs.
        EXPECT_EQ(std::getenv(RestartHandoverVariable), nullptr);
    }
    ::close(pipeEnds[1]);
    EXPECT_EQ(takeRestartHandover(), std::nullopt); // no variable: a first start
}

TEST_F(AppChrome, TheNewInstanceIsTheProgramsOwnExecutableWhateverTheWorkingFolderHolds) {
    // The working folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QString before = QDir::currentPath();
    // An empty file under the older executable's name: this test only forms the command, and nothing may
    // ever run the file.
    QFile decoy(folder.filePath(QStringLiteral("Noctarion3.exe")));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.close();
    // The command is formed once in the usual folder and once in the folder with the decoy; the
    // folder must make no difference to which program is named.
    for (const QString &workingFolder : {before, folder.path()}) {
        ASSERT_TRUE(QDir::setCurrent(workingFolder));
        const ProgramStart command = ownExecutableStart();
        EXPECT_TRUE(QFileInfo(command.program).isAbsolute()) << command.program.toStdString();
        // Canonical paths resolve symbolic links, so the comparison holds even when the tests were
        // started through a link.
        EXPECT_EQ(QFileInfo(command.program).canonicalFilePath(),
                  QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        EXPECT_TRUE(command.arguments.isEmpty());
        // The new instance is to start in the folder the old one stands in, so relative paths keep
        // their meaning.
        EXPECT_EQ(command.workingDirectory, QDir::currentPath());
    }
    QDir::setCurrent(before);
}

// ---- Start minimized ------------------------------------------------------------------------------------

TEST_F(AppChrome, StartMinimizedHidesToTheTrayOrWithoutOneMinimizes) {
    // Whether there is a notification area is decided at the first tick, not at the start: the
    // third case begins without one and still ends hidden, with its icon in the tray.
    struct Case {
        const char *name;
        bool trayAtStart, trayAtFirstTick;
        bool hidden; // hidden with only the tray icon left, or else minimized to the task bar
    } cases[] = {
        {"tray", true, true, true},
        {"no tray", false, false, false},
        {"tray comes up after the start", false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        trayAvailable = c.trayAtStart;
        TForm1 &form = startMinimized();
        EXPECT_TRUE(form.isVisible()); // shown for the first second
        // Changed between the start and the tick, so the window has to ask again and cannot rely
        // on an answer kept from the start.
        trayAvailable = c.trayAtFirstTick;
        form.Timer4Timer();
        // The flag is set even where the window is only minimized. It says that the window was put
        // away; isHidden and isMinimized tell in which of the two ways.
        EXPECT_TRUE(insides(form).HiddenToTray);
        EXPECT_EQ(form.isHidden(), c.hidden);
        EXPECT_EQ(form.isMinimized(), !c.hidden);
        EXPECT_EQ(control<TTrayIcon>(form, "Traymoon")->isInTray(), c.hidden);
        EXPECT_TRUE(control<QTimer>(form, "Timer1")->isActive()); // the animation runs hidden ...
        finishAnimation(form);
        EXPECT_EQ(form.isHidden(), c.hidden); // ... and ends with the program hidden again
        EXPECT_EQ(form.isMinimized(), !c.hidden);
        // Without a notification area Traymoon is not shown anywhere, so its phase is checked only
        // in the hidden cases.
        if (c.hidden) {
            EXPECT_EQ(trayHolderShown(form), noctarion::phase::TrayIconHolder(insides(form).TargetPicture));
        }
    }
}

TEST_F(AppChrome, WithoutATrayAWindowRestoredFromTheTaskBarStaysOpen) {
    trayAvailable = false;
    TForm1 &form = startMinimized();
    form.Timer4Timer();
    finishAnimation(form);
    ASSERT_TRUE(form.isMinimized());
    // Restoring from the task bar passes no handler of the program's own, only a change of window
    // state. The window has to notice that change and drop the flag, or the end of the next
    // animation would put it away again.
    form.setWindowState(Qt::WindowNoState); // the user restores it from the task bar
    EXPECT_FALSE(insides(form).HiddenToTray);
    monthGrid(form)->SetDay(3); // the next animation ends with the window where it is
    finishAnimation(form);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(AppChrome, StartMinimizedBoxWritesLineTen) {
    TForm1 &form = start();
    // Starts with true because the box is unchecked at first, and setChecked signals only a
    // change. Going back and forth shows that both values are written.
    for (const bool checked : {true, false, true}) {
        control<QCheckBox>(form, "CheckStart")->setChecked(checked);
        EXPECT_EQ(insides(form).Memospara.get(StartMinimizedLine), checked ? "1" : "0");
    }
}

// The tray menu's "Start minimized" is the same choice, saved with SAVE SETTINGS.
TEST_F(AppChrome, StartMinimizedInTheTrayMenuWritesLineTenAndIsSaved) {
    TForm1 &form = startAndTick();
    auto *item = control<QAction>(form, "StartMinimized1");
    EXPECT_FALSE(item->isChecked()); // line 10 "0"
    // Triggering a checkable action flips its check mark before the handler runs. The check box
    // and the preference line must both follow, as the three show one choice.
    item->trigger();
    EXPECT_TRUE(control<QCheckBox>(form, "CheckStart")->isChecked());
    EXPECT_EQ(insides(form).Memospara.get(StartMinimizedLine), "1");
    // Lines end in CR LF, so splitting at LF leaves the CR on each piece, hence "0\r" and "1\r".
    // For a line that is not there value() returns an empty array, which fails the comparison
    // instead of reading past the end.
    const auto savedLine = [this] { return savedPreferences().split('\n').value(int(StartMinimizedLine)); };
    EXPECT_EQ(savedLine(), QByteArray("0\r")) << "not before the save";
    form.ButtonSparaClick();
    EXPECT_EQ(savedLine(), QByteArray("1\r"));
    // Changed back without a save: the preferences in memory now say "0", while the file still
    // says "1".
    item->trigger();
    EXPECT_EQ(insides(form).Memospara.get(StartMinimizedLine), "0");

    // Restored from the file, the item shows the choice.
    window.reset();
    // A checked item can only come from the file, since the last choice made in the old window was
    // to turn it off.
    EXPECT_TRUE(control<QAction>(startAndTick(), "StartMinimized1")->isChecked());
}

// ---- The image buttons ----------------------------------------------------------------------------------

struct ImageButton {
    const char *name;
    const char *base;
    const char *hover;
    const char *area;
    QRect bar, clickArea;
};
// Rectangles are x, y, width and height. A click area reaches a little past its bar on all sides:
// for exit the bar covers x 690 to 788 and y 16 to 31, the area x 688 to 792 and y 15 to 33.
// Object names are case-sensitive, so the capital in "Helpimg" is needed.
const ImageButton ShownButtons[] = {
    {"exit", "exitimg", "exitimg2", "exitknapp", {690, 16, 99, 16}, {688, 15, 105, 19}},
    {"save", "saveimg", "saveimg2", "saveknapp", {690, 74, 99, 16}, {688, 72, 105, 20}},
    {"change start of week",
     "changeimg",
     "changeimg2",
     "changeknapp",
     {690, 101, 98, 18},
     {688, 100, 105, 20}},
    {"help", "Helpimg", "helpimg2", "helpknapp", {690, 130, 99, 16}, {688, 129, 105, 20}},
};

TEST_F(AppChrome, FourImageButtonsShowTheirBarsUnderTheirClickAreasAndTheHideButtonNone) {
    TForm1 &form = startShown();
    for (const ImageButton &b : ShownButtons) {
        SCOPED_TRACE(b.name);
        TImage *base = control<TImage>(form, b.base);
        EXPECT_EQ(base->geometry(), b.bar);
        EXPECT_EQ(control<TImage>(form, b.hover)->geometry(), b.bar);
        EXPECT_EQ(control<TImage>(form, b.area)->geometry(), b.clickArea);
        // A picture of exactly the bar's size is drawn neither scaled nor cut.
        EXPECT_EQ(base->Picture().size(), b.bar.size());
        EXPECT_TRUE(base->isVisible());
        EXPECT_TRUE(control<TImage>(form, b.hover)->isHidden());
        // Bar, hover bar and click area lie on top of each other. childAt returns the topmost
        // visible one, so this fixes their stacking: with a bar on top, the bar would get the
        // press and no command would run.
        EXPECT_EQ(form.childAt(b.bar.center()),
                  control<TImage>(form, b.area)); // the click area receives the mouse
    }
    for (const TImage *part : {control<TImage>(form, "hideimg"), control<TImage>(form, "hideimg2"),
                               control<TImage>(form, "hideknapp")})
        EXPECT_TRUE(part->isHidden()) << part->objectName().toStdString();
    for (TImage *marker : {control<TImage>(form, "Imagestrack2"), control<TImage>(form, "Imagedstrack"),
                           control<TImage>(form, "Image30")}) {
        EXPECT_EQ(marker->size(), QSize(10, 7));
        EXPECT_EQ(form.childAt(marker->geometry().center()), marker);
    }
    // These push buttons are not shown but still work: click() needs a button to be enabled, not
    // visible, and other tests use it to run the commands.
    for (const QPushButton *button :
         {control<QPushButton>(form, "Button2"), control<QPushButton>(form, "Button3"),
          control<QPushButton>(form, "ButtonHelpknapp")})
        EXPECT_TRUE(button->isHidden()) << button->objectName().toStdString();
}

TEST_F(AppChrome, AClickOnEachImageButtonAndMarkerRunsItsCommand) {
    // The markers name changeimg as their bar, since a click on any of them does the same as the
    // change button, down to its pressed look.
    struct Case {
        const char *name;
        const char *clicked;
        const char *bar; // the bar that vanishes while it is pressed
        std::function<bool(TForm1 &)> ran;
    } cases[] = {
        {"exit", "exitknapp", "exitimg", [](TForm1 &form) { return form.isHidden(); }},
        {"save", "saveknapp", "saveimg",
         [this](TForm1 &) { return sink->messages == QStringList{"Settings saved"}; }},
        {"change start of week", "changeknapp", "changeimg",
         [](TForm1 &form) { return monthGrid(form)->StartOfWeek() == TSRCalendar::dowMonday; }},
        {"help", "helpknapp", "Helpimg",
         [](TForm1 &form) { return control<QWidget>(form, "PanelHelp")->isVisible(); }},
        {"phase marker", "Imagestrack2", "changeimg",
         [](TForm1 &form) { return monthGrid(form)->StartOfWeek() == TSRCalendar::dowMonday; }},
        {"kilometres marker", "Imagedstrack", "changeimg",
         [](TForm1 &form) { return monthGrid(form)->StartOfWeek() == TSRCalendar::dowMonday; }},
        {"miles marker", "Image30", "changeimg",
         [](TForm1 &form) { return monthGrid(form)->StartOfWeek() == TSRCalendar::dowMonday; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sink->messages.clear();
        TForm1 &form = startShown(); // the week starts on Sunday by default
        // Makes the later Monday meaningful: if the week already began on Monday, the change
        // button and the three markers would seem to work without doing anything.
        ASSERT_EQ(monthGrid(form)->StartOfWeek(), TSRCalendar::dowSunday);
        press(control<TImage>(form, c.clicked));
        EXPECT_TRUE(control<TImage>(form, c.bar)->isHidden());
        // The press alone only hides the bar. The command waits for the release, which leaves the
        // user time to move away and call it off.
        EXPECT_FALSE(c.ran(form));
        release(control<TImage>(form, c.clicked));
        EXPECT_TRUE(c.ran(form));
        EXPECT_FALSE(control<TImage>(form, c.bar)->isHidden());
        EXPECT_EQ(relaunches, 0);
    }
}

TEST_F(AppChrome, APressReleasedOutsideOrAnotherButtonsClickRunsNothing) {
    struct Case {
        const char *name;
        Qt::MouseButton button;
        // Relative to the pressed control. {-40, 60} is 40 pixels left of it and below its height
        // of 19 or 20, while {5, 5} is inside it.
        QPoint releaseAt;
    } cases[] = {
        {"left press released outside", Qt::LeftButton, {-40, 60}},
        {"right click", Qt::RightButton, {5, 5}},
        {"middle click", Qt::MiddleButton, {5, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TForm1 &form = startShown();
        // The saved bytes are compared as well as the messages, so a save that says nothing would
        // be noticed too.
        const QByteArray fileBefore = savedPreferences();
        for (TImage *area : {control<TImage>(form, "helpknapp"), control<TImage>(form, "saveknapp"),
                             control<TImage>(form, "changeknapp"), control<TImage>(form, "exitknapp")}) {
            press(area, c.button);
            release(area, c.button, c.releaseAt);
        }
        EXPECT_TRUE(control<QWidget>(form, "PanelHelp")->isHidden());
        EXPECT_TRUE(sink->messages.isEmpty());
        EXPECT_EQ(savedPreferences(), fileBefore);
        EXPECT_EQ(monthGrid(form)->StartOfWeek(), TSRCalendar::dowSunday);
        EXPECT_TRUE(form.isVisible());
        // The bars must be back in all three cases: a left release brings its bar back even
        // outside the area, and the other buttons do so here because they are released over it.
        for (const TImage *bar : {control<TImage>(form, "Helpimg"), control<TImage>(form, "saveimg"),
                                  control<TImage>(form, "changeimg"), control<TImage>(form, "exitimg")})
            EXPECT_TRUE(bar->isVisible()) << bar->objectName().toStdString();
    }
}

TEST_F(AppChrome, ARightPressReleasedOutsideKeepsTheBarHiddenUntilAReleaseOverIt) {
    TForm1 &form = startShown();
    press(control<TImage>(form, "saveknapp"), Qt::RightButton);
    // The area is 105 pixels wide, so x = 200 lies well outside it. Unlike the left button, the
    // right one does not bring the bar back from there.
    release(control<TImage>(form, "saveknapp"), Qt::RightButton, {200, 5});
    EXPECT_TRUE(control<TImage>(form, "saveimg")->isHidden());
    release(control<TImage>(form, "saveknapp"), Qt::RightButton);
    EXPECT_TRUE(control<TImage>(form, "saveimg")->isVisible());
    EXPECT_TRUE(sink->messages.isEmpty());
}

TEST_F(AppChrome, HoverShowsOnAMoveWhileTheBarShowsAndGoesAtTheNextTick) {
    TForm1 &form = startShown();
    QTimer *reset = control<QTimer>(form, "Timer5");
    EXPECT_EQ(reset->interval(), 300);
    EXPECT_FALSE(reset->isActive()); // it runs only while a hover bar shows
    for (const ImageButton &b : ShownButtons) {
        SCOPED_TRACE(b.name);
        moveOver(control<TImage>(form, b.area));
        EXPECT_TRUE(control<TImage>(form, b.hover)->isVisible());
        EXPECT_TRUE(reset->isActive());
        // One tick takes the hover bar away whether or not the pointer is still there; leaving the
        // control sends nothing that this relies on. With no hover bar left, the timer stops
        // itself.
        form.Timer5Timer();
        EXPECT_TRUE(control<TImage>(form, b.hover)->isHidden());
        EXPECT_FALSE(reset->isActive());
        moveOver(control<TImage>(form, b.area)); // the next movement brings it back
        EXPECT_TRUE(control<TImage>(form, b.hover)->isVisible());
        // Pressed: the hover bar stays until the tick, and moves no longer bring it back.
        press(control<TImage>(form, b.area), Qt::RightButton);
        EXPECT_TRUE(control<TImage>(form, b.hover)->isVisible());
        form.Timer5Timer();
        moveOver(control<TImage>(form, b.area));
        EXPECT_TRUE(control<TImage>(form, b.hover)->isHidden());
        // Ends the press, so that this button shows its bar again before the next row begins.
        release(control<TImage>(form, b.area), Qt::RightButton);
    }
    for (TImage *marker : {control<TImage>(form, "Imagestrack2"), control<TImage>(form, "Imagedstrack"),
                           control<TImage>(form, "Image30")})
        moveOver(marker);
    EXPECT_TRUE(control<TImage>(form, "changeimg2")->isHidden()); // the markers have no hover
}

// ---- The help panel -------------------------------------------------------------------------------------

TEST_F(AppChrome, HelpPanelHoldsItsLinesInTheOrderOfTheWorkAndTheHelpButtonTogglesIt) {
    // Positions are relative to the panel, not to the window. The caption texts are compared as a
    // whole, spaces included, as in the one that begins with a space.
    struct Line {
        const char *label;
        QPoint at;
        const char *caption;
        bool underlined;
    } lines[] = {
        {"Label23", {8, 8}, "Help", false},
        {"Label25", {8, 32}, "How to get correct Moon and Sun data about your location:", true},
        {"Label26", {8, 56}, "1. Choose Time Zone (hint from the numbers under the map)", false},
        {"Label33", {10, 72}, "Its first row names your zone, summer time included", false},
        {"Label27", {8, 88}, "2. Mark +0.5 h (+30 min) if you are in for example:", false},
        {"Label28", {21, 104}, "Middle Australia, India, Burma, Afghanistan or Venezuela", false},
        {"Label29", {8, 120}, "3. Mark Summer Time (added 1 h) if daylight saving time", false},
        {"Label24", {8, 136}, "4. Click on map where you are (or Ctrl+F, by name)", false},
        {"Label30", {8, 152}, "5. Look in map book or search the Internet and refine", false},
        {"Label31", {20, 168}, "latitude and longitude to the left of the  map", false},
        {"LabelLocalDayHelp",
         {8, 184},
         "6. Mark \"Local day\" for the times of the day on your clock",
         false},
        {"Label32", {8, 200}, "7. Click on \"Save settings\"", false},
        {"Label12", {8, 216}, "Button \"Change start of week\":", true},
        {"Label20", {8, 232}, " A week starts with Sunday or Monday in different countries", false},
        {"LabelTruePhasesHelp",
         {8, 248},
         "\"True phases\": the phase days as the sky has them; hover a day",
         false},
        {"Label34", {8, 264}, "Mark \"Show Good Fish Days\":", true},
        {"Label35", {8, 280}, "Shows a Fish Calendar (good fish days are marked green)", false},
    };
    TForm1 &form = startShown();
    EXPECT_EQ(control<QWidget>(form, "PanelHelp")->parentWidget(), control<QWidget>(form, "Panel1"));
    EXPECT_EQ(control<QWidget>(form, "PanelHelp")->geometry(), QRect(2, 3, 307, 305));
    EXPECT_TRUE(control<QWidget>(form, "PanelHelp")->isHidden());
    // Label9 lies where the panel will open. Finding it now and not after the click shows that the
    // panel is stacked above it, not just marked as visible.
    EXPECT_EQ(form.childAt(control<QLabel>(form, "Label9")->geometry().center()),
              control<QLabel>(form, "Label9"));

    control<QPushButton>(form, "ButtonHelpknapp")->click();
    ASSERT_TRUE(control<QWidget>(form, "PanelHelp")->isVisible());
    EXPECT_NE(form.childAt(control<QLabel>(form, "Label9")->geometry().center()),
              control<QLabel>(form, "Label9")); // the panel covers the caption
    for (const Line &line : lines) {
        const QLabel *label = control<QLabel>(form, line.label);
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->parentWidget(), control<QWidget>(form, "PanelHelp"));
        EXPECT_EQ(label->pos(), line.at);
        EXPECT_EQ(label->text(), QString::fromUtf8(line.caption));
        EXPECT_EQ(label->font().underline(), line.underlined);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The width the text needs in its present font is added to the label's left edge and must
        // stay within the panel's 307 pixels, so a longer caption or a wider font fails here.
        EXPECT_LE(label->x() + label->sizeHint().width(),
                  control<QWidget>(form, "PanelHelp")->width()); // no line is cut off
    }
    EXPECT_TRUE(control<QLabel>(form, "Label23")->font().bold());
    EXPECT_EQ(control<QLabel>(form, "Label23")->font().pixelSize(), 13);
    EXPECT_EQ(control<QLabel>(form, "Label26")->font().pixelSize(), 11);

    // The handler of the push button closes the panel and that of the image button opens it again,
    // which shows that both toggle the same state.
    form.ButtonHelpknappClick();
    EXPECT_TRUE(control<QWidget>(form, "PanelHelp")->isHidden());
    form.helpknappClick();
    EXPECT_TRUE(control<QWidget>(form, "PanelHelp")->isVisible());
}

// ---- The bottom lines and their links -------------------------------------------------------------------

TEST_F(AppChrome, EachLinkLiesOverItsAddressAndOpensItsTarget) {
    // The first two links lie on the same white line and each covers its own part of it, so their
    // positions differ only by the text before them.
    struct Case {
        const char *link;
        const char *line;
        const char *caption;
        const char *target;
    } cases[] = {
        {"UrlLabel1", "Label3", "www.example.org", "https://www.example.org"},
        {"UrlLabel3", "Label3", "noctarion@example.org", "mailto:noctarion@example.org"},
        {"UrlLabel2", "Label15", "USGS", "https://astrogeology.usgs.gov"},
    };
    TForm1 &form = startShown();
    EXPECT_TRUE(control<QLabel>(form, "Label10")->text().startsWith("Noctarion 3.4"));
    EXPECT_TRUE(control<QLabel>(form, "Label10")->font().bold());
    EXPECT_EQ(control<QLabel>(form, "Label10")->pos(), QPoint(314, 448));
    EXPECT_EQ(control<QLabel>(form, "Label3")->pos(), QPoint(314, 461));
    EXPECT_EQ(control<QLabel>(form, "Label15")->pos(), QPoint(678, 454));
    EXPECT_TRUE(control<QLabel>(form, "Label15")->toolTip().contains("NASA Visible Earth"));
    EXPECT_TRUE(control<QLabel>(form, "Label15")->toolTip().contains("GeoNames (CC BY 4.0)"));
    // The lines stay apart and inside the window.
    EXPECT_LT(control<QLabel>(form, "Label10")->geometry().right(), control<QLabel>(form, "Label15")->x());
    EXPECT_LT(control<QLabel>(form, "Label3")->geometry().right(), control<QLabel>(form, "Label15")->x());
    // right() is the last pixel inside a rectangle, x + width - 1, hence the - 1 on the window's
    // side too.
    EXPECT_LE(control<QLabel>(form, "Label15")->geometry().right(), form.width() - 1);

    for (const Case &c : cases) {
        TUrlLabel *link = control<TUrlLabel>(form, c.link);
        const QLabel *line = control<QLabel>(form, c.line);
        SCOPED_TRACE(link->objectName().toStdString());
        EXPECT_EQ(link->text(), c.caption);
        // The link covers the address in the white line, character for character.
        const QString before = line->text().left(line->text().indexOf(QString::fromUtf8(c.caption)));
        ASSERT_TRUE(line->text().contains(QString::fromUtf8(c.caption)));
        // The expected place is worked out from the line's own font: its left edge plus the width
        // of the text before the address. It therefore follows a change of text or font, with no
        // fixed number to correct.
        EXPECT_EQ(link->pos(), line->pos() + QPoint(line->fontMetrics().horizontalAdvance(before), 0));
        // Equal widths for the same text show that link and line use matching fonts; otherwise the
        // letters would drift apart along the address.
        EXPECT_EQ(link->fontMetrics().horizontalAdvance(link->text()),
                  line->fontMetrics().horizontalAdvance(QString::fromUtf8(c.caption)));
        EXPECT_EQ(form.childAt(link->geometry().center()), link);

        QList<QUrl> opened;
        // Takes the place of the real opening, so no browser or mail program starts, and reports
        // success. It holds a reference to the list of this turn of the loop, so the link must not
        // be clicked after the turn has ended.
        link->setOpener([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 5));
        EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromUtf8(c.target))});
    }
}

TEST_F(AppChrome, CopyOnALinkPutsItsCaptionOnTheClipboard) {
    TForm1 &form = startShown();
    const QList<QAction *> items = control<TUrlLabel>(form, "UrlLabel3")->contextMenu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), "Copy");
    // Runs the entry without showing the menu, which would wait for the user.
    items[0]->trigger();
    // The caption is copied, not the target: the address comes without the "mailto:" that a click
    // would open.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "noctarion@example.org");
}

} // namespace
