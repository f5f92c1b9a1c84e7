// SPDX-License-Identifier: GPL-3.0-or-later
// A widget's colours, set in one call each: the text colour, a filled background, or any roles at once;
// and the window's own palette.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace noctarion {
// Sets each role's colour in every colour group of the widget's palette.
inline void setColours(QWidget *widget,
                       std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    QPalette palette = widget->palette();
    for (const auto &[role, colour] : colours)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

inline void setTextColour(QWidget *widget, const QColor &colour) {
    setColours(widget, {{QPalette::WindowText, colour}});
}

// The widget paints its whole area in the colour before its content.
inline void fillBackground(QWidget *widget, const QColor &colour) {
    setColours(widget, {{QPalette::Window, colour}});
    widget->setAutoFillBackground(true);
}

// The palette the window is designed in, whatever the desktop's theme: the light palette of the toolkit's
// Fusion style, with a highlight deep enough for white text on it (4.6 : 1, the same blue).
inline QPalette designedPalette() {
    const QColor window(0xEF, 0xEF, 0xEF);
    QPalette palette(Qt::black, window, Qt::white, QColor(0x9F, 0x9F, 0x9F), QColor(0xB8, 0xB8, 0xB8),
                     Qt::black, Qt::white, Qt::white, window);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Midlight, QColor(0xCA, 0xCA, 0xCA)},
        {QPalette::Shadow, QColor(0x76, 0x76, 0x76)},
        {QPalette::Highlight, QColor(0x2A, 0x7A, 0xB0)},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::Link, QColor(0x00, 0x00, 0xFF)},
        {QPalette::LinkVisited, QColor(0xFF, 0x00, 0xFF)},
        {QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7)},
        {QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC)},
        {QPalette::ToolTipText, Qt::black},
        {QPalette::PlaceholderText, QColor(0x00, 0x00, 0x00, 0x80)},
    };
    for (const auto &[role, colour] : roles) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    return palette;
}

} // namespace noctarion
