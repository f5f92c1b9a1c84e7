// SPDX-License-Identifier: GPL-3.0-or-later
// MyMath: trigonometric helpers that work in radians, with the limits at the edges of their quotient forms.
#pragma once

namespace noctarion {
namespace MyMath {

// Tangent as sin r / cos r, r in radians.
double TanRad(double r);

// Arcsine as arctan(x / sqrt(1 - x^2)), in radians; +-1 gives +-pi/2. |x| > 1 gives NaN.
double ArcSinRad(double x);

// Arccosine as pi/2 - ArcSinRad(x), in radians (0..pi); 1 gives 0, -1 gives pi.
double ArcCosRad(double x);

// Quadrant angle of the point (x, y): arctan(y / x), plus pi when x < 0, in the range -pi/2 .. 3pi/2.
// x = 0 gives pi/2 for y > 0 and -pi/2 for y < 0 (and 0 for y = 0).
double ArcTan2Rad(double y, double x);

} // namespace MyMath

} // namespace noctarion
