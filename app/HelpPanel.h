// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel PanelHelp: a black panel over the Moon picture with the steps to get the right data, its
// lines condensed, all alike, just enough that each ends inside the panel when it is first shown.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <vector>

namespace noctarion {

class HelpPanel {
    Q_DECLARE_TR_FUNCTIONS(HelpPanel)

public:
    // The panel (hidden) and its sixteen lines inside `moonPanel`, in the window's font.
    HelpPanel(QWidget *moonPanel, const QFont &windowFont);

    QWidget *PanelHelp = nullptr;

    // Shows the panel when hidden (its lines fitted the first time), hides it when shown.
    void Toggle();

private:
    void fitLines();

    std::vector<QLabel *> lines_; // every line but the heading
    bool linesFitted_ = false;
};

} // namespace noctarion
