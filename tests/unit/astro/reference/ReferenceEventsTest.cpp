// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's rise, set and transit times held against reference events of an independent high-precision
// engine (astronomy-engine, Delta T = 0; see make_reference.mjs): polar days, random places at 60..90
// degrees of latitude and places far from Greenwich in every zone.
#include "astro/AstroDay.h"
#include "astro/EventSearch.h"
#include "astro/LocalDay.h"
#include "astro/TimeFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace noctarion;

using namespace TimeFunc;

namespace {

enum class ReferenceGroup { Example, Polar60to80, Polar80to90, Zone, Sydney };

struct ReferenceCase {
    ReferenceGroup group;
    double day;           // serial day D0
    double latitude;      // degrees, north positive
    double longitudeEast; // degrees, EAST positive (the engine takes west positive)
    double zone;          // zone offset, hours
};

struct ReferenceEvent {
    int caseIndex;
    int body;       // 0 Moon, 1 Sun
    int kind;       // 0 rise, 1 set, 2 transit
    double seconds; // from 0h UT of D0
    double rate;    // of the altitude at the event, degrees per minute (0 for a transit)
};

#include "ReferenceEvents.inc"

constexpr Body Bodies[2] = {Body::Moon, Body::Sun};

// The reference events of one case, by body and kind, as days from 0h UT of D0.
struct CaseEvents {
    std::vector<double> days[2][3];
    std::vector<double> rates[2][3];
};

const std::vector<CaseEvents> &EventsByCase() {
    static const std::vector<CaseEvents> byCase = [] {
        std::vector<CaseEvents> v(std::size(ReferenceCases));
        for (const ReferenceEvent &e : ReferenceEvents) {
            v[e.caseIndex].days[e.body][e.kind].push_back(e.seconds / 86400);
            v[e.caseIndex].rates[e.body][e.kind].push_back(e.rate);
        }
        return v;
    }();
    return byCase;
}

// How far the engine may be from the reference, in days: a floor of seconds (a minute at 60 degrees of
// latitude and beyond), widened where the altitude changes slowly, since the models' altitudes differ: the
// Sun's by up to a fiftieth of a degree (its fixed h0 against its varying radius), the Moon's by up to some
// 0.06 degree (the three-point interpolation of its declination over two days, the truncated series).
double Tolerance(Body body, double latitude, double rate) {
    const double floorSeconds = std::fabs(latitude) >= 60 ? 60 : body == Body::Moon ? 20 : 10;
    const double altitudeDegrees = body == Body::Moon ? 0.06 : 0.02;
    const double seconds = std::max(floorSeconds, rate == 0 ? 0.0 : 60 * altitudeDegrees / std::fabs(rate));
    return seconds / 86400;
}

// The reference event of a kind nearest to day fraction m, if one lies within its tolerance.
std::optional<double> Matching(const CaseEvents &events, int body, int kind, double latitude, double m) {
    const auto &days = events.days[body][kind];
    for (std::size_t i = 0; i < days.size(); ++i)
        if (std::fabs(days[i] - m) <= Tolerance(Bodies[body], latitude, events.rates[body][kind][i]))
            return days[i];
    return std::nullopt;
}

struct Tally {
    long real = 0, missing = 0, spurious = 0, matched = 0;
    double worstSeconds = 0;
    std::string examples;
    void Note(const std::string &line) {
        if (examples.size() < 2000)
            examples += line + "\n";
    }
};

std::string CaseText(const ReferenceCase &c) {
    char text[120];
    std::snprintf(text, sizeof text, "D0 %.0f at %.4f %.4fE", c.day, c.latitude, c.longitudeEast);
    return text;
}

// Rises and sets of the universal-time day D0, the engine against the reference: as the day record gives
// them (a rise or a set missing shows both missing), or each on its own as the engine finds it.
void TallyUniversalDay(const ReferenceCase &c, const CaseEvents &events, int body, bool eachOnItsOwn,
                       Tally &tally) {
    std::optional<double> own[2];
    if (eachOnItsOwn) {
        const std::optional<Internal::DayFractionsFound> f = Internal::EventDayFractions(
            Bodies[body], Internal::EventDayOf(Bodies[body], c.day + 0.5, c.latitude, -c.longitudeEast));
        if (f) {
            own[0] = f->Rise;
            own[1] = f->Set;
        }
    } else {
        const RiseSetTransitTimes e =
            RiseSetTransitAll(Bodies[body], c.day + 0.5, c.latitude, -c.longitudeEast);
        if (e.Rise != e.Set) {
            own[0] = e.Rise - c.day;
            own[1] = e.Set - c.day;
        }
    }
    for (int kind = 0; kind < 2; ++kind) {
        const bool missing = !own[kind];
        const double found[2] = {own[0].value_or(0), own[1].value_or(0)};
        const auto &days = events.days[body][kind];
        const long real = std::count_if(days.begin(), days.end(), [](double d) { return d >= 0 && d < 1; });
        tally.real += real;
        const std::optional<double> match =
            missing ? std::nullopt : Matching(events, body, kind, c.latitude, found[kind]);
        if (!missing && !match) {
            ++tally.spurious;
            const EventDay day =
                Internal::EventDayOf(Bodies[body], c.day + 0.5, c.latitude, -c.longitudeEast);
            double peak = -90, low = 90;
            for (int j = -720; j <= 2160; ++j) {
                const double h = Internal::EventAltitude(j / 1440.0, day) - day.StandardAltitude;
                peak = std::max(peak, h);
                low = std::min(low, h);
            }
            double nearest = 99;
            for (double d : events.days[body][kind])
                if (std::fabs(d - found[kind]) < std::fabs(nearest))
                    nearest = d - found[kind];
            tally.Note(CaseText(c) + (body ? " sun" : " moon") + (kind ? " set" : " rise") + " at " +
                       std::to_string(found[kind]) + " has no such event; h - h0 from " +
                       std::to_string(low) + " to " + std::to_string(peak) + "; nearest reference " +
                       std::to_string(nearest * 1440) + " min away");
        }
        if (match) {
            ++tally.matched;
            tally.worstSeconds = std::max(tally.worstSeconds, std::fabs(*match - found[kind]) * 86400);
        }
        const bool matchInDay = match && *match >= 0 && *match < 1;
        if (real > 0 && !matchInDay) {
            tally.missing += 1;
            if (missing)
                tally.Note(CaseText(c) + (body ? " sun" : " moon") + (kind ? " set" : " rise") + " missing");
        }
    }
}

void Print(const char *what, const Tally &t) {
    std::printf("%-22s real %5ld  missing %4ld (%.2f %%)  spurious %4ld  matched %5ld, worst %.0f s\n", what,
                t.real, t.missing, t.real ? 100.0 * t.missing / t.real : 0.0, t.spurious, t.matched,
                t.worstSeconds);
}

} // namespace

