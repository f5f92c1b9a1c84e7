// SPDX-License-Identifier: GPL-3.0-or-later
#include "month/AlmanacIcs.h"

#include "month/AlmanacText.h"

#include "Version.h"
#include "astro/CivilDate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace noctarion {
namespace almanac {

namespace {

// Counted in octets, not characters, and without the CR LF that ends the line.
constexpr std::size_t LineOctets = 75;

// The text as an iCalendar TEXT value.
std::string EscapeText(std::string_view text) {
    // A backslash is itself escaped, so that a reader can tell it from those added here: "Oslo,
    // NO" becomes "Oslo\, NO".
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            escaped += '\\';
            escaped += c;
        } else if (c == '\n') {
            // Two characters, a backslash and an n, are written, because a real line end would
            // finish the content line in the middle of its value. Carriage returns are dropped
            // below, so CR LF in the text gives a single "\n".
            escaped += "\\n";
        } else if (c != '\r') {
            escaped += c;
        }
    }
    return escaped;
}

void AppendBasicDate(std::string &out, const CivilDay &day) // YYYYMMDD
{
    AppendInt(out, day.year);
    AppendTwoDigits(out, day.month);
    AppendTwoDigits(out, day.day);
}

// `second` counts from midnight. With 13383, 13383 / 3600 gives 3, 13383 / 60 % 60 gives 43 and
// 13383 % 60 gives 3: "034303" with an empty separator, "03:43:03" with a colon.
void AppendClock(std::string &out, long second, const char *separator) {
    AppendTwoDigits(out, static_cast<int>(second / 3600));
    out += separator;
    AppendTwoDigits(out, static_cast<int>(second / 60 % 60));
    out += separator;
    AppendTwoDigits(out, static_cast<int>(second % 60));
}

// The final Z marks the value as universal time, so the instant passed in must already be
// universal and not on the observer's clock.
std::string IcsDateTime(const DateAndSecond &instant) // 20200621T034303Z
{
    std::string text;
    AppendBasicDate(text, instant.date);
    text += 'T';
    AppendClock(text, instant.second, "");
    text += 'Z';
    return text;
}

std::string ReadableUtc(const DateAndSecond &instant) // 2020-06-21 03:43:03 UTC
{
    std::string text;
    AppendDate(text, instant.date);
    text += ' ';
    AppendClock(text, instant.second, ":");
    text += " UTC";
    return text;
}

// The kinds of all-day event as their summaries say and as their UIDs name them.
struct Kind {
    // Both are views that own nothing: the strings behind them must outlive the Kind, as the
    // calendar's own texts_ and string literals do.
    std::string_view summary;
    std::string_view uid;
};

// These words become part of the UIDs, so they stay the same whatever language the summaries are
// in. Changing one would make a repeated export add new events beside the old ones instead of
// updating them.
std::string_view UidKindOf(DayEvent event) {
    switch (event) {
    case DayEvent::MoonRise:
        return "moonrise";
    case DayEvent::MoonSet:
        return "moonset";
    case DayEvent::SunRise:
        return "sunrise";
    case DayEvent::SunSet:
        return "sunset";
    default:
        return "transit";
    }
}

} // namespace

void AppendIcsLine(std::string &out, std::string_view name, std::string_view value, bool escapeText) {
    // Name, colon and escaped value are joined before folding, so the name counts towards the
    // first line's 75 octets and a fold may fall anywhere, even inside an escape pair.
    std::string line(name);
    line += ':';
    line += escapeText ? EscapeText(value) : std::string(value);
    std::size_t start = 0;
    std::size_t room = LineOctets;
    while (line.size() - start > room) {
        // `end` is the first octet of the next piece. UTF-8 continuation octets have the form
        // 10xxxxxx, so while one stands there the cut moves back until the whole character goes to
        // the next line.
        std::size_t end = start + room;
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end; // a UTF-8 tail
        out.append(line, start, end - start);
        out += "\r\n ";
        start = end;
        // The blank written after the line break counts towards the limit, which leaves 74 octets
        // of content. A line of 200 ASCII octets is thus cut into pieces of 75, 74 and 51.
        room = LineOctets - 1; // after the leading blank
    }
    out.append(line, start, std::string::npos);
    out += "\r\n";
}

