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
#include <string_view>

namespace noctarion {

namespace {

// The window's clock text of a universal instant on the zone's clock.
QString ClockOf(double universal, const zones::Zone &zone) {
    return formatTimeOfDay(zone.localFromUniversal(universal));
}

// The local date's day of the month of a universal instant.
int LocalDayOf(double universal, const zones::Zone &zone) {
    // The month is dropped here, so comparing the result with a day is meaningful only for
    // instants that belong to the month in question.
    return almanac::LocalDateOf(universal, zone).day;
}

// The texts of the day's sky, in the window's language (English where it has no translation).
QString Tr(const char *text) {
    // The lookup happens at run time with a variable, so each text passed in has to be marked with
    // QT_TRANSLATE_NOOP in this same context to be found by the translation tools.
    return SkyCalendar::tr(text);
}

// Indexed by the numeric value of sky::PhaseKind, as is PhaseNotes, so the order of the entries
// must follow that enum. Both are constexpr so that the check below can read them while compiling.
constexpr const char *PhaseTitles[] = {
    QT_TRANSLATE_NOOP("SkyCalendar", "New moon"), QT_TRANSLATE_NOOP("SkyCalendar", "First quarter"),
    QT_TRANSLATE_NOOP("SkyCalendar", "Full moon"), QT_TRANSLATE_NOOP("SkyCalendar", "Last quarter")};
// The phase's name within a sentence ("full moon in 3 days").
constexpr const char *PhaseNotes[] = {
    QT_TRANSLATE_NOOP("SkyCalendar", "new moon"), QT_TRANSLATE_NOOP("SkyCalendar", "first quarter"),
    QT_TRANSLATE_NOOP("SkyCalendar", "full moon"), QT_TRANSLATE_NOOP("SkyCalendar", "last quarter")};

// The same words as the phase library's, so that English reads as before.
constexpr bool SameAsThePhaseLibrary() {
    // An index past the end of either table is no constant expression, so a library count larger
    // than these tables also stops the build.
    for (std::size_t i = 0; i < phase::PrincipalPhaseCount; ++i)
        if (std::string_view(PhaseTitles[i]) != phase::PrincipalPhaseTable[i].summary ||
            std::string_view(PhaseNotes[i]) != phase::PrincipalPhaseTable[i].note)
            return false;
    return true;
}
// Changing a phase's wording here or in the library alone fails the build.
static_assert(SameAsThePhaseLibrary());

QString PhaseTitle(sky::PhaseKind kind) {
    return Tr(PhaseTitles[static_cast<std::size_t>(kind)]);
}

// The text brings its own comma and space because callers append it straight after the clock time;
// an ordinary moon adds nothing.
QString Supermoon(bool supermoon) {
    return supermoon ? Tr(QT_TRANSLATE_NOOP("SkyCalendar", ", a supermoon")) : QString();
}

const char *const LunarTitles[] = {QT_TRANSLATE_NOOP("SkyCalendar", "Penumbral eclipse of the Moon"),
                                   QT_TRANSLATE_NOOP("SkyCalendar", "Partial eclipse of the Moon"),
                                   QT_TRANSLATE_NOOP("SkyCalendar", "Total eclipse of the Moon")};
const char *const SolarTitles[] = {QT_TRANSLATE_NOOP("SkyCalendar", "Partial eclipse of the Sun"),
                                   QT_TRANSLATE_NOOP("SkyCalendar", "Annular eclipse of the Sun"),
                                   QT_TRANSLATE_NOOP("SkyCalendar", "Total eclipse of the Sun"),
                                   QT_TRANSLATE_NOOP("SkyCalendar", "Hybrid eclipse of the Sun")};
// How the eclipse of the Sun is seen at the place ("partial here").
const char *const LocalKinds[] = {
    QT_TRANSLATE_NOOP("SkyCalendar", "partial"), QT_TRANSLATE_NOOP("SkyCalendar", "annular"),
    QT_TRANSLATE_NOOP("SkyCalendar", "total"), QT_TRANSLATE_NOOP("SkyCalendar", "hybrid")};
// Picked by a plain number 0 to 2, which also selects the pair of instants in the day's twilight
// array, so both must keep the same order.
const char *const TwilightTitles[] = {QT_TRANSLATE_NOOP("SkyCalendar", "Civil twilight"),
                                      QT_TRANSLATE_NOOP("SkyCalendar", "Nautical twilight"),
                                      QT_TRANSLATE_NOOP("SkyCalendar", "Astronomical twilight")};

// Takes an enum or a plain index and does not check it: the value must be below the table's
// length, and the table must list its texts in the enum's order.
template <std::size_t N, typename Kind> QString TitleOf(const char *const (&titles)[N], Kind kind) {
    return Tr(titles[static_cast<std::size_t>(kind)]);
}

} // namespace

// The check box and the timer are made for the window, and the timer is its child. The timer is
// only prepared here, neither connected nor started; being single-shot, it has to be started anew
// for each notice.
SkyCalendar::SkyCalendar(QWidget *window) {
    CheckTruePhases = createCheckBox(window, "CheckTruePhases", tr("True phases"), QRect(698, 150, 96, 14));
    SkyNoticeTimer = new QTimer(window);
    SkyNoticeTimer->setObjectName(QStringLiteral("SkyNoticeTimer"));
    SkyNoticeTimer->setSingleShot(true);
    SkyNoticeTimer->setTimerType(Qt::VeryCoarseTimer);
}

// Only notes what is to be shown; the astronomy waits until Month or DayEvents asks for it. The
// clock time is kept outside the key, so a change of time alone leaves the cached days standing
// and counts for days worked out afterwards.
void SkyCalendar::SetMonth(const Key &key, int secondsOfDay) {
    secondsOfDay_ = secondsOfDay;
    // Without named_, a first key equal to the default one would pass for already set, and
    // DayEvents would go on returning nothing.
    if (named_ && key == key_)
        return;
    key_ = key;
    named_ = true;
    computed_ = false;
    days_.fill(std::nullopt);
}

// Computes once for each key and then hands out the same member. The reference stays valid, but
// its contents are replaced by the first call after SetMonth brings another key. SetMonth has to
// come first, as named_ is not checked here.
const almanac::MonthSky &SkyCalendar::Month() {
    if (!computed_) {
        const almanac::Observer observer{{key_.latitude, key_.longitude}, key_.zone};
        month_ = almanac::ComputeMonthSky(key_.year, key_.month, observer);
        computed_ = true;
    }
    return month_;
}

QStringList SkyCalendar::DayEvents(int day) {
    if (!named_ || day < 1 || day > TimeFunc::DaysInMonth(key_.year, key_.month))
        return {};
    // Called for its effect: it fills month_, which the loops below read.
    Month();
    // The day number itself is the index, so slot 0 stays unused. An empty optional means not yet
    // worked out.
    std::optional<QStringList> &lines = days_[static_cast<std::size_t>(day)];
    if (lines)
        return *lines;
    lines.emplace();
    const zones::Zone &zone = key_.zone;
    for (const almanac::MonthPhase &p : month_.phases)
        if (LocalDayOf(p.instant.at, zone) == day)
            *lines << PhaseTitle(p.instant.kind) + QLatin1Char(' ') + ClockOf(p.instant.at, zone) +
                          Supermoon(p.supermoon);
    for (const sky::Apsis &a : month_.apsides)
        if (LocalDayOf(a.at, zone) == day)
            *lines << tr("%1 %2, %3 km")
                          .arg(a.kind == sky::ApsisKind::Perigee ? tr("Perigee") : tr("Apogee"),
                               ClockOf(a.at, zone))
                          .arg(std::llround(a.distanceKm));
    for (const almanac::MonthEclipse &e : month_.eclipses) {
        // An eclipse is listed once, under the local date of its greatest moment.
        if (LocalDayOf(e.greatest(), zone) != day)
            continue;
        // The local circumstances are read only where they exist; a solar eclipse without them
        // falls to the last branch. The obscuration is a fraction: 0.427 is shown as 43%.
        if (e.lunar) {
            *lines << tr("%1 %2, %3")
                          .arg(TitleOf(LunarTitles, e.moon.kind), ClockOf(e.moon.greatest, zone),
                               e.seen ? tr("the Moon up here") : tr("not seen here"));
        } else if (e.seen && e.local) {
            *lines << tr("%1: %2 here %3 to %4, %5% covered")
                          .arg(TitleOf(SolarTitles, e.sun.kind), TitleOf(LocalKinds, e.local->kind),
                               ClockOf(e.local->begin, zone), ClockOf(e.local->end, zone))
                          .arg(std::llround(e.local->obscuration * 100));
        } else {
            *lines << tr("%1 %2, not seen here")
                          .arg(TitleOf(SolarTitles, e.sun.kind), ClockOf(e.sun.greatest, zone));
        }
    }

    // The day's twilight and solunar periods, by the day rule of the six times
    const almanac::Observer observer{{key_.latitude, key_.longitude}, zone};
    const almanac::CivilDay date{key_.year, key_.month, day};
    // Worked out first because the day's sky needs its moonrise and moonset; both calls get the
    // same rule, so they speak of the same day.
    const almanac::DayAstronomy astronomy =
        almanac::ComputeDayAstronomy(date, secondsOfDay_, observer, key_.rule);
    const almanac::DaySky sky =
        almanac::ComputeDaySky(date, observer, key_.rule, astronomy.events[DayEventIndex(DayEvent::MoonRise)],
                               astronomy.events[DayEventIndex(DayEvent::MoonSet)]);
    // An instant that does not occur that day shows as a dash.
    const auto shown = [&](const std::optional<double> &at) {
        return at ? ClockOf(*at, zone) : QStringLiteral("-");
    };
    // Each twilight takes two neighbouring entries: kind 1 reads entries 2 and 3.
    for (std::size_t kind = 0; kind < 3; ++kind)
        *lines << tr("%1 %2 to %3")
                      .arg(TitleOf(TwilightTitles, kind), shown(sky.twilight[2 * kind]),
                           shown(sky.twilight[2 * kind + 1]));
    const auto periods = [&](const std::vector<sky::Period> &list) {
        QStringList texts;
        for (const sky::Period &p : list)
            texts << ClockOf(p.begin, zone) + QStringLiteral("\u2013") + ClockOf(p.end, zone);
        return texts.isEmpty() ? tr("none") : texts.join(QStringLiteral(", "));
    };
    *lines << tr("Solunar major %1").arg(periods(sky.solunar.major));
    *lines << tr("Solunar minor %1").arg(periods(sky.solunar.minor));
    return *lines;
}

// Gives one line for each new or full moon and each eclipse seen at the place, so a full moon with
// a visible lunar eclipse gives two. Quarters are left out, and a day with nothing to tell gives
// an empty text.
QString MorningNotice(const almanac::MonthSky &month, int day, const zones::Zone &zone) {
    QStringList notices;
    for (const almanac::MonthPhase &p : month.phases)
        if ((p.instant.kind == sky::PhaseKind::FullMoon || p.instant.kind == sky::PhaseKind::NewMoon) &&
            LocalDayOf(p.instant.at, zone) == day)
            notices << SkyCalendar::tr("%1 today at %2")
                               .arg(PhaseTitle(p.instant.kind), ClockOf(p.instant.at, zone)) +
                           Supermoon(p.supermoon);
    for (const almanac::MonthEclipse &e : month.eclipses) {
        if (!e.seen || LocalDayOf(e.greatest(), zone) != day)
            continue;
        if (e.lunar)
            notices << SkyCalendar::tr("%1 today, greatest at %2")
                           .arg(TitleOf(LunarTitles, e.moon.kind), ClockOf(e.moon.greatest, zone));
        else if (e.local)
            notices << SkyCalendar::tr("%1 today: %2 here %3 to %4")
                           .arg(TitleOf(SolarTitles, e.sun.kind), TitleOf(LocalKinds, e.local->kind),
                                ClockOf(e.local->begin, zone), ClockOf(e.local->end, zone));
    }
    return notices.join(QLatin1Char('\n'));
}

int MillisecondsToNotice(int localSecondsOfDay) {
    constexpr int day = 86400;
    // The remainder of a negative number is negative in C++, hence the added day: one second past
    // the hour gives -1, then 86399 seconds.
    const int wait = ((SkyCalendar::NoticeHour * 3600 - localSecondsOfDay) % day + day) % day;
    // Exactly on the hour the wait is a whole day, not zero, so a timer restarted as it fires does
    // not fire again at once. The largest result, 86400000, fits an int.
    return (wait == 0 ? day : wait) * 1000;
}

QString TrayHintWithNextPhase(double nowUniversal, const zones::Zone &zone) {
    std::optional<sky::PhaseInstant> next;
    for (const sky::PhaseKind kind : {sky::PhaseKind::NewMoon, sky::PhaseKind::FirstQuarter,
                                      sky::PhaseKind::FullMoon, sky::PhaseKind::LastQuarter}) {
        const sky::PhaseInstant p = sky::NextPhase(kind, nowUniversal);
        if (!next || p.at < next->at)
            next = p;
    }
    // Counts midnights on the zone's clock, not elapsed time: from local 100.9 to 101.1 is 101 -
    // 100 = 1, "tomorrow", though under five hours away. The loop's first pass always sets next,
    // so it can be read here.
    const long days = std::lround(std::floor(zone.localFromUniversal(next->at)) -
                                  std::floor(zone.localFromUniversal(nowUniversal)));
    const QString name = Tr(PhaseNotes[static_cast<std::size_t>(next->kind)]);
    const QString when = days == 0   ? SkyCalendar::tr("today")
                         : days == 1 ? SkyCalendar::tr("tomorrow")
                                     : SkyCalendar::tr("in %1 days").arg(days);
    return SkyCalendar::tr("Noctarion \u2013 %1 %2").arg(name, when).left(63);
}

} // namespace noctarion
