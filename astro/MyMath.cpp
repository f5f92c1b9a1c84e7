// SPDX-License-Identifier: GPL-3.0-or-later
// MyMath: radian helpers.
#include "astro/MyMath.h"

#include <cmath>
#include <numbers>

namespace noctarion {
namespace MyMath {

double TanRad(double r) {
    return std::sin(r) / std::cos(r);
}

double ArcSinRad(double x) {
    if (x == 1.0)
        return std::numbers::pi / 2;
    if (x == -1.0)
        return -std::numbers::pi / 2;
    return std::atan(x / std::sqrt(1.0 - x * x));
}

double ArcCosRad(double x) {
    return std::numbers::pi / 2 - ArcSinRad(x);
}

double ArcTan2Rad(double y, double x) {
    if (x == 0.0) {
        if (y > 0.0)
            return std::numbers::pi / 2;
        if (y < 0.0)
            return -std::numbers::pi / 2;
        return 0.0;
    }
    const double angle = std::atan(y / x);
    return x < 0.0 ? angle + std::numbers::pi : angle;
}

} // namespace MyMath

} // namespace noctarion
