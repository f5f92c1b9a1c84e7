// SPDX-License-Identifier: GPL-3.0-or-later
// The window's life in the notification area: the tray icon Traymoon with its menu and the phase icons it
// takes, hiding to the tray and restoring, the pending start minimized, and the four-hour restart.
#pragma once

#include "chrome/TTrayIcon.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

namespace noctarion {

class LifeCycle {
    Q_DECLARE_TR_FUNCTIONS(LifeCycle)

public:
    // The menu, the phase icon holders and the tray icon; `trayAvailable` asks the desktop.
    LifeCycle(QWidget *window, std::function<bool()> trayAvailable);

    QMenu *PopupMenu1 = nullptr;
    QAction *Open1 = nullptr, *N1 = nullptr, *Close1 = nullptr;
    // "Start minimized", checkable: the hidden CheckStart's choice (preference line 10) from the menu.
    QAction *StartMinimized1 = nullptr;
    std::array<TTrayIcon *, 29> TrayIcon{}; // TrayIcon[1] .. TrayIcon[28], the phase icons (never shown)
    TTrayIcon *Traymoon = nullptr;          // the icon in the notification area
    QTimer *Timerstartaom = nullptr;        // 4 hours, from the end of start-up
    QCheckBox *CheckStart = nullptr;        // "Start Program Minimized" (never shown)

    bool HiddenToTray = false;
    bool StartMinimizedPending = false;
    bool RestartPending = false;

    static constexpr int RestartIntervalMs = 14'400'000; // four hours
    static constexpr int RestartRetryMs = 1000;          // while a message box waits for its answer

    // The tray icon takes the phase icon of a PictureIndex.
    void UpdateTrayIcon(int pictureIndex);
    // Hides the window to the tray (the tray component's HideApplication); without a notification area it
    // is minimized to the task bar instead.
    void HideApplication(QWidget *window);
    // A notification area that came up after the program (a desktop still starting) takes the icon now.
    void LookForTray();

private:
    std::function<bool()> trayAvailable_;
    // The tray icon holder (1..28, TrayIconN) whose icon the tray shows; 0 before the first display.
    int trayIconHolderShown_ = 0;
};

} // namespace noctarion
