// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/LocationRules.h"

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <cstdlib>

namespace noctarion {
namespace location {

namespace {

// At least two digits: 5 -> "05", 100 -> "100".
std::string TwoDigits(int value) {
    // Sixteen bytes hold any 32-bit int: at most 11 characters and the closing zero.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string DegreesWithHemisphere(int degrees, char hemisphere) {
    std::string text = TwoDigits(degrees);
    text += DegreeSign;
    text += hemisphere;
    return text;
}

} // namespace

bool IsLatitudeRow(int row) {
    return row >= 0 && row < LatitudeRowCount;
}
bool IsLongitudeRow(int row) {
    return row >= 0 && row < LongitudeRowCount;
}
bool IsHundredthsRow(int row) {
    return row >= 0 && row < HundredthsRowCount;
}
bool IsMinutesRow(int row) {
    return row >= 0 && row < MinutesRowCount;
}

bool IsNorthRow(int latitudeRow) {
    return latitudeRow >= 0 && latitudeRow <= 89;
}
bool IsWestRow(int longitudeRow) {
    return longitudeRow >= 0 && longitudeRow <= 180;
}

std::string LatitudeRowText(int row) {
    if (!IsLatitudeRow(row))
        return {};
    // Zero has a row in each half: row 89 is "00°N" and row 90 is "00°S".
    return IsNorthRow(row) ? DegreesWithHemisphere(89 - row, 'N') : DegreesWithHemisphere(row - 90, 'S');
}

std::string LongitudeRowText(int row) {
    if (!IsLongitudeRow(row))
        return {};
    // Row 180 is "00°W" and row 181 "00°E"; the last, 361, is "180°E".
    return IsWestRow(row) ? DegreesWithHemisphere(180 - row, 'W') : DegreesWithHemisphere(row - 181, 'E');
}

std::string HundredthsRowText(int row) {
    return IsHundredthsRow(row) ? TwoDigits(row) : std::string{};
}
std::string MinutesRowText(int row) {
    return IsMinutesRow(row) ? TwoDigits(row) : std::string{};
}

// Rows 89 and 90 both give 0, so the hemisphere cannot be read from the result and has to come
// from the row, as LatitudeFromRows does with IsNorthRow.
int WholeLatitude(int latitudeRow) {
    return latitudeRow <= 89 ? 89 - latitudeRow : 90 - latitudeRow;
}
int WholeLongitude(int longitudeRow) {
    return longitudeRow <= 180 ? 180 - longitudeRow : 181 - longitudeRow;
}

namespace {

// Whole degrees with the hundredths and a thousandth added on the positive side (north, west), taken off on
// the other.
float DegreesFromRows(int whole, bool positiveSide, int hundredths) {
    // On the south and east side the whole degrees are already negative, so subtracting moves away
    // from zero: -33 with 50 hundredths gives -33.501, and 30 with 25 gives 30.251.
    const double degrees = whole;
    const double value =
        positiveSide ? degrees + 0.001 + 0.01 * hundredths : degrees - 0.001 - 0.01 * hundredths;
    return static_cast<float>(value);
}

} // namespace

float LatitudeFromRows(int latitudeRow, int latitudeHundredths) {
    return DegreesFromRows(WholeLatitude(latitudeRow), IsNorthRow(latitudeRow), latitudeHundredths);
}

float LongitudeFromRows(int longitudeRow, int longitudeHundredths) {
    return DegreesFromRows(WholeLongitude(longitudeRow), IsWestRow(longitudeRow), longitudeHundredths);
}

Location LocationFromRows(int latitudeRow, int latitudeHundredths, int longitudeRow,
                          int longitudeHundredths) {
    return {LatitudeFromRows(latitudeRow, latitudeHundredths),
            LongitudeFromRows(longitudeRow, longitudeHundredths)};
}

namespace {

// Whole degrees and hundredths whose value whole + 0.001 + 0.01 × hundredths lies nearest to magnitude.
std::pair<int, int> NearestWholeAndHundredths(double magnitude, int mostWhole) {
    // The cap matters at the pole: 90 becomes whole 89, and the remainder of 1 then rounds to 100
    // hundredths, which the clamp below cuts to 99.
    const int whole = std::clamp(static_cast<int>(std::floor(magnitude)), 0, mostWhole);
    // The thousandth that DegreesFromRows adds is taken off before rounding: 30.25 gives 24.9, so
    // 25. A value such as 29.999 rounds to 100 and is held at 99, not carried into the next
    // degree.
    const long hundredths = std::lround((magnitude - whole - 0.001) * 100.0);
    return {whole, static_cast<int>(std::clamp(hundredths, 0L, 99L))};
}

} // namespace

CoordinateRows NearestRows(double latitude, double eastLongitude) {
    CoordinateRows rows;
    const auto [latitudeWhole, latitudeHundredths] = NearestWholeAndHundredths(std::fabs(latitude), 89);
    // The magnitude was split without its sign, which now picks the half of the list: -33.5 gives
    // row 90 + 33 = 123. Exactly 0 goes to "00°N".
    rows.latitudeRow = latitude >= 0 ? 89 - latitudeWhole : 90 + latitudeWhole;
    rows.latitudeHundredths = latitudeHundredths;
    // The input counts east as positive and the rows count west, hence the change of sign. 17.05
    // east becomes -17.05 and gives row 181 + 17 = 198, hundredths 5.
    const double west = -eastLongitude;
    const auto [longitudeWhole, longitudeHundredths] = NearestWholeAndHundredths(std::fabs(west), 180);
    rows.longitudeRow = west >= 0 ? 180 - longitudeWhole : 181 + longitudeWhole;
    rows.longitudeHundredths = longitudeHundredths;
    return rows;
}

// A row outside its list adds an empty text, while the points and the two blanks remain.
std::string DecimalText(int latitudeRow, int latitudeHundredths, int longitudeRow, int longitudeHundredths) {
    return LatitudeRowText(latitudeRow) + "." + HundredthsRowText(latitudeHundredths) + "  " +
           LongitudeRowText(longitudeRow) + "." + HundredthsRowText(longitudeHundredths);
}

std::string DegreesMinutesText(int latitudeRow, int latitudeHundredths, int longitudeRow,
                               int longitudeHundredths) {
    std::string text = LatitudeRowText(latitudeRow);
    // The row text already has a degree sign before its letter; this second one parts the letter
    // from the minutes.
    text += DegreeSign;
    text += std::to_string(HundredthsToMinutes(latitudeHundredths));
    text += "  ";
    text += LongitudeRowText(longitudeRow);
    text += DegreeSign;
    text += std::to_string(HundredthsToMinutes(longitudeHundredths));
    return text;
}

// h × 0.6 = 6h / 10; 6h is even, so no half occurs and (6h + 5) / 10 is the nearest integer.
int HundredthsToMinutes(int hundredths) {
    // The largest row, 99, gives 599 / 10 = 59, so the minutes do not reach a full degree.
    return (6 * hundredths + 5) / 10;
}

// m × 1.67 = 167m / 100, halves rounded up.
int MinutesToHundredths(int minutes) {
    // Minute 59 gives 9903 / 100 = 99, still a row of the hundredths list.
    return (167 * minutes + 50) / 100;
}

bool CrossesEquator(int oldLatitudeRow, int newLatitudeRow) {
    // A row outside the list, such as -1, is neither north nor south, so a change from or to it is
    // no crossing.
    const auto north = [](int row) { return row >= 0 && row <= 89; };
    const auto south = [](int row) { return row >= 90 && row <= 179; };
    return (north(oldLatitudeRow) && south(newLatitudeRow)) ||
           (south(oldLatitudeRow) && north(newLatitudeRow));
}

WholeDegrees MapPixelToDegrees(int x, int y) {
    return {90 - y, 180 - x};
}

int LatitudeRowFromMap(int wholeLatitude) {
    // The count of degrees down from 90°N. The list has two rows for zero and the map one, so row
    // 89, "00°N", is passed over: 1°N gives t = 89 and row 88, the equator t = 90 and row 90.
    const int t = 90 - wholeLatitude;
    if (t >= 90)
        return t;
    // The top pixel row (90°N) has no row of its own: it takes the northernmost, "89°N".
    return t >= 1 ? t - 1 : 0;
}

int LongitudeRowFromMap(int wholeLongitude) {
    const int u = 180 - wholeLongitude;
    // Row 180, "00°W", is passed over in the same way: 1°W gives row 179, 0° row 181 and 1°E row
    // 182.
    return u >= 180 ? u + 1 : u;
}

MapRows MapRowsFromDegrees(WholeDegrees degrees) {
    MapRows rows;
    rows.latitudeRow = LatitudeRowFromMap(degrees.latitude);
    rows.longitudeRow = LongitudeRowFromMap(degrees.longitude);
    // Taken back from the rows instead of copied from the input, so that a click on 90°N yields
    // 89, in step with the list.
    rows.degrees = {WholeLatitude(rows.latitudeRow), WholeLongitude(rows.longitudeRow)};
    return rows;
}

namespace {

// "50°N", "0°": the magnitude and, away from zero, the hemisphere letter.
void AppendHoverPart(std::string &text, int degrees, char positive, char negative) {
    text += std::to_string(degrees < 0 ? -degrees : degrees);
    text += DegreeSign;
    if (degrees > 0)
        text += positive;
    if (degrees < 0)
        text += negative;
}

} // namespace

std::string MapHoverText(WholeDegrees degrees) {
    std::string text;
    AppendHoverPart(text, degrees.latitude, 'N', 'S');
    text += "  ";
    AppendHoverPart(text, degrees.longitude, 'W', 'E');
    return text;
}

HoverGuides HoverGuidePositions(int x, int y) {
    return {y - 5, y + 5, x - 5, x + 5};
}

MarkerPosition MarkerPlacement(WholeDegrees degrees) {
    // The pixel of these degrees is (180 - longitude, 90 - latitude); two less each way centres
    // the 4-pixel marker on it. 50°N 80°W is pixel (100, 40) and gives left 98, top 38.
    return {178 - degrees.longitude, 88 - degrees.latitude};
}

DashPositions DashStartPositions(MarkerPosition marker, DashPositions current) {
    // Dashes are 5 long, so starting 5 before the marker puts their inner end against its edge.
    current.leftDashLeft = marker.left - 5;
    current.rightDashLeft = marker.left + MarkerSize;
    current.upDashTop = marker.top - 5;
    current.downDashTop = marker.top + MarkerSize;
    return current;
}

DashPositions StepDashes(MarkerPosition marker, DashPositions d) {
    const int mL = marker.left;
    const int mT = marker.top;
    // A dash is 2 thick and the marker 4, so an inset of 1 centres it.
    d.leftDashTop = d.rightDashTop = mT + 1;
    d.upDashLeft = d.downDashLeft = mL + 1;

    // Each limit is tested before the step, so a dash can stand at 101 pixels for one tick. The
    // next tick restarts it and moves it at once: the left one goes from mL - 101 to mL - 6.
    if (d.leftDashLeft < mL - 100)
        d.leftDashLeft = mL - 5;
    d.leftDashLeft -= 1;
    if (mL + MarkerSize + 100 < d.rightDashLeft)
        d.rightDashLeft = mL + MarkerSize + 5;
    d.rightDashLeft += 1;
    if (d.upDashTop < mT - 100)
        d.upDashTop = mT - 20;
    d.upDashTop -= 1;
    if (mT + MarkerSize + 100 < d.downDashTop)
        d.downDashTop = mT + MarkerSize;
    d.downDashTop += 1;
    return d;
}

BlinkState BlinkTick(bool markerShownBefore) {
    // The interval returned belongs to the state just entered, so one whole cycle lasts 3 seconds.
    if (markerShownBefore)
        return {false, MarkerHiddenMs, false};
    return {true, MarkerShownMs, true};
}

} // namespace location

} // namespace noctarion
