// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures as the window loads them, through the compiled-in resources.
#include "phase/PhaseModel.h"
#include "resources/PictureNames.h"
#include "resources/PixelRuns.h"
#include "tools/pictures/LitShare.h"
#include "tools/pictures/MoonPictureSet.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using namespace noctarion;

using namespace pictures;
using noctarion::moonPictureResource;
using noctarion::pictureAtPixelRatio;
using noctarion::rawPictureResource;
using noctarion::trayIconResource;

namespace {

// How a PNG stores its pixels, read from its header chunk and palette.
enum class Storage { Rgb24, Rgba32, Indexed16 };

// The defaults match no picture in the lists: sizes of 0, and a colour type of -1 because 0 is a
// valid PNG colour type (greyscale). A header that could not be read therefore fails the
// comparisons of the tests instead of passing by accident.
struct PngHeader {
    int width = 0, height = 0, bitDepth = 0, colourType = -1, paletteEntries = 0;
};

// Works on the raw bytes, since a decoded QImage no longer tells how the file stored its pixels. A
// file that cannot be opened or is no PNG gives the default header.
PngHeader readPngHeader(const QString &resource) {
    QFile file(resource);
    PngHeader header;
    if (!file.open(QIODevice::ReadOnly))
        return header;
    const QByteArray bytes = file.readAll();
    // 33 bytes are the signature (8) and the whole IHDR chunk: length (4), type (4), data (13) and
    // checksum (4). The type stands at offset 12 = 8 + 4. Checking the size first keeps the reads
    // at fixed offsets below inside the array.
    if (bytes.size() < 33 || !bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR")
        return header;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    // The IHDR data starts at offset 16 with two big-endian 32-bit numbers, width and height,
    // followed by one byte each for bit depth and colour type.
    header.width = static_cast<int>(qFromBigEndian<quint32>(data + 16));
    header.height = static_cast<int>(qFromBigEndian<quint32>(data + 20));
    header.bitDepth = data[24];
    header.colourType = data[25];
    // A chunk's length is the four bytes before its type, and a palette entry takes three bytes: a
    // length of 48 gives 16 entries. The test for 4 rejects the -1 of a missing palette and keeps
    // the read of the length inside the array; paletteEntries then stays 0.
    const qsizetype plte = bytes.indexOf("PLTE");
    if (plte >= 4)
        header.paletteEntries = static_cast<int>(qFromBigEndian<quint32>(data + plte - 4) / 3);
    return header;
}

} // namespace

// What a picture must be at 1x; the tests of the double size multiply width and height by two. It
// stands outside the unnamed namespace, as does its PrintTo below: GoogleTest finds a PrintTo
// through the namespace of the type it prints.
struct PictureFile {
    std::string resource;
    int width, height;
    Storage storage;
};

namespace {

// The one list behind both parameterized suites, PictureResource and DoubleSizePicture. A picture
// added here must also have an @2x file, or be taken out in everyDoubledPictureFile.
std::vector<PictureFile> everyPictureFile() {
    std::vector<PictureFile> files;
    // Moon pictures and tray icons are numbered alike from 1 to 28, so one loop adds 56 entries.
    for (int n = 1; n <= 28; ++n) {
        files.push_back({moonPictureResource(n).toStdString(), 300, 300, Storage::Rgb24});
        files.push_back({trayIconResource(n).toStdString(), 16, 16, Storage::Indexed16});
    }
    const std::vector<PictureFile> others{
        {":/map/map.png", 360, 180, Storage::Rgb24},
        {":/background/Image29.png", 800, 480, Storage::Rgb24},
        {":/buttons/exitimg.png", 99, 16, Storage::Rgba32},
        {":/buttons/exitimg2.png", 99, 16, Storage::Rgba32},
        {":/buttons/saveimg.png", 99, 16, Storage::Rgba32},
        {":/buttons/saveimg2.png", 99, 16, Storage::Rgba32},
        {":/buttons/changeimg.png", 98, 18, Storage::Rgba32},
        {":/buttons/changeimg2.png", 98, 18, Storage::Rgba32},
        {":/buttons/Helpimg.png", 99, 16, Storage::Rgba32},
        {":/buttons/helpimg2.png", 99, 16, Storage::Rgba32},
        {":/buttons/hideimg.png", 99, 16, Storage::Rgba32},
        {":/buttons/hideimg2.png", 99, 16, Storage::Rgba32},
        {":/markers/approx.png", 10, 7, Storage::Rgba32},
        {":/markers/prick.png", 4, 4, Storage::Rgba32},
        {":/markers/Imagelat.png", 9, 45, Storage::Rgba32},
        {":/markers/Imagelong.png", 11, 56, Storage::Rgba32},
        {":/phase/newimg.png", 30, 30, Storage::Rgba32},
        {":/phase/firstimg.png", 30, 30, Storage::Rgba32},
        {":/phase/fullimg.png", 30, 30, Storage::Rgba32},
        {":/phase/lastimg.png", 30, 30, Storage::Rgba32},
        {":/icons/noctarion32.png", 32, 32, Storage::Indexed16},
        {":/icons/noctarion256.png", 256, 256, Storage::Rgba32},
    };
    files.insert(files.end(), others.begin(), others.end());
    return files;
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, and each name must
// be unique in its suite. Without the leading ":/" the path ":/map/map.png" becomes "map_map_png".
// The cast to unsigned char is needed because isalnum is undefined for negative values.
std::string fileTestName(const testing::TestParamInfo<PictureFile> &info) {
    std::string name = info.param.resource.substr(2);
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The Rec. 709 weights applied directly to the stored channel values. They add up to 1, so the
// result runs from 0 for black to 255 for white. Alpha is ignored: a caller with transparent
// pixels must weigh them itself.
double luminance(QRgb c) {
    return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
}

// Mean luminance over a rectangle of an opaque picture.
double meanLuminance(const QImage &image, const QRect &area) {
    double sum = 0;
    // QRect's right() and bottom() are the last column and row inside it, hence <= here and the
    // division by width times height below. The area must not be empty and must lie within the
    // image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += luminance(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

// Uses EXPECT because ASSERT needs a function returning void. After a failed load the caller goes
// on with a null image of size 0 x 0, so loops over its own width and height do nothing.
QImage load(const QString &resource) {
    QImage image(resource);
    EXPECT_FALSE(image.isNull()) << resource.toStdString();
    return image;
}

// A picture at 1x (scale 1) or its rendering at twice the size (scale 2).
QImage load(const QString &resource, int scale) {
    // The two overloads differ only in the path: scale 1 leaves it as it is, scale 2 turns it into
    // the @2x file. Qt gives an image from such a file the pixel ratio 2, but width(), height()
    // and pixel() still count real pixels.
    return load(pictureAtPixelRatio(resource, scale));
}

} // namespace

namespace pictures {
// Must stay in the namespace of MoonPicture to be found by GoogleTest, which would otherwise print
// the bytes of a parameter without an output operator.
void PrintTo(const MoonPicture &picture, std::ostream *out) {
    *out << "Image" << picture.number;
}
} // namespace pictures

void PrintTo(const PictureFile &file, std::ostream *out) {
    *out << file.resource;
}

// ---------------------------------------------------------------------------------------------------
class PictureResource : public testing::TestWithParam<PictureFile> {};

// Checks each file twice: through Qt's decoder, as the window loads it, and through its header
// bytes, which alone show the storage.
TEST_P(PictureResource, LoadsWithItsSizeAndStorage) {
    const PictureFile &file = GetParam();
    const QString resource = QString::fromStdString(file.resource);
    const QImage image = load(resource);
    EXPECT_EQ(image.size(), QSize(file.width, file.height));

    const PngHeader header = readPngHeader(resource);
    EXPECT_EQ(header.width, file.width);
    EXPECT_EQ(header.height, file.height);
    switch (file.storage) {
    case Storage::Rgb24:
        EXPECT_EQ(header.colourType, 2) << "true colour without alpha";
        EXPECT_EQ(header.bitDepth, 8);
        break;
    case Storage::Rgba32:
        EXPECT_EQ(header.colourType, 6) << "true colour with alpha";
        EXPECT_EQ(header.bitDepth, 8);
        break;
    case Storage::Indexed16:
        EXPECT_EQ(header.colourType, 3) << "indexed colour";
        // No entry at all would mean that no palette was found. The bit depth is left open for
        // indexed files; only the number of colours is limited.
        EXPECT_GE(header.paletteEntries, 1);
        EXPECT_LE(header.paletteEntries, 16);
        // An upper bound only, since colorCount() is 0 for an image without a colour table.
        EXPECT_LE(image.colorCount(), 16);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, PictureResource, testing::ValuesIn(everyPictureFile()), fileTestName);

// ---------------------------------------------------------------------------------------------------
// Every picture but the 256-pixel icon comes also at twice the size, for screens of double pixel density.
std::vector<PictureFile> everyDoubledPictureFile() {
    std::vector<PictureFile> files = everyPictureFile();
    // The name must be the one for which pictureAtPixelRatio has no larger file;
    // OnlyThe256PixelIconHasNone checks that side of the rule.
    std::erase_if(files, [](const PictureFile &f) { return f.resource == ":/icons/noctarion256.png"; });
    return files;
}

// The marker is a design in whole pixels: twice as large, each of them is a square of four.
bool isPixelDesign(const std::string &resource) {
    return resource == ":/markers/prick.png";
}

// Brings images of different formats and pixel ratios to one form that can be compared pixel by
// pixel. Alpha is kept, not removed. Premultiplying turns every fully transparent pixel into 0, so
// colours hidden under zero alpha make no difference.
QImage opaqueArgb(const QImage &image) {
    QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    argb.setDevicePixelRatio(1.0);
    return argb;
}

class DoubleSizePicture : public testing::TestWithParam<PictureFile> {};

TEST_P(DoubleSizePicture, IsTwiceTheSizeAndStoredAlike) {
    const QString resource = QString::fromStdString(GetParam().resource);
    const QString large = pictureAtPixelRatio(resource, 2.0);
    // Stops here if no larger file is known: the path would then be the small picture's own, and
    // the checks below would compare it with itself. The QString is a copy because replace()
    // changes its object in place.
    ASSERT_EQ(large, QString(resource).replace(QLatin1String(".png"), QLatin1String("@2x.png")));
    const QImage image = load(large);
    EXPECT_EQ(image.size(), QSize(2 * GetParam().width, 2 * GetParam().height));
    EXPECT_EQ(image.devicePixelRatio(), 2.0) << "loads as a picture for pixel ratio 2";
    const PngHeader small = readPngHeader(resource), header = readPngHeader(large);
    EXPECT_EQ(header.colourType, small.colourType);
    EXPECT_EQ(header.bitDepth, small.bitDepth);
    // The two palettes need not be equal, as a larger rendering may use other shades; it must only
    // keep to the same limit of 16.
    if (GetParam().storage == Storage::Indexed16) {
        EXPECT_LE(header.paletteEntries, 16);
    }
}

// Where the picture is a drawing of one-pixel lines and small lettering on transparent, hinted and
// antialiased differently at the two sizes: only where its ink stands is compared.
bool isThinDrawing(const std::string &resource) {
    return resource == ":/markers/approx.png" || resource == ":/markers/Imagelat.png" ||
           resource == ":/markers/Imagelong.png";
}

// The box of the pixels at least half opaque, in the picture's own pixels.
QRect inkBox(const QImage &image) {
    // Starts as a null rectangle, which takes the shape of the first pixel united with it and then
    // grows around the others. A picture without ink gives the null rectangle back.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The large picture, each 4 x 4 block averaged, is the small one, each 2 x 2 block averaged (blocks that
// forgive lettering hinted to other pixels at the two sizes); yet it is rendered at its size, not the
// small one's pixels doubled.
TEST_P(DoubleSizePicture, IsTheSamePictureRenderedNotEnlarged) {
    const QString resource = QString::fromStdString(GetParam().resource);
    const QImage small = opaqueArgb(load(resource));
    const QImage large = opaqueArgb(load(resource, 2));
    // An ASSERT, because the loops below read the large image at doubled coordinates and would
    // leave it if it were smaller.
    ASSERT_EQ(large.size(), small.size() * 2);
    if (isThinDrawing(GetParam().resource)) {
        // The left and top edges are halved as they stand. right() and bottom() name the last
        // pixel, so one is added first to get the outer edge: ink in columns 3 to 7 becomes 6 to
        // 15, and (15 + 1) / 2 = 8 = 7 + 1. Each edge may be off by one small pixel.
        const QRect smallInk = inkBox(small), largeInk = inkBox(large);
        EXPECT_NEAR(largeInk.left() / 2.0, smallInk.left(), 1.0);
        EXPECT_NEAR(largeInk.top() / 2.0, smallInk.top(), 1.0);
        EXPECT_NEAR((largeInk.right() + 1) / 2.0, smallInk.right() + 1, 1.0);
        EXPECT_NEAR((largeInk.bottom() + 1) / 2.0, smallInk.bottom() + 1, 1.0);
    } else {
        // Mean of one 8-bit channel over a square. The shift brings the channel to the lowest byte
        // and is applied before the mask, as >> binds tighter than &.
        auto blockMean = [](const QImage &image, int left, int top, int side, int shift) {
            double sum = 0;
            for (int y = top; y < top + side; ++y)
                for (int x = left; x < left + side; ++x)
                    sum += image.pixel(x, y) >> shift & 0xFF;
            return sum / (side * side);
        };
        double difference = 0;
        int blocks = 0;
        // The condition x + 2 <= width leaves out an odd last column or row. A button of 99 x 16
        // has 49 x 8 = 392 blocks, and its column 98 is not compared. The 2 x 2 block at (x, y)
        // covers the same part of the picture as the 4 x 4 block at (2x, 2y).
        for (int y = 0; y + 2 <= small.height(); y += 2)
            for (int x = 0; x + 2 <= small.width(); x += 2, ++blocks)
                for (int shift : {0, 8, 16, 24}) // blue, green, red, alpha (premultiplied)
                    difference +=
                        std::abs(blockMean(large, 2 * x, 2 * y, 4, shift) - blockMean(small, x, y, 2, shift));
        // Each block has added four differences, one for each channel.
        difference /= 4.0 * blocks;
        EXPECT_LT(difference, 10.0) << "mean difference per channel, of 255";
    }

    // FastTransformation takes the nearest pixel, so at exactly twice the size each small pixel
    // becomes a plain 2 x 2 square. This is the enlargement that a real rendering must differ
    // from.
    const QImage doubled = small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A picture of a single colour, such as the black new Moon, looks the same rendered or
    // enlarged, so it must equal the doubled one. The loops end at the first pixel that differs
    // from the corner.
    bool uniform = true;
    for (int y = 0; y < small.height() && uniform; ++y)
        for (int x = 0; x < small.width() && uniform; ++x)
            uniform = small.pixel(x, y) == small.pixel(0, 0);
    if (isPixelDesign(GetParam().resource) || uniform)
        EXPECT_EQ(large, doubled);
    else
        EXPECT_NE(large, doubled);
}

INSTANTIATE_TEST_SUITE_P(Resources, DoubleSizePicture, testing::ValuesIn(everyDoubledPictureFile()),
                         fileTestName);

TEST(ResourcesDoubleSize, OnlyThe256PixelIconHasNone) {
    EXPECT_EQ(pictureAtPixelRatio(QStringLiteral(":/icons/noctarion256.png"), 2.0),
              QStringLiteral(":/icons/noctarion256.png"));
    // The larger file is chosen for a ratio above 1, not only for 2: 1.5 gets it too, so that the
    // picture is reduced on the screen instead of enlarged.
    EXPECT_EQ(pictureAtPixelRatio(moonPictureResource(14), 1.0), moonPictureResource(14)) << "1x stays 1x";
    EXPECT_EQ(pictureAtPixelRatio(moonPictureResource(14), 1.5), QStringLiteral(":/moon/Image14@2x.png"));
}

// How the window and the tray draw by the device pixel ratio: an icon given both files hands out the
// large picture at ratio 2 and the small one at ratio 1.
TEST(ResourcesDoubleSize, AnIconWithBothFilesDrawsEachAtItsRatio) {
    // One indexed picture and one in true colour, so that both kinds of storage go through the
    // icon.
    for (const QString &resource : {trayIconResource(5), moonPictureResource(14)}) {
        const QImage small = load(resource), large = load(resource, 2);
        QIcon icon;
        icon.addFile(resource);
        icon.addFile(pictureAtPixelRatio(resource, 2.0));
        // The requested size is in points: at ratio 2 a 16 x 16 request gives 32 x 32 pixels, the
        // large file unscaled. Both sides pass through opaqueArgb because the pixmap may have
        // another format and carries its own pixel ratio.
        const QPixmap atOne = icon.pixmap(small.size(), 1.0), atTwo = icon.pixmap(small.size(), 2.0);
        EXPECT_EQ(opaqueArgb(atOne.toImage()), opaqueArgb(small)) << resource.toStdString();
        EXPECT_EQ(atTwo.devicePixelRatio(), 2.0);
        EXPECT_EQ(opaqueArgb(atTwo.toImage()), opaqueArgb(large)) << resource.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------------
// Each Moon photograph at 1x and at twice the size, where every length doubles.
struct ScaledMoonPicture {
    MoonPicture picture;
    int scale;
};

// Adds the scale to the picture's name, so that a failure tells which of the two files is wrong.
void PrintTo(const ScaledMoonPicture &p, std::ostream *out) {
    *out << "Image" << p.picture.number << (p.scale == 2 ? "@2x" : "");
}

std::vector<ScaledMoonPicture> everyMoonPicture() {
    std::vector<ScaledMoonPicture> pictures;
    for (int scale : {1, 2})
        for (const MoonPicture &picture : moonPictures)
            pictures.push_back({picture, scale});
    return pictures;
}

class MoonPhotograph : public testing::TestWithParam<ScaledMoonPicture> {};

TEST_P(MoonPhotograph, ShowsItsLitShareOnItsSide) {
    const auto &[picture, scale] = GetParam();
    const QImage image = load(moonPictureResource(picture.number), scale);
    // The share is a fraction of 1. The centroid is signed, positive to the right, and is measured
    // in the pixels of the image given, so its limits below are multiplied by the scale while
    // those of the share are not.
    const LitMeasure measured = measureLit(image, picture, scale);
    EXPECT_NEAR(measured.share * 100.0, picture.litPercent, 2.0);
    switch (picture.side) {
    case LitSide::Right:
        EXPECT_GT(measured.centroidX, 0.5 * scale) << "waxing: lit on the right";
        break;
    case LitSide::Left:
        EXPECT_LT(measured.centroidX, -0.5 * scale) << "waning: lit on the left";
        break;
    case LitSide::Whole:
        EXPECT_NEAR(measured.centroidX, 0.0, 2.0 * scale);
        break;
    // With nothing lit there is no side to compare; the share above is the whole check.
    case LitSide::None:
        break;
    }
}

TEST_P(MoonPhotograph, IsOnBlackOutsideTheDisc) {
    const auto &[picture, scale] = GetParam();
    const QImage image = load(moonPictureResource(picture.number), scale);
    int strayPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The half pixel moves from a pixel's corner to its centre. Disc centre and radius are
            // given in 1x pixels and need the scale.
            const double r =
                std::hypot(x + 0.5 - moonDiscCentreX * scale, y + 0.5 - picture.discCentreY * scale);
            // One pixel beyond the radius is left free for the soft edge of the disc. The mask
            // drops the alpha byte, since opaque black is 0xFF000000 and not 0.
            if (r > moonDiscRadius * scale + 1.0 && (image.pixel(x, y) & 0xFFFFFF) != 0)
                ++strayPixels;
        }
    EXPECT_EQ(strayPixels, 0);
}

// The window places Image25 at 5,8, Image28 at 5,2 and the others at 5,5 in its 310 x 310 panel: every
// lit disc must stand with its centre at the panel's centre, so that the animation never jumps.
TEST_P(MoonPhotograph, StandsAtThePanelCentreWhereTheWindowPlacesIt) {
    const auto &[picture, scale] = GetParam();
    const QImage image = load(moonPictureResource(picture.number), scale);
    // The new Moon has no lit rows to measure, so it must be black throughout, and the test ends
    // here.
    if (picture.side == LitSide::None) {
        int shown = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                shown += (image.pixel(x, y) & 0xFFFFFF) != 0;
        EXPECT_EQ(shown, 0) << "the new Moon is black";
        return;
    }
    // The start values lie outside the image, so that the first lit pixel sets both. If no pixel
    // were lit, the centre check could still pass, as 5 + (300 - 1 + 1) / 2 = 155; the
    // pole-to-pole check then fails, because bottom - top is -301.
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (std::max({qRed(c), qGreen(c), qBlue(c)}) > litLevel) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    // Only the height is measured, since a crescent reaches from pole to pole but not from side to
    // side. Lit rows 2 to 297 at 1x give 5 + (2 + 297 + 1) / 2 = 155, the middle of 310; rows 4 to
    // 595 at 2x are divided by the scale and give the same.
    const int placementY = picture.number == 25 ? 8 : picture.number == 28 ? 2 : 5;
    EXPECT_NEAR(placementY + (top + bottom + 1) / 2.0 / scale, 155.0, 2.0);
    EXPECT_GT(bottom - top, (2 * moonDiscRadius - 30) * scale) << "the lit part reaches from pole to pole";
}

// Names such as Image14 and Image14_at2x keep the two scales of a picture apart, as the suite
// needs unique names.
INSTANTIATE_TEST_SUITE_P(Resources, MoonPhotograph, testing::ValuesIn(everyMoonPicture()),
                         [](const testing::TestParamInfo<ScaledMoonPicture> &info) {
                             return "Image" + std::to_string(info.param.picture.number) +
                                    (info.param.scale == 2 ? "_at2x" : "");
                         });

// The generator prints each picture's lit share; at twice the size it is the same within a point.
TEST(ResourcesMoonAt2x, ShowsTheLitShareOfItsSmallPicture) {
    for (const MoonPicture &picture : moonPictures) {
        const double small = measureLit(load(moonPictureResource(picture.number), 1), picture, 1).share;
        const double large = measureLit(load(moonPictureResource(picture.number), 2), picture, 2).share;
        EXPECT_NEAR(large * 100, small * 100, 1.0) << "Image" << picture.number;
    }
}

// Along the window's 31 picture slots the lit share grows from the new Moon to the full Moon and
// shrinks back: a picture out of place would break the order.
TEST(ResourcesMoonSlots, LitShareRisesToFullAndFallsBack) {
    std::vector<double> shares;
    // Slots count from 1 and the vector from 0, so shares[i] belongs to slot i + 1.
    for (int slot = 1; slot <= noctarion::phase::PictureSlotCount; ++slot) {
        const int number = noctarion::phase::PictureOfSlot[slot];
        const auto picture = std::find_if(moonPictures.begin(), moonPictures.end(),
                                          [&](const MoonPicture &p) { return p.number == number; });
        // Must stop the test, because the iterator is dereferenced on the next line.
        ASSERT_NE(picture, moonPictures.end());
        shares.push_back(measureLit(load(moonPictureResource(number)), *picture).share);
    }
    // Index 15, slot 16, is the full Moon: up to it the share may not fall, after it not rise.
    // Equal neighbours are allowed, so one picture may fill several slots.
    for (size_t slot = 1; slot < shares.size(); ++slot) {
        if (slot < 16)
            EXPECT_GE(shares[slot], shares[slot - 1]) << "slot " << slot + 1;
        else
            EXPECT_LE(shares[slot], shares[slot - 1]) << "slot " << slot + 1;
    }
    // Exactly zero: the first slot may not have a single pixel counted as lit.
    EXPECT_EQ(shares.front(), 0.0);
    EXPECT_GT(shares[15], 0.995);
}

// ---------------------------------------------------------------------------------------------------
// Pixel (X, Y) of the map stands for longitude 180 - X west and latitude 90 - Y north.
struct MapPoint {
    const char *place;
    int x, y;
    bool water;
};

// Blue must lead red by more than 25, so white and grey ground counts as land: (240, 245, 250) is
// bluish, but 250 is not above 265.
bool looksLikeWater(QRgb c) {
    return qBlue(c) > qRed(c) + 25 && qBlue(c) > qGreen(c);
}

// The map at 1x, or at 2x with two pixels a degree: pixel (X, Y) of the 1x map is the square of `scale`
// pixels from (scale X, scale Y), and its colour their mean.
class WorldMap : public testing::TestWithParam<int> {
protected:
    // scale must stay declared before map, because members are initialized in the order of their
    // declaration and map is loaded with it.
    int scale = GetParam();
    QImage map = load(QStringLiteral(":/map/map.png"), scale);

    // Lets the tests use 1x coordinates at both scales. At scale 2 the point (190, 65) is the mean
    // of columns 380 and 381 in rows 130 and 131; at scale 1 it is the pixel itself. The division
    // drops fractions.
    QRgb degree(int x, int y) const {
        int r = 0, g = 0, b = 0;
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) {
                const QRgb c = map.pixel(x * scale + dx, y * scale + dy);
                r += qRed(c), g += qGreen(c), b += qBlue(c);
            }
        const int n = scale * scale;
        return qRgb(r / n, g / n, b / n);
    }
};

TEST_P(WorldMap, FollowsTheOnePixelPerDegreeLayout) {
    // The Sahara at 10 E, 25 N, for example, is X = 180 + 10 = 190 and Y = 90 - 25 = 65.
    const MapPoint points[] = {
        {"Pacific Ocean, 150 W 0", 30, 90, true},
        {"Sahara, 10 E 25 N", 190, 65, false},
        {"central Australia, 134 E 25 S", 314, 115, false},
        {"Amazon basin, 60 W 5 S", 120, 95, false},
        {"Indian Ocean, 80 E 20 S", 260, 110, true},
        {"South Atlantic, 20 W 30 S", 160, 121, true},
        {"Siberia, 100 E 62 N", 280, 28, false},
    };
    for (const MapPoint &p : points)
        EXPECT_EQ(looksLikeWater(degree(p.x, p.y)), p.water) << p.place;

    // The Strait of Gibraltar (5.6 W, 35.9 N): land and sea side by side around X 174, Y 54.
    int water = 0, land = 0;
    // 25 squares of one degree are sorted into water and land, and each kind must have at least
    // four. A coast shifted by several degrees would leave only one kind.
    for (int y = 52; y <= 56; ++y)
        for (int x = 172; x <= 176; ++x)
            (looksLikeWater(degree(x, y)) ? water : land)++;
    EXPECT_GT(water, 3);
    EXPECT_GT(land, 3);
}

// The help panel points the user to the zone numbers under the map: one at each whole-hour zone's
// central meridian, lettered in yellow along the bottom edge.
TEST_P(WorldMap, CarriesAZoneNumberAtEveryCentralMeridian) {
    // The upper limit for blue keeps white out, which would pass the two other tests.
    auto yellow = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 170 && qBlue(c) < 170; };
    for (int zone = -11; zone <= 11; ++zone) {
        int ink = 0;
        // Zones count positive to the east, so the centres run from X = 15 to X = 345. With three
        // columns on either side the strip stays within the 360 columns; zones -12 and 12 would
        // lie on the edges.
        const int meridian = 180 + 15 * zone;
        for (int y = 170 * scale; y < 180 * scale; ++y)
            for (int x = (meridian - 3) * scale; x < (meridian + 4) * scale; ++x)
                ink += yellow(map.pixel(x, y));
        // The strip is 7 x 10 squares of one degree. The required ink is an area, so it grows with
        // the square of the scale: more than 4 pixels at 1x, more than 16 at 2x.
        EXPECT_GT(ink, 4 * scale * scale) << "zone " << zone;
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, WorldMap, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int> &info) {
                             return "at" + std::to_string(info.param) + "x";
                         });

// ---------------------------------------------------------------------------------------------------
// Where the window writes its texts onto the background: white ones need a dark sky behind them,
// the bold black sun labels a light one.
TEST(ResourcesBackground, KeepsEveryLabelReadable) {
    const QImage sky = load(QStringLiteral(":/background/Image29.png"));
    const QRect whiteTexts[] = {
        {313, 7, 70, 13},     {311, 87, 130, 13},  {40, 320, 120, 130},
        {698, 169, 100, 164}, {314, 415, 357, 60}, {678, 454, 120, 14},
    };
    for (const QRect &area : whiteTexts) {
        // Takes the brightest pixel and not the mean, so that a single bright spot behind a text
        // is enough to fail.
        double brightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                brightest = std::max(brightest, luminance(sky.pixel(x, y)));
        EXPECT_LT(brightest, 80) << "white text at " << area.x() << "," << area.y();
    }
    const QRect sunTexts(698, 343, 100, 90);
    // ASSERT ends the test at the first dark pixel; the area has 9000 of them to report otherwise.
    for (int y = sunTexts.top(); y <= sunTexts.bottom(); ++y)
        for (int x = sunTexts.left(); x <= sunTexts.right(); ++x)
            ASSERT_GT(luminance(sky.pixel(x, y)), 170) << "black sun text at " << x << "," << y;
}

// ---------------------------------------------------------------------------------------------------
TEST(ResourcesButtons, HoverBarIsLighterThanItsBase) {
    // Base picture first, hover picture second. The spelling matters, as resource paths
    // distinguish capitals: "Helpimg" but "helpimg2".
    const char *const pairs[][2] = {{"exitimg", "exitimg2"},
                                    {"saveimg", "saveimg2"},
                                    {"changeimg", "changeimg2"},
                                    {"Helpimg", "helpimg2"},
                                    {"hideimg", "hideimg2"}};
    for (const auto &pair : pairs) {
        const QImage base = load(QStringLiteral(":/buttons/%1.png").arg(QLatin1String(pair[0])));
        const QImage hover = load(QStringLiteral(":/buttons/%1.png").arg(QLatin1String(pair[1])));
        // Leaves out a border of two pixels, so a 99 x 16 button is measured over 95 x 12. The
        // same area serves the hover picture, which must therefore have the size of its base.
        const QRect body = base.rect().adjusted(2, 2, -2, -2);
        EXPECT_GT(meanLuminance(hover, body), meanLuminance(base, body) + 15) << pair[0];
    }
}

// What the first frame at 1x may show is there without decoding: the window's pictures and the Moon pictures
// of the animation's first two steps (a 2x window decodes its @2x pictures ahead instead).
TEST(ResourcesRawForm, CoversThePicturesOfTheFirstFrame) {
    QStringList firstFrame{":/background/Image29.png", ":/map/map.png",          ":/icons/noctarion32.png",
                           ":/markers/approx.png",     ":/markers/Imagelat.png", ":/markers/Imagelong.png",
                           ":/markers/prick.png"};
    for (const char *name : {"newimg", "firstimg", "fullimg", "lastimg"})
        firstFrame << QStringLiteral(":/phase/%1.png").arg(QLatin1String(name));
    for (const char *name : {"exitimg", "saveimg", "changeimg", "Helpimg"})
        firstFrame << QStringLiteral(":/buttons/%1.png").arg(QLatin1String(name));
    for (const int slot : {1, 2})
        firstFrame << moonPictureResource(phase::PictureOfSlot[slot]);
    for (const QString &picture : firstFrame)
        EXPECT_FALSE(rawPictureResource(picture).isEmpty()) << qPrintable(picture);
    // An empty result means that there is no raw form. The third slot, an @2x picture and an
    // unknown name show that the set ends with the first frame and that a missing name is no
    // error.
    EXPECT_TRUE(rawPictureResource(moonPictureResource(phase::PictureOfSlot[3])).isEmpty());
    EXPECT_TRUE(rawPictureResource(":/background/Image29@2x.png").isEmpty());
    EXPECT_TRUE(rawPictureResource(":/no/such/picture.png").isEmpty());
}

// The raw forms' runs: pixels come back as they went in, flat areas as one block; damaged runs are refused.
TEST(ResourcesPixelRuns, GiveBackThePixelsAndRefuseDamagedRuns) {
    // No pixels, a single one, no repeats, one repeat only, and repeats mixed with single pixels,
    // ending in a repeat.
    const std::vector<std::vector<std::uint32_t>> pictures = {
        {}, {7}, {1, 2, 3, 4}, {5, 5, 5, 5, 5, 5}, {1, 1, 2, 2, 2, 3, 9, 9, 9, 9, 4, 4},
    };
    for (const auto &pixels : pictures) {
        const std::string runs = EncodePixelRuns(pixels.data(), pixels.size());
        // Filled with a value that none of the pictures contains, so a pixel the decoder leaves
        // unwritten shows up in the comparison.
        std::vector<std::uint32_t> back(pixels.size(), 0xdeadbeef);
        EXPECT_TRUE(DecodePixelRuns(reinterpret_cast<const unsigned char *>(runs.data()), runs.size(),
                                    back.data(), back.size()));
        EXPECT_EQ(back, pixels);
    }
    EXPECT_EQ(EncodePixelRuns(pictures[3].data(), 6).size(), 8u) << "a repeat is one block of two words";

    // Writes each word with its lowest byte first, whatever the byte order of the machine:
    // 0x80000005 becomes 05 00 00 80.
    const auto bytes = [](std::initializer_list<std::uint32_t> words) {
        std::string out;
        for (const std::uint32_t word : words)
            for (int shift = 0; shift < 32; shift += 8)
                out.push_back(static_cast<char>((word >> shift) & 0xff));
        return out;
    };
    struct Damaged {
        const char *what;
        std::string runs;
    };
    // A block starts with a word that holds its number of pixels. With the top bit set, one pixel
    // follows and is repeated; without it, that many pixels follow. Each case is decoded into four
    // pixels. The first has a correct block of four after the empty one, so only the empty block
    // can be the reason for refusal.
    const std::vector<Damaged> damaged = {
        {"a block of no pixel", bytes({0x80000000u, 1, 4, 1, 2, 3, 4})},
        {"too many pixels", bytes({0x80000005u, 1})},
        {"too few pixels", bytes({0x80000003u, 1})},
        {"cut short", bytes({4, 1, 2, 3})},
        {"a repeat without its pixel", bytes({0x80000004u})},
        {"bytes after the last block", bytes({0x80000004u, 1}) + "x"},
    };
    for (const Damaged &d : damaged) {
        std::vector<std::uint32_t> back(4);
        EXPECT_FALSE(DecodePixelRuns(reinterpret_cast<const unsigned char *>(d.runs.data()), d.runs.size(),
                                     back.data(), back.size()))
            << d.what;
    }
}

TEST(ResourcesMarkers, PositionMarkerIsAWhiteRingAroundABlackCentre) {
    const QImage prick = load(QStringLiteral(":/markers/prick.png"));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb c = prick.pixel(x, y);
            // The 16 pixels fall into 4 transparent corners, 4 black ones in the centre and 8
            // white ones between. For the corners only alpha is compared, as their colour cannot
            // be seen.
            const bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
            const bool centre = (x == 1 || x == 2) && (y == 1 || y == 2);
            if (corner)
                EXPECT_EQ(qAlpha(c), 0) << x << "," << y;
            else if (centre)
                EXPECT_EQ(c, qRgba(0, 0, 0, 255)) << x << "," << y;
            else
                EXPECT_EQ(c, qRgba(255, 255, 255, 255)) << x << "," << y;
        }
}

TEST(ResourcesMarkers, ApproxMarkerAndVerticalWordsAreWhiteOnTransparent) {
    for (const char *name : {"approx", "Imagelat", "Imagelong"}) {
        const QImage image = load(QStringLiteral(":/markers/%1.png").arg(QLatin1String(name)));
        int ink = 0, clear = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                // Pixels from alpha 1 to 128 are the soft edges of the lettering and count neither
                // as ink nor as clear.
                if (qAlpha(c) == 0)
                    ++clear;
                else if (qAlpha(c) > 128) {
                    ++ink;
                    EXPECT_GT(std::min({qRed(c), qGreen(c), qBlue(c)}), 200)
                        << name << " at " << x << "," << y;
                }
            }
        EXPECT_GT(ink, 10) << name;
        EXPECT_GT(clear, ink) << name;
    }
}

// ---------------------------------------------------------------------------------------------------
TEST(ResourcesTrayIcons, NewMoonAndThinnestCrescentsShareOneDarkIcon) {
    // Both sides are converted to one format, so that the pixels are compared and not the
    // palettes.
    const QImage dark = load(trayIconResource(24)).convertToFormat(QImage::Format_ARGB32);
    for (int n : {1, 25, 28})
        EXPECT_EQ(load(trayIconResource(n)).convertToFormat(QImage::Format_ARGB32), dark) << n;
    for (int n : {2, 7, 13, 20, 23})
        EXPECT_NE(load(trayIconResource(n)).convertToFormat(QImage::Format_ARGB32), dark) << n;
}

// Each phase icon is lit where its Moon picture is: on the right while waxing, on the left while
// waning (each half against the same half of the full Moon; at 16 px the phases past 90 % look full).
TEST(ResourcesTrayIcons, AreLitOnTheSideOfTheirMoonPicture) {
    // Sums the light of columns 0 to 7 and 8 to 15. Luminance ignores alpha, so each pixel is
    // weighted by its opacity; otherwise a transparent pixel with a bright hidden colour would
    // count.
    auto halves = [](const QImage &icon) {
        double left = 0, right = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                (x < 8 ? left : right) += luminance(icon.pixel(x, y)) * qAlpha(icon.pixel(x, y)) / 255.0;
        return std::pair{left, right};
    };
    // Icon 13 serves as the full Moon. Dividing by its halves cancels their own difference: with
    // halves of 100 and 80, an icon of 30 and 60 gives 0.3 on the left and 0.75 on the right.
    const auto [fullLeft, fullRight] =
        halves(load(trayIconResource(13)).convertToFormat(QImage::Format_ARGB32));
    for (const MoonPicture &picture : moonPictures) {
        if (picture.side != LitSide::Left && picture.side != LitSide::Right)
            continue;
        // These three use the dark icon shared with 24, as the test above checks, so they have no
        // lit side to find.
        if (picture.number == 1 || picture.number == 25 || picture.number == 28)
            continue;
        const auto [left, right] =
            halves(load(trayIconResource(picture.number)).convertToFormat(QImage::Format_ARGB32));
        if (picture.litPercent <= 90) {
            if (picture.side == LitSide::Right)
                EXPECT_GT(right / fullRight, left / fullLeft) << "TrayIcon" << picture.number;
            else
                EXPECT_GT(left / fullLeft, right / fullRight) << "TrayIcon" << picture.number;
        }
        // This holds past 90 % as well, where the sides are no longer compared: every phase icon
        // must be darker in total than the full one.
        EXPECT_LT(left + right, fullLeft + fullRight) << "TrayIcon" << picture.number;
    }
}
