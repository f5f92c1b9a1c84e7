// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the rendered pictures: each PNG replaces its old file only once it is wholly written.
#pragma once

#include <QImage>
#include <QString>

namespace noctarion {
namespace pictures {

struct RenderedPicture {
    QString path; // relative to the output folder, as the resource file lists it ("moon/Image1.png")
    QImage image;
};

// Writes image as PNG to folder/path, creating folders as needed. On failure returns false and sets error.
bool writePicture(const QString &folder, const RenderedPicture &picture, QString &error);

} // namespace pictures

} // namespace noctarion
