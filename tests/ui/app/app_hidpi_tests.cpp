// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of twice the pixels per point (this program runs with QT_SCALE_FACTOR=2, and again
// at 1.5): every picture drawn from its @2x picture (at 1.5x scaled down to the screen's pixels), the window
// placed with its top left on the screen although it does not fit, and a map click picking the same degrees
// as at 1x.
#include "tests/ui/app/window_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace noctarion;

namespace {

class AppHiDpi : public WindowTest {};

TEST_F(AppHiDpi, PicturesAreTheOnesDrawnAtTwiceTheSize) {
    TForm1 &form = startAndTick();
    form.show();
    const qreal ratio = form.devicePixelRatioF();
    ASSERT_TRUE(ratio == 2.0 || ratio == 1.5) << "run with QT_SCALE_FACTOR=2 or 1.5";
    const struct {
        const char *control;
        QSize pixels; // of the 2x picture
    } cases[] = {{"Image14", {600, 600}}, {"Image29", {1600, 960}}, {"map", {720, 360}},
                 {"exitimg", {198, 32}},  {"newimg", {60, 60}},     {"prick", {8, 8}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        const QImage &picture = control<TImage>(form, c.control)->Picture();
        EXPECT_EQ(picture.size(), c.pixels * ratio / 2);
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), c.pixels / 2);
    }
}

TEST_F(AppHiDpi, TopLeftCornerLiesOnTheScreenWhereTheWindowDoesNotFit) {
    TForm1 &form = startAndTick();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(available.width(), form.width()) << "the offscreen screen is smaller than the window at 2x";
    EXPECT_TRUE(available.contains(form.pos())) << form.x() << "," << form.y();
}

TEST_F(AppHiDpi, MapClickGivesTheSameDegreesAsAtOneTimesTheSize) {
    TForm1 &form = startAndTick();
    form.show();
    // The map's pixel 100, 40 in points: 50°N (row 39), 80°W (row 100).
    QTest::mouseClick(control<QWidget>(form, "map"), Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_EQ(control<ListBox>(form, "ListLat1")->selectedRow(), 39);
    EXPECT_EQ(control<ListBox>(form, "ListLong1")->selectedRow(), 100);
}

} // namespace
