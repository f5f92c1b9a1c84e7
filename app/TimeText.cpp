#include "app/TimeText.h"

#include "astro/TimeOfDay.h"

#include <QTime>

#include <cmath>

QString longTimeFormatWithoutZone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    // Drop every time-zone field ('t' outside quoted text), then the blanks it leaves.
    QString result;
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

QString formatTimeOfDay(double serial, const QLocale &locale)
{
    const QTime time = QTime(0, 0).addSecs(TimeFunc::RoundedSecondOfDay(serial));
    return locale.toString(time, longTimeFormatWithoutZone(locale));
}

namespace {

// Nearest integer, ties to even (the default rounding mode).
long long roundHalfEven(double x) { return std::llrint(x); }

} // namespace

QString formatIlluminationPercent(double illumination)
{
    return QString::number(roundHalfEven(illumination * 100.0)) + u'%';
}

QString formatDistanceKilometres(double kilometres)
{
    return QString::number(roundHalfEven(kilometres)) + QStringLiteral(" km");
}

QString formatDistanceMiles(double kilometres)
{
    const long long km = roundHalfEven(kilometres);
    return QString::number(roundHalfEven(static_cast<double>(km) * 0.621371)) + QStringLiteral(" miles");
}
