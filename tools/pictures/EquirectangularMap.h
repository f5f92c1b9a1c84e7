// SPDX-License-Identifier: GPL-3.0-or-later
// A texture in simple cylindrical projection (longitude across, latitude down), held in linear light.
#pragma once

#include "tools/pictures/ColourSpace.h"

#include <QImage>
#include <vector>

namespace noctarion {
namespace pictures {

class EquirectangularMap {
public:
    // westEdgeLongitude: the longitude (degrees, east positive) of the left edge of column 0.
    EquirectangularMap(const QImage &image, double westEdgeLongitude);

    int width() const { return width_; }
    int height() const { return height_; }

    // Bilinear sample at longitude (degrees east, any value, wraps) and latitude (degrees north,
    // clamped to the poles).
    LinearColour sample(double longitude, double latitude) const;

    // Mean colour of the texels covering the box [x0, x1) x [y0, y1) in texel units, each texel weighted
    // by the share of it inside the box (area filtering for reductions).
    LinearColour boxAverage(double x0, double y0, double x1, double y1) const;

private:
    const LinearColour &texel(int x, int y) const { return texels_[static_cast<size_t>(y) * width_ + x]; }

    int width_;
    int height_;
    double westEdgeLongitude_;
    std::vector<LinearColour> texels_;
};

} // namespace pictures

} // namespace noctarion
