// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Accessibility.h"

#include "controls/ListBox.h"
#include "controls/RadioGroup.h"
#include "controls/TImage.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMenu>
#include <QVariant>
#include <QWidget>

#include <map>

namespace noctarion {
namespace {

// Qt asks controlInterface for an accessible interface when a widget is queried, and the widget's
// kind and its stored properties decide which class answers. Facts the windows supply (a role,
// being kept off, caption pairs) live in dynamic properties on the widgets, written by the
// functions in the accessibility namespace and read back at query time. Container interfaces list
// their children through one shared filter, while the list box makes an interface for a row when
// it is first asked for and keeps its id. Callers run installControlInterfaces first so that the
// factory is in place.
const char *const RoleProperty = "noctarionAccessibleRole";
const char *const LabelForProperty = "noctarionLabelFor";
const char *const LabelledByProperty = "noctarionLabelledBy";
const char *const OffTheBusProperty = "noctarionOffTheBus";

// The child widgets of a widget that a screen reader finds: not its windows or menus, not those kept off.
QList<QWidget *> childrenOnTheBus(const QWidget *parent) {
    QList<QWidget *> found;
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !qobject_cast<QMenu *>(child) &&
            !child->property(OffTheBusProperty).toBool())
            found.append(child);
    }
    return found;
}

// A widget's interface whose children are those on the bus.
template <class Base> class BusChildren : public Base {
public:
    using Base::Base;
    // The filtered list is rebuilt on each call, and childCount, child and indexOfChild must all
    // use it so that their numbers agree. With children label, menu, button the menu is skipped,
    // so the count is 2 and the button has index 1.
    int childCount() const override { return static_cast<int>(childrenOnTheBus(this->widget()).size()); }
    QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> children = childrenOnTheBus(this->widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // Parts such as list rows return null from object(), so they end here with -1. The widget
        // check also makes the cast below valid.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(
            childrenOnTheBus(this->widget()).indexOf(static_cast<QWidget *>(child->object())));
    }
};

// ---- The program's own windows --------------------------------------------------------------------------

// A window of the program: its children as a screen reader finds them, without the controls it never shows.
class WindowAccessible : public BusChildren<QAccessibleWidget> {
public:
    explicit WindowAccessible(QWidget *window) : BusChildren(window, QAccessible::Window) {}
};

// ---- The list box and its rows --------------------------------------------------------------------------

class ListBoxAccessible;

class ListRowAccessible : public accessibility::ControlPartAccessible {
public:
    ListRowAccessible(ListBox *list, int row) : ControlPartAccessible(list), row_(row) {}

    // A row is known by its number only, so it turns invalid when the list shrinks: row 5 needs a
    // count of at least 6. It also turns invalid once the list itself is gone, because list() is
    // then null.
    bool isValid() const override { return list() && row_ < list()->count(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && list() ? list()->rowName(row_) : QString();
    }
    QRect rect() const override {
        if (!list())
            return {};
        const QRect row = list()->rowRect(row_);
        // The row's rectangle is in the list's own coordinates, whereas accessibility rectangles
        // are in screen coordinates; only the corner needs mapping, the size stays.
        return QRect(list()->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!list())
            return s;
        s.selectable = true;
        s.focusable = true;
        // Selected and focused are separate: the selected row keeps its state without keyboard
        // focus, while the current row counts as focused only while the list has it.
        s.selected = list()->selectedRow() == row_;
        s.focused = list()->hasFocus() && list()->currentRow() == row_;
        const int first = list()->topRow();
        const QRect inside = list()->rowRect(row_) & list()->rect();
        s.invisible = !list()->isVisible();
        // A row is off screen when the list is hidden, when it lies above the top row, or when its
        // rectangle does not overlap the list's. With top row 10, row 9 is off screen whatever
        // rectangle it reports, and a partly visible last row still counts as on screen.
        s.offscreen = s.invisible || row_ < first || inside.isEmpty();
        return s;
    }

private:
    ListBox *list() const { return static_cast<ListBox *>(control()); }

    int row_;
};

class ListBoxAccessible : public QAccessibleWidget {
public:
    explicit ListBoxAccessible(ListBox *list) : QAccessibleWidget(list, QAccessible::List) {}
    // Row interfaces have no QObject whose destruction would remove them from Qt's cache, so the
    // list's interface deletes each one it registered.
    ~ListBoxAccessible() override {
        for (const auto &[row, id] : rows_)
            QAccessible::deleteAccessibleInterface(id);
    }

