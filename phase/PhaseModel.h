// SPDX-License-Identifier: GPL-3.0-or-later
// Phase model: the program's own day-by-day lunar phase, a whole number from 0 (new moon) to 10000 (full
// moon) per calendar day, from the day's Julian Day Number and a mean synodic month of 29.53058 days; the
// choice of moon picture and tray icon from the phase of a day and of the next day. Pure C++, no Qt.
//
// Dates are Gregorian (year, month 1..12, day). The day may run one past the end of its month: the day
// number formula turns day n + 1 of an n-day month into the first day of the next month.
#pragma once

#include <array>
#include <cstdint>

namespace noctarion::phase {

inline constexpr double MeanSynodicMonth = 29.53058; // days
inline constexpr int NewMoonPhaseValue = 0;
inline constexpr int FullMoonPhaseValue = 10000;
inline constexpr int PictureSlotCount = 31;    // PictureIndex 1..31
inline constexpr int TrayIconHolderCount = 28; // TrayIcon1..TrayIcon28

// Julian Day Number of a date at noon, integer arithmetic (2451545 for 2000-01-01); valid for years 1..9999,
// months 1..12, days 1..32.
std::int32_t JulianDayNumber(int year, int month, int day);

// Unscaled phase of a date, in 0..1: 0 at new moon, 1 at full moon. Kept in the model's own precision.
long double PhaseRatio(int year, int month, int day);

// Phase of a date, integer 0..10000 (PhaseRatio x 10000 rounded, ties to even).
int PhaseValue(int year, int month, int day);

// Phase of the next day: the same month and year with day + 1, no check against the month's length.
int NextDayPhaseValue(int year, int month, int day);

// Waxing test: h is the PhaseValue of a day, hn that of the next day; waxing when h < hn (equal is waning).
constexpr bool IsWaxing(int h, int hn) {
    return h < hn;
}

// Picture slot 1..31 for (h, hn), both 0..10000: the waxing ladder when h < hn, else the waning ladder.
// Slots 13, 18 and 20 are never chosen.
int PictureIndex(int h, int hn);

// The picture table: the number N (1..28) of the Moon picture ImageN that each PictureIndex 1..31 shows;
// index 0 is unused. Image12, Image13 and Image14 fill two slots each.
inline constexpr std::array<int, PictureSlotCount + 1> PictureOfSlot = {
    0,                                          // (no slot 0)
    24, 25, 1,  2,  3,  4,  5,  6,  7,  8,      // slots 1..10
    9,  10, 11, 12, 12, 13, 13, 14, 14, 15,     // slots 11..20
    16, 17, 18, 19, 27, 20, 21, 22, 23, 26, 28, // slots 21..31
};

// Tray icon table: the same slot order, with the holder TrayIconN in place of the picture ImageN.
inline constexpr const std::array<int, PictureSlotCount + 1> &TrayIconTable = PictureOfSlot;

// Holder number 1..28 for a PictureIndex 1..31; 0 for anything else.
constexpr int TrayIconHolder(int pictureIndex) {
    return pictureIndex >= 1 && pictureIndex <= PictureSlotCount ? TrayIconTable[pictureIndex] : 0;
}

} // namespace noctarion::phase
