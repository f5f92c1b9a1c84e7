// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SkyCalendar.h"

#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "astro/CivilDate.h"
#include "phase/PrincipalPhases.h"
#include "sky/Phases.h"

#include <QAction>
#include <QTimer>

#include <cmath>

namespace noctarion {

namespace {

// The window's clock text of a universal instant on the zone's clock.
QString ClockOf(double universal, const zones::Zone &zone) {
    // The result is a plain day number with no month in it, so comparing it with a grid day is
    // only meaningful for instants taken from that month's own lists.
    return formatTimeOfDay(zone.localFromUniversal(universal));
}

// The local date's day of the month of a universal instant.
int LocalDayOf(double universal, const zones::Zone &zone) {
    return almanac::LocalDateOf(universal, zone).day;
}

// Converts by number from one enumeration to the other, so both must list the phases in the same
// order. The tray's tooltip takes the `note` text of the same entry instead.
QString PhaseTitle(sky::PhaseKind kind) {
    return fromStd(
        phase::NamesOf(static_cast<phase::PrincipalPhase>(static_cast<std::size_t>(kind))).summary);
}

// Indexed by the number of the lunar eclipse's kind, so the order of the entries is fixed by that
// enumeration.
const char *const LunarTitles[] = {"Penumbral eclipse of the Moon", "Partial eclipse of the Moon",
                                   "Total eclipse of the Moon"};
// Indexed by the number of the solar eclipse's kind. A new kind needs an entry here before it can
// be shown.
const char *const SolarTitles[] = {"Partial eclipse of the Sun", "Annular eclipse of the Sun",
                                   "Total eclipse of the Sun", "Hybrid eclipse of the Sun"};
// What the place itself sees, which can differ from the title: a total eclipse may be only
// "partial" here.
const char *const LocalKinds[] = {"partial", "annular", "total", "hybrid"};
const char *const TwilightTitles[] = {"Civil twilight", "Nautical twilight", "Astronomical twilight"};

} // namespace

// The timer is a child of the window, which deletes it. It is only set up here and not started,
// and the menu's action is left null.
SkyCalendar::SkyCalendar(QWidget *window) {
    CheckTruePhases = createCheckBox(window, "CheckTruePhases", tr("True phases"), QRect(698, 150, 96, 14));
    SkyNoticeTimer = new QTimer(window);
    SkyNoticeTimer->setObjectName(QStringLiteral("SkyNoticeTimer"));
    SkyNoticeTimer->setSingleShot(true);
    // Whole-second accuracy is enough for a morning notice and lets the system group its wake-ups.
    SkyNoticeTimer->setTimerType(Qt::VeryCoarseTimer);
}

// With an unchanged key the days already worked out keep their lines. If day 5 was hovered at
// 36000 seconds and the time then becomes 43200, day 5 stays as it was and day 6 is computed with
// 43200.
void SkyCalendar::SetMonth(const Key &key, int secondsOfDay) {
    secondsOfDay_ = secondsOfDay;
    // Without `named_`, a first key equal to the default one would pass for a month already named.
    if (named_ && key == key_)
        return;
    key_ = key;
    named_ = true;
    computed_ = false;
    days_.fill(std::nullopt);
}

// Returns a reference to the member, so what a caller holds changes once another month is named
// and computed.
const almanac::MonthSky &SkyCalendar::Month() {
    if (!computed_) {
        const almanac::Observer observer{{key_.latitude, key_.longitude}, key_.zone};
        month_ = almanac::ComputeMonthSky(key_.year, key_.month, observer);
        computed_ = true;
    }
    return month_;
}

QStringList SkyCalendar::DayEvents(int day) {
    // The bounds also protect the array index below: days run from 1 to at most 31, and slot 0 of
    // the 32 stays unused.
    if (!named_ || day < 1 || day > TimeFunc::DaysInMonth(key_.year, key_.month))
        return {};
    // Called for its effect: the loops below read `month_` directly.
    Month();
    std::optional<QStringList> &lines = days_[static_cast<std::size_t>(day)];
    if (lines)
        return *lines;
    // From here on the cached list itself is filled, and the caller gets a copy of it.
    lines.emplace();
    const zones::Zone &zone = key_.zone;
    // An instant belongs to the date on the zone's clock: 23:30 universal is 01:30 of the next day
    // in a zone two hours ahead.
    for (const almanac::MonthPhase &p : month_.phases)
        if (LocalDayOf(p.instant.at, zone) == day)
            *lines << PhaseTitle(p.instant.kind) + QLatin1Char(' ') + ClockOf(p.instant.at, zone) +
                          (p.supermoon ? QStringLiteral(", a supermoon") : QString());
    for (const sky::Apsis &a : month_.apsides)
        if (LocalDayOf(a.at, zone) == day)
            *lines << QStringLiteral("%1 %2, %3 km")
                          .arg(a.kind == sky::ApsisKind::Perigee ? QStringLiteral("Perigee")
                                                                 : QStringLiteral("Apogee"),
                               ClockOf(a.at, zone))
                          .arg(std::llround(a.distanceKm));
    for (const almanac::MonthEclipse &e : month_.eclipses) {
        // An eclipse that runs over midnight is listed once, under the date of its greatest
        // moment.
        if (LocalDayOf(e.greatest(), zone) != day)
            continue;
        if (e.lunar) {
            *lines << QStringLiteral("%1 %2, %3")
                          .arg(QLatin1String(LunarTitles[static_cast<std::size_t>(e.moon.kind)]),
                               ClockOf(e.moon.greatest, zone),
                               e.seen ? QStringLiteral("the Moon up here") : QStringLiteral("not seen here"));
        } else if (e.seen && e.local) {
            *lines << QStringLiteral("%1: %2 here %3 to %4, %5% covered")
                          .arg(QLatin1String(SolarTitles[static_cast<std::size_t>(e.sun.kind)]),
                               QLatin1String(LocalKinds[static_cast<std::size_t>(e.local->kind)]),
                               ClockOf(e.local->begin, zone), ClockOf(e.local->end, zone))
                          .arg(std::llround(e.local->obscuration * 100));
        } else {
            *lines << QStringLiteral("%1 %2, not seen here")
                          .arg(QLatin1String(SolarTitles[static_cast<std::size_t>(e.sun.kind)]),
                               ClockOf(e.sun.greatest, zone));
        }
    }

    // The day's twilight and solunar periods, by the day rule of the six times
    const almanac::Observer observer{{key_.latitude, key_.longitude}, zone};
    const almanac::CivilDay date{key_.year, key_.month, day};
    const almanac::DayAstronomy astronomy =
        almanac::ComputeDayAstronomy(date, secondsOfDay_, observer, key_.rule);
    // Needs the moonrise and moonset of the record just computed, so these two calls cannot change
    // places.
    const almanac::DaySky sky =
        almanac::ComputeDaySky(date, observer, key_.rule, astronomy.figures.event(DayEvent::MoonRise),
                               astronomy.figures.event(DayEvent::MoonSet));
    // A twilight that does not begin or end that day shows "-" in its place.
    const auto shown = [&](const std::optional<double> &at) {
        return at ? ClockOf(*at, zone) : QStringLiteral("-");
    };
    // The times lie in pairs, begin then end: nautical twilight, kind 1, reads entries 2 and 3.
    for (std::size_t kind = 0; kind < 3; ++kind)
        *lines << QStringLiteral("%1 %2 to %3")
                      .arg(QLatin1String(TwilightTitles[kind]), shown(sky.twilight[2 * kind]),
                           shown(sky.twilight[2 * kind + 1]));
    // An empty list gives "none", so every valid day ends with the same five lines: three
    // twilights and two solunar ones.
    const auto periods = [&](const std::vector<sky::Period> &list) {
        QStringList texts;
        for (const sky::Period &p : list)
            texts << ClockOf(p.begin, zone) + QStringLiteral("\u2013") + ClockOf(p.end, zone);
        return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral(", "));
    };
    *lines << QStringLiteral("Solunar major ") + periods(sky.solunar.major);
    *lines << QStringLiteral("Solunar minor ") + periods(sky.solunar.minor);
    return *lines;
}

