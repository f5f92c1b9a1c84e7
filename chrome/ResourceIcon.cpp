#include "chrome/ResourceIcon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

class ResourceIconEngine : public QIconEngine {
public:
    explicit ResourceIconEngine(const QString &resource) : resource_(resource) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const QPixmap &drawn = picture();
        if (drawn.isNull())
            return;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(rect, drawn);
        painter->restore();
    }

    // As large as asked for, never larger than the picture, in the picture's proportions.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QSize own = picture().size();
        return own.isEmpty() || (own.width() <= size.width() && own.height() <= size.height())
                   ? own
                   : own.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize wanted = actualSize(size, mode, state);
        const QPixmap &own = picture();
        return wanted == own.size() ? own : own.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return picture().isNull() ? QList<QSize>{} : QList<QSize>{picture().size()};
    }

    QIconEngine *clone() const override { return new ResourceIconEngine(*this); }
    QString key() const override { return QStringLiteral("ResourceIconEngine"); }
    bool isNull() override { return picture().isNull(); }

private:
    const QPixmap &picture()
    {
        if (!decoded_) {
            decoded_ = true;
            QImageReader reader(resource_, "png");
            reader.setAutoDetectImageFormat(false);
            picture_ = QPixmap::fromImage(reader.read());
        }
        return picture_;
    }

    QString resource_;
    bool decoded_ = false;
    QPixmap picture_;
};

} // namespace

QIcon resourceIcon(const QString &pngResource)
{
    return QIcon(new ResourceIconEngine(pngResource));
}
