// SPDX-License-Identifier: GPL-3.0-or-later
// Phase model: Julian Day Number, PhaseValue and the picture ladders.
#include "phase/PhaseModel.h"

#include <cmath>
#include <limits>

namespace noctarion {
namespace phase {

namespace {

// The model forms its sum and product with a 64-bit significand, as the x87 extended format does.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the phase model needs long double with a 64-bit significand (x86 extended precision)");

// Offset of the day count against the mean new moon, days.
constexpr long double NewMoonEpochOffset = 4.867L;
// 1 / 29.53058 in extended precision.
constexpr long double InverseSynodicMonth = 1.0L / 29.53058L;
// x is held in a real of 40 significant bits.
constexpr int HeldSignificandBits = 40;

// x rounded to 40 significant bits, ties away from zero.
long double roundToHeldPrecision(long double x) {
    if (x == 0.0L || !std::isfinite(x))
        return x;
    int exponent = 0;
    const long double significand = std::frexp(x, &exponent);                // 0.5 <= |significand| < 1
    const long double scaled = std::ldexp(significand, HeldSignificandBits); // exact
    return std::ldexp(std::round(scaled), exponent - HeldSignificandBits);
}

} // namespace

std::int32_t JulianDayNumber(int year, int month, int day) {
    const int m = month > 2 ? month - 3 : month + 9;
    const int y = month > 2 ? year : year - 1;
    const int c = y / 100;
    const int a = y % 100;
    return (146097 * c) / 4 + (1461 * a) / 4 + (153 * m + 2) / 5 + day + 1721119;
}

long double PhaseRatio(int year, int month, int day) {
    // Mean lunations since the epoch, in the model's precision.
    const long double sum = static_cast<long double>(JulianDayNumber(year, month, day)) + NewMoonEpochOffset;
    const long double product = sum * InverseSynodicMonth;
    const long double x = roundToHeldPrecision(product);
    const long double frac = x - std::trunc(x);
    return std::fabs(2.0L * frac - 1.0L);
}

int PhaseValue(int year, int month, int day) {
    // The product has at most 55 significant bits, so it is exact; lrint rounds ties to even.
    return static_cast<int>(std::lrint(PhaseRatio(year, month, day) * 10000.0L));
}

int NextDayPhaseValue(int year, int month, int day) {
    return PhaseValue(year, month, day + 1);
}

int PictureIndex(int h, int hn) {
    struct Rung {
        int lowest; // first h of the rung, inclusive; a rung runs up to the next rung's lowest - 1
        int index;
    };
    // Waxing ladder: slots 1..16 (13 skipped).
    static constexpr Rung waxing[] = {{0, 1},     {350, 2},   {500, 3},   {792, 4},   {1584, 5},
                                      {2376, 6},  {3168, 7},  {3960, 8},  {4752, 9},  {5544, 10},
                                      {6336, 11}, {7128, 12}, {7920, 14}, {8580, 15}, {9295, 16}};
    // Waning ladder: slots 17..31 and 1 (18 and 20 skipped).
    static constexpr Rung waning[] = {{0, 1},     {350, 31},  {792, 30},  {1584, 29}, {2376, 28},
                                      {3168, 27}, {3960, 26}, {4752, 25}, {5544, 24}, {6336, 23},
                                      {7128, 22}, {7920, 21}, {8712, 19}, {9295, 17}};
    const auto pick = [h](const auto &ladder) {
        int index = ladder[0].index;
        for (const Rung &rung : ladder)
            if (h >= rung.lowest)
                index = rung.index;
        return index;
    };
    return IsWaxing(h, hn) ? pick(waxing) : pick(waning);
}

} // namespace phase

} // namespace noctarion
