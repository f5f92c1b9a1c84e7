// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TImage.h"

#include "controls/FocusRing.h"
#include "resources/PictureNames.h"
#include "resources/PixelRuns.h"

#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <QSet>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace noctarion {
namespace {

// A picture's raw form (resources/PictureNames.h), its runs written out into a new image. A null image when
// it is not a raw picture of the window's two forms or its runs are damaged.
QImage readRawPicture(const QString &raw) {
    constexpr qint64 HeaderBytes = 16;
    const QResource resource(raw);
    if (!resource.isValid())
        return {};
    QByteArray inflated;
    const uchar *data = resource.data();
    qint64 size = resource.size();
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        inflated = resource.uncompressedData();
        data = reinterpret_cast<const uchar *>(inflated.constData());
        size = inflated.size();
    }
    if (!data || size < HeaderBytes || std::memcmp(data, "NRUN", 4) != 0)
        return {};
    const auto number = [data](int index) { return qFromLittleEndian<quint32>(data + 4 * index); };
    const quint32 width = number(1), height = number(2), format = number(3);
    const bool knownFormat = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    if (!knownFormat || width == 0 || height == 0 || width > 16384 || height > 16384)
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), static_cast<QImage::Format>(format));
    // 32-bit rows hold no padding: the pixels are one sequence.
    if (image.isNull() || image.bytesPerLine() != static_cast<qsizetype>(width) * 4 ||
        !DecodePixelRuns(data + HeaderBytes, static_cast<std::size_t>(size - HeaderBytes),
                         reinterpret_cast<quint32 *>(image.bits()), std::size_t{width} * height))
        return {};
    return image;
}

// A picture in the form that paints fastest: 32-bit, premultiplied where it has transparency. A picture of
// the first frame is taken from its raw form, which needs no decoding. PNG files are read by the built-in
// reader straight away: asking every image format plugin first would load them all.
QImage decodePicture(const QString &resource) {
    const QString raw = noctarion::rawPictureResource(resource);
    if (!raw.isEmpty()) {
        QImage image = readRawPicture(raw);
        if (!image.isNull())
            return image;
    }
    QImage image;
    if (resource.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QImageReader reader(resource, "png");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
    } else {
        image = QImage(resource);
    }
    if (image.isNull())
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// The pixel of the control under the mouse.
QPoint pixelOf(const QMouseEvent *event) {
    return QPoint(static_cast<int>(std::floor(event->position().x())),
                  static_cast<int>(std::floor(event->position().y())));
}

} // namespace

namespace PicturePreloader {

namespace {

std::mutex preloadMutex;
bool started = false;
QHash<QString, std::shared_future<QImage>> pending; // one per resource, fulfilled in the given order
QSet<QString> raw; // given resources that have a raw form: read by take(), on the caller's thread
// Joined when the program ends by any road, even an exit() from inside the event loop (the display gone).
std::jthread worker;

} // namespace

void start(const QStringList &resources) {
    const std::lock_guard<std::mutex> lock(preloadMutex);
    if (started)
        return;
    started = true;
    auto promises = std::make_shared<std::vector<std::pair<QString, std::promise<QImage>>>>();
    for (const QString &resource : resources) {
        // A raw picture is read where it is needed: that takes no longer than waiting for a worker would.
        if (!noctarion::rawPictureResource(resource).isEmpty()) {
            raw.insert(resource);
            continue;
        }
        promises->emplace_back(resource, std::promise<QImage>());
        pending.insert(resource, promises->back().second.get_future().share());
    }
    // No thread where there is nothing to decode (every picture of a 1x window's first frame is raw).
    if (promises->empty())
        return;
    worker = std::jthread([promises] {
        for (auto &[resource, promise] : *promises)
            promise.set_value(decodePicture(resource));
    });
}

void finish() {
    const std::lock_guard<std::mutex> lock(preloadMutex);
    if (worker.joinable())
        worker.join();
}

QImage take(const QString &resource) {
    std::shared_future<QImage> picture;
    bool given = false;
    {
        const std::lock_guard<std::mutex> lock(preloadMutex);
        picture = pending.take(resource);
        given = raw.remove(resource);
    }
    if (given)
        return decodePicture(resource);
    return picture.valid() ? picture.get() : QImage();
}

} // namespace PicturePreloader

