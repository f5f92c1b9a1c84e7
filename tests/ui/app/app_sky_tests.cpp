// SPDX-License-Identifier: GPL-3.0-or-later
// "True phases", the sky's events of a day on hover and for screen readers, and the morning's notice: the
// box in the right-hand column, saved as preference line 15, and the notice chosen in the grid's menu,
// line 16.
#include "tests/ui/app/window_fixture.h"

#include "app/SkyCalendar.h"
#include "app/TimeText.h"
#include "month/MonthSky.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

using namespace noctarion;

namespace {

// 10 June 2021 at the default place (30°N 18°E, zone 0): the model puts the first quarter on the 17th, the
// true instant falls at 03:55 UT on the 18th; on the 10th an annular eclipse of the Sun, not seen there.
const QDateTime JuneTenth(QDate(2021, 6, 10), QTime(12, 0));

using SkyTest = WindowTest;

} // namespace

// The box sits at the top of the right-hand column, overlapping nothing, its text whole, off.
TEST_F(SkyTest, TruePhasesSitsInTheRightColumnOffByDefault) {
    TForm1 &form = startAndTick();
    const QCheckBox *box = control<QCheckBox>(form, "CheckTruePhases");
    EXPECT_EQ(box->text(), QStringLiteral("True phases"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->geometry(), QRect(698, 150, 96, 14));
    EXPECT_EQ(box->style(), control<QCheckBox>(form, "Checksommar")->style());
    EXPECT_EQ(box->font(), control<QCheckBox>(form, "Checksommar")->font());
    EXPECT_LE(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                  box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                  box->fontMetrics().horizontalAdvance(box->text()),
              box->width());
    for (const QWidget *other : form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == box || other->isHidden() || other->objectName() == QLatin1String("Image29"))
            continue;
        EXPECT_FALSE(other->geometry().intersects(box->geometry())) << other->objectName().toStdString();
    }
}

// Checking the box lists the true dates and shows the true phase's picture; line 15 follows it and a save
// writes it; a window started from that file starts with the box checked.
TEST_F(SkyTest, TruePhasesShowTheTrueDaysAndSaveLineFifteen) {
    TForm1 &form = startAndTick(JuneTenth);
    EXPECT_EQ(text(form, "firstq"), QStringLiteral("17"));
    control<QCheckBox>(form, "CheckTruePhases")->setChecked(true);
    EXPECT_EQ(text(form, "firstq"), QStringLiteral("18"));
    EXPECT_EQ(text(form, "newmoon"), QStringLiteral("10"));
    EXPECT_EQ(text(form, "fullmoon"), QStringLiteral("24"));
    EXPECT_EQ(text(form, "lastq"), QStringLiteral("2"));
    form.ButtonSparaClick();
    const QList<QByteArray> lines = savedPreferences().split('\n');
    ASSERT_GE(lines.size(), 15);
    EXPECT_EQ(lines[14], QByteArray("1\r"));
    EXPECT_EQ(lines[12], QByteArray("\r")); // the lines before it held empty, as absent
    window.reset();

    TForm1 &again = startAndTick(JuneTenth);
    EXPECT_TRUE(control<QCheckBox>(again, "CheckTruePhases")->isChecked());
    EXPECT_EQ(text(again, "firstq"), QStringLiteral("18"));
    control<QCheckBox>(again, "CheckTruePhases")->setChecked(false);
    EXPECT_EQ(text(again, "firstq"), QStringLiteral("17"));
}

// A day's sky: the true first quarter on the 18th, the eclipse of the 10th (seen further north), the
// twilights and solunar periods of every day, in the day's description for screen readers and in the tooltip
// over its cell.
TEST_F(SkyTest, HoverAndDescriptionListTheDaysSky) {
    TForm1 &form = startAndTick(JuneTenth);
    TSRCalendar *grid = monthGrid(form);
    EXPECT_NE(grid->DayDescription(18).indexOf(QStringLiteral("First quarter")), -1)
        << grid->DayDescription(18).toStdString();
    EXPECT_NE(grid->DayDescription(10).indexOf(
                  QStringLiteral("Annular eclipse of the Sun 10:42:07, not seen here")),
              -1)
        << grid->DayDescription(10).toStdString();
    for (const int day : {1, 15, 30}) {
        const QString description = grid->DayDescription(day);
        EXPECT_NE(description.indexOf(QStringLiteral("Civil twilight")), -1) << description.toStdString();
        EXPECT_NE(description.indexOf(QStringLiteral("Solunar major")), -1) << description.toStdString();
    }

    form.show();
    for (int row = 1; row < 7; ++row)
        for (int column = 0; column < 7; ++column)
            if (grid->dayAt(column, row) == 18) {
                const QPoint at = grid->cellRect(column, row).center();
                QHelpEvent hover(QEvent::ToolTip, at, grid->mapToGlobal(at));
                QCoreApplication::sendEvent(grid, &hover);
            }
    EXPECT_NE(QToolTip::text().indexOf(QStringLiteral("First quarter")), -1)
        << QToolTip::text().toStdString();
    EXPECT_NE(QToolTip::text().indexOf(QStringLiteral("Nautical twilight")), -1)
        << QToolTip::text().toStdString();
}

