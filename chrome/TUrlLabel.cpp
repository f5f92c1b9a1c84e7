// SPDX-License-Identifier: GPL-3.0-or-later
#include "chrome/TUrlLabel.h"

#include "controls/Accessibility.h"
#include "controls/Colours.h"
#include "controls/FocusRing.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace noctarion {
namespace {

// What a screen reader finds of a link label: a link named by its caption, described by its tooltip or else
// by its address, whose first action opens it as a click or Enter does.
class UrlLabelAccessible : public QAccessibleWidget {
public:
    explicit UrlLabelAccessible(TUrlLabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

    TUrlLabel *link() const { return static_cast<TUrlLabel *>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
            widget()->toolTip().isEmpty())
            return link()->target().toString();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override {
        if (action == pressAction())
            link()->openLink();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *urlLabelInterface(const QString &, QObject *object) {
    if (auto *link = qobject_cast<TUrlLabel *>(object))
        return new UrlLabelAccessible(link);
    return nullptr;
}

// After the controls' own factory, so that it is asked first.
void installUrlLabelInterface() {
    static const bool installed = [] {
        accessibility::installControlInterfaces();
        QAccessible::installFactory(urlLabelInterface);
        return true;
    }();
    (void)installed;
}

} // namespace

TUrlLabel::TUrlLabel(QWidget *parent) : TUrlLabel(QString(), parent) {}

TUrlLabel::TUrlLabel(const QString &caption, QWidget *parent)
    : PlainLabel(caption, parent), opener_([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      contextMenu_(new QMenu(this)) {
    installUrlLabelInterface();
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    applyColor(textColor_);
    connect(contextMenu_->addAction(tr("Copy")), &QAction::triggered, this, &TUrlLabel::copyCaption);
}

void TUrlLabel::setTextColor(const QColor &color) {
    textColor_ = color;
    if (!leftPressed_)
        applyColor(textColor_);
}

void TUrlLabel::setActiveColor(const QColor &color) {
    activeColor_ = color;
    if (leftPressed_)
        applyColor(activeColor_);
}

void TUrlLabel::applyColor(const QColor &color) {
    setTextColour(this, color);
}

QUrl TUrlLabel::target() const {
    const QString address = (url_.trimmed().isEmpty() ? text() : url_).trimmed();
    const QUrl url(address, QUrl::TolerantMode);
    return url.scheme().isEmpty() ? QUrl::fromUserInput(address) : url;
}

void TUrlLabel::openLink() {
    if (opener_)
        opener_(target());
}

void TUrlLabel::copyCaption() {
    QGuiApplication::clipboard()->setText(text());
}

void TUrlLabel::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
        applyColor(activeColor_);
    }
    event->accept();
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !leftPressed_)
        return;
    leftPressed_ = false;
    applyColor(textColor_);
    if (rect().contains(event->position().toPoint()))
        openLink();
}

void TUrlLabel::keyPressEvent(QKeyEvent *event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        openLink();
        return;
    }
    PlainLabel::keyPressEvent(event);
}

void TUrlLabel::paintEvent(QPaintEvent *event) {
    PlainLabel::paintEvent(event);
    if (showsFocusRing(this)) {
        QPainter painter(this);
        drawFocusRing(painter, rect(), textColor_);
    }
}

void TUrlLabel::focusInEvent(QFocusEvent *event) {
    PlainLabel::focusInEvent(event);
    update();
}

void TUrlLabel::focusOutEvent(QFocusEvent *event) {
    PlainLabel::focusOutEvent(event);
    update();
}

void TUrlLabel::contextMenuEvent(QContextMenuEvent *event) {
    contextMenu_->popup(event->globalPos());
    event->accept();
}

bool TUrlLabel::event(QEvent *event) {
    // The toolkit's label builds a rich-text control for its text when it is polished while it takes focus
    // (some two million instructions a link, before the first frame). The link paints its plain text and
    // handles its keys itself, so it is polished as a label without focus; should it take focus later, the
    // label builds the control then, as it would have anyway.
    if (event->type() != QEvent::Polish || focusPolicy() == Qt::NoFocus)
        return PlainLabel::event(event);
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const bool handled = PlainLabel::event(event);
    setFocusPolicy(policy);
    return handled;
}

void TUrlLabel::changeEvent(QEvent *event) {
    // A font set from outside keeps the link's underline.
    if (event->type() == QEvent::FontChange && !font().underline()) {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
    }
    PlainLabel::changeEvent(event);
}

} // namespace noctarion
