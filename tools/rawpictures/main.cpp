// SPDX-License-Identifier: GPL-3.0-or-later
// noctarion-raw-picture: writes a picture's pixels in the form the window paints them, so that the program
// shows it without decoding it.
//
//   noctarion-raw-picture <picture.png> <output>
//
// The output is a header of four 32-bit little-endian numbers (the tag "NRUN", the width, the height and the
// QImage format) followed by the pixels, the rows top first, as runs (resources/PixelRuns.h). The pixels
// are 32-bit RGB, or premultiplied ARGB where the picture has transparency: the form the image control
// turns every decoded picture into. The output is written whole or not at all.
#include "resources/PixelRuns.h"

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>

#include <cstdio>

namespace {

int fail(const char *what, const QString &path) {
    std::fprintf(stderr, "noctarion-raw-picture: %s %s\n", what, qPrintable(path));
    return 1;
}

void appendNumber(QByteArray &bytes, quint32 value) {
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: noctarion-raw-picture <picture.png> <output>\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QImageReader reader(input, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return fail("cannot read", input);
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    QByteArray bytes("NRUN");
    appendNumber(bytes, static_cast<quint32>(image.width()));
    appendNumber(bytes, static_cast<quint32>(image.height()));
    appendNumber(bytes, static_cast<quint32>(image.format()));
    // 32-bit rows hold no padding: the pixels are one sequence.
    const std::string runs =
        noctarion::EncodePixelRuns(reinterpret_cast<const quint32 *>(image.constBits()),
                                   static_cast<std::size_t>(image.width()) * image.height());
    bytes.append(runs.data(), static_cast<qsizetype>(runs.size()));
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail("cannot write", output);
    return 0;
}
