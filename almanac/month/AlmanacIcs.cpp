// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/month/AlmanacIcs.h"

#include "almanac/month/AlmanacText.h"

#include "Version.h"
#include "astro/CivilDate.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace noctarion {
namespace almanac {

namespace {

// Turns almanac rows into iCalendar text, appending to a string the caller owns. The constructor
// prepares the stamp, place and position strings that the events share. The append methods are
// const and keep no record of what has been written, so the caller must begin the calendar first,
// add days and months after that, and end it last. Each time travels as a universal serial through
// UtcOfSerial, which rounds it to a second, and then to IcsDateTime or ReadableUtc. Each content
// line goes out through AppendIcsLine, where escaping and folding happen.
constexpr std::size_t LineOctets = 75;

// The text as an iCalendar TEXT value.
std::string EscapeText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            escaped += '\\';
            escaped += c;
        } else if (c == '\n') {
            // A line end becomes a backslash and the letter n, because a raw one would end the
            // content line in the middle of its value.
            escaped += "\\n";
        } else if (c != '\r') {
            // A carriage return matches no branch and is dropped, so CR LF in the input gives a
            // single escaped line end.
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

// A date and time of day in UTC; `serial` a universal-time SerialDateTime, rounded to the second as shown.
struct UtcInstant {
    CivilDay day;
    int second = 0;
};

// Floor, unlike truncation, keeps the fraction at zero or above for negative serials too. A
// fraction of 0.999999 is 86399.91 seconds and rounds to 86400, which is no valid time of day, so
// it becomes second 0 of the next day. The date is decoded only after that carry.
UtcInstant UtcOfSerial(double serial) {
    double whole = std::floor(serial);
    long second = std::lround((serial - whole) * 86400.0);
    if (second >= 86400) {
        second -= 86400;
        whole += 1;
    }
    UtcInstant instant;
    TimeFunc::DecodeDate(whole, instant.day.year, instant.day.month, instant.day.day);
    instant.second = static_cast<int>(second);
    return instant;
}

// For second 13383 the parts are 13383 / 3600 = 3, 223 % 60 = 43 and 13383 % 60 = 3, giving 034303
// with an empty separator and 03:43:03 with a colon.
void AppendClock(std::string &out, int second, const char *separator) {
    AppendTwoDigits(out, second / 3600);
    out += separator;
    AppendTwoDigits(out, second / 60 % 60);
    out += separator;
    AppendTwoDigits(out, second % 60);
}

std::string IcsDateTime(const UtcInstant &instant) // 20200621T034303Z
{
    std::string text;
    AppendBasicDate(text, instant.day);
    text += 'T';
    AppendClock(text, instant.second, "");
    text += 'Z';
    return text;
}

std::string ReadableUtc(const UtcInstant &instant) // 2020-06-21 03:43:03 UTC
{
    std::string text;
    AppendDate(text, instant.day);
    text += ' ';
    AppendClock(text, instant.second, ":");
    text += " UTC";
    return text;
}

// The kinds of all-day event as their summaries say and as their UIDs name them.
struct Kind {
    std::string_view summary;
    std::string_view uid;
};
constexpr Kind FishDay{"Good fish day", "fish-day"};

// These words become part of the UIDs, so changing one makes a repeated export add new events
// instead of updating the old ones. AppendDay passes only the four rises and sets; both transits
// would share the default.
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
    std::string line(name);
    line += ':';
    // Escaping comes before folding, so that the added backslashes count towards the line limit.
    line += escapeText ? EscapeText(value) : std::string(value);
    std::size_t start = 0;
    std::size_t room = LineOctets;
    // A line of 200 ASCII octets is cut into pieces of 75, 74 and 51; the later pieces lose one
    // octet to the blank that marks a continuation. A line of exactly 75 octets is not folded.
    while (line.size() - start > room) {
        std::size_t end = start + room;
        // Here `end` is the first octet of the next piece. While it is a UTF-8 continuation octet
        // (binary 10xxxxxx) the cut moves back, so that it falls before the character's lead
        // octet.
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end; // a UTF-8 tail
        out.append(line, start, end - start);
        out += "\r\n ";
        start = end;
        room = LineOctets - 1; // after the leading blank
    }
    out.append(line, start, std::string::npos);
    out += "\r\n";
}

// The stamp is broken down in UTC, as its final Z demands, and is fixed here so that all events of
// one export carry the same DTSTAMP.
IcsCalendar::IcsCalendar(const Observer &observer, std::time_t stamp, bool withSky, bool withSolunar)
    : observer_(observer), withSky_(withSky), withSolunar_(withSolunar) {
    std::tm utc{};
    gmtime_r(&stamp, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    stamp_ = buffer;
    const double latitude = observer.location.latitude;
    const double west = observer.location.longitude;
    // Longitude is west positive, so a set sign bit means east. The result goes into every UID:
    // another precision or layout here would make calendar programs treat an export made again as
    // new events.
    std::snprintf(buffer, sizeof buffer, "%.4f%c-%.4f%c", std::fabs(latitude),
                  std::signbit(latitude) ? 'S' : 'N', std::fabs(west), std::signbit(west) ? 'E' : 'W');
    place_ = buffer;
    // GEO takes east as positive, hence the negation: latitude 51.5 with west 0.1 gives
    // 51.500000;-0.100000.
    std::snprintf(buffer, sizeof buffer, "%.6f;%.6f", latitude, -west);
    geo_ = buffer;
}

void IcsCalendar::AppendBegin(std::string &out) const {
    AppendIcsLine(out, "BEGIN", "VCALENDAR", false);
    AppendIcsLine(out, "VERSION", "2.0", false);
    AppendIcsLine(out, "PRODID", "-//Noctarion//noctarion-almanac " NOCTARION_VERSION "//EN", false);
    AppendIcsLine(out, "CALSCALE", "GREGORIAN", false);
    AppendIcsLine(out, "METHOD", "PUBLISH", false);
    // The place text is free text, so unlike the fixed values above it is passed with escaping on.
    AppendIcsLine(out, "X-WR-CALNAME", "Noctarion: Moon and Sun at " + PlaceText(observer_), true);
}

void IcsCalendar::AppendEnd(std::string &out) const {
    AppendIcsLine(out, "END", "VCALENDAR", false);
}

// Writes up to four rise and set events from the row's local serials, then the solunar periods if
// asked for. A row without astronomy writes nothing, since its figures were not filled.
void IcsCalendar::AppendDay(std::string &out, const DayRow &row) const {
    if (!row.hasAstronomy)
        return;
    // Each event's local serial less the zone's offset at its instant
    const auto universal = [&](DayEvent event) {
        // The event is dereferenced unchecked, so callers test it first. An event at 00:30 local
        // time with an offset of 1/24 day comes out as 23:30 UTC on the previous day.
        return *row.figures.event(event) - row.eventOffsets[DayEventIndex(event)];
    };
    const auto transitText = [&](DayEvent transit) {
        const auto &serial = row.figures.event(transit);
        return serial ? std::string(figures::EventTitle(transit)) + " " +
                            ReadableUtc(UtcOfSerial(universal(transit)))
                      : std::string(figures::EventTitle(transit)) + " -";
    };
    // The UID takes the row's own date, not the UTC date of the event, so it stays tied to the row
    // even where the offset moves DTSTART to a neighbouring day.
    std::string day;
    AppendBasicDate(day, row.date);
    for (const DayEvent event :
         {DayEvent::MoonRise, DayEvent::MoonSet, DayEvent::SunRise, DayEvent::SunSet}) {
        const auto &serial = row.figures.event(event);
        // A day can lack a rise or a set, in which case no event is written for it.
        if (!serial)
            continue;
        const DayEvent transit = event == DayEvent::MoonRise || event == DayEvent::MoonSet
                                     ? DayEvent::MoonTransit
                                     : DayEvent::SunTransit;
        AppendIcsLine(out, "BEGIN", "VEVENT", false);
        AppendIcsLine(out, "UID", day + "-" + std::string(UidKindOf(event)) + "-" + place_ + "@noctarion",
                      false);
        AppendIcsLine(out, "DTSTAMP", stamp_, false);
        AppendIcsLine(out, "DTSTART", IcsDateTime(UtcOfSerial(universal(event))), false);
        AppendIcsLine(out, "SUMMARY", figures::EventTitle(event), true);
        AppendIcsLine(out, "DESCRIPTION", transitText(transit) + "\nat " + PlaceText(observer_), true);
        AppendIcsLine(out, "GEO", geo_, false);
        AppendIcsLine(out, "TRANSP", "TRANSPARENT", false);
        AppendIcsLine(out, "END", "VEVENT", false);
    }
    if (!withSolunar_)
        return;
    for (const bool major : {true, false}) {
        // These periods come from `sky`, which is already in universal time, so no offset is
        // subtracted; using `localSky` here would shift them by the zone.
        const std::vector<sky::Period> &periods = major ? row.sky.solunar.major : row.sky.solunar.minor;
        // A day can hold several periods of one kind. The begin time is put into the UID kind to
        // keep their UIDs apart.
        for (std::size_t i = 0; i < periods.size(); ++i)
            AppendTimed(
                out,
                std::string(major ? "solunar-major-" : "solunar-minor-") +
                    IcsDateTime(UtcOfSerial(periods[i].begin)),
                periods[i].begin, periods[i].end, major ? "Major solunar period" : "Minor solunar period",
                std::string(major ? "Two hours round the Moon's transit" : "One hour round the Moon's ") +
                    (major ? "" : "rise or set") + "\nat " + PlaceText(observer_));
    }
}

// The UID day is the UTC day of the start. Events that start on the same UTC day therefore need
// different `uidKind` values, or they would share a UID.
void IcsCalendar::AppendTimed(std::string &out, std::string_view uidKind, double start,
                              std::optional<double> end, std::string_view summary,
                              const std::string &description) const {
    const UtcInstant begin = UtcOfSerial(start);
    std::string day;
    AppendBasicDate(day, begin.day);
    AppendIcsLine(out, "BEGIN", "VEVENT", false);
    AppendIcsLine(out, "UID", day + "-" + std::string(uidKind) + "-" + place_ + "@noctarion", false);
    AppendIcsLine(out, "DTSTAMP", stamp_, false);
    AppendIcsLine(out, "DTSTART", IcsDateTime(begin), false);
    // Without an end there is no DTEND line, and the event marks an instant.
    if (end)
        AppendIcsLine(out, "DTEND", IcsDateTime(UtcOfSerial(*end)), false);
    AppendIcsLine(out, "SUMMARY", summary, true);
    AppendIcsLine(out, "DESCRIPTION", description, true);
    AppendIcsLine(out, "GEO", geo_, false);
    AppendIcsLine(out, "TRANSP", "TRANSPARENT", false);
    AppendIcsLine(out, "END", "VEVENT", false);
}

void IcsCalendar::AppendMonth(std::string &out, const MonthRow &row) const {
    const auto allDay = [&](const Kind &kind, int dayOfMonth) {
        const CivilDay day{row.year, row.month, dayOfMonth};
        std::string date;
        AppendBasicDate(date, day);
        std::string next;
        // DTEND of an all-day event is exclusive, so it names the following day: an event on 30
        // June 2020 ends at 20200701.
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
            allDay(Kind{phase::NamesOf(p).summary, phase::NamesOf(p).uidKind}, day);
    for (const int day : row.fishDays)
        allDay(FishDay, day);
    // The row carries a sky only when it was made by the ComputeMonthRow overload that takes one;
    // both this and the constructor's flag are needed.
    if (withSky_ && row.sky)
        AppendMonthSky(out, *row.sky);
}

void IcsCalendar::AppendMonthSky(std::string &out, const MonthSky &sky) const {
    const std::string at = "at " + PlaceText(observer_);
    for (const MonthPhase &p : sky.phases) {
        // The cast takes the kind's number over unchanged, so both enumerations must list the four
        // phases in the same order.
        const phase::PrincipalPhaseNames &names =
            phase::NamesOf(static_cast<phase::PrincipalPhase>(static_cast<std::size_t>(p.instant.kind)));
        std::string summary = std::string(names.summary) + " (exact time)";
        if (p.supermoon)
            summary += ", supermoon";
        // The prefix keeps this UID apart from that of the all-day event AppendMonth writes for
        // the same phase.
        AppendTimed(out, std::string("instant-") + std::string(names.uidKind), p.instant.at, std::nullopt,
                    summary,
                    "The true instant of the phase; a full moon within 24 hours of a perigee is a supermoon");
    }
    for (const sky::Apsis &a : sky.apsides) {
        const bool perigee = a.kind == sky::ApsisKind::Perigee;
        AppendTimed(out, perigee ? "perigee" : "apogee", a.at, std::nullopt,
                    std::string(perigee ? "Perigee, " : "Apogee, ") + IntText(std::llround(a.distanceKm)) +
                        " km",
                    perigee ? "The Moon nearest the Earth" : "The Moon farthest from the Earth");
    }
    // The title tables are indexed by the numeric value of the eclipse kind, so their order must
    // follow the enumerations, and a new kind needs a new entry.
    constexpr std::string_view LunarTitles[] = {"Penumbral eclipse of the Moon",
                                                "Partial eclipse of the Moon", "Total eclipse of the Moon"};
    constexpr std::string_view SolarTitles[] = {"Partial eclipse of the Sun", "Annular eclipse of the Sun",
                                                "Total eclipse of the Sun", "Hybrid eclipse of the Sun"};
    constexpr std::string_view LocalKinds[] = {"partial", "annular", "total", "hybrid"};
    for (const MonthEclipse &e : sky.eclipses) {
        char magnitude[32];
        if (e.lunar) {
            const sky::LunarEclipse &m = e.moon;
            // A penumbral eclipse is described by its penumbral magnitude, the other kinds by
            // `magnitude`.
            std::snprintf(magnitude, sizeof magnitude, "%.4f",
                          m.kind == sky::LunarEclipseKind::Penumbral ? m.penumbralMagnitude : m.magnitude);
            // The event spans the whole penumbral eclipse, and is written even when the Moon is
            // below the horizon here, with the title saying so.
            AppendTimed(out, "lunar-eclipse", m.penumbralBegin, m.penumbralEnd,
                        std::string(LunarTitles[static_cast<std::size_t>(m.kind)]) +
                            (e.seen ? "" : " (not seen here)"),
                        "Greatest eclipse " + ReadableUtc(UtcOfSerial(m.greatest)) + ", magnitude " +
                            magnitude +
                            (e.seen ? "\nthe Moon above the horizon here during it"
                                    : "\nthe Moon below the horizon here") +
                            "\n" + at);
            continue;
        }
        const std::string title(SolarTitles[static_cast<std::size_t>(e.sun.kind)]);
        const std::string greatest = "Greatest eclipse " + ReadableUtc(UtcOfSerial(e.sun.greatest));
        // Begin, end and coverage depend on the place, so they are used only when the eclipse is
        // seen and local data exist; an obscuration of 0.873 reads as 87%. Otherwise the event is
        // just the instant of greatest eclipse.
        if (e.seen && e.local) {
            const sky::LocalSolarEclipse &l = *e.local;
            AppendTimed(out, "solar-eclipse", l.begin, l.end,
                        title + ", " + std::string(LocalKinds[static_cast<std::size_t>(l.kind)]) + " here, " +
                            IntText(std::llround(l.obscuration * 100)) + "% covered",
                        "Maximum here " + ReadableUtc(UtcOfSerial(l.maximum)) + "\n" + greatest + "\n" + at);
        } else {
            AppendTimed(out, "solar-eclipse", e.sun.greatest, std::nullopt, title + " (not seen here)",
                        greatest + "\n" + at);
        }
    }
}

} // namespace almanac

} // namespace noctarion
