// SPDX-License-Identifier: GPL-3.0-or-later
// The image control: press, release, click and move as the image buttons need them, and its picture: drawn
// or not, taken from a resource when needed (from its raw form where it has one), mirrored.
#include "controls/TImage.h"

#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace noctarion;

namespace {

// Tests the image control's mouse reports and its picture. RecordingImage turns the control's
// signals into lines of text, so comparing one list checks which signals came, in what order and
// at which position. The picture tests take Qt's own decoding of the PNG, or an image built in
// memory, as the expected result. They cover raw forms, mirroring, the preloader and a picture
// that does not exist.
QString buttonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    default:
        return "other";
    }
}

// An image control of 105 x 20 (an image button's click area) that writes down what it reports.
struct RecordingImage {
    TImage image;
    QStringList events;

    RecordingImage() {
        image.setGeometry(0, 0, 105, 20);
        // Connected without a receiver object, so the connection lasts as long as the image. The
        // image is a member of the same struct, so the captured this stays valid for it.
        QObject::connect(&image, &TImage::OnMouseDown, [this](Qt::MouseButton b, int x, int y) {
            events << QString("down %1 %2,%3").arg(buttonName(b)).arg(x).arg(y);
        });
        QObject::connect(&image, &TImage::OnMouseUp, [this](Qt::MouseButton b, int x, int y) {
            events << QString("up %1 %2,%3").arg(buttonName(b)).arg(x).arg(y);
        });
        QObject::connect(&image, &TImage::OnClick, [this] { events << "click"; });
        QObject::connect(&image, &TImage::OnMouseMove,
                         [this](int x, int y) { events << QString("move %1,%2").arg(x).arg(y); });
    }

    // Takes fractional positions, so the tests can show how the control turns them into whole
    // pixels. Only a press reports its button as held; a release or a move reports none.
    void send(QEvent::Type type, Qt::MouseButton button, QPointF at) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, at, image.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&image, &event);
    }
};

TEST(ImageControl, PressReleaseAndClickFollowTheButtonRules) {
    // The control covers x 0 to 104 and y 0 to 19. A release at (104.5, 19.5) is still inside and
    // gives a click, while x = 105 is just outside and gives none. Only the left button clicks,
    // and the click comes before its release. A left release is reported even from outside, a
    // right one is not.
    struct Case {
        const char *name;
        Qt::MouseButton button;
        QPointF release;
        QStringList events;
    } cases[] = {
        {"left click: the click before the release",
         Qt::LeftButton,
         {50, 12},
         {"down left 10,5", "click", "up left 50,12"}},
        {"left press released outside: release, no click",
         Qt::LeftButton,
         {300, -40},
         {"down left 10,5", "up left 300,-40"}},
        {"left press released on the last pixel",
         Qt::LeftButton,
         {104.5, 19.5},
         {"down left 10,5", "click", "up left 104,19"}},
        {"left press released just past the edge",
         Qt::LeftButton,
         {105, 10},
         {"down left 10,5", "up left 105,10"}},
        {"right click: no click", Qt::RightButton, {50, 12}, {"down right 10,5", "up right 50,12"}},
        {"right press released outside: not even the release",
         Qt::RightButton,
         {300, 10},
         {"down right 10,5"}},
        {"middle click: no click", Qt::MiddleButton, {11, 6}, {"down other 10,5", "up other 11,6"}},
    };
    for (const Case &c : cases) {
        RecordingImage area;
        // Expected as "10,5": fractions are cut off, since rounding would give 10,6.
        area.send(QEvent::MouseButtonPress, c.button, {10.25, 5.75});
        area.send(QEvent::MouseButtonRelease, c.button, c.release);
        EXPECT_EQ(area.events, c.events) << c.name;
    }
}

TEST(ImageControl, ARightPressReleasedOutsideIsFinishedByALaterClickOverIt) {
    RecordingImage area;
    area.send(QEvent::MouseButtonPress, Qt::RightButton, {10, 5});
    area.send(QEvent::MouseButtonRelease, Qt::RightButton, {300, 5});
    area.send(QEvent::MouseButtonPress, Qt::LeftButton, {20, 5});
    // The list below has no "up right" at all. The unreported release neither turns up late nor
    // disturbs the left click, which reads as on a fresh control.
    area.send(QEvent::MouseButtonRelease, Qt::LeftButton, {20, 6});
    EXPECT_EQ(area.events, QStringList({"down right 10,5", "down left 20,5", "click", "up left 20,6"}));
}

TEST(ImageControl, MovesAreReportedWithoutAButtonHeld) {
    RecordingImage area;
    // Qt delivers moves without a held button only to widgets with mouse tracking. Events sent
    // directly, as below, arrive either way, so the flag needs its own check.
    EXPECT_TRUE(area.image.hasMouseTracking());
    area.send(QEvent::MouseMove, Qt::NoButton, {3, 4});
    area.send(QEvent::MouseMove, Qt::NoButton, {99.9, 0.1});
    EXPECT_EQ(area.events, QStringList({"move 3,4", "move 99,0"}));
}

