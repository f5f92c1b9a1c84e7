// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/PictureNames.h"

#include <QFile>
#include <QResource>

namespace noctarion {

// Derives resource names by editing text, and asks Qt only whether a derived picture exists; the
// number is put in without a range check.
QString trayIconResource(int number) {
    return QStringLiteral(":/tray/TrayIcon%1.png").arg(number);
}

QString pictureAtPixelRatio(const QString &resource, double ratio) {
    if (ratio <= 1.0 || !resource.endsWith(QLatin1String(".png")))
        return resource;
    QString large = resource;
    large.insert(large.size() - 4, QLatin1String("@2x"));
    return QFile::exists(large) ? large : resource;
}

QString rawPictureResource(const QString &resource) {
    if (!resource.startsWith(QLatin1String(":/")) || !resource.endsWith(QLatin1String(".png")))
        return {};
    // Six characters go, the leading ":/" and the trailing ".png": ":/tray/TrayIcon3.png" has 20,
    // so mid(2, 14) leaves "tray/TrayIcon3".
    const QString raw =
        QStringLiteral(":/raw/") + resource.mid(2, resource.size() - 6) + QStringLiteral(".raw");
    return QResource(raw).isValid() ? raw : QString();
}

} // namespace noctarion
