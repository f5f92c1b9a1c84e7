// SPDX-License-Identifier: GPL-3.0-or-later
// TimeFunc: the astronomical engine. Time scales, angles in degrees, nutation, the apparent positions of the
// Sun and the Moon, the Moon's phase, and the rise, set and transit times of both (after J. Meeus,
// Astronomical Algorithms). Every function is pure apart from LocalTimeBias, which asks the C library.
// Functions marked "part of the engine's interface" are the named operations of the engine that only its
// tests call today; the others serve the day record and the programs too.
//
// Time: every instant is a SerialDateTime read as universal time, a double counting days from
// 1899-12-30 00:00 with the time of day as its fraction. It is a plain linear count, also before 1899-12-30
// (-1.25 is 1899-12-28 18:00). No difference between dynamical and universal time is applied.
// Angles are in degrees, distances in kilometres, unless a name says otherwise.
#pragma once

#include <optional>
#include <stdexcept>

namespace noctarion {
namespace TimeFunc {

// Position of the Sun or the Moon.
struct BodyPosition {
    double EclipticLongitude = 0;  // degrees; apparent and in 0..360 once ApparentEquatorial has run
    double EclipticLatitude = 0;   // degrees (0 for the Sun)
    double Distance = 0;           // geocentric, kilometres
    double RightAscension = 0;     // degrees, -90..270 (not reduced to 0..360)
    double Declination = 0;        // degrees
    double HorizontalParallax = 0; // degrees; set for the Moon by TopocentricCorrection only
};

// Raised by SeasonStart for a year outside -1000..3000.
class E_OutOfAlgorithRange : public std::runtime_error {
public:
    E_OutOfAlgorithRange(); // message "Out of range of the algorithm"
};

// ---- Time scales (Meeus, chapters 7 and 12) --------------------------------------------------------------

// Julian day of S; 0 when S lies before the Gregorian start 1582-10-15 (serial -115858). Part of the
// engine's interface.
double DateTimeToJulianDay(double S);
// SerialDateTime of Julian day J; 0 when J lies before 2299160.5 (1582-10-15). Part of the engine's
// interface.
double JulianDayToDateTime(double J);
// Julian centuries of S from J2000.0: (JD - 2451545) / 36525.
double CenturiesSinceJ2000(double S);
// Mean sidereal time at Greenwich for S as universal time, degrees in 0..360.
double SiderealTime(double S);

// ---- Angles -----------------------------------------------------------------------------------------------

// x reduced to 0..360: x - 360 round(x / 360) with ties to even, plus 360 if negative. Beyond about 1e16,
// where that can still lie outside 0..360, its remainder by 360 instead. NaN and infinities give NaN.
double NormalizeDegrees(double x);
// Sine, cosine and tangent of an angle in degrees (reduced with NormalizeDegrees first).
double SinDeg(double x);
double CosDeg(double x);
double TanDeg(double x);
// Inverse functions with results in degrees. ArcSinDeg of +-1 is +-90, ArcCosDeg of 1 is 0 and of -1 is 180.
double ArcSinDeg(double x);
double ArcCosDeg(double x);
double ArcTanDeg(double x);
// Quadrant angle of the point (x, y) in degrees, -90..270; x = 0 gives 90 for y > 0 and -90 for y < 0.
double ArcTan2Deg(double y, double x);

// ---- Nutation and the obliquity of the ecliptic (Meeus, chapter 22) ---------------------------------------

struct Nutation {
    double Longitude = 0;     // nutation in longitude, delta psi, degrees
    double Obliquity = 0;     // nutation in obliquity, delta epsilon, degrees
    double TrueObliquity = 0; // epsilon = epsilon0 + delta epsilon, degrees
};
// Nutation (first 31 terms of Meeus' table 22.A) and true obliquity for T Julian centuries from J2000.0.
Nutation NutationAt(double T);

// Adds the nutation in longitude for S to P.EclipticLongitude (reduced to 0..360) and fills
// P.RightAscension (-90..270) and P.Declination (Meeus, chapter 13). Part of the engine's interface.
void ApparentEquatorial(BodyPosition &P, double S);
// The same with the nutation of S already computed (the nutation depends on the instant only).
void ApparentEquatorial(BodyPosition &P, const Nutation &nutation);

// ---- Local time -------------------------------------------------------------------------------------------

// Minutes such that universal time = local time + bias, as the C library reports them now
// (localtime_r, tm_gmtoff, daylight saving included); 0 when the C library cannot tell. Part of the
// engine's interface.
double LocalTimeBias();
// S (universal) as local time of the C library's zone: S - LocalTimeBias() / 1440. Part of the engine's
// interface.
double UniversalToLocal(double S);

// ---- The Sun (Meeus, chapters 25 and 27) ------------------------------------------------------------------

// Apparent geocentric position of the Sun at S (low-accuracy solar theory).
BodyPosition SunPosition(double S);
// Instant of the season start of a year: kind 0 December solstice, 1 March equinox, 2 June solstice,
// 3 September equinox, as a local SerialDateTime of the C library's zone (UniversalToLocal). Raises
// E_OutOfAlgorithRange for a year outside -1000..3000. A kind outside 0..3 gives UniversalToLocal(0). Part of
// the engine's interface.
double SeasonStart(int year, int kind);

// ---- The Moon (Meeus, chapters 47, 40 and 48) -------------------------------------------------------------

// Apparent geocentric position and distance of the Moon at S (all 60 terms of tables 47.A and 47.B).
BodyPosition MoonPosition(double S);
// The Moon's geocentric distance at S, kilometres.
double MoonDistanceAt(double S);
// Replaces P's right ascension and declination (P from MoonPosition(S)) by their values for an observer at
// latitude (degrees, north positive), longitude (degrees, west positive) and height (metres above sea
// level), and sets P.HorizontalParallax. Part of the engine's interface.
void TopocentricCorrection(BodyPosition &P, double S, double latitude, double longitude, double height);
// Signed phase angle of the Moon at S, degrees -180..180; negative from full moon to new moon. Part of the
// engine's interface.
double LunarPhaseAngle(double S);
// Illuminated fraction of the Moon's disc at S, 0 (new) .. 1 (full).
double IlluminatedFraction(double S);

// ---- Rise, set and transit (Meeus, chapter 15) ------------------------------------------------------------

enum class Body { Sun, Moon };
enum class EventKind : int { Rise = 0, Set = 1, Transit = 2 };

// What the corrections of one day need: sidereal time at 0h UT, the observer, the standard altitude and the
// right ascensions and declinations at 0h of the days D0 - 1, D0 and D0 + 1, and Delta T.
struct EventDay {
    double SiderealTime0 = 0;    // theta0, degrees
    double Latitude = 0;         // degrees, north positive
    double Longitude = 0;        // degrees, west positive
    double StandardAltitude = 0; // h0, degrees
    double RightAscension[3] = {0, 0, 0};
    double Declination[3] = {0, 0, 0};
    // Delta T, days: the positions are those of 0h terrestrial time, interpolated at the day fraction
    // m + DeltaT, while the sky turns with m (universal time); 0 in the program's own model
    double DeltaT = 0;
};

// Three-point interpolation of an angle at factor n (Meeus 3.3). Each difference loses 360 when above 100,
// then gains 360 when below -100, so that the jump of about 360 at the seam of a range vanishes. Part of the
// engine's interface.
double InterpolateAngle(double n, double y1, double y2, double y3);
// Correction of the day fraction m of an event (Meeus, chapter 15); empty when it cannot be formed (a zero
// divisor, or an arcsine argument outside -1..1). Part of the engine's interface.
std::optional<double> EventCorrection(EventKind kind, double m, const EventDay &day);

// Event of the universal-time day D0 of S (D0 = the day that contains S) at latitude (north positive) and
// longitude (west positive), as a universal SerialDateTime. A day without a rise or without a set gives
// rise == set exactly (their time of day then has no meaning); a failed correction gives D0 for rise, set
// and transit. The Sun: one correction pass; a rise or set is kept where the interpolated altitude crosses
// h0 in its direction within a minute of it, else it is searched for. The Moon: geocentric day positions and
// the corrections repeated until they move no day fraction by more than 1e-6 day (at most 10 passes); a
// moonrise or moonset whose corrections do not settle so, end outside the day fractions -1..2, or settle
// where the altitude changes the other way (a "moonrise" on a falling Moon), is searched for instead. The
// search: the day's altitude sampled around the day (day fractions -0.5..1.5), the crossing nearest to the
// first estimate. On a day the body does not cross h0 with the declination of 0h (cos H0 outside -1..1)
// both bodies' rise and set are searched for within the day itself. Part of the engine's interface.
double RiseSetTransit(Body body, EventKind kind, double S, double latitude, double longitude);

// Rise, set and transit of one body and day at once, universal SerialDateTime values; each equals the
// RiseSetTransit of its kind bit for bit (all three are formed together in any case).
struct RiseSetTransitTimes {
    double Rise = 0, Set = 0, Transit = 0;
};
RiseSetTransitTimes RiseSetTransitAll(Body body, double S, double latitude, double longitude);

// RiseSetTransit of one body and kind each (part of the engine's interface).
double CalcSunRise(double S, double latitude, double longitude);
double CalcSunSet(double S, double latitude, double longitude);
double CalcSunTransit(double S, double latitude, double longitude);
double CalcMoonRise(double S, double latitude, double longitude);
double CalcMoonSet(double S, double latitude, double longitude);
double CalcMoonTransit(double S, double latitude, double longitude);

} // namespace TimeFunc

} // namespace noctarion
