// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TimeText.h"

#include "astro/TimeOfDay.h"

#include <QTime>

namespace noctarion {
// Turns a serial date and time into a clock text: the serial is rounded to a whole second of the
// day, which the locale's long format, stripped of its zone field, then spells out. The formatter
// keeps its own copy of the locale, so it may outlive the caller's.
QString longTimeFormatWithoutZone(const QLocale &locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    // Drop every time-zone field ('t' outside quoted text), then the blanks it leaves.
    QString result;
    // A doubled quote, which stands for a literal one, flips this twice and so leaves it
    // unchanged.
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    return result.simplified();
}

QString formatTimeOfDay(double serial, const QLocale &locale) {
    // QTime wraps at midnight: 86400 seconds would give 00:00:00.
    const QTime time = QTime(0, 0).addSecs(TimeFunc::RoundedSecondOfDay(serial));
    return locale.toString(time, longTimeFormatWithoutZone(locale));
}

noctarion::figures::TimeFormatter windowTimeFormatter(const QLocale &locale) {
    return [locale](double serial) { return formatTimeOfDay(serial, locale).toStdString(); };
}

} // namespace noctarion
