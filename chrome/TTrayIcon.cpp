// SPDX-License-Identifier: GPL-3.0-or-later
#include "chrome/TTrayIcon.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QWidget>

namespace noctarion {
TTrayIcon::TTrayIcon(QObject *parent, bool trayAvailable) : QObject(parent), trayAvailable_(trayAvailable) {}

// The icon is also a child of this object, but deleting it here takes it out of the child list, so
// QObject's destructor does not delete it again.
TTrayIcon::~TTrayIcon() {
    if (trayIcon_) {
        trayIcon_->hide();
        delete trayIcon_;
    }
}

void TTrayIcon::setIcon(const QIcon &icon) {
    // Kept even while there is no platform icon; updateTray() applies it when the icon is shown.
    icon_ = icon;
    if (trayIcon_)
        trayIcon_->setIcon(icon_);
}

void TTrayIcon::ShowNotice(const QString &title, const QString &text) {
    if (trayIcon_ && isInTray())
        trayIcon_->showMessage(title, text, QSystemTrayIcon::Information);
}

void TTrayIcon::setHint(const QString &hint) {
    // A 70-unit hint is cut to 63 units, or to 62 when the unit at index 62 is the first half of a
    // surrogate pair.
    qsizetype length = std::min<qsizetype>(hint.size(), MaxHintLength);
    // Never split a character made of two UTF-16 code units.
    if (length < hint.size() && length > 0 && hint.at(length - 1).isHighSurrogate())
        --length;
    hint_ = hint.left(length);
    if (trayIcon_)
        trayIcon_->setToolTip(toolTip());
}

void TTrayIcon::setShowHint(bool show) {
    showHint_ = show;
    if (trayIcon_)
        trayIcon_->setToolTip(toolTip());
}

void TTrayIcon::setIconVisible(bool visible) {
    iconVisible_ = visible;
    updateTray();
}

void TTrayIcon::setPopupMenu(QMenu *menu) {
    popupMenu_ = menu;
}

void TTrayIcon::setLeftPopup(bool left) {
    leftPopup_ = left;
}

void TTrayIcon::setTrayAvailable(bool available) {
    trayAvailable_ = available;
    updateTray();
}

QString TTrayIcon::toolTip() const {
    return showHint_ ? hint_ : QString();
}

bool TTrayIcon::isInTray() const {
    return trayIcon_ && trayIcon_->isVisible();
}

// Brings the platform icon in line with iconVisible_ and trayAvailable_, both of which must be
// true for it to show. The icon is created the first time it is wanted and afterwards only hidden,
// so pointers from systemTrayIcon() hold until this object is destroyed.
void TTrayIcon::updateTray() {
    const bool wanted = iconVisible_ && trayAvailable_;
    if (wanted && !trayIcon_) {
        trayIcon_ = new QSystemTrayIcon(this);
        connect(trayIcon_, &QSystemTrayIcon::activated, this, &TTrayIcon::iconActivated);
    }
    if (!trayIcon_)
        return;
    // Picture and tooltip are set before the icon is made visible, so it does not appear without
    // them.
    if (wanted) {
        trayIcon_->setIcon(icon_);
        trayIcon_->setToolTip(toolTip());
    }
    trayIcon_->setVisible(wanted);
}

void TTrayIcon::iconActivated(QSystemTrayIcon::ActivationReason reason) {
    // The menu is held by a QPointer, so this also covers a menu its owner has deleted since.
    if (!popupMenu_)
        return;
    if (reason == QSystemTrayIcon::Context || (reason == QSystemTrayIcon::Trigger && leftPopup_))
        popupMenu_->popup(QCursor::pos());
}

namespace {

// The windows of the application that HideApplication puts away when it is given no main window:
// shown top-level windows and dialogs, but not menus, tooltips or the tray icon's own window (which
// bypasses the window manager).
QList<QWidget *> shownApplicationWindows() {
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog) &&
            !widget->windowFlags().testFlag(Qt::BypassWindowManagerHint))
            windows.append(widget);
    }
    return windows;
}

} // namespace

void TTrayIcon::HideApplication(QWidget *mainWindow) {
    const QList<QWidget *> windows =
        mainWindow ? QList<QWidget *>{mainWindow->window()} : shownApplicationWindows();
    const bool hide = isInTray();
    for (QWidget *window : windows) {
        // Recorded for minimized windows too, and once only, so hiding twice does not restore a
        // window twice.
        if (!hiddenWindows_.contains(window))
            hiddenWindows_.append(window);
        if (hide)
            window->hide();
        else
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
    }
}

void TTrayIcon::RestoreApplication(QWidget *mainWindow) {
    // A copy of the list, because the loop below removes entries from hiddenWindows_ as it goes.
    QList<QPointer<QWidget>> windows;
    if (mainWindow)
        windows.append(mainWindow->window());
    else
        windows = hiddenWindows_;
    for (const QPointer<QWidget> &window : windows) {
        if (!window)
            continue;
        hiddenWindows_.removeAll(window);
        // Only the minimized bit is cleared, so a window that was maximized comes back maximized.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    }
    // Drops the entries of windows destroyed while hidden, whose QPointers have become null.
    hiddenWindows_.removeAll(nullptr);
}

} // namespace noctarion
