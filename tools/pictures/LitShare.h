// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring a Moon picture: the share of its disc that is lit and the side the light stands on.
#pragma once

#include "tools/pictures/MoonPictureSet.h"

#include <QImage>
#include <algorithm>

namespace noctarion {
namespace pictures {

struct LitMeasure {
    double share = 0;     // lit pixels over disc pixels, 0..1
    double centroidX = 0; // mean x offset of the lit pixels from the disc centre, pixels
};

inline LitMeasure measureLit(const QImage &image, double centreX, double centreY, double radius) {
    long disc = 0, lit = 0;
    double offsetSum = 0;
    const double inner = radius - 0.5;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x + 0.5 - centreX, dy = y + 0.5 - centreY;
            if (dx * dx + dy * dy > inner * inner)
                continue;
            ++disc;
            const QRgb c = image.pixel(x, y);
            if (std::max({qRed(c), qGreen(c), qBlue(c)}) > litLevel) {
                ++lit;
                offsetSum += dx;
            }
        }
    }
    LitMeasure m;
    if (disc > 0)
        m.share = static_cast<double>(lit) / static_cast<double>(disc);
    if (lit > 0)
        m.centroidX = offsetSum / static_cast<double>(lit);
    return m;
}

// The picture's disc at scale 1 (300 x 300) or 2 (its 600 x 600 rendering, every length doubled).
inline LitMeasure measureLit(const QImage &image, const MoonPicture &picture, int scale = 1) {
    return measureLit(image, moonDiscCentreX * scale, picture.discCentreY * scale, moonDiscRadius * scale);
}

} // namespace pictures

} // namespace noctarion
