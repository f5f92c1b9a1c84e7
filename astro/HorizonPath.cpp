// SPDX-License-Identifier: GPL-3.0-or-later
// Altitude and azimuth of the Sun and the Moon (Meeus, chapters 12, 13, 16 and 40).
#include "astro/HorizonPath.h"

#include "astro/PositionsWithNutation.h"

#include <cmath>

namespace noctarion {
namespace TimeFunc {

using namespace Internal;

namespace {

constexpr double SecondsPerDay = 86400.0;
// The Earth's equatorial radius, kilometres.
constexpr double EarthRadiusKm = EarthEquatorialRadius / 1000.0;

// Refraction below this geometric altitude (degrees) is tapered to 0 at the nadir.
constexpr double LowestFormulaAltitude = -1.0;

} // namespace

double AtmosphericRefraction(double altitude) {
    if (!(altitude >= -90.0 && altitude <= 90.0))
        return 0.0;
    const double h = std::fmax(altitude, LowestFormulaAltitude);
    // Saemundsson: R = 1.02' / tan(h + 10.3 / (h + 5.11)) (Meeus 16.4)
    double refraction = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * DegreesToRadians) / 60.0;
    if (altitude < LowestFormulaAltitude)
        refraction *= (altitude + 90.0) / (LowestFormulaAltitude + 90.0);
    return std::fmax(refraction, 0.0);
}

HorizonPosition HorizonPositionAt(Body body, double S, double latitude, double longitude,
                                  double deltaTSeconds) {
    // The body's apparent geocentric place of date, at terrestrial time
    const double T = CenturiesSinceJ2000(S + deltaTSeconds / SecondsPerDay);
    const Nutation nutation = NutationAt(T);
    const BodyPosition P = body == Body::Moon ? MoonPositionAt(T, nutation) : SunPositionAt(T, nutation);

    // Apparent local sidereal time: mean sidereal time plus the equation of the equinoxes (Meeus 12),
    // less the western longitude
    const double localSidereal = SiderealTime(S) +
                                 nutation.Longitude * std::cos(nutation.TrueObliquity * DegreesToRadians) -
                                 longitude;

    // The observer on the spheroid at sea level: rho sin phi', rho cos phi' in equatorial radii (Meeus 11)
    const double phi = latitude * DegreesToRadians;
    const double u = std::atan(EarthAxisRatio * std::tan(phi));
    const double rhoSin = EarthAxisRatio * std::sin(u), rhoCos = std::cos(u);

    // Topocentric place: the geocentric vector less the observer's, in equatorial radii, in a frame turned
    // with the local meridian (x towards hour angle 0, y towards hour angle -6h, z to the pole)
    const double r = P.Distance / EarthRadiusKm;
    const double H = (localSidereal - P.RightAscension) * DegreesToRadians;
    const double delta = P.Declination * DegreesToRadians;
    const double x = r * std::cos(delta) * std::cos(H) - rhoCos;
    const double y = -r * std::cos(delta) * std::sin(H);
    const double z = r * std::sin(delta) - rhoSin;

    // To the horizon (Meeus 13.5 and 13.6 in vector form): north, east and up components
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double north = z * cosPhi - x * sinPhi;
    const double east = y;
    const double up = x * cosPhi + z * sinPhi;

    HorizonPosition position;
    position.Altitude = std::atan2(up, std::hypot(north, east)) * RadiansToDegrees;
    double azimuth = std::atan2(east, north) * RadiansToDegrees;
    if (azimuth < 0)
        azimuth += 360.0;
    position.Azimuth = azimuth;
    position.RefractedAltitude = position.Altitude + AtmosphericRefraction(position.Altitude);
    return position;
}

std::vector<PathSample> DayPath(double start, double end, double stepDays, double latitude, double longitude,
                                double deltaTSeconds) {
    std::vector<PathSample> path;
    if (!(stepDays > 0) || !(end >= start))
        return path;
    const double span = (end - start) / stepDays;
    const auto steps = static_cast<long>(std::ceil(span - 1e-9));
    path.reserve(static_cast<std::size_t>(steps) + 1);
    for (long k = 0; k <= steps; ++k) {
        const double t = k == steps ? end : start + static_cast<double>(k) * stepDays;
        path.push_back({t, HorizonPositionAt(Body::Moon, t, latitude, longitude, deltaTSeconds),
                        HorizonPositionAt(Body::Sun, t, latitude, longitude, deltaTSeconds)});
    }
    return path;
}

} // namespace TimeFunc

} // namespace noctarion
