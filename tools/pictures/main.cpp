// SPDX-License-Identifier: GPL-3.0-or-later
// noctarion-pictures: renders every picture of the program from the public-domain textures.
//
//   noctarion-pictures <textures folder> <output folder>
//
// The textures folder holds moon_4096x2048.jpg (or moon_1024x512.png) and earth_2048x1024.jpg, or the
// same under the names of their Debian packages (moon_4k.jpg, moon.png, earth.jpg), or those packages
// unpacked into it with `dpkg -x` (usr/share/stellarium/textures, usr/share/xplanet/images); the
// output folder receives moon/, map/, background/, buttons/, markers/, phase/, tray/ and icons/, each
// picture twice: name.png at the window's size and name@2x.png at twice that for high-density screens.
// Nothing is written unless every texture loads and every Moon picture shows its lit share.
#include "tools/pictures/Icons.h"
#include "tools/pictures/LitShare.h"
#include "tools/pictures/MoonRenderer.h"
#include "tools/pictures/PictureWriter.h"
#include "tools/pictures/WindowPictures.h"
#include "tools/pictures/WorldMapRenderer.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <cmath>
#include <cstdio>
#include <future>
#include <numbers>
#include <optional>
#include <vector>

namespace noctarion {
using namespace pictures;

namespace {

void fail(const QString &message) {
    std::fprintf(stderr, "noctarion-pictures: %s\n", qPrintable(message));
}

std::optional<QImage> loadTexture(const QDir &folder, const QStringList &names) {
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        if (!QFileInfo::exists(path))
            continue;
        QImageReader reader(path);
        reader.setAllocationLimit(0);
        QImage image = reader.read();
        if (image.isNull()) {
            fail(QStringLiteral("cannot read %1: %2").arg(path, reader.errorString()));
            return std::nullopt;
        }
        if (image.width() != 2 * image.height()) {
            fail(QStringLiteral("%1 is %2 x %3; a map of the whole globe is twice as wide as high")
                     .arg(path)
                     .arg(image.width())
                     .arg(image.height()));
            return std::nullopt;
        }
        std::printf("read %s (%d x %d)\n", qPrintable(path), image.width(), image.height());
        return image;
    }
    fail(QStringLiteral("none of %1 in %2").arg(names.join(QStringLiteral(", ")), folder.path()));
    return std::nullopt;
}

struct MoonRendering {
    QImage image;
    double phaseAngle;        // as rendered, radians
    double nominalPhaseAngle; // from k = (1 + cos i) / 2 alone
};

// The Moon picture at the phase angle whose rendering shows the wanted lit share as the tests measure
// it: the terminator of k = (1 + cos i) / 2, nudged by bisection where the dim ground along it would
// count as dark.
MoonRendering renderMoonPicture(const MoonSurface &moon, const MoonPicture &picture, int scale) {
    MoonView view;
    view.width = view.height = moonPictureSize * scale;
    view.centreX = moonDiscCentreX * scale;
    view.centreY = picture.discCentreY * scale;
    view.radius = moonDiscRadius * scale;
    view.side = picture.side;
    if (picture.side == LitSide::None || picture.side == LitSide::Whole) {
        view.phaseAngle = picture.side == LitSide::None ? std::numbers::pi : 0.0;
        return {renderMoon(moon, view), view.phaseAngle, view.phaseAngle};
    }
    const double wanted = picture.litPercent / 100.0;
    const double nominal = phaseAngleForLitShare(wanted);
    view.phaseAngle = nominal;
    QImage image = renderMoon(moon, view);
    double low = std::max(0.0, nominal - 0.2), high = std::min(std::numbers::pi, nominal + 0.2);
    for (int step = 0; step < 20; ++step) {
        const double error = measureLit(image, picture, scale).share - wanted;
        if (std::abs(error) < 0.002)
            break;
        (error > 0 ? low : high) = view.phaseAngle; // too much light: a larger phase angle
        view.phaseAngle = (low + high) / 2;
        image = renderMoon(moon, view);
    }
    return {image, view.phaseAngle, nominal};
}

bool sideIsRight(const LitMeasure &m, const MoonPicture &p) {
    switch (p.side) {
    case LitSide::Right:
        return m.centroidX > 0;
    case LitSide::Left:
        return m.centroidX < 0;
    default:
        return true;
    }
}

// "moon/Image1" at scale 1 is "moon/Image1.png", at scale 2 "moon/Image1@2x.png": the names under which
// Qt finds the larger picture beside the smaller one.
QString picturePath(const QString &name, int scale) {
    return scale == 1 ? name + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(name).arg(scale);
}

// Renders every picture at the scale (1, or 2 for twice the pixel density). Returns false when a Moon
// picture does not show its lit share on its side.
bool renderPictures(const MoonSurface &moon, const EquirectangularMap &earth, int scale,
                    std::vector<RenderedPicture> &rendered) {
    auto add = [&](const QString &name, const QImage &image) {
        rendered.push_back({picturePath(name, scale), image});
    };
    // The Moon pictures take most of the time: each is rendered on a thread of its own.
    struct MoonPictureRendering {
        MoonRendering picture;
        QImage trayIcon;
    };
    std::vector<std::future<MoonPictureRendering>> moonRenderings;
    for (const MoonPicture &picture : moonPictures)
        moonRenderings.push_back(std::async(std::launch::async, [&moon, &picture, scale] {
            return MoonPictureRendering{renderMoonPicture(moon, picture, scale),
                                        renderTrayIcon(moon, picture, scale)};
        }));
    bool allShown = true;
    for (size_t i = 0; i < moonPictures.size(); ++i) {
        const MoonPicture &picture = moonPictures[i];
        const MoonPictureRendering rendering = moonRenderings[i].get();
        const MoonRendering &moonRendering = rendering.picture;
        const QImage &image = moonRendering.image;
        const LitMeasure m = measureLit(image, picture, scale);
        const bool shown = std::abs(m.share * 100 - picture.litPercent) <= 1.0 && sideIsRight(m, picture);
        allShown = allShown && shown;
        constexpr double degree = std::numbers::pi / 180.0;
        const QString name = QStringLiteral("Image%1%2").arg(picture.number).arg(scale == 1 ? "" : "@2x");
        std::printf("%-10s lit %5.1f %% (wanted %3d %%), phase angle %5.1f deg (%+.1f)%s\n", qPrintable(name),
                    m.share * 100, picture.litPercent, moonRendering.phaseAngle / degree,
                    (moonRendering.phaseAngle - moonRendering.nominalPhaseAngle) / degree,
                    shown ? "" : "  <- WRONG");
        add(QStringLiteral("moon/Image%1").arg(picture.number), image);
        add(QStringLiteral("tray/TrayIcon%1").arg(picture.number), rendering.trayIcon);
    }

    add(QStringLiteral("map/map"), renderWorldMap(earth, scale));
    add(QStringLiteral("background/Image29"), renderBackground(scale));
    for (const ButtonBar &bar : buttonBars()) {
        add(QStringLiteral("buttons/") + bar.name, renderButtonBar(bar, false, scale));
        add(QStringLiteral("buttons/") + bar.hoverName, renderButtonBar(bar, true, scale));
    }
    add(QStringLiteral("markers/approx"), renderApproxMarker(scale));
    add(QStringLiteral("markers/prick"), renderPositionMarker(scale));
    add(QStringLiteral("markers/Imagelat"), renderVerticalWord(QStringLiteral("Latitude"), 9, 45, scale));
    add(QStringLiteral("markers/Imagelong"), renderVerticalWord(QStringLiteral("Longitude"), 11, 56, scale));

    // The four principal phases beside their captions, 30 x 30 on transparent.
    struct Phase {
        const char *name;
        double share;
        LitSide side;
    };
    for (const Phase &phase : {Phase{"newimg", 0.0, LitSide::Right}, Phase{"firstimg", 0.5, LitSide::Right},
                               Phase{"fullimg", 1.0, LitSide::Right}, Phase{"lastimg", 0.5, LitSide::Left}}) {
        MoonView view;
        view.width = view.height = 30 * scale;
        view.centreX = view.centreY = 15.0 * scale;
        view.radius = 13.5 * scale;
        view.phaseAngle = phaseAngleForLitShare(phase.share);
        view.side = phase.side;
        view.earthshine = 0.014;
        view.transparent = true;
        view.samplesPerAxis = 12;
        add(QStringLiteral("phase/%1").arg(QLatin1String(phase.name)), renderMoon(moon, view));
    }

    // The window and title-bar icon; the 256-pixel icon already serves every larger size.
    add(QStringLiteral("icons/noctarion32"), reduceToPalette(renderProgramIcon(moon, 32, scale), 16));
    if (scale == 1) {
        add(QStringLiteral("icons/noctarion256"), renderProgramIcon(moon, 256));
        // The desktop's menu icon in each size of the hicolor theme, installed, not compiled in.
        for (const int size : hicolorIconSizes)
            add(QStringLiteral("icons/hicolor/%1x%1/apps/noctarion").arg(size),
                renderProgramIcon(moon, size));
    }
    return allShown;
}

} // namespace

} // namespace noctarion

