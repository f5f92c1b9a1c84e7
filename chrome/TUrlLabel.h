// SPDX-License-Identifier: GPL-3.0-or-later
// TUrlLabel: a link label. Yellow underlined text with a hand pointer that turns purple while the left
// button is held on it; a click opens its address, and its context menu copies the caption. Tab reaches it
// (with the focus ring in its colour) and Enter opens it. A screen reader finds it as a link whose action
// opens it.
#pragma once

#include "controls/PlainLabel.h"
#include <QColor>

#include <QString>
#include <QUrl>
#include <functional>

class QMenu;

namespace noctarion {
class TUrlLabel : public PlainLabel {
    Q_OBJECT
public:
    // Opens an address on the desktop (a web page in the browser, a mail link in the mail program).
    using UrlOpener = std::function<bool(const QUrl &)>;

    explicit TUrlLabel(QWidget *parent = nullptr);
    explicit TUrlLabel(const QString &caption, QWidget *parent = nullptr);

    // The address a click opens; when blank, the caption is opened instead.
    QString URL() const { return url_; }
    void setURL(const QString &url) { url_ = url; }

    // The colour of the text, and its colour while the left button is held on the label.
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor &color);
    QColor activeColor() const { return activeColor_; }
    void setActiveColor(const QColor &color);

    // Replaces the opener (by default QDesktopServices::openUrl); tests record the address instead.
    void setOpener(UrlOpener opener) { opener_ = std::move(opener); }

    // The address a click opens: URL, or the caption when URL is blank. Text without a scheme is read
    // as a browser would read it ("www.example.org" becomes "http://www.example.org").
    QUrl target() const;
    // What a click does: hands target() to the opener.
    void openLink();
    // Puts the caption on the clipboard (the context menu's "Copy").
    void copyCaption();

    // The context menu with its one item "Copy"; popped up by a right click.
    QMenu *contextMenu() const { return contextMenu_; }

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColor(const QColor &color);

    QString url_;
    QColor textColor_{Qt::yellow};
    QColor activeColor_{0x80, 0x00, 0x80}; // purple
    bool leftPressed_ = false;
    UrlOpener opener_;
    QMenu *contextMenu_;
};

} // namespace noctarion