    ListBox *list() const { return static_cast<ListBox *>(widget()); }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= list()->count())
            return nullptr;
        // The same row must give the same interface each time, since indexOfChild compares
        // pointers. Entries stay when the list shrinks; the range check above hides them, and they
        // are used again if it grows.
        const auto found = rows_.find(index);
        if (found != rows_.end())
            return QAccessible::accessibleInterface(found->second);
        auto *row = new ListRowAccessible(list(), index);
        // Registering hands the row to Qt's cache, so the map keeps its id and not an owning
        // pointer.
        rows_[index] = QAccessible::registerAccessibleInterface(row);
        return row;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // Only rows already handed out by child() can match, so searching the map is enough and no
        // row is created here.
        for (const auto &[row, id] : rows_)
            if (QAccessible::accessibleInterface(id) == child)
                return row;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const int row = list()->rowAt(list()->mapFromGlobal(QPoint(x, y)));
        return row >= 0 ? child(row) : nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        // Follows the current row, not the selected one, and gives null when there is no current
        // row, matching the focused state a row reports.
        return list()->hasFocus() && list()->currentRow() >= 0 ? child(list()->currentRow()) : nullptr;
    }
    // The value is the selected row's text.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return list()->rowName(list()->selectedRow());
        return QAccessibleWidget::text(t);
    }

    accessibility::Relations relations(QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(match) + accessibility::relationsOf(widget(), match);
    }

private:
    mutable std::map<int, QAccessible::Id> rows_; // the rows asked for so far
};

// ---- Pictures and image buttons -------------------------------------------------------------------------

class ImageAccessible : public BusChildren<QAccessibleWidget>, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(TImage *image) : BusChildren(image, QAccessible::Graphic) {}

    TImage *image() const { return static_cast<TImage *>(widget()); }
    // A picture that takes the focus is a button, unless the window gave it a role of its own (the map,
    // which the arrow keys move over).
    bool isButton() const {
        // The test is on the TabFocus bit, so StrongFocus, which contains it, makes a button,
        // while ClickFocus alone leaves a picture.
        return (image()->focusPolicy() & Qt::TabFocus) && !image()->property(RoleProperty).isValid();
    }

    // Worked out on each call, so a focus policy changed after the interface was made is followed.
    // A role stored by setRole counts here only by its presence, through isButton().
    QAccessible::Role role() const override {
        return isButton() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        return isButton() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override {
        if (isButton() && action == pressAction())
            image()->press();
        else
            QAccessibleWidget::doAction(action);
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        // The image interface is a second base class, so the cast has to come before the
        // conversion to void*, or the caller would get the wrong address. A button does not offer
        // it.
        if (type == QAccessible::ImageInterface && !isButton())
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    accessibility::Relations relations(QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(match) + accessibility::relationsOf(widget(), match);
    }
    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return image()->size(); }
    QPoint imagePosition() const override { return image()->mapToGlobal(QPoint(0, 0)); }
};

// ---- Plain widgets and labels ---------------------------------------------------------------------------

// A plain widget, a label or the radio group: the role the window gave it, else its kind's own; a label's
// text and the group's caption are their names. The interface is made when the widget is first asked
// for (that may be while it is built), so the role and the relations are read when they are asked for.
class RoleAccessible : public BusChildren<QAccessibleWidget> {
public:
    RoleAccessible(QWidget *widget, QAccessible::Role role) : BusChildren(widget, role) {}

