// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the help panel over the Moon picture.
#include "app/main_window.h"

#include "app/HelpPanel.h"
#include "app/MoonPictures.h"
#include "app/WindowControls.h"

#include <QPushButton>

namespace noctarion {

void TForm1::createHelpPanel() {
    help_ = std::make_unique<HelpPanel>(pictures_->Panel1, font());
    connect(createHiddenButton(this, "ButtonHelpknapp", QStringLiteral("Help")), &QPushButton::clicked, this,
            &TForm1::ButtonHelpknappClick);
}

void TForm1::ButtonHelpknappClick() {
    help_->Toggle();
}

} // namespace noctarion
