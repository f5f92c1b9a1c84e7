// SPDX-License-Identifier: GPL-3.0-or-later
// TTrayIcon: the program's notification-area icon, with tooltip and pop-up menu, and the hiding and
// restoring of the application's windows that goes with it. A layer over QSystemTrayIcon.
#pragma once

#include <QIcon>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

class QWidget;

namespace noctarion {
class TTrayIcon : public QObject {
    Q_OBJECT
public:
    // Longest tooltip the notification area takes, in UTF-16 code units; longer hints are cut.
    static constexpr int MaxHintLength = 63;

    // trayAvailable tells whether the desktop has a notification area; by default the platform is
    // asked, tests choose. Without one the icon is never added and everything else works as usual.
    explicit TTrayIcon(QObject *parent = nullptr,
                       bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable());
    ~TTrayIcon() override; // removes the icon from the notification area

    QIcon Icon() const { return icon_; }
    void setIcon(const QIcon &icon);

    // The tooltip text, cut to MaxHintLength; shown only while ShowHint is true.
    QString Hint() const { return hint_; }
    void setHint(const QString &hint);
    // A desktop notification from the icon (none while the icon is not in the notification area).
    void ShowNotice(const QString &title, const QString &text);
    bool ShowHint() const { return showHint_; }
    void setShowHint(bool show);

    // True adds the icon to the notification area (when there is one), false removes it.
    bool IconVisible() const { return iconVisible_; }
    void setIconVisible(bool visible);

    // The menu popped up at the mouse position by the right button, and with LeftPopup by the left too.
    // The component does not own the menu.
    QMenu *PopupMenu() const { return popupMenu_; }
    void setPopupMenu(QMenu *menu);
    bool LeftPopup() const { return leftPopup_; }
    void setLeftPopup(bool left);

    // Hides the main window (or, given none, every shown top-level window of the application) and with
    // it the task-bar entry; the tray icon stays. When the icon is not in a notification area (none
    // available, or IconVisible false) the windows are minimized to the task bar instead, since a hidden
    // window could not be reached again.
    void HideApplication(QWidget *mainWindow = nullptr);
    // Shows again, in normal state and in front, the given main window or the windows the last
    // HideApplication put away.
    void RestoreApplication(QWidget *mainWindow = nullptr);

    bool trayAvailable() const { return trayAvailable_; }
    void setTrayAvailable(bool available);

    // The tooltip the notification area shows now: Hint when ShowHint is true, otherwise empty.
    QString toolTip() const;
    // Whether the icon is in the notification area now.
    bool isInTray() const;
    // The platform icon behind this component, made when the icon is first added; null before that.
    QSystemTrayIcon *systemTrayIcon() const { return trayIcon_; }

    // A mouse press on the icon, as the notification area reports it: the right button (Context)
    // pops the menu up, and the left one (Trigger) does too when LeftPopup is set.
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

private:
    void updateTray();

    QIcon icon_;
    QString hint_;
    bool showHint_ = true;
    bool iconVisible_ = false;
    bool leftPopup_ = false;
    bool trayAvailable_;
    QPointer<QMenu> popupMenu_;
    QSystemTrayIcon *trayIcon_ = nullptr;
    QList<QPointer<QWidget>> hiddenWindows_;
};

} // namespace noctarion
