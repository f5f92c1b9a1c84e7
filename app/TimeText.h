// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own texts: times of day in the locale's long time format, and the libraries' UTF-8 texts as
// QString. The display rules themselves ("-", rounding, miles) live in figures/DayFigures.h.
#pragma once

#include "figures/DayFigures.h"

#include <QLocale>
#include <QString>

#include <string_view>

namespace noctarion {
// A UTF-8 text of the libraries as shown by the window.
inline QString fromStd(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A time format without its time-zone fields, and without the brackets round them and the blanks and
// separators beside them: "HH:mm:ss t" and "H:mm:ss (t)" become "HH:mm:ss" and "H:mm:ss", "t HH:mm:ss"
// "HH:mm:ss", "h:mm:ss AP, t" "h:mm:ss AP"; quoted text stays as it is.
QString formatWithoutZone(const QString &format);
// The locale's long time format without its time-zone name.
QString longTimeFormatWithoutZone(const QLocale &locale = QLocale());
// The time of day of a SerialDateTime, rounded to the nearest second, in that format: 07:00:17.83
// is shown as 07:00:18.
QString formatTimeOfDay(double serial, const QLocale &locale = QLocale());
// formatTimeOfDay in the locale as the figures' time formatter (UTF-8).
noctarion::figures::TimeFormatter windowTimeFormatter(const QLocale &locale = QLocale());

} // namespace noctarion