// Tallies by body (Moon, Sun) and band of latitude (60..80, 80..90, below 60).
struct Tallies {
    Tally t[2][3];
    Tally &Of(int body, double latitude) {
        const double a = std::fabs(latitude);
        return t[body][a >= 80 ? 1 : a >= 60 ? 0 : 2];
    }
    void Print(const char *title) const {
        std::printf("%s\n", title);
        const char *names[2][3] = {{"  Moon 60..80", "  Moon 80..90", "  Moon below 60"},
                                   {"  Sun 60..80", "  Sun 80..90", "  Sun below 60"}};
        for (int b = 0; b < 2; ++b)
            for (int band = 0; band < 3; ++band)
                ::Print(names[b][band], t[b][band]);
    }
};

Tallies TallyAll(bool eachOnItsOwn) {
    Tallies tallies;
    for (std::size_t i = 0; i < std::size(ReferenceCases); ++i)
        for (int body = 0; body < 2; ++body)
            TallyUniversalDay(ReferenceCases[i], EventsByCase()[i], body, eachOnItsOwn,
                              tallies.Of(body, ReferenceCases[i].latitude));
    return tallies;
}

// Missing: an event of the day that the engine does not give within its tolerance. Spurious: an event the
// engine gives that has no reference event within its tolerance.
TEST(ReferenceEvents, RiseAndSetOfTheUniversalDay) {
    for (const bool eachOnItsOwn : {false, true}) {
        Tallies tallies = TallyAll(eachOnItsOwn);
        tallies.Print(eachOnItsOwn ? "each rise and set on its own:" : "as the day record gives them:");
        const Tally(&moon)[3] = tallies.t[0];
        const Tally(&sun)[3] = tallies.t[1];
        for (int band = 0; band < 3; ++band)
            EXPECT_EQ(sun[band].spurious, 0) << sun[band].examples;
        EXPECT_EQ(moon[2].missing + moon[2].spurious + sun[2].missing, 0)
            << moon[2].examples << sun[2].examples;
        if (eachOnItsOwn) {
            EXPECT_LE(moon[0].missing, 0.003 * moon[0].real) << moon[0].examples;
            EXPECT_LE(moon[1].missing, 0.03 * moon[1].real) << moon[1].examples;
        }
    }
}

