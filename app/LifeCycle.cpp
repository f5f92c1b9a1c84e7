// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LifeCycle.h"

#include "chrome/ResourceIcon.h"
#include "controls/Colours.h"
#include "phase/PhaseModel.h"
#include "resources/PictureNames.h"

namespace noctarion {

// Sets up the tray menu, a row of hidden holders with one phase icon each, and the visible tray
// icon, all under the given window. UpdateTrayIcon later copies a holder's icon to Traymoon. The
// trayAvailable callback is asked here and again through LookForTray for as long as Traymoon has
// no tray.
LifeCycle::LifeCycle(QWidget *window, std::function<bool()> trayAvailable)
    : trayAvailable_(std::move(trayAvailable)) {
    PopupMenu1 = new QMenu(window);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    keepCheckSquaresVisible(PopupMenu1); // "Start minimized"
    Open1 = PopupMenu1->addAction(tr("Open"));
    Open1->setObjectName(QStringLiteral("Open1"));
    StartMinimized1 = PopupMenu1->addAction(tr("Start minimized"));
    StartMinimized1->setObjectName(QStringLiteral("StartMinimized1"));
    StartMinimized1->setCheckable(true);
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Close1 = PopupMenu1->addAction(tr("Exit"));
    Close1->setObjectName(QStringLiteral("Close1"));

    // The holders only carry the phase icons; they are never shown, so they ask nothing of the desktop.
    for (int n = 1; n <= phase::TrayIconHolderCount; ++n) {
        // Holders are numbered from 1, so slot 0 stays null and the count must stay below the
        // array's size of 29.
        TrayIcon[n] = new TTrayIcon(window, false);
        TrayIcon[n]->setObjectName(QStringLiteral("TrayIcon%1").arg(n));
        TrayIcon[n]->setIcon(resourceIcon(trayIconResource(n)));
        TrayIcon[n]->setShowHint(false);
        TrayIcon[n]->setIconVisible(false);
    }

    // Calls the member, since the parameter of nearly the same name has been moved from.
    Traymoon = new TTrayIcon(window, trayAvailable_());
    Traymoon->setObjectName(QStringLiteral("Traymoon"));
    Traymoon->setIcon(resourceIcon(QStringLiteral(":/icons/noctarion32.png")));
    Traymoon->setHint(QStringLiteral("Noctarion"));
    Traymoon->setShowHint(true);
    Traymoon->setPopupMenu(PopupMenu1);
    Traymoon->setLeftPopup(true);
    Traymoon->setIconVisible(true);
}

void LifeCycle::LookForTray() {
    // Once Traymoon has a tray, the desktop is not asked again.
    if (!Traymoon->trayAvailable())
        Traymoon->setTrayAvailable(trayAvailable_());
}

void LifeCycle::UpdateTrayIcon(int pictureIndex) {
    trayIconHolderShown_ = phase::TrayIconHolder(pictureIndex);
    // Holder 0 leaves the present icon in place; going on would dereference the null slot 0.
    if (trayIconHolderShown_ == 0)
        return;
    LookForTray();
    Traymoon->setIcon(TrayIcon[trayIconHolderShown_]->Icon());
    Traymoon->setIconVisible(false);
    Traymoon->setIconVisible(true);
}

void LifeCycle::HideApplication(QWidget *window) {
    Traymoon->HideApplication(window);
}

} // namespace noctarion
