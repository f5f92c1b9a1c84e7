// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window, read through the toolkit's accessibility interfaces: roles and
// names, the lists' rows and selection, the grid's day cells and their marks, the captions' relations.
#include "tests/ui/app/window_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTableInterface>
#include <QSignalSpy>
#include <QTest>

#include <string>

using namespace noctarion;

namespace {

// Looks at the main window the way a screen reader does and compares what it finds with what the
// window shows. A test starts a window with startAndTick, turns an objectName into an
// accessibility interface with of(), and reads roles, names, states, relations or actions from
// there; childNamed picks one day out of the grid by the number it bears. The expected values rest
// on the date and place the window starts with, so another start date or default place needs new
// numbers here.
class AppAccessibility : public WindowTest {
protected:
    // control() throws when the window lacks the name, so a nullptr from here means that the
    // control exists but the toolkit has no interface for it.
    static QAccessibleInterface *of(const TForm1 &form, const char *name) {
        return QAccessible::queryAccessibleInterface(control<QWidget>(form, name));
    }
    // The child of an interface named so, or nullptr.
    static QAccessibleInterface *childNamed(QAccessibleInterface *parent, const QString &name) {
        // The first match wins. For the grid that is enough, since its headings bear weekday names
        // and a day number occurs once.
        for (int i = 0; i < parent->childCount(); ++i)
            if (QAccessibleInterface *child = parent->child(i);
                child && child->text(QAccessible::Name) == name)
                return child;
        return nullptr;
    }
};

TEST_F(AppAccessibility, EveryControlHasItsRoleAndName) {
    TForm1 &form = startAndTick();
    struct Case {
        const char *control;
        QAccessible::Role role;
        // nullptr leaves the name unchecked, so uppgang is tested for its role alone.
        const char *name;
    } cases[] = {
        {"ListBox3", QAccessible::List, "Time zone"},
        {"ListBox1", QAccessible::List, "Year"},
        {"ListBox2", QAccessible::List, "Month"},
        {"SRCalendar", QAccessible::Table, "Day"},
        {"ListLat1", QAccessible::List, "Latitude degrees"},
        {"ListLat2", QAccessible::List, "Latitude hundredths"},
        {"Listlatdeg", QAccessible::List, "Latitude minutes"},
        {"ListLong1", QAccessible::List, "Longitude degrees"},
        {"ListLong2", QAccessible::List, "Longitude hundredths"},
        {"Listlongdeg", QAccessible::List, "Longitude minutes"},
        {"RadioGroup1", QAccessible::Grouping, "Show Lat. / Long."},
        {"exitknapp", QAccessible::Button, "Exit"},
        {"saveknapp", QAccessible::Button, "Save settings"},
        {"changeknapp", QAccessible::Button, "Change start of week"},
        {"helpknapp", QAccessible::Button, "Help"},
        {"map", QAccessible::Graphic, "World map"},
        {"Checkfiske", QAccessible::CheckBox, "Show Good Fish Days"},
        {"Checksommar", QAccessible::CheckBox, "Summer Time"},
        {"uppgang", QAccessible::StaticText, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface *iface = of(form, c.control);
        // Asserted because the lines below use the pointer; a failure ends the whole test and
        // leaves the remaining controls unread.
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.role);
        if (c.name) {
            EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), c.name);
        }
    }
}

TEST_F(AppAccessibility, ListsExposeTheirRowsAndTheSelectedOne) {
    TForm1 &form = startAndTick(); // 21 June 2020
    QAccessibleInterface *years = of(form, "ListBox1");
    // Row 0 stands for 1700, so 2020 is row 320. With one year to a row, 801 rows run to 2500.
    ASSERT_EQ(years->childCount(), 801);
    QAccessibleInterface *row = years->child(2020 - 1700);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("2020"));
    EXPECT_TRUE(row->state().selected);
    EXPECT_FALSE(years->child(0)->state().selected);
    // Compares the pointers, not the contents: asking twice for a row must give the same object,
    // not an equal new one.
    EXPECT_EQ(years->child(2020 - 1700), row) << "a row keeps its interface";
    EXPECT_EQ(years->indexOfChild(row), 2020 - 1700);
    EXPECT_EQ(years->text(QAccessible::Value), QStringLiteral("2020"));

    choose(control<ListBox>(form, "ListBox2"), 2, &TForm1::ListBox2Click, form); // March
    QAccessibleInterface *months = of(form, "ListBox2");
    EXPECT_TRUE(months->child(2)->state().selected);
    // Row 5 is June, the month the window started on, so this shows that the old selection was
    // dropped when March was chosen.
    EXPECT_FALSE(months->child(5)->state().selected);
}