// The events of the local day (zone offsets -12 .. +13.5): for each kind, the reference events between
// local midnight and the next local midnight against the one the engine gives. Missing: the local day has
// an event of that kind and the engine gives none that matches one. Spurious: the engine gives one that
// matches no reference event.
TEST(ReferenceEvents, EventsOfTheLocalDay) {
    Tallies tallies;
    for (std::size_t i = 0; i < std::size(ReferenceCases); ++i) {
        const ReferenceCase &c = ReferenceCases[i];
        const CaseEvents &events = EventsByCase()[i];
        const bool polar = c.group == ReferenceGroup::Polar60to80 || c.group == ReferenceGroup::Polar80to90;
        const DayEventTimes local = CalcLocalDayEvents(c.day + 0.5, static_cast<float>(c.latitude),
                                                       static_cast<float>(-c.longitudeEast), c.zone);
        const double start = -c.zone / 24, end = start + 1; // days from 0h UT of D0
        for (int body = 0; body < 2; ++body) {
            Tally &tally = tallies.Of(body, c.latitude);
            for (int kind = 0; kind < (polar ? 2 : 3); ++kind) {
                const auto &days = events.days[body][kind];
                const bool real =
                    std::any_of(days.begin(), days.end(), [&](double d) { return d >= start && d < end; });
                tally.real += real;
                const std::optional<double> found = local[3 * body + kind];
                // the engine's event in days from 0h UT of D0
                const double day = found.value_or(0) - c.zone / 24 - c.day;
                const std::optional<double> match =
                    found ? Matching(events, body, kind, c.latitude, day) : std::nullopt;
                const std::string what = CaseText(c) + " zone " + std::to_string(c.zone) +
                                         (body ? " sun " : " moon ") + std::to_string(kind);
                if (found && !match) {
                    ++tally.spurious;
                    tally.Note(what + " at " + std::to_string(day) + " has no such event");
                }
                if (match) {
                    ++tally.matched;
                    tally.worstSeconds = std::max(tally.worstSeconds, std::fabs(*match - day) * 86400);
                }
                if (real && !match) {
                    ++tally.missing;
                    tally.Note(what + " missing");
                }
            }
        }
    }
    tallies.Print("the local day:");
    const Tally(&moon)[3] = tallies.t[0];
    const Tally(&sun)[3] = tallies.t[1];
    for (int band = 0; band < 3; ++band)
        EXPECT_EQ(sun[band].spurious + sun[band].missing, 0) << sun[band].examples;
    EXPECT_EQ(moon[2].missing + moon[2].spurious, 0) << moon[2].examples;
    EXPECT_LE(moon[0].missing, 0.003 * moon[0].real) << moon[0].examples;
    EXPECT_LE(moon[1].missing, 0.03 * moon[1].real) << moon[1].examples;
}

