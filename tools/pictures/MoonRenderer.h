// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs of the Moon: the albedo map seen in orthographic projection with the near side facing us
// (selenographic longitude 0 at the disc centre, north up, east to the right), lit by the Sun at a given
// phase angle, with lunar-Lambert shading and supersampled edges.
#pragma once

#include "tools/pictures/EquirectangularMap.h"
#include "tools/pictures/MoonPictureSet.h"

#include <QImage>

namespace noctarion {
namespace pictures {

struct MoonView {
    int width = moonPictureSize;
    int height = moonPictureSize;
    double centreX = moonDiscCentreX; // disc centre in pixel-edge coordinates
    double centreY = 150.0;
    double radius = moonDiscRadius;
    double phaseAngle = 0;         // Sun-Moon-Earth angle in radians: 0 full Moon, pi new Moon
    LitSide side = LitSide::Right; // which limb faces the Sun (Right: waxing, northern view)
    double earthshine = 0;         // linear brightness of average ground on the unlit side (0..1)
    bool transparent = false;      // ARGB with the sky transparent, else RGB on black
    int samplesPerAxis = 6;        // supersampling grid per pixel
};

// The Moon's surface as the renderer reads it: the albedo map, and two smoothed copies (a third of a
// degree and three degrees) whose ratio marks crater rims and floors for the relief along the terminator.
class MoonSurface {
public:
    explicit MoonSurface(const QImage &albedoMap);

    const EquirectangularMap &albedo() const { return albedo_; }
    // Local contrast at a point: brightness over the smoothed brightness, less one (about -0.5 .. 0.5).
    double detail(double longitude, double latitude) const;

private:
    EquirectangularMap albedo_;
    EquirectangularMap fine_;
    EquirectangularMap smooth_;
};

// Phase angle i whose lit share k = (1 + cos i) / 2 is the given share (0..1).
double phaseAngleForLitShare(double share);

QImage renderMoon(const MoonSurface &surface, const MoonView &view);

} // namespace pictures

} // namespace noctarion