// at_ is built from the member texts_, not from the parameter, which has been moved from by then.
// This relies on texts_ being declared before at_ in the class, since members are initialized in
// declaration order.
IcsCalendar::IcsCalendar(const Observer &observer, std::time_t stamp, bool withSky, bool withSolunar,
                         CalendarTexts texts)
    : observer_(observer), texts_(std::move(texts)), at_(Filled(texts_.at, {PlaceText(observer)})),
      withSky_(withSky), withSolunar_(withSolunar) {
    std::tm utc{};
    gmtime_r(&stamp, &utc);
    char buffer[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. All events of one calendar
    // share this single stamp.
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    stamp_ = buffer;
    // Longitude is positive to the west, so a negative value is an eastern place. Latitude 51.5
    // and longitude 0.1 give "51.5000N-0.1000W". The letters carry the sign, so the numbers are
    // written as absolute values.
    const double latitude = observer.location.latitude;
    const double west = observer.location.longitude;
    AppendFixed(place_, std::fabs(latitude), 4);
    place_ += std::signbit(latitude) ? "S-" : "N-";
    AppendFixed(place_, std::fabs(west), 4);
    place_ += std::signbit(west) ? 'E' : 'W';
    // GEO wants latitude, then longitude with east positive, so the sign of the western longitude
    // is turned: the same place gives "51.500000;-0.100000".
    AppendFixed(geo_, latitude, 6);
    geo_ += ';';
    AppendFixed(geo_, -west, 6);
}

// Must come before any day or month is appended, and AppendEnd after the last one, as the events
// have to stand between the two VCALENDAR lines. The object keeps no record of what was written,
// so the caller is answerable for the order.
void IcsCalendar::AppendBegin(std::string &out) const {
    AppendIcsLine(out, "BEGIN", "VCALENDAR", false);
    AppendIcsLine(out, "VERSION", "2.0", false);
    AppendIcsLine(out, "PRODID", "-//Noctarion//noctarion-almanac " NOCTARION_VERSION "//EN", false);
    AppendIcsLine(out, "CALSCALE", "GREGORIAN", false);
    AppendIcsLine(out, "METHOD", "PUBLISH", false);
    // The one value here that is escaped: it holds free text and the place, while the others are
    // fixed words of the format.
    AppendIcsLine(out, "X-WR-CALNAME", Filled(texts_.calendarName, {PlaceText(observer_)}), true);
}

void IcsCalendar::AppendEnd(std::string &out) const {
    AppendIcsLine(out, "END", "VCALENDAR", false);
}

void IcsCalendar::AppendDay(std::string &out, const DayRow &row) const {
    // Without astronomy the row's events and figures are unfilled, so there is nothing to write.
    if (!row.hasAstronomy)
        return;
    // The calendar's times are universal
    const auto universal = [&](DayEvent event) { return row.events[DayEventIndex(event)]->serial; };
    const auto title = [&](DayEvent event) -> const std::string & {
        return texts_.events[DayEventIndex(event)];
    };
    // universal() dereferences its optional without a check, so the figure is tested first; a day
    // without this transit shows "-" in its place.
    const auto transitText = [&](DayEvent transit) {
        const auto &serial = row.figures.event(transit);
        return title(transit) + " " + (serial ? ReadableUtc(RoundToSecond(universal(transit))) : "-");
    };
    std::string day;
    // The UID takes the row's own date, not that of the universal instant. Under the local-day
    // rule the two can differ, as when a rise shortly after local midnight east of Greenwich falls
    // on the previous universal day.
    AppendBasicDate(day, row.date);
    for (const DayEvent event :
         {DayEvent::MoonRise, DayEvent::MoonSet, DayEvent::SunRise, DayEvent::SunSet}) {
        const auto &serial = row.figures.event(event);
        if (!serial)
            continue;
        // The description of a rise or set names the transit of the same body.
        const DayEvent transit = event == DayEvent::MoonRise || event == DayEvent::MoonSet
                                     ? DayEvent::MoonTransit
                                     : DayEvent::SunTransit;
        // Every one of the kind the day holds (the first as shown), each with a UID of its own: the first
        // the day's and kind's, a second one "-2" after the kind
        const EventsOfAKind &every = row.every[DayEventIndex(event)];
        // Runs at least once, so the event found above is written even when Count is 0. The first
        // instant comes from row.events and only later ones from Instants; at i = 1 the kind
        // becomes, for instance, "moonrise-2".
        for (std::size_t i = 0; i < std::max<std::size_t>(every.Count, 1); ++i) {
            const double at = i == 0 ? universal(event) : every.Instants[i];
            const std::string kind =
                std::string(UidKindOf(event)) + (i == 0 ? std::string() : "-" + std::to_string(i + 1));
            AppendIcsLine(out, "BEGIN", "VEVENT", false);
            AppendIcsLine(out, "UID", day + "-" + kind + "-" + place_ + "@noctarion", false);
            AppendIcsLine(out, "DTSTAMP", stamp_, false);
            AppendIcsLine(out, "DTSTART", IcsDateTime(RoundToSecond(at)), false);
            AppendIcsLine(out, "SUMMARY", title(event), true);
            AppendIcsLine(out, "DESCRIPTION", transitText(transit) + "\n" + at_, true);
            AppendIcsLine(out, "GEO", geo_, false);
            AppendIcsLine(out, "TRANSP", "TRANSPARENT", false);
            AppendIcsLine(out, "END", "VEVENT", false);
        }
    }
    if (!withSolunar_)
        return;
    for (const bool major : {true, false}) {
        const std::vector<sky::Period> &periods = major ? row.sky.solunar.major : row.sky.solunar.minor;
        // A day can hold several periods of one kind, so the start instant goes into the UID kind
        // to keep them apart.
        for (std::size_t i = 0; i < periods.size(); ++i)
            AppendTimed(out,
                        std::string(major ? "solunar-major-" : "solunar-minor-") +
                            IcsDateTime(RoundToSecond(periods[i].begin)),
                        periods[i].begin, periods[i].end, major ? texts_.majorSolunar : texts_.minorSolunar,
                        (major ? texts_.majorSolunarNote : texts_.minorSolunarNote) + "\n" + at_);
    }
}

void IcsCalendar::AppendTimed(std::string &out, std::string_view uidKind, double start,
                              std::optional<double> end, std::string_view summary,
                              const std::string &description) const {
    // The UID's day is that of the rounded universal start, the same value DTSTART is written
    // from, so the two agree.
    const DateAndSecond begin = RoundToSecond(start);
    std::string day;
    AppendBasicDate(day, begin.date);
    AppendIcsLine(out, "BEGIN", "VEVENT", false);
    AppendIcsLine(out, "UID", day + "-" + std::string(uidKind) + "-" + place_ + "@noctarion", false);
    AppendIcsLine(out, "DTSTAMP", stamp_, false);
    AppendIcsLine(out, "DTSTART", IcsDateTime(begin), false);
    // With no end the event has a start only, which in iCalendar makes it an instant without
    // duration.
    if (end)
        AppendIcsLine(out, "DTEND", IcsDateTime(RoundToSecond(*end)), false);
    AppendIcsLine(out, "SUMMARY", summary, true);
    AppendIcsLine(out, "DESCRIPTION", description, true);
    AppendIcsLine(out, "GEO", geo_, false);
    AppendIcsLine(out, "TRANSP", "TRANSPARENT", false);
    AppendIcsLine(out, "END", "VEVENT", false);
}

void IcsCalendar::AppendMonth(std::string &out, const MonthRow &row) const {
    // All-day events use plain dates without a time or zone, so they stay on the same day wherever
    // the calendar is opened.
    const auto allDay = [&](const Kind &kind, int dayOfMonth) {
        const CivilDay day{row.year, row.month, dayOfMonth};
        std::string date;
        AppendBasicDate(date, day);
        std::string next;
        // DTEND is exclusive: an event for 20200621 ends on 20200622. NextDay also carries over
        // the end of a month or year.
        AppendBasicDate(next, NextDay(day));
        AppendIcsLine(out, "BEGIN", "VEVENT", false);
        AppendIcsLine(out, "UID", date + "-" + std::string(kind.uid) + "-" + place_ + "@noctarion", false);
        AppendIcsLine(out, "DTSTAMP", stamp_, false);
        AppendIcsLine(out, "DTSTART;VALUE=DATE", date, false);
        AppendIcsLine(out, "DTEND;VALUE=DATE", next, false);
        AppendIcsLine(out, "SUMMARY", kind.summary, true);
        AppendIcsLine(out, "TRANSP", "TRANSPARENT", false);
        AppendIcsLine(out, "END", "VEVENT", false);
    };
    for (const phase::PrincipalPhase p : phase::AllPrincipalPhases)
        for (const int day : row.phaseDays[p])
            allDay(Kind{texts_.phases[phase::PrincipalPhaseIndex(p)], phase::NamesOf(p).uidKind}, day);
    for (const int day : row.fishDays)
        allDay(Kind{texts_.fishDay, "fish-day"}, day);
    // Both are needed: the caller's wish at construction, and a row that was made with the month's
    // sky.
    if (withSky_ && row.sky)
        AppendMonthSky(out, *row.sky);
}

void IcsCalendar::AppendMonthSky(std::string &out, const MonthSky &sky) const {
    for (const MonthPhase &p : sky.phases) {
        // The kind's number serves both as index into texts_.phases and, cast, as a
        // PrincipalPhase, so both enumerations must number the phases alike.
        const auto kind = static_cast<std::size_t>(p.instant.kind);
        const std::string &name = texts_.phases[kind];
        // The "instant-" prefix keeps this UID apart from that of the all-day event for the same
        // phase, which may fall on the same date.
        AppendTimed(out,
                    std::string("instant-") +
                        std::string(phase::NamesOf(static_cast<phase::PrincipalPhase>(kind)).uidKind),
                    p.instant.at, std::nullopt,
                    Filled(p.supermoon ? texts_.phaseInstantSupermoon : texts_.phaseInstant, {name}),
                    texts_.phaseInstantNote);
    }
    for (const sky::Apsis &a : sky.apsides) {
        const bool perigee = a.kind == sky::ApsisKind::Perigee;
        AppendTimed(out, perigee ? "perigee" : "apogee", a.at, std::nullopt,
                    Filled(perigee ? texts_.perigee : texts_.apogee, {IntText(std::llround(a.distanceKm))}),
                    perigee ? texts_.perigeeNote : texts_.apogeeNote);
    }
    for (const MonthEclipse &e : sky.eclipses) {
        if (e.lunar) {
            const sky::LunarEclipse &m = e.moon;
            // A penumbral eclipse is described by its penumbral magnitude, the partial and total
            // ones by `magnitude`.
            std::string magnitude;
            AppendFixed(magnitude,
                        m.kind == sky::LunarEclipseKind::Penumbral ? m.penumbralMagnitude : m.magnitude, 4);
            const std::string &title = texts_.lunarEclipses[static_cast<std::size_t>(m.kind)];
            // Spans the whole eclipse, from the first to the last contact with the penumbra,
            // whether or not it is seen here.
            AppendTimed(
                out, "lunar-eclipse", m.penumbralBegin, m.penumbralEnd,
                e.seen ? title : Filled(texts_.notSeen, {title}),
                Filled(texts_.greatestLunarEclipse, {ReadableUtc(RoundToSecond(m.greatest)), magnitude}) +
                    "\n" + (e.seen ? texts_.moonAboveDuring : texts_.moonBelow) + "\n" + at_);
            continue;
        }
        // The cast makes the enumeration's order part of the contract: it must match the order of
        // the texts, and the same holds for the local kinds below.
        const std::string &title = texts_.solarEclipses[static_cast<std::size_t>(e.sun.kind)];
        const std::string greatest =
            Filled(texts_.greatestEclipse, {ReadableUtc(RoundToSecond(e.sun.greatest))});
        // An eclipse seen here lasts from its local begin to its local end. Obscuration is a
        // fraction, so 0.873 is shown as 87 percent.
        if (e.seen && e.local) {
            const sky::LocalSolarEclipse &l = *e.local;
            AppendTimed(out, "solar-eclipse", l.begin, l.end,
                        Filled(texts_.solarEclipseHere[static_cast<std::size_t>(l.kind)],
                               {title, IntText(std::llround(l.obscuration * 100))}),
                        Filled(texts_.maximumHere, {ReadableUtc(RoundToSecond(l.maximum))}) + "\n" +
                            greatest + "\n" + at_);
        } else {
            // With no local course to give, the event is an instant at the greatest eclipse.
            AppendTimed(out, "solar-eclipse", e.sun.greatest, std::nullopt, Filled(texts_.notSeen, {title}),
                        greatest + "\n" + at_);
        }
    }
}

} // namespace almanac

} // namespace noctarion
