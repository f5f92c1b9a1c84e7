// SPDX-License-Identifier: GPL-3.0-or-later
// "Moon's path…" in the month grid's menu and F3: the view of the shown day's sky.
#include "app/MoonPathView.h"
#include "app/main_window.h"

namespace noctarion {

void TForm1::MoonPathClick() {
    if (!moonPath_)
        moonPath_ = new MoonPathView(this);
    moonPath_->setShownDay(Shown());
    moonPath_->show();
    moonPath_->raise();
    moonPath_->activateWindow();
    moonPath_->chart()->setFocus(Qt::OtherFocusReason);
}

} // namespace noctarion
