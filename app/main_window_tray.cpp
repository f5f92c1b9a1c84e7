// TForm1: the tray icon and its menu, hiding to the tray and restoring, start minimized, leaving, and the
// four-hour restart.
#include "app/main_window.h"

#include "chrome/ResourceIcon.h"
#include "chrome/TTrayIcon.h"
#include "phase/PhaseModel.h"
#include "prefs/PreferencesStore.h"
#include "resources/PictureNames.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace noctarion {
namespace {

constexpr int RestartIntervalMs = 14'400'000; // four hours
constexpr int RestartRetryMs = 1000;          // while a message box waits for its answer

} // namespace

void TForm1::createTray() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Open1 = PopupMenu1->addAction(QStringLiteral("Open"));
    Open1->setObjectName(QStringLiteral("Open1"));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Close1 = PopupMenu1->addAction(QStringLiteral("Exit"));
    Close1->setObjectName(QStringLiteral("Close1"));
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(Close1, &QAction::triggered, this, &TForm1::Close1Click);

    // The holders only carry the phase icons; they are never shown, so they ask nothing of the desktop.
    for (int n = 1; n <= noctarion::phase::TrayIconHolderCount; ++n) {
        TrayIcon[n] = new TTrayIcon(this, false);
        TrayIcon[n]->setObjectName(QStringLiteral("TrayIcon%1").arg(n));
        TrayIcon[n]->setIcon(resourceIcon(noctarion::trayIconResource(n)));
        TrayIcon[n]->setShowHint(false);
        TrayIcon[n]->setIconVisible(false);
    }

    Traymoon = new TTrayIcon(this, environment_.trayAvailable());
    Traymoon->setObjectName(QStringLiteral("Traymoon"));
    Traymoon->setIcon(resourceIcon(QStringLiteral(":/icons/noctarion32.png")));
    Traymoon->setHint(QStringLiteral("Noctarion"));
    Traymoon->setShowHint(true);
    Traymoon->setPopupMenu(PopupMenu1);
    Traymoon->setLeftPopup(true);
    Traymoon->setIconVisible(true);

    Button2 = createHiddenButton("Button2", QStringLiteral("Hide"));
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Button3 = createHiddenButton("Button3", QStringLiteral("Exit"));
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    Timerstartaom = createTimer("Timerstartaom", RestartIntervalMs, &TForm1::TimerstartaomTimer);
    Timerstartaom->setTimerType(Qt::VeryCoarseTimer); // to the second is close enough for four hours
    // Armed by ArmRestart once start-up has finished.
}

void TForm1::ArmRestart() {
    Timerstartaom->start(RestartIntervalMs);
}

void TForm1::UpdateTrayIcon(int pictureIndex) {
    TrayIconHolderShown = noctarion::phase::TrayIconHolder(pictureIndex);
    if (TrayIconHolderShown == 0)
        return;
    // A notification area that came up after the program (a desktop still starting) takes the icon now.
    if (!Traymoon->trayAvailable())
        Traymoon->setTrayAvailable(environment_.trayAvailable());
    Traymoon->setIcon(TrayIcon[TrayIconHolderShown]->Icon());
    Traymoon->setIconVisible(false);
    Traymoon->setIconVisible(true);
}

void TForm1::HideApplication() {
    // Without a notification area the tray component minimizes the window to the task bar instead.
    Traymoon->HideApplication(this);
}

void TForm1::Button2Click() {
    HiddenToTray = true;
    if (!Traymoon->trayAvailable())
        Traymoon->setTrayAvailable(environment_.trayAvailable());
    HideApplication();
}

void TForm1::Open1Click() {
    // The tray component restores a window it did not hide as well, so a window on show is not hidden
    // first (it would blink).
    Traymoon->RestoreApplication(this);
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    HiddenToTray = false;
}

void TForm1::Close1Click() {
    close();
}

void TForm1::Button3Click() {
    close();
}

void TForm1::TimerstartaomTimer() {
    // A restart under an open message box would take the box away unanswered: it follows the box instead.
    if (QApplication::activeModalWidget()) {
        Timerstartaom->start(RestartRetryMs);
        return;
    }
    Timerstartaom->stop();
    RestartPending = true;
    close();
}

void TForm1::FormClose() {
    if (RestartPending) {
        RestartPending = false; // one restart, one new instance
        environment_.relaunch();
    }
}

void TForm1::closeEvent(QCloseEvent *event) {
    FormClose();
    event->accept();
    closed_ = true;
    emit closed();
}

void TForm1::hideEvent(QHideEvent *event) {
    RunViewTimers(false);
    QWidget::hideEvent(event);
}

void TForm1::RunViewTimers(bool inView) {
    outOfView_ = !inView;
    // Until start-up has finished Timer4 carries its duties whether the window is seen or not.
    if (!StartupDone)
        return;
    for (QTimer *timer : {Timer4, Timerprickrorlig}) {
        if (!inView)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    }
}

void TForm1::changeEvent(QEvent *event) {
    if (event->type() == QEvent::WindowStateChange && HiddenToTray && !isMinimized() && !isHidden())
        HiddenToTray = false;
    QWidget::changeEvent(event);
}

void TForm1::CheckStartClick() {
    Memospara.put(noctarion::prefs::StartMinimizedLine, CheckStart->isChecked() ? "1" : "0");
}

} // namespace noctarion
