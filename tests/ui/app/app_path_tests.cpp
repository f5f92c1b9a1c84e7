// SPDX-License-Identifier: GPL-3.0-or-later
// "Moon's path": opened from the grid's menu and F3 on the shown day, read with the keys and as a table,
// closed with Escape.
#include "app/MoonPathView.h"
#include "astro/HorizonPath.h"
#include "tests/ui/app/window_fixture.h"
#include "translations/Translations.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using namespace noctarion;

namespace {

class MoonPathTest : public WindowTest {
protected:
    MoonPathView *view(TForm1 &form) {
        return form.findChild<MoonPathView *>(QStringLiteral("MoonPathView"));
    }
};

// F3 and the menu entry open the view of the grid's day; Escape closes it.
TEST_F(MoonPathTest, OpensOnTheShownDayAndClosesWithEscape) {
    TForm1 &form = startAndTick();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    MoonPathView *path = view(form);
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(path));
    // The focus moves once the activation has been delivered
    for (int i = 0; i < 100 && !path->chart()->hasFocus(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(path->chart()->hasFocus());
    const QString title = path->findChild<QLabel *>(QStringLiteral("MoonPathTitle"))->text();
    EXPECT_TRUE(title.contains(QLocale().toString(QDate(2020, 6, 21), QLocale::LongFormat)))
        << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("Sunrise"))) << title.toStdString();
    QTest::keyClick(path->chart(), Qt::Key_Escape);
    EXPECT_FALSE(path->isVisible());

    control<QAction>(form, "MoonPath")->trigger();
    EXPECT_TRUE(view(form)->isVisible());
    EXPECT_EQ(view(form), path); // made once
}

// The hourly table holds the engine's values; the arrow keys move the cursor by an hour (Shift: five
// minutes), the readout and the table's current row with it.
TEST_F(MoonPathTest, TheKeysReadOutTheHoursAndTheTableHoldsThem) {
    TForm1 &form = startAndTick();
    form.MoonPathClick();
    MoonPathView *path = view(form);
    ASSERT_NE(path, nullptr);
    const MoonPathDay &day = path->chart()->day();
    ASSERT_EQ(day.path.size(), 289U); // a day in steps of five minutes, both ends
    QTableWidget *table = path->table();
    ASSERT_EQ(table->rowCount(), 25);
    ASSERT_EQ(table->columnCount(), 5);

    // Row 14: 14:00 on the zone's clock of the universal-time day
    const almanac::PathPoint &p = day.path[14 * 12];
    const TimeFunc::HorizonPosition sun = TimeFunc::HorizonPositionAt(
        TimeFunc::Body::Sun, p.sample.Universal, monthGrid(form)->Latitude(), monthGrid(form)->Longitude());
    EXPECT_DOUBLE_EQ(p.sample.Sun.Altitude, sun.Altitude);
    EXPECT_EQ(table->item(14, 3)->text(), QString::number(sun.Altitude, 'f', 1) + QChar(0x00B0));

    QTest::keyClick(path->chart(), Qt::Key_Right);
    QTest::keyClick(path->chart(), Qt::Key_Right);
    EXPECT_EQ(path->chart()->cursor(), 24);
    EXPECT_EQ(table->currentRow(), 2);
    QTest::keyClick(path->chart(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(path->chart()->cursor(), 25);
    const QString readout = path->findChild<QLabel *>(QStringLiteral("MoonPathReadout"))->text();
    EXPECT_TRUE(readout.startsWith(table->item(2, 0)->text().left(3))) << readout.toStdString();
    EXPECT_EQ(path->chart()->accessibleDescription(), readout);
    QTest::keyClick(path->chart(), Qt::Key_End);
    EXPECT_EQ(path->chart()->cursor(), 288);
    QTest::keyClick(path->chart(), Qt::Key_Right);
    EXPECT_EQ(path->chart()->cursor(), 288);
    QTest::keyClick(path->chart(), Qt::Key_Home);
    EXPECT_EQ(path->chart()->cursor(), 0);
    // A row chosen in the table moves the cursor there
    table->setCurrentCell(7, 0);
    EXPECT_EQ(path->chart()->cursor(), 84);

    // Every rise, set and transit of the day is marked, in the order of their instants, with its azimuth
    ASSERT_EQ(day.events.size(), 6U);
    for (std::size_t i = 0; i < day.events.size(); ++i) {
        EXPECT_TRUE(day.events[i].azimuth >= 0 && day.events[i].azimuth < 360);
        if (i > 0) {
            EXPECT_LT(day.events[i - 1].universal, day.events[i].universal);
        }
    }
}

// In the desktop's language: the menu entry, the view's texts, and its numbers with the locale's decimal
// comma.
TEST_F(MoonPathTest, SpeaksTheWindowsLanguage) {
    const struct {
        const char *locale, *entry, *header, *legend;
    } cases[] = {{"de_DE", "Mondbahn\u2026", "Mondhöhe", "Sonnenazimut"},
                 {"fr_FR", "Trajectoire de la Lune\u2026", "Hauteur de la Lune", "Azimut du Soleil"},
                 {"es_ES", "Trayectoria de la Luna\u2026", "Altura de la Luna", "Acimut del Sol"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale before;
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        InstallTranslations(QLocale(QLatin1String(c.locale)));
        window.reset();
        TForm1 &form = startAndTick();
        EXPECT_EQ(control<QAction>(form, "MoonPath")->text(), QString::fromUtf8(c.entry));
        form.MoonPathClick();
        QTableWidget *table = view(form)->table();
        EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QString::fromUtf8(c.header));
        EXPECT_EQ(table->horizontalHeaderItem(4)->text(), QString::fromUtf8(c.legend));
        EXPECT_TRUE(table->item(12, 1)->text().contains(QLatin1Char(',')))
            << table->item(12, 1)->text().toStdString();
        window.reset();
        QLocale::setDefault(before);
        InstallTranslations(QLocale(QLocale::English));
    }
}

} // namespace
