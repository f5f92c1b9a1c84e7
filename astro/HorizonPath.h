// SPDX-License-Identifier: GPL-3.0-or-later
// The Sun and the Moon in the observer's sky: altitude and azimuth at an instant, and sampled through a day
// (Meeus, Astronomical Algorithms, chapters 12, 13, 16 and 40).
//
// Altitude is the topocentric altitude of the body's centre seen from sea level, in degrees -90..90:
// geometric (airless, no refraction) in Altitude, and with the mean atmospheric refraction of Saemundsson's
// formula (Meeus 16.4) added in RefractedAltitude. Azimuth is measured from north through east, degrees in
// 0..360. Instants are universal SerialDateTime values; the body's position is taken at the instant plus
// deltaTSeconds (terrestrial minus universal time; 0, the default, reads the instant as both, as the rest
// of the engine does), the Earth's rotation at the universal instant.
#pragma once

#include "astro/TimeFunc.h"

#include <vector>

namespace noctarion {
namespace TimeFunc {

struct HorizonPosition {
    double Altitude = 0;          // geometric topocentric altitude of the centre, degrees
    double RefractedAltitude = 0; // the same with mean refraction at 10 degrees C and 1010 hPa, degrees
    double Azimuth = 0;           // from north through east, degrees 0..360
};

// Mean atmospheric refraction for a geometric altitude in degrees, degrees (Saemundsson, Meeus 16.4). Below
// -1 degree it is the refraction at -1 degree, tapered linearly to 0 at -90 (the formula grows without
// bound there, and no light of a body that low reaches the observer).
double AtmosphericRefraction(double altitude);

// Where the body stands in the sky at the universal instant S for an observer at latitude (degrees, north
// positive) and longitude (degrees, WEST positive): its apparent position of date, the apparent sidereal
// time (mean sidereal time plus the equation of the equinoxes), and the observer's place on the Earth's
// spheroid (Meeus 11) taken off the body's geocentric place (parallax, Meeus 40).
HorizonPosition HorizonPositionAt(Body body, double S, double latitude, double longitude,
                                  double deltaTSeconds = 0);

// One instant of a day's path: the universal instant and both bodies there.
struct PathSample {
    double Universal = 0;
    HorizonPosition Moon, Sun;
};

// Both bodies from the universal instant start to end, every stepDays (stepDays > 0), the last sample at end
// itself (so a day of 24 hours in steps of ten minutes gives 145 samples). Empty when end < start or the
// step is not positive.
std::vector<PathSample> DayPath(double start, double end, double stepDays, double latitude, double longitude,
                                double deltaTSeconds = 0);

} // namespace TimeFunc

} // namespace noctarion