using namespace noctarion;
using namespace noctarion::pictures;

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: noctarion-pictures <textures folder> <output folder>\n");
        return 2;
    }
    if (argv[1][0] == '\0' || argv[2][0] == '\0') {
        fail(QStringLiteral(
            "a folder name is empty; usage: noctarion-pictures <textures folder> <output folder>"));
        return 2;
    }
    const QDir textures(QString::fromLocal8Bit(argv[1]));
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (!textures.exists()) {
        fail(QStringLiteral("the textures folder %1 does not exist").arg(textures.path()));
        return 1;
    }
    if (!QDir(output).exists()) {
        fail(QStringLiteral("the output folder %1 does not exist").arg(output));
        return 1;
    }
    // Each texture under the name it is kept by here, under its name in its Debian package, or where
    // `dpkg -x` of that package puts it.
    const auto moonImage =
        loadTexture(textures, {QStringLiteral("moon_4096x2048.jpg"), QStringLiteral("moon_4k.jpg"),
                               QStringLiteral("usr/share/stellarium/textures/moon_4k.jpg"),
                               QStringLiteral("moon_1024x512.png"), QStringLiteral("moon.png"),
                               QStringLiteral("usr/share/stellarium/textures/moon.png")});
    const auto earthImage =
        loadTexture(textures, {QStringLiteral("earth_2048x1024.jpg"), QStringLiteral("earth.jpg"),
                               QStringLiteral("usr/share/xplanet/images/earth.jpg")});
    if (!moonImage || !earthImage)
        return 1;
    // The Earth map has 180 degrees west at its left edge (the Moon map has longitude 0 at its middle).
    const MoonSurface moon(*moonImage);
    const EquirectangularMap earth(*earthImage, -180.0);

    std::vector<RenderedPicture> rendered;
    bool allShown = true;
    for (int scale : {1, 2})
        allShown = renderPictures(moon, earth, scale, rendered) && allShown;
    if (!allShown) {
        fail(QStringLiteral("a Moon picture does not show its lit share; nothing written"));
        return 1;
    }

    for (const RenderedPicture &picture : rendered) {
        QString error;
        if (!writePicture(output, picture, error)) {
            fail(error);
            return 1;
        }
    }
    std::printf("wrote %zu pictures to %s\n", rendered.size(), qPrintable(output));
    return 0;
}