TEST_F(AppAccessibility, GridExposesItsDaysTheSelectedDayAndTheMarks) {
    TForm1 &form = startAndTick(); // 21 June 2020, good fish days shown by default
    QAccessibleInterface *grid = of(form, "SRCalendar");
    // Seven headings and the 30 days of June. Blank cells are not children, although the table
    // interface does answer for them through cellAt.
    ASSERT_EQ(grid->childCount(), 7 + 30);
    EXPECT_EQ(grid->child(0)->role(), QAccessible::ColumnHeader);
    QAccessibleInterface *day21 = childNamed(grid, QStringLiteral("21"));
    ASSERT_NE(day21, nullptr);
    EXPECT_EQ(day21->role(), QAccessible::Cell);
    EXPECT_TRUE(day21->state().selected);
    EXPECT_FALSE(childNamed(grid, QStringLiteral("20"))->state().selected);
    EXPECT_TRUE(day21->text(QAccessible::Description).contains(QStringLiteral("today")));

    TSRCalendar *calendar = monthGrid(form);
    // Checks both directions against the grid's own marks: a marked day must say so, and an
    // unmarked day must not. Which days are good ones is not settled here.
    for (int day = 1; day <= 30; ++day) {
        SCOPED_TRACE(day);
        const QString description = childNamed(grid, QString::number(day))->text(QAccessible::Description);
        EXPECT_EQ(description.contains(QStringLiteral("good fish day")), calendar->DayMark(day));
    }
    const struct {
        const char *label, *note;
    } phaseDays[] = {{"newmoon", "new moon"},
                     {"firstq", "first quarter"},
                     {"fullmoon", "full moon"},
                     {"lastq", "last quarter"}};
    for (const auto &p : phaseDays) {
        SCOPED_TRACE(p.note);
        // The label's text is used unchanged as the name of the cell to look for, so the label and
        // the grid must write the day number alike.
        const QString day = text(form, p.label);
        ASSERT_FALSE(day.isEmpty());
        EXPECT_TRUE(childNamed(grid, day)->text(QAccessible::Description).contains(QLatin1String(p.note)));
    }
}

