// Photographs of the Moon: the albedo map seen in orthographic projection with the near side facing us
// (selenographic longitude 0 at the disc centre, north up, east to the right), lit by the Sun at a given
// phase angle, with lunar-Lambert shading and supersampled edges.
#pragma once

#include "tools/pictures/EquirectangularMap.h"
#include "tools/pictures/MoonPictureSet.h"

#include <QImage>

namespace pictures {

struct MoonView {
    int width = moonPictureSize;
    int height = moonPictureSize;
    double centreX = moonDiscCentreX;  // disc centre in pixel-edge coordinates
    double centreY = 150.0;
    double radius = moonDiscRadius;
    double phaseAngle = 0;        // Sun-Moon-Earth angle in radians: 0 full Moon, pi new Moon
    LitSide side = LitSide::Right;  // which limb faces the Sun (Right: waxing, northern view)
    double earthshine = 0;        // brightness of the unlit side as a share of the lit exposure
    bool transparent = false;     // ARGB with the sky transparent, else RGB on black
    int samplesPerAxis = 6;       // supersampling grid per pixel
};

// Phase angle i whose lit share k = (1 + cos i) / 2 is the given share (0..1).
double phaseAngleForLitShare(double share);

QImage renderMoon(const EquirectangularMap &albedo, const MoonView &view);

}  // namespace pictures
