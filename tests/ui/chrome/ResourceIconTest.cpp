// SPDX-License-Identifier: GPL-3.0-or-later
// The icon of a PNG picture, decoded when first used: its pixmaps and drawing, and a picture that cannot
// be read.
#include "chrome/ResourceIcon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace noctarion;

namespace {

// A 16 x 16 picture: red on the left half, blue on the right.
QImage halvesPicture() {
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    painter.fillRect(8, 0, 8, 16, Qt::blue);
    return picture;
}

TEST(ChromeResourceIcon, DecodesThePictureWhenFirstUsedAndNeverEnlargesIt) {
    QTemporaryDir folder;
    const QString file = folder.filePath("phase.png");
    const QIcon icon = resourceIcon(file); // made before the picture exists: nothing is read yet
    ASSERT_TRUE(halvesPicture().save(file));

    struct Case {
        QSize asked, given;
    } cases[] = {{{16, 16}, {16, 16}}, {{24, 24}, {16, 16}}, {{8, 8}, {8, 8}}, {{32, 8}, {8, 8}}};
    for (const Case &c : cases) {
        const QImage image = icon.pixmap(c.asked).toImage();
        EXPECT_EQ(image.size(), c.given) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::red));
        EXPECT_EQ(QColor(image.pixel(image.width() - 1, 0)), QColor(Qt::blue));
    }
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    EXPECT_FALSE(icon.isNull());

    // Drawn into a larger place it keeps its size, in the middle.
    QImage drawn(32, 32, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    icon.paint(&painter, drawn.rect());
    painter.end();
    EXPECT_EQ(drawn.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(23, 23), QColor(Qt::blue));
    EXPECT_EQ(drawn.pixelColor(7, 7).alpha(), 0);
    EXPECT_EQ(drawn.pixelColor(24, 24).alpha(), 0);

    const QIcon copy = icon;
    EXPECT_EQ(copy.cacheKey(), icon.cacheKey());
}

TEST(ChromeResourceIcon, LargerSizesComeFromThePictureDrawnAtTwiceTheSize) {
    QTemporaryDir folder;
    const QString file = folder.filePath("phase.png");
    ASSERT_TRUE(halvesPicture().save(file));
    QImage large(32, 32, QImage::Format_ARGB32);
    large.fill(Qt::green);
    ASSERT_TRUE(large.save(folder.filePath("phase@2x.png")));
    const QIcon icon = resourceIcon(file);

    const struct {
        QSize asked, given;
        QColor left;
    } cases[] = {{{16, 16}, {16, 16}, Qt::red},
                 {{32, 32}, {32, 32}, Qt::green},
                 {{22, 22}, {22, 22}, Qt::green},
                 {{64, 64}, {32, 32}, Qt::green}};
    for (const auto &c : cases) {
        const QImage image = icon.pixmap(c.asked).toImage();
        EXPECT_EQ(image.size(), c.given) << c.asked.width();
        EXPECT_EQ(image.pixelColor(0, 0), c.left) << c.asked.width();
    }
    // A painter of pixel ratio 2 draws the larger picture into 16 x 16 points.
    QImage drawn(32, 32, QImage::Format_ARGB32);
    drawn.setDevicePixelRatio(2);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    icon.paint(&painter, QRect(0, 0, 16, 16));
    painter.end();
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(drawn.pixelColor(31, 31), QColor(Qt::green));
}

TEST(ChromeResourceIcon, APictureThatCannotBeReadGivesANullIcon) {
    QTemporaryDir folder;
    const QString broken = folder.filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    for (const QString &name : {broken, folder.filePath("missing.png")}) {
        const QIcon icon = resourceIcon(name);
        EXPECT_TRUE(icon.isNull()) << name.toStdString();
        EXPECT_TRUE(icon.pixmap(16, 16).isNull()) << name.toStdString();
    }
}

} // namespace
