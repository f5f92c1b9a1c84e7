// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MessageSink.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace noctarion {
int MessageBoxSink::TitleWidth(const QString &title, const QFont &font) {
    // Window managers draw titles in a bold face of about the dialog's size, beside an icon and three
    // buttons of some 24 pixels each, with margins.
    constexpr int TitleBarExtras = 4 * 24 + 48;
    QFont bold = font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + TitleBarExtras;
}

void MessageBoxSink::ShowMessage(const QString &text) {
    // The window that had the focus takes it back when the box has closed: without a window manager
    // nothing else gives it back, and its keys (F1, Ctrl+S, Tab) would reach nothing.
    const QPointer<QWidget> window = parent_ ? parent_->window() : QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();

    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent_);
    // A short message ("Settings saved") makes a box narrower than its title; the box is made wide enough
    // to show the title whole.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(TitleWidth(box.windowTitle(), box.font()), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();

    if (window && window->isVisible()) {
        window->activateWindow();
        if (focused && focused->window() == window)
            focused->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace noctarion
