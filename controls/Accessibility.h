// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window's own painted controls, through the toolkit's accessibility:
// the list box as a list of its rows (each row's text, which is selected and which is current), the image
// control as a picture or, where it takes the focus, as a push button that can be pressed, and for plain
// widgets and labels the role and the relations the window gives them.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace noctarion {
namespace accessibility {

// Installs the interfaces of the controls above (once; later calls do nothing).
void installControlInterfaces();

// A plain widget (a panel, a frame) stands for a control of this role, with its accessible name.
void setRole(QWidget *widget, QAccessible::Role role);

// A control the window never shows (a hidden push button that only carries a command): a screen reader
// does not find it among its parent's children.
void keepOffTheBus(QWidget *widget, bool off = true);

// caption is the label of value ("Moon Rise:" of its time); a screen reader reads them together.
void setLabelFor(QWidget *caption, QWidget *value);

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;
// The relations setLabelFor gave a widget, of the kinds in match, for an interface's relations().
Relations relationsOf(const QWidget *widget, QAccessible::Relation match);

// A part of a painted control that is no widget of its own (a list's row, a grid's cell): it has no
// children, its parent is the control, and its text is read only. While the control lives it is `control`,
// then null.
class ControlPartAccessible : public QAccessibleInterface {
public:
    explicit ControlPartAccessible(QWidget *control) : control_(control) {}

    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return control_ ? control_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(control_.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QWidget *control() const { return control_.data(); }

private:
    QPointer<QWidget> control_;
};

} // namespace accessibility

} // namespace noctarion