// Selects more narrowly than DayEvents: quarters, apsides and eclipses not seen from the place are
// left out. `day` must be a day of the month that `month` was computed for.
QString MorningNotice(const almanac::MonthSky &month, int day, const zones::Zone &zone) {
    QStringList notices;
    for (const almanac::MonthPhase &p : month.phases)
        if ((p.instant.kind == sky::PhaseKind::FullMoon || p.instant.kind == sky::PhaseKind::NewMoon) &&
            LocalDayOf(p.instant.at, zone) == day)
            notices << PhaseTitle(p.instant.kind) + QStringLiteral(" today at ") +
                           ClockOf(p.instant.at, zone) +
                           (p.supermoon ? QStringLiteral(", a supermoon") : QString());
    for (const almanac::MonthEclipse &e : month.eclipses) {
        if (!e.seen || LocalDayOf(e.greatest(), zone) != day)
            continue;
        if (e.lunar)
            notices << QStringLiteral("%1 today, greatest at %2")
                           .arg(QLatin1String(LunarTitles[static_cast<std::size_t>(e.moon.kind)]),
                                ClockOf(e.moon.greatest, zone));
        else if (e.local)
            notices << QStringLiteral("%1 today: %2 here %3 to %4")
                           .arg(QLatin1String(SolarTitles[static_cast<std::size_t>(e.sun.kind)]),
                                QLatin1String(LocalKinds[static_cast<std::size_t>(e.local->kind)]),
                                ClockOf(e.local->begin, zone), ClockOf(e.local->end, zone));
    }
    return notices.join(QLatin1Char('\n'));
}

