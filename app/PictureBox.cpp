#include "app/PictureBox.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A picture in the form that paints fastest: 32-bit, premultiplied where it has transparency. PNG files are
// read by the built-in reader straight away: asking every image format plugin first would load them all.
QImage decodePicture(const QString &resource)
{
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

} // namespace

namespace PicturePreloader {

namespace {

std::mutex preloadMutex;
bool started = false;
QHash<QString, std::shared_future<QImage>> pending;  // one per resource, fulfilled in the given order
// Joined when the program ends by any road, even an exit() from inside the event loop (the display gone).
std::jthread worker;

} // namespace

void start(const QStringList &resources)
{
    const std::lock_guard<std::mutex> lock(preloadMutex);
    if (started)
        return;
    started = true;
    auto promises = std::make_shared<std::vector<std::pair<QString, std::promise<QImage>>>>();
    for (const QString &resource : resources) {
        promises->emplace_back(resource, std::promise<QImage>());
        pending.insert(resource, promises->back().second.get_future().share());
    }
    worker = std::jthread([promises] {
        for (auto &[resource, promise] : *promises)
            promise.set_value(decodePicture(resource));
    });
}

void finish()
{
    const std::lock_guard<std::mutex> lock(preloadMutex);
    if (worker.joinable())
        worker.join();
}

QImage take(const QString &resource)
{
    std::shared_future<QImage> picture;
    {
        const std::lock_guard<std::mutex> lock(preloadMutex);
        picture = pending.take(resource);
    }
    return picture.valid() ? picture.get() : QImage();
}

} // namespace PicturePreloader

PictureBox::PictureBox(const QString &objectName, const QString &resource, QWidget *parent)
    : QWidget(parent), resource_(resource)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::ensureLoaded() const
{
    if (!loaded_) {
        loaded_ = true;
        image_ = PicturePreloader::take(resource_);
        if (image_.isNull())
            image_ = decodePicture(resource_);
    }
    // A pending mirror is applied when the picture is next needed.
    if (imageMirrored_ != mirrored_ && !image_.isNull())
        image_.mirror(true, false);
    imageMirrored_ = mirrored_;
}

const QImage &PictureBox::image() const
{
    ensureLoaded();
    return image_;
}

void PictureBox::Mirror()
{
    // Only noted here: a change of hemisphere turns all 28 pictures, and only the one on show is drawn.
    mirrored_ = !mirrored_;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    ensureLoaded();
    if (image_.isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawImage(rect(), image_);
    else
        painter.drawImage(0, 0, image_);
}
