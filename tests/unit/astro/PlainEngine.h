// SPDX-License-Identifier: GPL-3.0-or-later
// A plain evaluation of the engine's series, one library sine or cosine per term exactly as the formulas
// read, to hold the library's fast form against.
#pragma once

#include "astro/TimeFunc.h"

namespace noctarion {
namespace PlainEngine {

TimeFunc::Nutation NutationAt(double T);
TimeFunc::BodyPosition SunPosition(double S);
TimeFunc::BodyPosition MoonPosition(double S);
double IlluminatedFraction(double S);
// The Moon with its topocentric correction for an observer at height 0 (sets the parallax).
TimeFunc::BodyPosition TopocentricMoon(double S, double latitude, double longitude);
// Rise, set and transit as the library forms them (the Sun with one correction pass, the Moon with geocentric
// day positions, repeated passes and the altitude search for a rise or set that does not settle), from the
// plain positions.
TimeFunc::RiseSetTransitTimes RiseSetTransitAll(TimeFunc::Body body, double S, double latitude,
                                                double longitude);

} // namespace PlainEngine

} // namespace noctarion
