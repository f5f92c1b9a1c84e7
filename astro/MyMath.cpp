// SPDX-License-Identifier: GPL-3.0-or-later
// MyMath: radian helpers.
#include "astro/MyMath.h"

#include "astro/EngineArithmetic.h"

#include <cmath>
#include <numbers>

namespace noctarion {
namespace MyMath {

// No double equals pi/2 exactly, so near it the quotient is huge but finite.
double TanRad(double r) {
    return std::sin(r) / std::cos(r);
}

double ArcSinRad(double x) {
    return TimeFunc::Internal::ArcSineInRadians(x);
}

double ArcCosRad(double x) {
    return TimeFunc::Internal::ArcCosineInRadians(x);
}

// The range differs from that of std::atan2: the point (-1, -1) gives 5pi/4, not -3pi/4.
double ArcTan2Rad(double y, double x) {
    return TimeFunc::Internal::ArcTangent2InRadians(y, x);
}

} // namespace MyMath

} // namespace noctarion
