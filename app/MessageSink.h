// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box of the program goes through one MessageSink: production shows a modal box with OK,
// tests record the texts.
#pragma once

#include <QString>

class QFont;
class QWidget;

namespace noctarion {
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows one message and returns when the user has acknowledged it.
    virtual void ShowMessage(const QString &text) = 0;
};

// A modal message box with the application's title and an OK button, at least as wide as its title needs;
// once it is closed the window that had the focus has it again.
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(QWidget *parent = nullptr) : parent_(parent) {}
    void ShowMessage(const QString &text) override;

    // The width a window's title bar takes for a title in a font: the title, the icon and the buttons.
    static int TitleWidth(const QString &title, const QFont &font);

private:
    QWidget *parent_;
};

} // namespace noctarion
