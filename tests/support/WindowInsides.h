// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' view of the main window: a control by its objectName (with the controls' own headers), and
// the window state through WindowInsides, which TForm1 befriends.
#pragma once

#include "app/LifeCycle.h"
#include "app/MoonPictures.h"
#include "app/PlaceControls.h"
#include "app/TSRCalendar.h"
#include "app/main_window.h"
#include "chrome/TTrayIcon.h"
#include "chrome/TUrlLabel.h"
#include "controls/ListBox.h"
#include "controls/RadioGroup.h"
#include "controls/TImage.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <stdexcept>
#include <string>

namespace noctarion {
// The window's control `name` of type Control; a test that asks for a control the window lacks fails
// with its name.
template <class Control> Control *control(const TForm1 &form, const QString &name) {
    auto *found = form.findChild<Control *>(name, Qt::FindChildrenRecursively);
    if (!found)
        throw std::logic_error("the window has no control " + name.toStdString());
    return found;
}

// SRCalendar, the month grid, which most tests of the window read.
inline TSRCalendar *monthGrid(const TForm1 &form) {
    return control<TSRCalendar>(form, QStringLiteral("SRCalendar"));
}

// Image[n] and TrayIcon[n], the moon pictures and the tray's phase icons.
inline TImage *moonPicture(const TForm1 &form, int n) {
    return control<TImage>(form, QStringLiteral("Image%1").arg(n));
}
inline TTrayIcon *trayIconHolder(const TForm1 &form, int n) {
    return control<TTrayIcon>(form, QStringLiteral("TrayIcon%1").arg(n));
}

// The state the tests read and set, by the window's own names, wherever the window keeps it.
struct WindowInsides {
    explicit WindowInsides(TForm1 &form)
        : Memospara(form.Memospara), StartupDone(form.StartupDone), HiddenToTray(form.life_->HiddenToTray),
          StartMinimizedPending(form.life_->StartMinimizedPending),
          MirrorPending(form.pictures_->MirrorPending), FromMap(form.place_->FromMap),
          LastLatitudeRow(form.place_->LastLatitudeRow), ZoneOffsetHours(form.ZoneOffsetHours),
          CurrentZone(form.CurrentZone), DisplayDate(form.DisplayDate),
          PictureTable(form.pictures_->PictureTable), ShownPicture(form.pictures_->ShownPicture),
          TargetPicture(form.pictures_->TargetPicture) {}

    noctarion::prefs::PreferencesStore &Memospara;
    bool &StartupDone;
    bool &HiddenToTray;
    bool &StartMinimizedPending;
    bool &MirrorPending;
    bool &FromMap;
    int &LastLatitudeRow;
    double &ZoneOffsetHours;
    noctarion::zones::Zone &CurrentZone;
    TForm1::CalendarDate &DisplayDate;
    std::array<TImage *, 32> &PictureTable;
    int &ShownPicture;
    int &TargetPicture;
};

inline WindowInsides insides(TForm1 &form) {
    return WindowInsides(form);
}

} // namespace noctarion
