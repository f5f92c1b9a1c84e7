// SPDX-License-Identifier: GPL-3.0-or-later
// A widget's colours, set in one call each: the text colour, a filled background, or any roles at once;
// and the window's own palette.
#pragma once

#include <QApplication>
#include <QColor>
#include <QMenu>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

// The contrast ratio of two colours by their relative luminance (WCAG 2), from 1 to 21.
inline double contrastRatio(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
               0.0722 * linear(colour.blue());
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A menu's check squares are drawn on its Base colour, outlined in a shade of its Window colour; under a
// theme where the two hardly differ (a dark one) an unchecked square cannot be seen. Each time the menu
// opens it takes the desktop's palette (which may have changed), with a grey for Window whose shade stands
// out from Base at least 4.5 : 1 where the desktop's does not.
inline void keepCheckSquaresVisible(QMenu *menu) {
    constexpr int OutlineShade = 140; // the outline: Window darker by this factor (per cent)
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        QPalette palette = QApplication::palette(menu);
        const QColor base = palette.color(QPalette::Base);
        QColor window = palette.color(QPalette::Window);
        const bool darkBase = contrastRatio(base, Qt::black) < contrastRatio(base, Qt::white);
        for (int grey = window.value(); contrastRatio(window.darker(OutlineShade), base) < 4.5;) {
            grey = darkBase ? grey + 4 : grey - 4;
            if (grey < 0 || grey > 255)
                break;
            window = QColor(grey, grey, grey);
        }
        palette.setColor(QPalette::Window, window);
        menu->setPalette(palette);
    });
}

} // namespace noctarion