// The notice: chosen in the grid's menu (line 16), armed for 07:00 on the zone's clock; its text names the
// morning's full or new moon and the eclipses seen from the place, and nothing on other days.
TEST_F(SkyTest, MorningNoticeIsChosenInTheMenuAndArmedForSeven) {
    TForm1 &form = startAndTick(QDateTime(QDate(2021, 6, 10), QTime(5, 30), Qt::UTC));
    QAction *notify = form.findChild<QAction *>(QStringLiteral("NotifySky"));
    ASSERT_NE(notify, nullptr);
    EXPECT_FALSE(notify->isChecked());
    const QTimer *timer = form.findChild<QTimer *>(QStringLiteral("SkyNoticeTimer"));
    EXPECT_FALSE(timer->isActive());
    notify->setChecked(true);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 90 * 60 * 1000);
    form.ButtonSparaClick();
    EXPECT_EQ(savedPreferences().split('\n').value(15), QByteArray("1\r"));
    notify->setChecked(false);
    EXPECT_FALSE(timer->isActive());

    const zones::Zone plusOne = zones::Zone::FixedOffset(1);
    const almanac::Observer place{{51.5F, 0.1F}, plusOne};
    const almanac::MonthSky june = almanac::ComputeMonthSky(2021, 6, place);
    EXPECT_NE(MorningNotice(june, 10, plusOne).indexOf(QStringLiteral("New moon today at")), -1);
    EXPECT_NE(MorningNotice(june, 10, plusOne)
                  .indexOf(QStringLiteral("Annular eclipse of the Sun today: partial here")),
              -1);
    EXPECT_NE(MorningNotice(june, 24, plusOne).indexOf(QStringLiteral("Full moon today at")), -1);
    EXPECT_EQ(MorningNotice(june, 18, plusOne), QString()); // a first quarter is no notice
    struct {
        int secondsOfDay, milliseconds;
    } const waits[] = {
        {0, 7 * 3600000}, {7 * 3600 - 1, 1000}, {7 * 3600, 86400000}, {23 * 3600, 8 * 3600000}};
    for (const auto &w : waits)
        EXPECT_EQ(MillisecondsToNotice(w.secondsOfDay), w.milliseconds) << w.secondsOfDay;
}

// The minor solunar periods of a day are the hour centred on its moonrise and moonset as the window shows
// them, in a zone far from universal time as at zone 0 (the rise and set go to the sky in universal time).
TEST(SkyDay, MinorPeriodsAreCentredOnTheShownMoonriseAndMoonset) {
    QWidget window;
    SkyCalendar sky(&window);
    for (const double hours : {0.0, 10.0, -7.0}) {
        const zones::Zone zone = zones::Zone::FixedOffset(hours);
        const almanac::Observer observer{{-33.9F, -151.2F}, zone};
        sky.SetMonth({2021, 6, observer.location.latitude, observer.location.longitude, zone,
                      almanac::DayRule::UniversalTime},
                     0);
        for (const int day : {5, 15, 25}) {
            const almanac::DayAstronomy astronomy =
                almanac::ComputeDayAstronomy({2021, 6, day}, 0, observer, almanac::DayRule::UniversalTime);
            const QStringList lines = sky.DayEvents(day);
            const auto minor = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
                return line.startsWith(QStringLiteral("Solunar minor"));
            });
            ASSERT_NE(minor, lines.end()) << lines.join(QLatin1Char('\n')).toStdString();
            for (const DayEvent event : {DayEvent::MoonRise, DayEvent::MoonSet}) {
                const std::optional<double> &shown = astronomy.figures.event(event);
                if (!shown)
                    continue;
                EXPECT_NE(minor->indexOf(formatTimeOfDay(*shown - 1.0 / 48) + QStringLiteral("\u2013") +
                                         formatTimeOfDay(*shown + 1.0 / 48)),
                          -1)
                    << hours << " h, day " << day << ": " << minor->toStdString();
            }
        }
    }
}
