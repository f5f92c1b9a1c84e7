// SPDX-License-Identifier: GPL-3.0-or-later
// Civil dates of the proleptic Gregorian calendar and their serial day numbers (days since 1899-12-30,
// the integer part of a SerialDateTime). Exact integer arithmetic for any year that fits an int day count.
#pragma once

namespace noctarion {
namespace TimeFunc {

// Gregorian leap year: divisible by 4, centuries only when divisible by 400.
bool IsLeapYear(int year);
// Days of a month 1..12 of a year (February 29 in leap years); 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
// Serial day number of a date: 1899-12-30 is 0, 2000-01-01 is 36526, 1700-01-01 is -73046.
// The date is not checked; use DaysInMonth to validate it first.
double EncodeDate(int year, int month, int day);
// The date of the day that contains serial (a finite day count): the integer part toward minus infinity, so
// -0.25 (1899-12-29 18:00) gives 1899-12-29.
void DecodeDate(double serial, int &year, int &month, int &day);
// Day of the week of the day that contains serial (floor, as DecodeDate): 0 = Sunday .. 6 = Saturday.
int DayOfWeek(double serial);

} // namespace TimeFunc

} // namespace noctarion
