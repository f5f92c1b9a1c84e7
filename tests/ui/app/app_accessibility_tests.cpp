// What a screen reader finds in the window, read through the toolkit's accessibility interfaces: roles and
// names, the lists' rows and selection, the grid's day cells and their marks, the captions' relations.
#include "tests/ui/app/window_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>

#include <string>

using namespace noctarion;

namespace {

class AppAccessibility : public WindowTest {
protected:
    static QAccessibleInterface *of(const TForm1 &form, const char *name) {
        return QAccessible::queryAccessibleInterface(control<QWidget>(form, name));
    }
    // The child of an interface named so, or nullptr.
    static QAccessibleInterface *childNamed(QAccessibleInterface *parent, const QString &name) {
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
    ASSERT_EQ(years->childCount(), 801);
    QAccessibleInterface *row = years->child(2020 - 1700);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("2020"));
    EXPECT_TRUE(row->state().selected);
    EXPECT_FALSE(years->child(0)->state().selected);
    EXPECT_EQ(years->child(2020 - 1700), row) << "a row keeps its interface";
    EXPECT_EQ(years->indexOfChild(row), 2020 - 1700);
    EXPECT_EQ(years->text(QAccessible::Value), QStringLiteral("2020"));

    choose(control<ListBox>(form, "ListBox2"), 2, &TForm1::ListBox2Click, form); // March
    QAccessibleInterface *months = of(form, "ListBox2");
    EXPECT_TRUE(months->child(2)->state().selected);
    EXPECT_FALSE(months->child(5)->state().selected);
}

TEST_F(AppAccessibility, GridExposesItsDaysTheSelectedDayAndTheMarks) {
    TForm1 &form = startAndTick(); // 21 June 2020, good fish days shown by default
    QAccessibleInterface *grid = of(form, "SRCalendar");
    ASSERT_EQ(grid->childCount(), 7 + 30);
    EXPECT_EQ(grid->child(0)->role(), QAccessible::ColumnHeader);
    QAccessibleInterface *day21 = childNamed(grid, QStringLiteral("21"));
    ASSERT_NE(day21, nullptr);
    EXPECT_EQ(day21->role(), QAccessible::Cell);
    EXPECT_TRUE(day21->state().selected);
    EXPECT_FALSE(childNamed(grid, QStringLiteral("20"))->state().selected);
    EXPECT_TRUE(day21->text(QAccessible::Description).contains(QStringLiteral("today")));

    TSRCalendar *calendar = monthGrid(form);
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
        const QString day = text(form, p.label);
        ASSERT_FALSE(day.isEmpty());
        EXPECT_TRUE(childNamed(grid, day)->text(QAccessible::Description).contains(QLatin1String(p.note)));
    }
}

TEST_F(AppAccessibility, PicturesSayWhatTheyShow) {
    TForm1 &form = startAndTick(QDateTime(QDate(2020, 6, 28), QTime(12, 0))); // a waxing Moon
    const QString moon = of(form, "Panel1")->text(QAccessible::Name);
    EXPECT_EQ(of(form, "Panel1")->role(), QAccessible::Graphic);
    EXPECT_TRUE(moon.contains(QLocale().toString(QDate(2020, 6, 28), QLocale::LongFormat)))
        << moon.toStdString();
    EXPECT_TRUE(moon.contains(text(form, "ManFasVarde"))) << moon.toStdString();
    EXPECT_TRUE(moon.endsWith(QStringLiteral("waxing"))) << moon.toStdString();

    const QString place = of(form, "map")->text(QAccessible::Description);
    EXPECT_TRUE(place.contains(text(form, "latlongdec"))) << place.toStdString();
}

TEST_F(AppAccessibility, ValueLabelsAreLabelledByTheirCaptions) {
    TForm1 &form = startAndTick();
    const std::pair<const char *, const char *> pairs[] = {{"Label11", "uppgang"},
                                                           {"Label16", "soluppgang"},
                                                           {"Label22", "mandistmiles"},
                                                           {"Label1", "ListBox1"}};
    for (const auto &[caption, value] : pairs) {
        SCOPED_TRACE(value);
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
    EXPECT_EQ(help->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    help->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(control<QWidget>(form, "PanelHelp")->isHidden());
}

} // namespace
