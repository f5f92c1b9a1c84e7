// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/EquirectangularMap.h"

#include <algorithm>
#include <cmath>

namespace noctarion {
namespace pictures {

// Converts an image once, at construction, into a grid of linear-light texels and then answers two
// kinds of lookup from it: interpolated samples by angle, and area averages by texel box. Both
// wrap across columns, since the left and right edges are the same meridian, but not across rows,
// which end at the poles.
EquirectangularMap::EquirectangularMap(const QImage &image, double westEdgeLongitude)
    : width_(image.width()), height_(image.height()), westEdgeLongitude_(westEdgeLongitude) {
    // RGB888 fixes three bytes per pixel in red, green, blue order, which the 3 * x indexing
    // relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    texels_.resize(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        const uchar *line = rgb.constScanLine(y);
        for (int x = 0; x < width_; ++x) {
            texels_[static_cast<size_t>(y) * width_ + x] = {linearFromSrgb8(line[3 * x]),
                                                            linearFromSrgb8(line[3 * x + 1]),
                                                            linearFromSrgb8(line[3 * x + 2])};
        }
    }
}

LinearColour EquirectangularMap::sample(double longitude, double latitude) const {
    // Texel centres stand at half-texel offsets from the edges.
    double fx = (longitude - westEdgeLongitude_) / 360.0 * width_ - 0.5;
    double fy = (90.0 - latitude) / 180.0 * height_ - 0.5;
    // Floor also brings negative positions into range: at width 360, -0.5 becomes 359.5, so
    // columns 359 and 0 blend equally across the seam.
    fx -= std::floor(fx / width_) * width_;
    fy = std::clamp(fy, 0.0, height_ - 1.0);
    // A tiny negative fx can round up to exactly width_ in the wrap above; the modulo turns that
    // into column 0.
    const int x0 = static_cast<int>(fx) % width_;
    const int x1 = (x0 + 1) % width_;
    const int y0 = static_cast<int>(fy);
    const int y1 = std::min(y0 + 1, height_ - 1);
    const float tx = static_cast<float>(fx - std::floor(fx));
    const float ty = static_cast<float>(fy - y0);
    const LinearColour &a = texel(x0, y0), &b = texel(x1, y0), &c = texel(x0, y1), &d = texel(x1, y1);
    auto mix = [&](float pa, float pb, float pc, float pd) {
        return (pa * (1 - tx) + pb * tx) * (1 - ty) + (pc * (1 - tx) + pd * tx) * ty;
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b)};
}

LinearColour EquirectangularMap::boxAverage(double x0, double y0, double x1, double y1) const {
    LinearColour sum;
    double weightSum = 0;
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
        // Rows beyond the poles are skipped and add no weight, so the mean covers only the part of
        // the box on the map.
        const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        if (wy <= 0 || y < 0 || y >= height_)
            continue;
        for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            // A box from 1.25 to 3 gives column 1 the weight 0.75 and column 2 the weight 1.
            const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
            if (wx <= 0)
                continue;
            // % keeps the sign in C++, so the width is added before the second modulo: at width
            // 360, column -1 reads 359.
            const LinearColour &t = texel(((x % width_) + width_) % width_, y);
            const double w = wx * wy;
            sum.r += static_cast<float>(w * t.r);
            sum.g += static_cast<float>(w * t.g);
            sum.b += static_cast<float>(w * t.b);
            weightSum += w;
        }
    }
    if (weightSum > 0) {
        sum.r = static_cast<float>(sum.r / weightSum);
        sum.g = static_cast<float>(sum.g / weightSum);
        sum.b = static_cast<float>(sum.b / weightSum);
    }
    return sum;
}

} // namespace pictures

} // namespace noctarion
