// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/PictureWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace noctarion {
namespace pictures {

// Creates the target's parent folders, then encodes the PNG into a QSaveFile, which holds the data
// in a temporary file until commit puts it in the target's place. Failures return false with error
// set; on success error is left untouched.
bool writePicture(const QString &folder, const RenderedPicture &picture, QString &error) {
    const QString target = QDir(folder).filePath(picture.path);
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        error = QStringLiteral("cannot create the folder of %1").arg(target);
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write %1: %2").arg(target, file.errorString());
        return false;
    }
    if (!picture.image.save(&file, "PNG", 0)) {
        file.cancelWriting();
        error = QStringLiteral("cannot encode %1 as PNG").arg(target);
        return false;
    }
    // Buffered data may fail to reach the disk even now, so success is reported only after commit.
    if (!file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(target, file.errorString());
        return false;
    }
    return true;
}

} // namespace pictures

} // namespace noctarion
