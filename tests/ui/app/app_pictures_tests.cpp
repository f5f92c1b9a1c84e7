// SPDX-License-Identifier: GPL-3.0-or-later
// The moon pictures: the stepping animation, the picture table and mirroring for the southern view.
#include "controls/TImage.h"
#include "window_fixture.h"

#include <QTimer>

using namespace noctarion;

namespace {

class AppPictures : public WindowTest {};

struct AnimationCase {
    int shown, target, ticks;
    friend void PrintTo(const AnimationCase &c, std::ostream *out) { *out << c.shown << " to " << c.target; }
};

class Animation : public WindowTest, public testing::WithParamInterface<AnimationCase> {};

TEST_P(Animation, StepsOneSlotPerTickAndStopsOnTheTarget) {
    const AnimationCase c = GetParam();
    TForm1 &form = start();
    control<QTimer>(form, "Timer1")->stop();
    insides(form).ShownPicture = c.shown;
    insides(form).TargetPicture = c.target;
    control<QTimer>(form, "Timer1")->start();
    int ticks = 0;
    int expected = c.shown;
    while (control<QTimer>(form, "Timer1")->isActive() && ticks < 100) {
        form.Timer1Timer();
        ++ticks;
        expected += c.target > expected ? 1 : c.target < expected ? -1 : 0;
        ASSERT_EQ(insides(form).ShownPicture, expected);
        int visible = 0;
        for (int n = 1; n <= 28; ++n)
            visible += moonPicture(form, n)->isHidden() ? 0 : 1;
        ASSERT_EQ(visible, 1);
        ASSERT_FALSE(insides(form).PictureTable[insides(form).ShownPicture]->isHidden());
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(insides(form).ShownPicture, c.target);
}

// New to full Moon in 15 steps; from slot 31 back to 1 through every slot in 30; 14 -> 15 shows the same
// picture; an animation already on its target shows it at the first tick and stops.
INSTANTIATE_TEST_SUITE_P(App, Animation,
                         testing::Values(AnimationCase{1, 16, 15}, AnimationCase{31, 1, 30},
                                         AnimationCase{14, 15, 1}, AnimationCase{9, 9, 1}));

TEST_F(AppPictures, TableHoldsTheSlotsPictures) {
    TForm1 &form = start();
    const int pictureOfSlot[32] = {0,  24, 25, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 12,
                                   13, 13, 14, 14, 15, 16, 17, 18, 19, 27, 20, 21, 22, 23, 26, 28};
    for (int slot = 1; slot <= 31; ++slot)
        EXPECT_EQ(insides(form).PictureTable[slot], moonPicture(form, pictureOfSlot[slot]))
            << "slot " << slot;
    EXPECT_EQ(moonPicture(form, 25)->pos(), QPoint(5, 8));
    EXPECT_EQ(moonPicture(form, 28)->pos(), QPoint(5, 2));
    EXPECT_EQ(moonPicture(form, 1)->pos(), QPoint(5, 5));
}

QImage original(int n) {
    return QImage(QStringLiteral(":/moon/Image%1.png").arg(n));
}

TEST_F(AppPictures, MirroringTurnsEveryPictureOnceAndClearsThePendingFlag) {
    TForm1 &form = start();
    insides(form).MirrorPending = true;
    form.ButtonsnurraClick();
    EXPECT_FALSE(insides(form).MirrorPending);
    for (int n = 1; n <= 28; ++n) // Image12, Image13 and Image14 fill two slots and turn only once
        EXPECT_EQ(moonPicture(form, n)->Picture(), original(n).mirrored(true, false)) << "Image" << n;
    form.ButtonsnurraClick();
    for (int n = 1; n <= 28; ++n)
        EXPECT_EQ(moonPicture(form, n)->Picture(), original(n)) << "Image" << n;
}

struct HemisphereCase {
    const char *latitudeRow;
    bool mirrored;
    friend void PrintTo(const HemisphereCase &c, std::ostream *out) { *out << "row " << c.latitudeRow; }
};

class StartHemisphere : public WindowTest, public testing::WithParamInterface<HemisphereCase> {};

// A southern place (row 90 "00°S" and below) starts with the southern view: the waxing Moon lit on the left.
TEST_P(StartHemisphere, StartsWithTheViewOfTheStoredHemisphere) {
    PreferenceLines lines = defaultLines();
    lines[LatitudeRowLine] = GetParam().latitudeRow;
    writePreferences(lines);
    TForm1 &form = start();
    EXPECT_FALSE(insides(form).MirrorPending);
    const QImage waxing = original(5);
    EXPECT_EQ(moonPicture(form, 5)->Picture(), GetParam().mirrored ? waxing.mirrored(true, false) : waxing);
    // The small signs beside the phase days show the same view.
    for (const char *sign : {"firstimg", "lastimg"}) {
        const QImage &shown = control<TImage>(form, sign)->Picture();
        const QImage picture =
            QImage(QStringLiteral(":/phase/%1.png").arg(QLatin1String(sign))).convertToFormat(shown.format());
        EXPECT_EQ(shown, GetParam().mirrored ? picture.mirrored(true, false) : picture) << sign;
    }
}

INSTANTIATE_TEST_SUITE_P(App, StartHemisphere,
                         testing::Values(HemisphereCase{"59", false}, HemisphereCase{"89", false},
                                         HemisphereCase{"90", true}, HemisphereCase{"120", true}));

} // namespace
