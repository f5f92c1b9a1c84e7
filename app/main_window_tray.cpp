// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the tray icon and its menu, hiding to the tray and restoring, start minimized, leaving, and the
// four-hour restart.
#include "app/main_window.h"

#include "app/LifeCycle.h"
#include "app/WindowControls.h"
#include "app/WorldMap.h"
#include "prefs/PreferencesStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

namespace noctarion {

void TForm1::createTray() {
    life_ = std::make_unique<LifeCycle>(this, environment_.trayAvailable);
    connect(life_->Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(life_->Close1, &QAction::triggered, this, &TForm1::Close1Click);
    connect(createHiddenButton(this, "Button2", QStringLiteral("Hide")), &QPushButton::clicked, this,
            &TForm1::Button2Click);
    connect(createHiddenButton(this, "Button3", QStringLiteral("Exit")), &QPushButton::clicked, this,
            &TForm1::Button3Click);
    life_->Timerstartaom =
        createTimer(this, "Timerstartaom", LifeCycle::RestartIntervalMs, this, &TForm1::TimerstartaomTimer);
    life_->Timerstartaom->setTimerType(Qt::VeryCoarseTimer); // to the second is close enough for four hours
    // Started once start-up has finished.
}

void TForm1::Button2Click() {
    life_->HiddenToTray = true;
    life_->LookForTray();
    life_->HideApplication(this);
}

void TForm1::Open1Click() {
    // The tray component restores a window it did not hide as well, so a window on show is not hidden
    // first (it would blink).
    life_->Traymoon->RestoreApplication(this);
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    life_->HiddenToTray = false;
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
        life_->Timerstartaom->start(LifeCycle::RestartRetryMs);
        return;
    }
    life_->Timerstartaom->stop();
    life_->RestartPending = true;
    close();
}

void TForm1::FormClose() {
    if (life_->RestartPending) {
        life_->RestartPending = false; // one restart, one new instance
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
    for (QTimer *timer : {Timer4, map_->Timerprickrorlig}) {
        if (!inView)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    }
}

void TForm1::changeEvent(QEvent *event) {
    if (event->type() == QEvent::WindowStateChange && life_->HiddenToTray && !isMinimized() && !isHidden())
        life_->HiddenToTray = false;
    QWidget::changeEvent(event);
}

void TForm1::CheckStartClick() {
    Memospara.put(prefs::StartMinimizedLine, life_->CheckStart->isChecked() ? "1" : "0");
}

} // namespace noctarion
