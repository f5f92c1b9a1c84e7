// SPDX-License-Identifier: GPL-3.0-or-later
// The window's bottom lines: the title line Label10, the white lines Label3 (home page and mail) and
// Label15 (the credit), and the links UrlLabel1, UrlLabel3 and UrlLabel2 laid over their addresses.
#pragma once

#include "chrome/TUrlLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace noctarion {

class BottomLines {
    Q_DECLARE_TR_FUNCTIONS(BottomLines)

public:
    explicit BottomLines(QWidget *window);

    QLabel *Label10 = nullptr, *Label3 = nullptr, *Label15 = nullptr;
    TUrlLabel *UrlLabel1 = nullptr, *UrlLabel3 = nullptr, *UrlLabel2 = nullptr;

    // Lays each link over its address in the white line beneath it, in the font they are shown in. Run when
    // the window is first shown.
    void FitLinks();
};

} // namespace noctarion
