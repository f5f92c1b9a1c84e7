// Texts of the window's values: times of day in the locale's long time format, percentage and distance;
// and the libraries' UTF-8 texts as QString.
#pragma once

#include <QLocale>
#include <QString>

#include <string_view>

// A UTF-8 text of the libraries as shown by the window.
inline QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The locale's long time format without its time-zone name ("HH:mm:ss t" becomes "HH:mm:ss").
QString longTimeFormatWithoutZone(const QLocale &locale = QLocale());
// The time of day of a SerialDateTime, rounded to the nearest second, in that format: 07:00:17.83
// is shown as 07:00:18.
QString formatTimeOfDay(double serial, const QLocale &locale = QLocale());
// MoonIllumination x 100 rounded to the nearest integer, ties to even, followed by "%": 0.125 gives "12%".
QString formatIlluminationPercent(double illumination);
// MoonDistance rounded to whole kilometres k (ties to even) followed by " km", and k x 0.621371 rounded the
// same way followed by " miles": 384400.5 gives "384400 km" and "238855 miles".
QString formatDistanceKilometres(double kilometres);
QString formatDistanceMiles(double kilometres);