// At 06:00 (21600) the wait is 25200 − 21600 = 3600 seconds, or 3,600,000 ms. The longest wait,
// 86,400,000 ms, still fits an int.
int MillisecondsToNotice(int localSecondsOfDay) {
    constexpr int day = 86400;
    // The remainder of a negative number is negative in C++, hence the added day: at 08:00, 25200
    // − 28800 = −3600 becomes 82800.
    const int wait = ((SkyCalendar::NoticeHour * 3600 - localSecondsOfDay) % day + day) % day;
    // Exactly at the hour the wait is a whole day, so a timer set again as it fires does not fire
    // at once a second time.
    return (wait == 0 ? day : wait) * 1000;
}

QString TrayHintWithNextPhase(double nowUniversal, const zones::Zone &zone) {
    std::optional<sky::PhaseInstant> next;
    for (const sky::PhaseKind kind : {sky::PhaseKind::NewMoon, sky::PhaseKind::FirstQuarter,
                                      sky::PhaseKind::FullMoon, sky::PhaseKind::LastQuarter}) {
        // Each kind is asked for its own next instant and the earliest is kept. The first pass
        // fills `next`, so it holds a value after the loop.
        const sky::PhaseInstant p = sky::NextPhase(kind, nowUniversal);
        if (!next || p.at < next->at)
            next = p;
    }
    // Dates are counted, not spans of 24 hours. From local day 100.9 to 102.1 only 1.2 days pass,
    // but the floors differ by 2, which reads "in 2 days".
    const long days = std::lround(std::floor(zone.localFromUniversal(next->at)) -
                                  std::floor(zone.localFromUniversal(nowUniversal)));
    const QString name = fromStd(
        phase::NamesOf(static_cast<phase::PrincipalPhase>(static_cast<std::size_t>(next->kind))).note);
    const QString when = days == 0   ? QStringLiteral("today")
                         : days == 1 ? QStringLiteral("tomorrow")
                                     : QStringLiteral("in %1 days").arg(days);
    return (QStringLiteral("Noctarion \u2013 ") + name + QLatin1Char(' ') + when).left(63);
}

} // namespace noctarion