// The day record, as the window and the almanac show it by default: every event it gives lies within its
// universal-time day and matches a reference event, the next day's record does not give it again, and an
// event of the day is given unless the Moon only grazes h0 near the poles. Beyond 80 degrees, where the
// Moon's altitude changes slowly, its rises and sets are held to a minute in 95 of 100.
TEST(ReferenceEvents, EventsOfTheUniversalDay) {
    Tallies tallies;
    long outside = 0, twice = 0;
    std::vector<double> polarMoonSeconds;
    std::string faults;
    for (std::size_t i = 0; i < std::size(ReferenceCases); ++i) {
        const ReferenceCase &c = ReferenceCases[i];
        const CaseEvents &events = EventsByCase()[i];
        const bool polar = c.group == ReferenceGroup::Polar60to80 || c.group == ReferenceGroup::Polar80to90;
        const auto latitude = static_cast<float>(c.latitude),
                   longitude = static_cast<float>(-c.longitudeEast);
        AstroDay day, next;
        for (const auto &[record, S] : {std::pair{&day, c.day + 0.5}, std::pair{&next, c.day + 1.5}}) {
            CalcMoonData(*record, S, latitude, longitude, c.zone);
            CalcSunData(*record, S, latitude, longitude, c.zone);
        }
        const double times[2][6] = {
            {day.MoonRise, day.MoonSet, day.MoonTransit, day.SunRise, day.SunSet, day.SunTransit},
            {next.MoonRise, next.MoonSet, next.MoonTransit, next.SunRise, next.SunSet, next.SunTransit}};
        for (int body = 0; body < 2; ++body) {
            Tally &tally = tallies.Of(body, c.latitude);
            for (int kind = 0; kind < 3; ++kind) {
                const std::size_t e = static_cast<std::size_t>(3 * body + kind);
                const std::string what = CaseText(c) + (body ? " sun " : " moon ") + std::to_string(kind);
                // the record's event in days from 0h UT of D0
                const double at = times[0][e] - c.zone / 24 - c.day;
                if (day.Present[e] && (at < 0 || at >= 1)) {
                    ++outside;
                    faults += what + " at " + std::to_string(at) + " lies outside its day\n";
                }
                if (day.Present[e] && next.Present[e] && std::fabs(times[1][e] - times[0][e]) < 0.02) {
                    ++twice;
                    faults += what + " at " + std::to_string(at) + " is the next day's too\n";
                }
                if (polar && kind == 2)
                    continue; // the polar cases list no transits
                const auto &days = events.days[body][kind];
                const bool real =
                    std::any_of(days.begin(), days.end(), [](double d) { return d >= 0 && d < 1; });
                tally.real += real;
                const std::optional<double> match =
                    day.Present[e] ? Matching(events, body, kind, c.latitude, at) : std::nullopt;
                if (day.Present[e] && !match) {
                    ++tally.spurious;
                    tally.Note(what + " at " + std::to_string(at) + " has no such event");
                }
                if (match) {
                    ++tally.matched;
                    const double seconds = std::fabs(*match - at) * 86400;
                    tally.worstSeconds = std::max(tally.worstSeconds, seconds);
                    if (body == 0 && kind < 2 && std::fabs(c.latitude) >= 80)
                        polarMoonSeconds.push_back(seconds);
                }
                if (real && !match) {
                    ++tally.missing;
                    tally.Note(what + " missing");
                }
            }
        }
    }
    tallies.Print("the day record:");
    std::sort(polarMoonSeconds.begin(), polarMoonSeconds.end());
    ASSERT_FALSE(polarMoonSeconds.empty());
    const double p95 = polarMoonSeconds[polarMoonSeconds.size() * 95 / 100];
    std::printf("Moon's rises and sets at 80..90: p95 %.1f s of %zu\n", p95, polarMoonSeconds.size());
    EXPECT_EQ(outside + twice, 0) << faults;
    EXPECT_LE(p95, 60);
    const Tally(&moon)[3] = tallies.t[0];
    const Tally(&sun)[3] = tallies.t[1];
    for (int band = 0; band < 3; ++band)
        EXPECT_EQ(sun[band].spurious + sun[band].missing, 0) << sun[band].examples;
    EXPECT_EQ(moon[2].missing + moon[2].spurious, 0) << moon[2].examples;
    EXPECT_LE(moon[0].missing, 0.003 * moon[0].real) << moon[0].examples;
    EXPECT_LE(moon[1].missing, 0.03 * moon[1].real) << moon[1].examples;
}
