// SPDX-License-Identifier: GPL-3.0-or-later
#include "chrome/ResourceIcon.h"

#include "resources/PictureNames.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace noctarion {
namespace {

class ResourceIconEngine : public QIconEngine {
public:
    explicit ResourceIconEngine(const QString &resource) : resource_(resource) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        const QPixmap &drawn = pictureFor(rect.size() * painter->device()->devicePixelRatio());
        if (drawn.isNull())
            return;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(rect, drawn);
        painter->restore();
    }

    // As large as asked for, never larger than the largest picture, in the picture's proportions.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const QSize own = pictureFor(size).size();
        return own.isEmpty() || (own.width() <= size.width() && own.height() <= size.height())
                   ? own
                   : own.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        const QSize wanted = actualSize(size, mode, state);
        const QPixmap &own = pictureFor(wanted);
        return wanted == own.size() ? own : own.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return picture().isNull() ? QList<QSize>{} : QList<QSize>{picture().size()};
    }

    QIconEngine *clone() const override { return new ResourceIconEngine(*this); }
    QString key() const override { return QStringLiteral("ResourceIconEngine"); }
    bool isNull() override { return picture().isNull(); }

private:
    static QPixmap decode(const QString &resource) {
        QImageReader reader(resource, "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }
    const QPixmap &picture() {
        if (!decoded_) {
            decoded_ = true;
            picture_ = decode(resource_);
        }
        return picture_;
    }
    // The picture for a size in device pixels: the one drawn at twice the size where the size is larger
    // than the picture and the resource has one (a tray of a 2x screen), else the picture itself.
    const QPixmap &pictureFor(const QSize &devicePixels) {
        const QPixmap &own = picture();
        if (own.isNull() || (devicePixels.width() <= own.width() && devicePixels.height() <= own.height()))
            return own;
        if (!largeDecoded_) {
            largeDecoded_ = true;
            const QString large = noctarion::pictureAtPixelRatio(resource_, 2.0);
            if (large != resource_)
                large_ = decode(large);
        }
        return large_.isNull() ? own : large_;
    }

    QString resource_;
    bool decoded_ = false;
    QPixmap picture_;
    bool largeDecoded_ = false;
    QPixmap large_; // twice the size, once asked for
};

} // namespace

QIcon resourceIcon(const QString &pngResource) {
    return QIcon(new ResourceIconEngine(pngResource));
}

} // namespace noctarion
