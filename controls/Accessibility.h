// What a screen reader finds in the window's own painted controls, through the toolkit's accessibility:
// the list box as a list of its rows (each row's text, which is selected and which is current), the image
// control as a picture or, where it takes the focus, as a push button that can be pressed, and for plain
// widgets and labels the role and the relations the window gives them.
#pragma once

#include <QAccessible>

class QWidget;

namespace noctarion {
namespace accessibility {

// Installs the interfaces of the controls above (once; later calls do nothing).
void installControlInterfaces();

// A plain widget (a panel, a frame) stands for a control of this role, with its accessible name.
void setRole(QWidget *widget, QAccessible::Role role);

// caption is the label of value ("Moon Rise:" of its time); a screen reader reads them together.
void setLabelFor(QWidget *caption, QWidget *value);

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;
// The relations setLabelFor gave a widget, of the kinds in match, for an interface's relations().
Relations relationsOf(const QWidget *widget, QAccessible::Relation match);

} // namespace accessibility

} // namespace noctarion
