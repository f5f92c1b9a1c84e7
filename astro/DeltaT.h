// SPDX-License-Identifier: GPL-3.0-or-later
// Delta T, the difference between terrestrial (dynamical) time and universal time, TT - UT, from the
// polynomial expressions of F. Espenak and J. Meeus (NASA, Five Millennium Canon of Solar Eclipses, 2006).
//
// The engine's series run on terrestrial time: in the real sky an instant of universal time is read by them
// at UT + Delta T, and the Earth's rotation (sidereal time) at UT itself; in the program's own model at UT.
// Delta T is about +9 s in 1700, -3 s in 1900, 64 s in 2000, 93 s in 2050, 5.5 min in 2150 and 24 min in
// 2500: known to a second or so until the 2000s and extrapolated beyond (the further the later: by some
// minutes in 2500).
#pragma once

namespace noctarion {
namespace TimeFunc {

// How the day's events read an instant: the program's own model, in which terrestrial and universal time are
// one (Delta T = 0), or the real sky, with Delta T.
enum class SkyModel { Model, Real };

// Delta T in seconds for a decimal year (2000.0 is 2000 January 15, mid-month, as the expressions count).
// The expressions cover -500..2150; before -500 and after 2150 the long-term parabola
// -20 + 32 ((y - 1820) / 100)^2. At the seams of the expressions it jumps by at most 0.3 s.
double DeltaTSecondsOfYear(double decimalYear);

// Delta T at the universal instant S (a SerialDateTime), days.
double DeltaTDays(double universal);

// Delta T of the sky model at the universal instant S, days: 0 for the model, DeltaTDays(S) for the real sky.
double DeltaTDays(SkyModel sky, double universal);

// The terrestrial instant of a universal one: S + Delta T (SerialDateTime values on either scale).
double TerrestrialFromUniversal(double universal);

// The universal instant of a terrestrial one: the S for which S + Delta T(S) is it, to well below a
// microsecond.
double UniversalFromTerrestrial(double terrestrial);

} // namespace TimeFunc
} // namespace noctarion