    QAccessible::Role role() const override {
        const QVariant role = widget()->property(RoleProperty);
        return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessibleWidget::role();
    }
    QString text(QAccessible::Text t) const override {
        // An accessible name set on the widget wins; the label's text or the group's caption only
        // fills in for an empty one.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
            if (const auto *group = qobject_cast<const RadioGroup *>(widget()))
                return group->Caption();
        }
        return QAccessibleWidget::text(t);
    }
    accessibility::Relations relations(QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(match) + accessibility::relationsOf(widget(), match);
    }
};

QAccessibleInterface *controlInterface(const QString &, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // The order of these tests matters: the first match wins. Windows are recognised by the
    // namespace prefix of their class name, and menus are left out of that test.
    if (widget->isWindow() && !qobject_cast<QMenu *>(widget) &&
        QLatin1String(widget->metaObject()->className()).startsWith(QLatin1String("noctarion::")))
        return new WindowAccessible(widget);
    if (auto *list = qobject_cast<ListBox *>(widget))
        return new ListBoxAccessible(list);
    if (auto *image = qobject_cast<TImage *>(widget))
        return new ImageAccessible(image);
    // Comes before the radio group and label tests, so a stored role gives any other widget a
    // RoleAccessible, even of a class not handled below. Client is only the fallback for when the
    // property is no longer valid.
    if (widget->property(RoleProperty).isValid())
        return new RoleAccessible(widget, QAccessible::Client);
    if (qobject_cast<RadioGroup *>(widget))
        return new RoleAccessible(widget, QAccessible::Grouping);
    if (qobject_cast<QLabel *>(widget))
        return new RoleAccessible(widget, QAccessible::StaticText);
    // Compares the exact class, so only a bare QWidget matches; a subclass falls through to null
    // and Qt goes on to its other factories.
    if (widget->metaObject() == &QWidget::staticMetaObject && !widget->isWindow())
        return new RoleAccessible(widget, QAccessible::Client);
    return nullptr;
}

// property() returns a copy, so the list is read, extended and stored again. A missing property
// reads as an empty list, and adding the same object twice keeps it twice.
void appendTo(QWidget *widget, const char *property, QObject *other) {
    QObjectList list = widget->property(property).value<QObjectList>();
    list.append(other);
    widget->setProperty(property, QVariant::fromValue(list));
}

} // namespace

namespace accessibility {

void installControlInterfaces() {
    // The static's initialiser runs once, so repeated calls do not install the factory again. Qt
    // asks later factories first, so one that should take precedence is installed after this call.
    static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
    (void)installed;
}

void setRole(QWidget *widget, QAccessible::Role role) {
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void keepOffTheBus(QWidget *widget, bool off) {
    widget->setProperty(OffTheBusProperty, off);
}

// Both directions are stored so that either widget can be asked. The lists hold plain pointers
// that nothing here removes, so the two widgets must live equally long.
void setLabelFor(QWidget *caption, QWidget *value) {
    appendTo(caption, LabelForProperty, value);
    appendTo(value, LabelledByProperty, caption);
}

Relations relationsOf(const QWidget *widget, QAccessible::Relation match) {
    // Each pair holds the other object's relation to this one: the caption is the Label of its value.
    Relations found;
    const auto add = [&](const char *property, QAccessible::Relation relation) {
        // match is a set of flags, so one call can collect both kinds. For a caption C of value V,
        // asking V for Label gives C, and asking C for Labelled gives V.
        if (!(match & relation))
            return;
        for (QObject *object : widget->property(property).value<QObjectList>())
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object))
                found.append({iface, relation});
    };
    add(LabelledByProperty, QAccessible::Label);
    add(LabelForProperty, QAccessible::Labelled);
    return found;
}

} // namespace accessibility

} // namespace noctarion
