// SPDX-License-Identifier: GPL-3.0-or-later
// Delta T from the polynomial expressions of Espenak and Meeus.
#include "astro/DeltaT.h"

#include "astro/EngineArithmetic.h"

#include <cmath>

namespace noctarion {
namespace TimeFunc {

namespace {

using Internal::Polynomial;

constexpr double SecondsPerDay = 86400.0;
// Days of the mean tropical year, and the serial day at which the decimal year is 2000.0 (2000 January 15
// 12:00, Julian day 2451559.0).
constexpr double TropicalYear = 365.24217;
constexpr double SerialOfYear2000 = 36540.5;

// The long-term parabola (Morrison and Stephenson), seconds.
double LongTerm(double y) {
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

} // namespace

double DeltaTSecondsOfYear(double y) {
    // Espenak and Meeus, Five Millennium Canon of Solar Eclipses (NASA TP-2006-214141), section 2.6
    if (y < -500)
        return LongTerm(y);
    if (y < 500)
        return Polynomial(y / 100,
                          {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521});
    if (y < 1600)
        return Polynomial((y - 1000) / 100,
                          {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
    if (y < 1700)
        return Polynomial(y - 1600, {120, -0.9808, -0.01532, 1 / 7129.0});
    if (y < 1800)
        return Polynomial(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0});
    if (y < 1860)
        return Polynomial(y - 1800, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                                     -0.0000001699, 0.000000000875});
    if (y < 1900)
        return Polynomial(y - 1860, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0});
    if (y < 1920)
        return Polynomial(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941)
        return Polynomial(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
    if (y < 1961)
        return Polynomial(y - 1950, {29.07, 0.407, -1 / 233.0, 1 / 2547.0});
    if (y < 1986)
        return Polynomial(y - 1975, {45.45, 1.067, -1 / 260.0, -1 / 718.0});
    if (y < 2005)
        return Polynomial(y - 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    if (y < 2050)
        return Polynomial(y - 2000, {62.92, 0.32217, 0.005589});
    if (y < 2150)
        return LongTerm(y) - 0.5628 * (2150 - y);
    return LongTerm(y);
}

double DeltaTDays(double universal) {
    return DeltaTSecondsOfYear(2000 + (universal - SerialOfYear2000) / TropicalYear) / SecondsPerDay;
}

double DeltaTDays(SkyModel sky, double universal) {
    return sky == SkyModel::Real ? DeltaTDays(universal) : 0.0;
}

double TerrestrialFromUniversal(double universal) {
    return universal + DeltaTDays(universal);
}

double UniversalFromTerrestrial(double terrestrial) {
    // Delta T changes by less than 5 s a year before 2500 (a rate below 2e-7 of a second a second): each
    // step shrinks the error by that factor
    double universal = terrestrial - DeltaTDays(terrestrial);
    for (int pass = 0; pass < 2; ++pass)
        universal = terrestrial - DeltaTDays(universal);
    return universal;
}

} // namespace TimeFunc
} // namespace noctarion