TEST(ImageControl, DrawsItsPictureOrNothing) {
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The picture is 2 x 2 on a control of 4 x 4. Unstretched it covers (0,0) but not (3,3), and
    // stretched it covers both. A value of 0 is a fully transparent pixel, one that was never
    // painted.
    struct Case {
        const char *name;
        QImage picture;
        bool stretch;
        QRgb topLeft;
        QRgb bottomRight;
    } cases[] = {
        {"no picture: transparent", QImage(), false, 0, 0},
        {"picture at the top left in its own size", red, false, qRgb(255, 0, 0), 0},
        {"picture stretched over the control", red, true, qRgb(255, 0, 0), qRgb(255, 0, 0)},
    };
    for (const Case &c : cases) {
        TImage image;
        image.setGeometry(0, 0, 4, 4);
        image.setPicture(c.picture);
        image.setStretch(c.stretch);
        QImage drawn(4, 4, QImage::Format_ARGB32);
        // A new QImage starts with undefined pixels, so it has to be cleared before untouched ones
        // can be recognized.
        drawn.fill(Qt::transparent);
        // Passing only DrawChildren leaves out the window background, which the default flags
        // would paint over the transparent canvas.
        image.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(drawn.pixel(0, 0), c.topLeft) << c.name;
        EXPECT_EQ(drawn.pixel(3, 3), c.bottomRight) << c.name;
    }
}

// A compiled-in PNG decoded as the window paints it: 32-bit, premultiplied where it has transparency.
QImage decodedPng(const QString &resource) {
    QImageReader reader(resource, "png");
    const QImage image = reader.read();
    // Images of different formats do not compare equal, so the reference is brought to the format
    // the control is expected to hold.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// ":/raw/background/Image29.raw" -> ":/background/Image29.png"
QString pictureOfRaw(const QString &raw) {
    // Cuts the 6 characters of ":/raw/" from the front and the 4 of ".raw" from the end, 10 in
    // all. The 28 characters of the example leave the 18 of "background/Image29".
    return QStringLiteral(":/") + raw.mid(6, raw.size() - 10) + QStringLiteral(".png");
}

TEST(ImageRawPicture, ShowsThePixelsOfItsPicture) {
    QStringList raws;
    for (QDirIterator it(QStringLiteral(":/raw"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        raws << it.next();
    // Without this, an empty list would let the loop below pass without comparing anything.
    ASSERT_TRUE(raws.contains(QStringLiteral(":/raw/background/Image29.raw")));
    for (const QString &raw : raws) {
        const QString picture = pictureOfRaw(raw);
        const QImage expected = decodedPng(picture);
        ASSERT_FALSE(expected.isNull()) << qPrintable(raw);
        TImage box(QStringLiteral("Image1"), picture);
        EXPECT_EQ(box.Picture(), expected) << qPrintable(picture);
        EXPECT_EQ(box.Picture().format(), expected.format()) << qPrintable(picture);
    }
}

TEST(ImageRawPicture, MirroringOneControlLeavesTheOthersOfThePicture) {
    const QString picture = QStringLiteral(":/moon/Image24.png");
    const QImage expected = decodedPng(picture);
    TImage turned(QStringLiteral("Image24"), picture), kept(QStringLiteral("Image24"), picture);
    // Reads this control's picture before the other one is mirrored, so both a picture already in
    // use and, at the end, a newly made control are seen to keep the original.
    ASSERT_EQ(kept.Picture(), expected);
    turned.Mirror();
    EXPECT_EQ(turned.Picture(), expected.mirrored(true, false));
    EXPECT_EQ(kept.Picture(), expected);
    EXPECT_EQ(TImage(QStringLiteral("Image24"), picture).Picture(), expected);
}

TEST(ImagePreloader, HandsOutAPictureWithARawFormOnce) {
    const QString icon = QStringLiteral(":/icons/noctarion32.png");
    PicturePreloader::start({icon});
    // Asked for directly after start with no wait in between, so take itself has to come back with
    // the complete picture.
    EXPECT_EQ(PicturePreloader::take(icon), decodedPng(icon));
    EXPECT_TRUE(PicturePreloader::take(icon).isNull()); // taken once; the caller decodes it then
    PicturePreloader::finish();
}

// A picture of 3 x 2 pixels with distinct colours, as a file.
class ImagePicture : public testing::Test {
protected:
    void SetUp() override {
        source = QImage(3, 2, QImage::Format_RGB32);
        // The six pixels all differ, from (0,0,7) to (160,100,7), so a swapped row or column
        // cannot go unnoticed. PNG is lossless, so the file gives back exactly these values.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                source.setPixel(x, y, qRgb(80 * x, 100 * y, 7));
        path = folder.filePath(QStringLiteral("picture.png"));
        ASSERT_TRUE(source.save(path));
    }
    // Each test gets its own fixture object, and the folder is deleted with it, picture included.
    QTemporaryDir folder;
    QImage source;
    QString path;
};

TEST_F(ImagePicture, MirrorSwapsColumnsAndTwiceRestores) {
    // In the second round Mirror is called before the picture was ever asked for, so the control
    // must still deliver it mirrored when it is.
    for (const bool decodedFirst : {true, false}) {
        TImage box(QStringLiteral("Image1"), path);
        if (decodedFirst) {
            ASSERT_EQ(box.Picture(), source);
        }
        box.Mirror();
        const QImage mirrored = box.Picture();
        // With three columns, 0 and 2 trade places and the middle one stays. Comparing within the
        // same y shows that the rows are not flipped.
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(mirrored.pixel(0, y), source.pixel(2, y));
            EXPECT_EQ(mirrored.pixel(2, y), source.pixel(0, y));
            EXPECT_EQ(mirrored.pixel(1, y), source.pixel(1, y));
        }
        box.Mirror();
        EXPECT_EQ(box.Picture(), source);
    }
}

TEST_F(ImagePicture, MissingPictureShowsNothing) {
    TImage box(QStringLiteral("Image1"), QStringLiteral(":/no/such/picture.png"));
    // Mirroring has to cope with a picture that cannot be found and leave it null.
    box.Mirror();
    EXPECT_TRUE(box.Picture().isNull());
    box.resize(10, 10);
    QImage canvas(10, 10, QImage::Format_RGB32);
    box.render(&canvas); // paints nothing, does not fail
}

} // namespace