TEST_F(AppAccessibility, GridAnswersAsATableOfWeeksUnderTheWeekdays) {
    TForm1 &form = startAndTick(); // 21 June 2020, a Sunday; the week starts on Sunday; 1 June is a Monday
    QAccessibleTableInterface *table = of(form, "SRCalendar")->tableInterface();
    ASSERT_NE(table, nullptr);
    // Rows count weeks from 0, without the headings. With 1 June in column 1, day d stands at slot
    // d: 21 is 3 * 7 + 0, so row 3, column 0, and 30 is 4 * 7 + 2, so row 4, column 2. Row 5 holds
    // no day of June and is counted all the same.
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->columnDescription(1), QStringLiteral("Monday"));
    const struct {
        int row, column;
        const char *name, *header;
        bool selected;
    } cells[] = {
        {0, 0, "", "Sunday", false}, // before the 1st: a blank cell
        {0, 1, "1", "Monday", false},   {3, 0, "21", "Sunday", true},
        {4, 2, "30", "Tuesday", false}, {5, 6, "", "Saturday", false}, // after the 30th
    };
    for (const auto &c : cells) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface *cell = table->cellAt(c.row, c.column);
        // Blank cells must give an interface too, with their row, column and heading, or a reader
        // moving through the table would meet holes.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QLatin1String(c.name));
        QAccessibleTableCellInterface *place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), c.row);
        EXPECT_EQ(place->columnIndex(), c.column);
        EXPECT_EQ(place->isSelected(), c.selected);
        // Asserted before front() is called, which needs a list that is not empty.
        ASSERT_EQ(place->columnHeaderCells().size(), 1);
        EXPECT_EQ(place->columnHeaderCells().front()->text(QAccessible::Name), QLatin1String(c.header));
        EXPECT_EQ(place->columnHeaderCells().front()->role(), QAccessible::ColumnHeader);
    }
    // Compares interface pointers, so this holds only while cellAt gives the same object that
    // selectedCells lists.
    EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface *>{table->cellAt(3, 0)});

    // A day says its date, so that a move into another month is heard with the month.
    TSRCalendar *grid = monthGrid(form);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_PageDown); // 21 July 2020, a Tuesday
    // The table interface fetched before the key press must answer for the new month. 1 July is a
    // Wednesday, so day d stands at slot d + 2: 21 gives 23, which is 3 * 7 + 2, so row 3, column
    // 2.
    QAccessibleInterface *day21 = table->cellAt(3, 2);
    EXPECT_EQ(day21->text(QAccessible::Name), QStringLiteral("21"));
    EXPECT_TRUE(day21->text(QAccessible::Description).startsWith(QStringLiteral("Tuesday, 21 July 2020")))
        << day21->text(QAccessible::Description).toStdString();
    EXPECT_TRUE(day21->tableCellInterface()->isSelected());
}

TEST_F(AppAccessibility, ControlsTheWindowNeverShowsAreNotAmongItsChildren) {
    TForm1 &form = startAndTick();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QStringList children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        ASSERT_NE(child, nullptr);
        // indexOfChild must undo child(i), also when some controls have been left out of the
        // numbering.
        EXPECT_EQ(window->indexOfChild(child), i);
        // A child without a QObject behind it has no objectName and is left out of the list.
        if (child->object())
            children << child->object()->objectName();
    }
    for (const char *never : {"Button1", "Button2", "Button3", "ButtonSpara", "Buttonweek", "ButtonHelpknapp",
                              "Buttonsnurra", "CheckStart", "hideknapp", "hideimg", "hideimg2", "exitimg2"})
        EXPECT_FALSE(children.contains(QLatin1String(never))) << never;
    // The loop above would also pass on an empty list; these names show that the window's children
    // were really collected.
    for (const char *shown : {"exitknapp", "ListBox1", "SRCalendar", "Checkfiske", "Listlatdeg"})
        EXPECT_TRUE(children.contains(QLatin1String(shown))) << shown;
}