TImage::TImage(QWidget *parent) : QWidget(parent) {
    setMouseTracking(true);
}

TImage::TImage(const QString &objectName, const QString &resource, QWidget *parent) : TImage(parent) {
    setObjectName(objectName);
    resource_ = resource;
}

void TImage::ensureLoaded() const {
    if (!resource_.isEmpty()) {
        // On a screen of more pixels per point the picture drawn at twice the size, where there is one;
        // the 1x picture is then never decoded.
        const qreal ratio = devicePixelRatioF();
        const QString chosen = noctarion::pictureAtPixelRatio(resource_, ratio);
        image_ = PicturePreloader::take(chosen);
        if (image_.isNull())
            image_ = decodePicture(chosen);
        if (chosen != resource_ && !image_.isNull()) {
            image_.setDevicePixelRatio(2.0);
            // Between 1x and 2x (a screen at 125 % or 150 %) the 2x picture is scaled down once, smoothly,
            // to the screen's pixels: drawn pixel for pixel, it stays sharp.
            if (std::abs(ratio - 2.0) > 1e-6 && ratio < 2.0) {
                const QSize pixels = (QSizeF(image_.size()) * (ratio / 2.0)).toSize();
                image_ = image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                image_.setDevicePixelRatio(ratio);
            }
        }
        resource_.clear(); // taken once, also when the resource does not exist
    }
    // A pending mirror is applied when the picture is next needed.
    if (imageMirrored_ != mirrored_ && !image_.isNull())
        image_.mirror(true, false);
    imageMirrored_ = mirrored_;
}

const QImage &TImage::Picture() const {
    ensureLoaded();
    return image_;
}

void TImage::setPicture(const QImage &picture) {
    resource_.clear();
    image_ = picture;
    mirrored_ = imageMirrored_ = false;
    updateGeometry();
    update();
}

void TImage::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void TImage::Mirror() {
    // Only noted here: a change of hemisphere turns all 28 moon pictures, and only the one on show is drawn.
    mirrored_ = !mirrored_;
    update();
}

QSize TImage::sizeHint() const {
    // Measures no picture that has not been taken yet; a 2x picture has its 1x size in the window.
    return image_.isNull() ? QWidget::sizeHint() : image_.deviceIndependentSize().toSize();
}

void TImage::showEvent(QShowEvent *event) {
    if (!resource_.isEmpty()) {
        ensureLoaded();
        updateGeometry();
    }
    QWidget::showEvent(event);
}

void TImage::paintEvent(QPaintEvent *) {
    ensureLoaded();
    const bool ring = showsFocusRing(this);
    if (image_.isNull() && !ring)
        return;
    QPainter painter(this);
    if (!image_.isNull() && stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), image_);
    } else if (!image_.isNull()) {
        painter.drawImage(0, 0, image_);
    }
    if (ring)
        drawFocusRing(painter, rect(), palette().color(QPalette::WindowText));
}

void TImage::press() {
    const int x = width() / 2, y = height() / 2;
    emit OnMouseDown(Qt::LeftButton, x, y);
    emit OnClick();
    emit OnMouseUp(Qt::LeftButton, x, y);
}

void TImage::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        event->accept();
        if (!event->isAutoRepeat())
            press();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void TImage::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    update();
}

void TImage::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

void TImage::mousePressEvent(QMouseEvent *event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    const QPoint at = pixelOf(event);
    emit OnMouseDown(event->button(), at.x(), at.y());
}

void TImage::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    const QPoint at = pixelOf(event);
    const bool inside = rect().contains(at);
    if (event->button() == Qt::LeftButton) {
        if (!leftPressed_)
            return;
        leftPressed_ = false;
        if (inside)
            emit OnClick();
    } else if (!inside) {
        return;
    }
    emit OnMouseUp(event->button(), at.x(), at.y());
}

void TImage::mouseMoveEvent(QMouseEvent *event) {
    event->accept();
    const QPoint at = pixelOf(event);
    emit OnMouseMove(at.x(), at.y());
}

} // namespace noctarion
