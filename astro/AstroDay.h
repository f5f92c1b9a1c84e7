// The astronomical record of one selected day for one observer.
#pragma once

namespace noctarion {
// Moon and Sun data of a day. The six times are local SerialDateTime values (universal time + zone offset)
// of the events of the universal-time day D0 that contains the selected instant; a missing rise or set shows
// as rise == set exactly.
struct AstroDay {
    double MoonDistance = 0;     // km, geocentric, at the selected instant itself
    double MoonIllumination = 0; // lit fraction 0..1 at D0 + offset / 24 (universal time)
    double MoonRise = 0, MoonSet = 0, MoonTransit = 0;
    double SunRise = 0, SunSet = 0, SunTransit = 0;
};

// Fills MoonDistance, MoonRise, MoonSet, MoonTransit and MoonIllumination for the selected instant S
// (universal time), latitude (degrees, north positive), longitude (degrees, WEST positive) and the zone
// offset in hours.
void CalcMoonData(AstroDay &day, double selectedDateTime, float latitude, float longitude,
                  double offsetHours);
// Fills SunRise, SunSet and SunTransit likewise.
void CalcSunData(AstroDay &day, double selectedDateTime, float latitude, float longitude, double offsetHours);

} // namespace noctarion
