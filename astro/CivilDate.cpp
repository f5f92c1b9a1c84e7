// SPDX-License-Identifier: GPL-3.0-or-later
// Civil dates <-> serial day numbers, proleptic Gregorian (days-from-civil arithmetic on 400-year eras).
#include "astro/CivilDate.h"

#include <cmath>

namespace noctarion {
namespace TimeFunc {

namespace {

// Serial day number of 1970-01-01 (days since 1899-12-30).
constexpr long long UnixEpochSerial = 25569;

// Rounds toward minus infinity where plain division truncates toward zero: -1 / 400 gives -1, not
// 0, so a negative year or day still leaves a non-negative remainder within its era.
long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01 of a Gregorian date.
long long DaysFromCivil(long long y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls last, shifting no later month.
    y -= m <= 2 ? 1 : 0;
    const long long era = FloorDiv(y, 400);
    const long long yoe = y - era * 400;                                    // 0..399
    // March is month 0 here; (153 * month + 2) / 5 gives the days before it: 31 for April, 61 for
    // May.
    const long long doy = (153LL * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1; // 0..365
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // 0..146096
    // 719468 days lie between 0000-03-01, where era 0 starts, and 1970-01-01.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int &year, int &month, int &day) {
    z += 719468;
    const long long era = FloorDiv(z, 146097);
    const long long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The era's last day, 146096, gives (146096 -
    // 100 + 4 - 1) / 365 = 399, not 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

double EncodeDate(int year, int month, int day) {
    return static_cast<double>(DaysFromCivil(year, month, day) + UnixEpochSerial);
}

void DecodeDate(double serial, int &year, int &month, int &day) {
    const auto days = static_cast<long long>(std::floor(serial));
    CivilFromDays(days - UnixEpochSerial, year, month, day);
}

int DayOfWeek(double serial) {
    // 1899-12-30 was a Saturday.
    const auto days = static_cast<long long>(std::floor(serial));
    // The second + 7 lifts the negative remainder of days before the epoch: -7 gives -1, then 6, a
    // Saturday.
    return static_cast<int>(((days + 6) % 7 + 7) % 7);
}

} // namespace TimeFunc

} // namespace noctarion
