// A widget's colours, set in one call each: the text colour, a filled background, or any roles at once.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <initializer_list>
#include <utility>

// Sets each role's colour in every colour group of the widget's palette.
inline void setColours(QWidget *widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette palette = widget->palette();
    for (const auto &[role, colour] : colours)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

inline void setTextColour(QWidget *widget, const QColor &colour)
{
    setColours(widget, {{QPalette::WindowText, colour}});
}

// The widget paints its whole area in the colour before its content.
inline void fillBackground(QWidget *widget, const QColor &colour)
{
    setColours(widget, {{QPalette::Window, colour}});
    widget->setAutoFillBackground(true);
}