TEST_F(AppAccessibility, ThePlaceReadsAsWordsAndTheMapIsMovedByKeys) {
    TForm1 &form = startAndTick(); // the default place, 30°N 18°E
    EXPECT_EQ(of(form, "latlongdec")->text(QAccessible::Name),
              QStringLiteral("30.00 degrees north, 18.00 degrees east"));
    EXPECT_EQ(of(form, "latlongdeg")->text(QAccessible::Name),
              QStringLiteral("30 degrees 0 minutes north, 18 degrees 0 minutes east"));
    // Row 59 is 30 north, so at one degree to a row, row 89 is 0 north. Row 90 is then 0 south:
    // zero has a row in each half.
    EXPECT_EQ(of(form, "ListLat1")->child(59)->text(QAccessible::Name), QStringLiteral("30 degrees north"));
    EXPECT_EQ(of(form, "ListLat1")->child(90)->text(QAccessible::Name), QStringLiteral("0 degrees south"));
    EXPECT_EQ(of(form, "ListLong1")->text(QAccessible::Value), QStringLiteral("18 degrees east"));
    EXPECT_EQ(of(form, "map")->role(), QAccessible::Graphic);
    EXPECT_EQ(of(form, "map")->text(QAccessible::Name), QStringLiteral("World map"));

    QWidget *map = control<QWidget>(form, "map");
    EXPECT_TRUE(map->focusPolicy() & Qt::TabFocus);
    // The moves build on each other, so their order matters. From 30 north, 18 east: Right adds 1
    // (19 east), Shift+Down takes 10 (20 north), Shift+Left takes 10 (9 east), Up adds 1 (21
    // north).
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *under; // what the map then says is under its cross
    } moves[] = {
        {Qt::Key_Right, Qt::NoModifier, "Under the cross: 30 degrees north, 19 degrees east"},
        {Qt::Key_Down, Qt::ShiftModifier, "Under the cross: 20 degrees north, 19 degrees east"},
        {Qt::Key_Left, Qt::ShiftModifier, "Under the cross: 20 degrees north, 9 degrees east"},
        {Qt::Key_Up, Qt::NoModifier, "Under the cross: 21 degrees north, 9 degrees east"},
    };
    for (const auto &m : moves) {
        QTest::keyClick(map, m.key, m.modifiers);
        EXPECT_EQ(of(form, "map")->text(QAccessible::Description), QLatin1String(m.under));
    }
    EXPECT_EQ(text(form, "latlongdec"), QStringLiteral("30°N.00  18°E.00")) << "nothing chosen before Enter";
    // Enter turns the cross into the chosen place: the coordinates change only now, and the map's
    // description goes from the cross to the place.
    QTest::keyClick(map, Qt::Key_Return);
    EXPECT_EQ(text(form, "latlongdec"), QStringLiteral("21°N.00  09°E.00"));
    EXPECT_EQ(of(form, "map")->text(QAccessible::Description),
              QStringLiteral("Chosen place: 21.00 degrees north, 9.00 degrees east"));
}

TEST_F(AppAccessibility, PicturesSayWhatTheyShow) {
    TForm1 &form = startAndTick(QDateTime(QDate(2020, 6, 28), QTime(12, 0))); // a waxing Moon
    const QString moon = of(form, "Panel1")->text(QAccessible::Name);
    EXPECT_EQ(of(form, "Panel1")->role(), QAccessible::Graphic);
    EXPECT_TRUE(moon.contains(QLocale().toString(QDate(2020, 6, 28), QLocale::LongFormat)))
        << moon.toStdString();
    EXPECT_TRUE(moon.contains(text(form, "ManFasVarde"))) << moon.toStdString();
    EXPECT_TRUE(moon.endsWith(QStringLiteral("waxing"))) << moon.toStdString();

    // Tests for containment, because the description puts words of its own round the place.
    const QString place = of(form, "map")->text(QAccessible::Description);
    EXPECT_TRUE(place.contains(of(form, "latlongdec")->text(QAccessible::Name))) << place.toStdString();
}

TEST_F(AppAccessibility, ValueLabelsAreLabelledByTheirCaptions) {
    TForm1 &form = startAndTick();
    const std::pair<const char *, const char *> pairs[] = {{"Label11", "uppgang"},
                                                           {"Label16", "soluppgang"},
                                                           {"Label22", "mandistmiles"},
                                                           {"Label1", "ListBox1"}};
    for (const auto &[caption, value] : pairs) {
        SCOPED_TRACE(value);
        // The relation is read from both ends. A value must have exactly one label, its caption; a
        // caption may label more than one control, so its list is searched for the value.
        const auto labels = of(form, value)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first, of(form, caption));
        const auto labelled = of(form, caption)->relations(QAccessible::Labelled);
        bool found = false;
        for (const auto &[iface, relation] : labelled)
            found = found || iface == of(form, value);
        EXPECT_TRUE(found);
    }
}

TEST_F(AppAccessibility, ImageButtonsArePressedByTheirAction) {
    TForm1 &form = startAndTick();
    QAccessibleActionInterface *help = of(form, "helpknapp")->actionInterface();
    ASSERT_NE(help, nullptr);
    // An image button offers a single action. Pressing it must run the whole command without a
    // mouse event.
    EXPECT_EQ(help->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    help->doAction(QAccessibleActionInterface::pressAction());
    // isHidden tells the panel's own state; isVisible would also need the window itself to be on
    // screen.
    EXPECT_FALSE(control<QWidget>(form, "PanelHelp")->isHidden());
}

} // namespace
