// SPDX-License-Identifier: GPL-3.0-or-later
// Location rules: the coordinate lists and their rows, the observer's Location, the two position
// texts, minutes <-> hundredths, and the arithmetic of the world map (pixel -> degrees -> rows, the hover
// readout, the blinking marker and its running dashes). Pure C++, no Qt.
//
// Conventions: whole degrees and Location are north positive and WEST positive. All texts are UTF-8;
// the degree sign is U+00B0.
#pragma once

#include <string>
#include <string_view>

namespace noctarion::location {

inline constexpr std::string_view DegreeSign = "\u00B0";

// --- The six coordinate lists -------------------------------------------------------------------

inline constexpr int LatitudeRowCount = 180;   // ListLat1: "89°N" … "00°N", "00°S" … "89°S"
inline constexpr int LongitudeRowCount = 362;  // ListLong1: "180°W" … "00°W", "00°E" … "180°E"
inline constexpr int HundredthsRowCount = 100; // ListLat2, ListLong2: "00" … "99"
inline constexpr int MinutesRowCount = 60;     // Listlatdeg, Listlongdeg: "00" … "59"

// Row texts; an empty text for a row outside the list.
std::string LatitudeRowText(int row);
std::string LongitudeRowText(int row);
std::string HundredthsRowText(int row);
std::string MinutesRowText(int row);

bool IsLatitudeRow(int row);   // 0..179
bool IsLongitudeRow(int row);  // 0..361
bool IsHundredthsRow(int row); // 0..99
bool IsMinutesRow(int row);    // 0..59

bool IsNorthRow(int latitudeRow); // rows 0..89 ("89°N" … "00°N")
bool IsWestRow(int longitudeRow); // rows 0..180 ("180°W" … "00°W")

// Whole degrees of a row: latitude 89 - r (r 0..89), 90 - r (r 90..179), so "00°N" and "00°S" give 0;
// longitude 180 - r (r 0..180), 181 - r (r 181..361), so "180°E" gives -180. The formulas are applied
// to any row, -1 included (latitude 90, longitude 181), as the window's rules do.
int WholeLatitude(int latitudeRow);
int WholeLongitude(int longitudeRow);

// --- Location ------------------------------------------------------------------------------------

// The observer's position as handed to the astronomical record: 32-bit floats, degrees, latitude north
// positive, longitude west positive.
struct Location {
    float latitude = 0.0F;
    float longitude = 0.0F;
    friend bool operator==(const Location &, const Location &) = default;
};

// whole ± (0.001 + 0.01 × hundredths), the sign of the row's hemisphere (+ north / west), formed in
// double and rounded to float. The 0.001 keeps the hemisphere at 0°: "00°S"/"00" gives -0.001.
// "180°W"/"99" gives 180.991 (handed on as it is).
float LatitudeFromRows(int latitudeRow, int latitudeHundredths);
float LongitudeFromRows(int longitudeRow, int longitudeHundredths);
Location LocationFromRows(int latitudeRow, int latitudeHundredths, int longitudeRow, int longitudeHundredths);

// The four list rows nearest to a position in degrees (latitude north positive, longitude EAST positive, as
// places give them), within the lists' reach: 89.991°N..89.991°S, 180.991°W..180.991°E.
struct CoordinateRows {
    int latitudeRow = 0, latitudeHundredths = 0, longitudeRow = 0, longitudeHundredths = 0;
    friend bool operator==(const CoordinateRows &, const CoordinateRows &) = default;
};
CoordinateRows NearestRows(double latitude, double eastLongitude);

// --- Position texts ------------------------------------------------------------------------------

// "30°N.25  17°E.05": row text + "." + hundredths text, two blanks, the same for longitude.
std::string DecimalText(int latitudeRow, int latitudeHundredths, int longitudeRow, int longitudeHundredths);
// "30°N°15  17°E°3": row text + "°" + minutes (plain decimal) for each, two blanks between; the minutes
// are HundredthsToMinutes of the hundredths rows.
std::string DegreesMinutesText(int latitudeRow, int latitudeHundredths, int longitudeRow,
                               int longitudeHundredths);

// round(h × 0.6) for h 0..99 (no half occurs): 0→0, 2→1, 50→30, 99→59.
int HundredthsToMinutes(int hundredths);
// round(m × 1.67), halves up, for m 0..59: 0, 2, 3, 5, … 50→84, … 59→99. For every m,
// HundredthsToMinutes(MinutesToHundredths(m)) == m.
int MinutesToHundredths(int minutes);

// --- Equator crossing ----------------------------------------------------------------------------

// True when one row lies in 0..89 (north) and the other in 90..179 (south).
bool CrossesEquator(int oldLatitudeRow, int newLatitudeRow);

// --- World map: 360 × 180 pixels, one pixel per degree ---------------------------------------------

inline constexpr int MapWidth = 360;
inline constexpr int MapHeight = 180;

struct WholeDegrees {
    int latitude = 0;  // north positive
    int longitude = 0; // west positive
    friend bool operator==(const WholeDegrees &, const WholeDegrees &) = default;
};

// Pixel (x, y) -> whole degrees under it: latitude 90 - y, longitude 180 - x (x = 0 is 180°W, y = 0 is 90°N).
WholeDegrees MapPixelToDegrees(int x, int y);

// Whole degrees -> list rows, as a map click chooses them: the equator gives "00°S", 0° longitude
// "00°E". Latitude 90 (pixel row 0, which has no row of its own) gives row 0, "89°N".
int LatitudeRowFromMap(int wholeLatitude);
int LongitudeRowFromMap(int wholeLongitude);

struct MapRows {
    int latitudeRow = 0;
    int longitudeRow = 0;
    WholeDegrees degrees; // the whole degrees of the chosen rows (89°N for pixel row 0)
    friend bool operator==(const MapRows &, const MapRows &) = default;
};

// The map part of the location step: the rows a click on whole degrees selects, and the whole degrees
// of those rows, which the rest of the step (marker, Location) uses. Hundredths rows stay as they are.
MapRows MapRowsFromDegrees(WholeDegrees degrees);

// Hover readout: "50°N  80°W", "0°  0°", "33°S  151°E" (magnitudes, no leading zeros).
std::string MapHoverText(WholeDegrees degrees);

// Hover guides around pointer (x, y): tops of the two horizontal lines and lefts of the two vertical ones.
struct HoverGuides {
    int upperTop = 0;  // vansterhoger1: y - 5
    int lowerTop = 0;  // vansterhoger2: y + 5
    int leftLeft = 0;  // uppner1: x - 5
    int rightLeft = 0; // uppner2: x + 5
    friend bool operator==(const HoverGuides &, const HoverGuides &) = default;
};
HoverGuides HoverGuidePositions(int x, int y);

// --- Position marker and its dashes (panel coordinates) -------------------------------------------

inline constexpr int MarkerSize = 4;        // the 4 × 4 marker `prick`
inline constexpr int MarkerShownMs = 1000;  // blink: shown for 1 s
inline constexpr int MarkerHiddenMs = 2000; // then hidden for 2 s
inline constexpr int DashStepMs = 100;      // dashes move one pixel per tick
inline constexpr int HoverHideMs = 10000;   // the hover guides and readout vanish after 10 s

struct MarkerPosition {
    int left = 0; // mL = 178 - WholeLongitude
    int top = 0;  // mT = 88 - WholeLatitude
    friend bool operator==(const MarkerPosition &, const MarkerPosition &) = default;
};
MarkerPosition MarkerPlacement(WholeDegrees degrees);

// Places of the four dashes: prickvanst (left), prickhoger (right) 5 × 2; prickupp (up), prickner (down) 2
// × 5.
struct DashPositions {
    int leftDashLeft = 0, leftDashTop = 0;
    int rightDashLeft = 0, rightDashTop = 0;
    int upDashLeft = 0, upDashTop = 0;
    int downDashLeft = 0, downDashTop = 0;
    friend bool operator==(const DashPositions &, const DashPositions &) = default;
};

// Starting points set by the marker placement and by every "shown" blink: left dash at mL - 5, right at
// mL + 4, up at mT - 5, down at mT + 4; the other coordinate of each is left as it was in `current`.
DashPositions DashStartPositions(MarkerPosition marker, DashPositions current = {});

// One 100 ms tick of the dash timer: lay the dashes on the marker's middle rows and columns, restart a
// dash that ran past 100 pixels (left at mL - 5, right at mL + 9, up at mT - 20, down at mT + 4), then
// move each one pixel outward.
DashPositions StepDashes(MarkerPosition marker, DashPositions current);

// One tick of the blink timer: the marker's new visibility and the timer's new interval; when it is
// shown again the dashes restart from DashStartPositions.
struct BlinkState {
    bool markerShown = false;
    int intervalMs = MarkerShownMs;
    bool restartDashes = false;
    friend bool operator==(const BlinkState &, const BlinkState &) = default;
};
BlinkState BlinkTick(bool markerShownBefore);

} // namespace noctarion::location
