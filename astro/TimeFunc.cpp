// Temporary bodies; the engine follows.
#include "astro/TimeFunc.h"

namespace TimeFunc {

// The text is fixed here, so a handler that catches std::runtime_error reads the same what() for
// each throw, without the offending year.
E_OutOfAlgorithRange::E_OutOfAlgorithRange() : std::runtime_error("Out of range of the algorithm") {}

double DateTimeToJulianDay(double) { return 0; }
double JulianDayToDateTime(double) { return 0; }
double CenturiesSinceJ2000(double) { return 0; }
double SiderealTime(double) { return 0; }
double NormalizeDegrees(double x) { return x; }
double SinDeg(double) { return 0; }
double CosDeg(double) { return 0; }
double TanDeg(double) { return 0; }
double ArcSinDeg(double) { return 0; }
double ArcCosDeg(double) { return 0; }
double ArcTanDeg(double) { return 0; }
double ArcTan2Deg(double, double) { return 0; }
// The empty braces keep the member initialisers of the struct, so all three angles are 0.
Nutation NutationAt(double) { return {}; }
void ApparentEquatorial(BodyPosition &, double) {}
void ApparentEquatorial(BodyPosition &, const Nutation &) {}
double LocalTimeBias() { return 0; }
// Turns seconds east of Greenwich into minutes to add to local time, hence the sign change: 3600
// gives -60, -12600 gives 210. Dividing by 60.0 rather than 60 keeps part minutes, so 90 gives
// -1.5.
double LocalTimeBiasFromGmtOffset(long s) { return -s / 60.0; }
// Returning S unchanged agrees with a LocalTimeBias of 0, since S - 0 / 1440 is S.
double UniversalToLocal(double S) { return S; }
double UniversalToLocal(double S, double) { return S; }
BodyPosition SunPosition(double) { return {}; }
double SeasonStart(int, int) { return 0; }
double SeasonStart(int, int, double) { return 0; }
BodyPosition MoonPosition(double) { return {}; }
double MoonDistanceAt(double) { return 0; }
void TopocentricCorrection(BodyPosition &, double, double, double, double) {}
double LunarPhaseAngle(double) { return 0; }
double IlluminatedFraction(double) { return 0; }
double InterpolateAngle(double, double, double, double) { return 0; }
// The result holds 0.0 and is not empty; an empty optional would mean that no correction could be
// formed.
std::optional<double> EventCorrection(EventKind, double, const EventDay &) { return 0.0; }
double RiseSetTransit(Body, EventKind, double, double, double) { return 0; }
double CalcSunRise(double, double, double) { return 0; }
double CalcSunSet(double, double, double) { return 0; }
double CalcSunTransit(double, double, double) { return 0; }
double CalcMoonRise(double, double, double) { return 0; }
double CalcMoonSet(double, double, double) { return 0; }
double CalcMoonTransit(double, double, double) { return 0; }

} // namespace TimeFunc
