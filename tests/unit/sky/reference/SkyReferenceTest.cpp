// SPDX-License-Identifier: GPL-3.0-or-later
// The sky library held against reference data of an independent high-precision engine (astronomy-engine;
// see make_reference.mjs): in the real sky, with Delta T, phases, elongation, perigee and apogee, every
// eclipse from 1700 to 2500 with local circumstances and whether a place sees it, and the day's events and
// twilight of the real sky; with Delta T = 0, the program's model, twilight and the Moon's transits. Each
// test prints its RMS, median, 95th percentile and largest error.
#include "astro/AstroDay.h"
#include "astro/DeltaT.h"
#include "sky/Apsides.h"
#include "sky/Geometry.h"
#include "sky/LunarEclipses.h"
#include "sky/Phases.h"
#include "sky/SolarEclipses.h"
#include "sky/Solunar.h"
#include "sky/Twilight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace noctarion::sky;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct ReferencePhase {
    double at;
    int kind; // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
};
struct ReferenceElongation {
    double at, degrees;
};
struct ReferenceApsis {
    double at;
    int kind; // 0 perigee, 1 apogee
    double km;
};
struct ReferenceLunarEclipse {
    double peak;
    int kind;                                              // 0 penumbral, 1 partial, 2 total
    double penumbralMinutes, partialMinutes, totalMinutes; // semi-durations
    double obscuration, latitude, longitudeEast, highestAltitude;
};
struct ReferenceSolarEclipse {
    double peak;
    int kind; // 0 partial, 1 annular, 2 total
    double axisDistanceKm, latitude, longitudeEast;
};
struct ReferencePlace {
    double latitude, longitudeEast;
};
struct ReferenceLocalSolarEclipse {
    int place;
    double latitude, longitudeEast;
    int kind;
    double obscuration, begin, centralBegin, peak, centralEnd, end;
    double altitudeBegin, altitudePeak, altitudeEnd; // refracted, degrees
};
struct ReferenceTwilightCase {
    double day, latitude, longitudeEast;
};
struct ReferenceTwilight {
    int caseIndex, depression, direction;
    double at;
};
struct ReferenceMoonTransit {
    double latitude, longitudeEast, start;
    int hourAngle;
    double at;
};
struct ReferenceSeen {
    double peak;
    int place;
    double leastGap, leastGapSunUp; // degrees between the discs' edges; NaN: the Sun never up
};
struct ReferenceRealEvent {
    int caseIndex, body, kind; // body 0 Moon, 1 Sun; kind 0 rise, 1 set, 2 transit
    double at;
};

#include "SkyReference.inc"

constexpr double FirstDay = -73046, EndDay = 219513; // 1700-01-01, 2501-01-01
constexpr double SecondsPerDay = 86400;
constexpr double MoonRadiusKm = 1737.4;

// How closely the two engines' geometries agree: the Moon against the Earth's shadow to some 25 km, the
// Moon against the Sun seen from a place to some 30" (the reference is good to about an arcminute, the
// engine's Sun to a hundredth of a degree). A contact is held to 2 minutes (seen from a place, where the
// Moon's parallax adds to the difference, 2.5), or to the time in which the geometry moves by that much
// where the Moon nears the edge slowly (a grazing contact).
constexpr double LunarAgreementKm = 25;
constexpr double LocalAgreementDegrees = 30.0 / 3600;
constexpr double LocalContactMinutes = 2.5;
// The engine takes the discs seen from a place to overlap where they do so by more than 20"; its separation
// of their edges agrees with the reference's to 16". Where the reference's discs overlap by less than the
// two together, 36", which covers some 0.003 of the Sun, the engine may find no eclipse, or not see it.
constexpr double GrazingObscuration = 0.003;
constexpr double GrazingOverlapDegrees = 36.0 / 3600;

// Errors of one quantity: count, RMS, largest, and the median and 95th percentile of their sizes.
struct Errors {
    long n = 0;
    double sum = 0, sumSquares = 0, largest = 0;
    std::vector<double> sizes;
    void Add(double e) {
        ++n;
        sum += e;
        sumSquares += e * e;
        largest = std::max(largest, std::fabs(e));
        sizes.push_back(std::fabs(e));
    }
    double Rms() const { return n ? std::sqrt(sumSquares / n) : 0; }
    // The size below which the share p of the errors lie (the nearest rank)
    double Percentile(double p) const {
        if (sizes.empty())
            return 0;
        std::vector<double> sorted = sizes;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }
    void Print(const char *what, const char *unit) const {
        std::printf("%-38s n %5ld  mean %7.2f  RMS %7.2f  median %7.2f  p95 %7.2f  max %7.2f %s\n", what, n,
                    n ? sum / n : 0.0, Rms(), Percentile(0.5), Percentile(0.95), largest, unit);
    }
};

const std::vector<LunarEclipse> &AllLunarEclipses() {
    static const std::vector<LunarEclipse> all = LunarEclipsesBetween(FirstDay, EndDay);
    return all;
}
const std::vector<SolarEclipse> &AllSolarEclipses() {
    static const std::vector<SolarEclipse> all = SolarEclipsesBetween(FirstDay, EndDay);
    return all;
}

template <class List> auto Nearest(const List &list, double at) -> const typename List::value_type * {
    const typename List::value_type *best = nullptr;
    for (const auto &e : list)
        if (std::fabs(e.greatest - at) < 0.5 &&
            (!best || std::fabs(e.greatest - at) < std::fabs(best->greatest - at)))
            best = &e;
    return best;
}

} // namespace

TEST(SkyReference, TruePhases) {
    Errors errors;
    for (const ReferencePhase &r : ReferencePhases) {
        const PhaseInstant mine = NextPhase(static_cast<PhaseKind>(r.kind), r.at - 0.5);
        errors.Add((mine.at - r.at) * SecondsPerDay);
    }
    errors.Print("true phase instants", "s");
    EXPECT_LT(errors.largest, 60);
}

TEST(SkyReference, PhaseValueFromTheElongation) {
    Errors errors;
    for (const ReferenceElongation &r : ReferenceElongations) {
        const double reference = 10000 * (1 - std::fabs(r.degrees - 180) / 180);
        errors.Add(TruePhaseValue(r.at) - reference);
    }
    errors.Print("phase value from the elongation", "units");
    EXPECT_LE(errors.largest, 3);
}

TEST(SkyReference, PerigeeAndApogee) {
    Errors minutes, km, bookMinutes, bookKm;
    for (const ReferenceApsis &r : ReferenceApsides) {
        const std::vector<Apsis> near = ApsidesBetween(r.at - 3, r.at + 3);
        const auto mine = std::find_if(near.begin(), near.end(),
                                       [&](const Apsis &a) { return static_cast<int>(a.kind) == r.kind; });
        ASSERT_NE(mine, near.end());
        minutes.Add((mine->at - r.at) * 1440);
        km.Add(mine->distanceKm - r.km);
        const double k = std::round((mine->at - (2451534.6698 - 2415018.5)) / AnomalisticMonth * 2) / 2;
        const Apsis book = MeanApsisCorrected(k);
        bookMinutes.Add((noctarion::TimeFunc::UniversalFromTerrestrial(book.at) - r.at) * 1440);
        bookKm.Add(book.distanceKm - r.km);
    }
    minutes.Print("apsis instants", "min");
    km.Print("apsis distances", "km");
    bookMinutes.Print("apsis instants, chapter 50 alone", "min");
    bookKm.Print("apsis distances, chapter 50 alone", "km");
    EXPECT_LT(minutes.largest, 10);
    EXPECT_LT(km.largest, 50);
}

TEST(SkyReference, LunarEclipses) {
    const std::vector<LunarEclipse> &mine = AllLunarEclipses();
    Errors greatest, penumbral, partial, total, obscuration;
    long missing = 0, kindDiffers = 0, seenDiffers = 0, seenChecked = 0, slowContacts = 0, grazingKinds = 0;
    for (const ReferenceLunarEclipse &r : ReferenceLunarEclipses) {
        const LunarEclipse *e = Nearest(mine, r.peak);
        if (!e) {
            ++missing;
            std::printf("missing lunar eclipse at %.4f kind %d\n", r.peak, r.kind);
            continue;
        }
        if (static_cast<int>(e->kind) != r.kind) {
            // Within the agreement of the positions the Moon only grazes the umbra's edge, from outside or
            // inside
            const bool grazing = std::min(std::fabs(e->magnitude), std::fabs(e->magnitude - 1)) <
                                 LunarAgreementKm / (2 * MoonRadiusKm);
            (grazing ? grazingKinds : kindDiffers) += 1;
            std::printf("lunar eclipse at %.4f: kind %d, reference %d (magnitudes %.4f %.4f)\n", r.peak,
                        static_cast<int>(e->kind), r.kind, e->magnitude, e->penumbralMagnitude);
        }
        greatest.Add((e->greatest - r.peak) * 1440);
        const auto contacts = [&](Errors &errors, std::optional<double> begin, std::optional<double> end,
                                  double semiMinutes, double edgeSign, bool penumbra) {
            if (!begin || semiMinutes == 0)
                return;
            for (const auto &[mine, reference] : {std::pair{*begin, r.peak - semiMinutes / 1440},
                                                  std::pair{*end, r.peak + semiMinutes / 1440}}) {
                const double minutes = (mine - reference) * 1440;
                errors.Add(minutes);
                // The rate at which the Moon's centre nears the edge of the shadow, km a minute
                const auto gap = [&](double S) {
                    const ShadowPlace p = ShadowPlaceAt(S);
                    return p.fromAxis - (penumbra ? p.penumbra : p.umbra) - edgeSign * MoonRadiusKm;
                };
                const double rate = std::fabs(gap(mine + 0.5 / 1440) - gap(mine - 0.5 / 1440));
                slowContacts += std::fabs(minutes) >= 2;
                EXPECT_LT(std::fabs(minutes), std::max(2.0, LunarAgreementKm / rate)) << "at " << mine;
            }
        };
        contacts(penumbral, e->penumbralBegin, e->penumbralEnd, r.penumbralMinutes, 1, true);
        contacts(partial, e->partialBegin, e->partialEnd, r.partialMinutes, 1, false);
        contacts(total, e->totalBegin, e->totalEnd, r.totalMinutes, -1, false);
        obscuration.Add(e->obscuration - r.obscuration);
        // The Moon above the horizon: judged where the reference's highest altitude clears the horizon
        // altitude by a tenth of a degree either way
        if (std::fabs(r.highestAltitude + 0.8333) > 0.1) {
            ++seenChecked;
            seenDiffers +=
                MoonAboveHorizonDuring(*e, r.latitude, -r.longitudeEast) != (r.highestAltitude > -0.8333);
        }
    }
    long extra = 0;
    for (const LunarEclipse &e : mine) {
        const bool known =
            std::any_of(std::begin(ReferenceLunarEclipses), std::end(ReferenceLunarEclipses),
                        [&](const ReferenceLunarEclipse &r) { return std::fabs(r.peak - e.greatest) < 0.5; });
        if (!known) {
            ++extra;
            std::printf("extra lunar eclipse at %.4f, penumbral magnitude %.5f\n", e.greatest,
                        e.penumbralMagnitude);
        }
    }
    std::printf("lunar eclipses: reference %zu, mine %zu, missing %ld, extra %ld, kind differs %ld (and %ld "
                "grazing the umbra), seen differs %ld of %ld, contacts 2 min or more off %ld\n",
                std::size(ReferenceLunarEclipses), mine.size(), missing, extra, kindDiffers, grazingKinds,
                seenDiffers, seenChecked, slowContacts);
    greatest.Print("lunar greatest eclipse", "min");
    penumbral.Print("lunar penumbral contacts", "min");
    partial.Print("lunar umbral contacts", "min");
    total.Print("lunar total phase contacts", "min");
    obscuration.Print("lunar umbral obscuration", "");
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(kindDiffers, 0);
    EXPECT_EQ(seenDiffers, 0);
    EXPECT_LT(greatest.largest, 2);
}

TEST(SkyReference, SolarEclipses) {
    const std::vector<SolarEclipse> &mine = AllSolarEclipses();
    Errors greatest, axis;
    long missing = 0, grazingMissing = 0, kindDiffers = 0, grazingKinds = 0, hybrids = 0, nonCentral = 0;
    for (const ReferenceSolarEclipse &r : ReferenceSolarEclipses) {
        const SolarEclipse *e = Nearest(mine, r.peak);
        if (!e) {
            // The penumbra's reach in the reference's own terms (its mean radius of the Earth): an eclipse it
            // sees grazing the Earth by less than the agreement of the axis distances may be missed
            const geometry::SunAndMoon b =
                geometry::SunAndMoonAt(noctarion::TimeFunc::TerrestrialFromUniversal(r.peak));
            const double sunToMoon = geometry::Length(b.moon - b.sun);
            const double penumbra =
                MoonRadiusKm + geometry::Length(b.moon) * (geometry::SunRadiusKm + MoonRadiusKm) / sunToMoon;
            (6371 + penumbra - r.axisDistanceKm < 30 ? grazingMissing : missing) += 1;
            std::printf("missing solar eclipse at %.4f kind %d axis %.0f km\n", r.peak, r.kind,
                        r.axisDistanceKm);
            continue;
        }
        const int kind = static_cast<int>(e->kind);
        if (e->kind == SolarEclipseKind::Hybrid)
            ++hybrids;
        // An axis that passes within the agreement of the positions of the Earth's limb may meet or miss it
        const bool grazing = std::fabs(r.axisDistanceKm - 6371) < 30;
        // The reference names by the axis alone: a hybrid eclipse by its kind at greatest eclipse, a
        // non-central total or annular eclipse partial
        const bool nonCentralKind = !e->central && e->kind != SolarEclipseKind::Partial && r.kind == 0;
        nonCentral += nonCentralKind;
        if (kind != r.kind && !nonCentralKind && !(e->kind == SolarEclipseKind::Hybrid && r.kind != 0)) {
            (grazing ? grazingKinds : kindDiffers) += 1;
            std::printf("solar eclipse at %.4f: kind %d, reference %d, axis %.0f km (reference %.0f)\n",
                        r.peak, kind, r.kind, e->axisDistanceKm, r.axisDistanceKm);
        }
        greatest.Add((e->greatest - r.peak) * 1440);
        axis.Add(e->axisDistanceKm - r.axisDistanceKm);
    }
    long extra = 0;
    for (const SolarEclipse &e : mine) {
        const bool known =
            std::any_of(std::begin(ReferenceSolarEclipses), std::end(ReferenceSolarEclipses),
                        [&](const ReferenceSolarEclipse &r) { return std::fabs(r.peak - e.greatest) < 0.5; });
        if (!known) {
            ++extra;
            std::printf("extra solar eclipse at %.4f, axis %.0f km\n", e.greatest, e.axisDistanceKm);
        }
    }
    std::printf(
        "solar eclipses: reference %zu, mine %zu (hybrid %ld, non-central total or annular %ld), missing %ld "
        "(and %ld grazing), extra %ld, kind differs %ld (and %ld grazing the limb)\n",
        std::size(ReferenceSolarEclipses), mine.size(), hybrids, nonCentral, missing, grazingMissing, extra,
        kindDiffers, grazingKinds);
    greatest.Print("solar greatest eclipse", "min");
    axis.Print("solar axis distance", "km");
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(kindDiffers, 0);
    EXPECT_LT(greatest.largest, 2);
}

TEST(SkyReference, LocalSolarEclipses) {
    const std::vector<SolarEclipse> &all = AllSolarEclipses();
    Errors contacts, central, maximum, obscuration;
    long missing = 0, grazingMissing = 0, kindDiffers = 0, edgeKinds = 0, notSeen = 0, slowContacts = 0;
    for (const ReferenceLocalSolarEclipse &r : ReferenceLocalSolarEclipses) {
        const SolarEclipse *e = Nearest(all, r.peak);
        const std::optional<LocalSolarEclipse> local =
            e ? LocalCircumstances(*e, r.latitude, -r.longitudeEast) : std::nullopt;
        if (!local) {
            // A Moon that covers less than a thousandth of the Sun touches it by less than the agreement of
            // the positions
            (r.obscuration < GrazingObscuration ? grazingMissing : missing) += 1;
            std::printf("missing local eclipse at %.4f, %.2f %.2fE, obscuration %.5f\n", r.peak, r.latitude,
                        r.longitudeEast, r.obscuration);
            continue;
        }
        if (static_cast<int>(local->kind) != r.kind) {
            // Near the edge of the path of totality or annularity the central phase is short, and within the
            // agreement of the positions the place may lie inside or outside the path: its central phase
            // short, or the discs at the maximum within that agreement of the inner contact
            const double centralMinutes =
                local->centralBegin          ? (*local->centralEnd - *local->centralBegin) * 1440
                : std::isnan(r.centralBegin) ? 0.0
                                             : (r.centralEnd - r.centralBegin) * 1440;
            const LocalView v = LocalViewAt(local->maximum, r.latitude, -r.longitudeEast);
            const bool edge =
                centralMinutes < 1.5 ||
                std::fabs(v.separation - std::fabs(v.sunRadius - v.moonRadius)) < LocalAgreementDegrees;
            (edge ? edgeKinds : kindDiffers) += 1;
            if (!edge)
                std::printf("local eclipse at %.4f, %.4f %.4fE: kind %d, reference %d, central %.2f min\n",
                            r.peak, r.latitude, r.longitudeEast, static_cast<int>(local->kind), r.kind,
                            centralMinutes);
        }
        const auto contact = [&](Errors &errors, double mine, double reference, bool outer) {
            const double minutes = (mine - reference) * 1440;
            errors.Add(minutes);
            const auto gap = [&](double S) {
                const LocalView v = LocalViewAt(S, r.latitude, -r.longitudeEast);
                return v.separation -
                       (outer ? v.sunRadius + v.moonRadius : std::fabs(v.sunRadius - v.moonRadius));
            };
            const double rate = std::fabs(gap(mine + 0.5 / 1440) - gap(mine - 0.5 / 1440));
            slowContacts += std::fabs(minutes) >= 2;
            EXPECT_LT(std::fabs(minutes), std::max(LocalContactMinutes, LocalAgreementDegrees / rate))
                << "at " << mine;
        };
        contact(contacts, local->begin, r.begin, true);
        contact(contacts, local->end, r.end, true);
        maximum.Add((local->maximum - r.peak) * 1440);
        EXPECT_LT(std::fabs(local->maximum - r.peak) * 1440, LocalContactMinutes);
        if (local->centralBegin && !std::isnan(r.centralBegin)) {
            contact(central, *local->centralBegin, r.centralBegin, false);
            contact(central, *local->centralEnd, r.centralEnd, false);
        }
        obscuration.Add(local->obscuration - r.obscuration);
        // The reference's Sun up at the maximum of an eclipse that is no graze (SeenFromThePlace holds the
        // rest)
        if (!local->seen && r.altitudePeak > 0.3 && r.obscuration >= GrazingObscuration)
            ++notSeen;
    }
    // Eclipses seen from the five places that the reference does not list: only where the Sun is down at
    // both start and end (the reference lists an eclipse by the Sun at those two moments)
    long extra = 0, grazingExtra = 0;
    for (int place = 0; place < static_cast<int>(std::size(ReferencePlaces)); ++place) {
        const ReferencePlace &p = ReferencePlaces[place];
        for (const SolarEclipse &e : all) {
            const std::optional<LocalSolarEclipse> local =
                LocalCircumstances(e, p.latitude, -p.longitudeEast);
            if (!local || !local->seen)
                continue;
            const bool listed =
                std::any_of(std::begin(ReferenceLocalSolarEclipses), std::end(ReferenceLocalSolarEclipses),
                            [&](const ReferenceLocalSolarEclipse &r) {
                                return r.place == place && std::fabs(r.peak - local->maximum) < 0.5;
                            });
            if (listed)
                continue;
            const auto altitude = [&](double S) {
                using namespace geometry;
                return AltitudeOf(SeenFrom(S, p.latitude, -p.longitudeEast).sun, S, p.latitude,
                                  -p.longitudeEast);
            };
            if (std::max(altitude(local->begin), altitude(local->end)) > -0.3) {
                (local->obscuration < GrazingObscuration ? grazingExtra : extra) += 1;
                std::printf("extra local eclipse at %.4f at place %d, obscuration %.5f\n", local->maximum,
                            place, local->obscuration);
            }
        }
    }
    std::printf(
        "local solar eclipses: reference %zu, missing %ld (and %ld grazing), extra %ld (and %ld grazing), "
        "kind differs %ld (and %ld at the path's edge), not seen %ld, contacts 2 min or more off %ld\n",
        std::size(ReferenceLocalSolarEclipses), missing, grazingMissing, extra, grazingExtra, kindDiffers,
        edgeKinds, notSeen, slowContacts);
    contacts.Print("local first and last contacts", "min");
    central.Print("local total or annular contacts", "min");
    maximum.Print("local maximum", "min");
    obscuration.Print("local obscuration", "");
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(kindDiffers, 0);
    EXPECT_EQ(notSeen, 0);
    EXPECT_LT(contacts.Percentile(0.95), 1.5);
}

// Whether the place sees an eclipse of the Sun: never where the reference's discs do not overlap while the
// Sun is up, always where they overlap by more than a graze then.
TEST(SkyReference, SeenFromThePlace) {
    const std::vector<SolarEclipse> &all = AllSolarEclipses();
    long rows = 0, wronglySeen = 0, grazesNotSeen = 0, missed = 0;
    Errors gap;
    for (const ReferenceSeen &r : ReferenceSeens) {
        const SolarEclipse *e = Nearest(all, r.peak);
        if (!e)
            continue; // an eclipse that grazes the Earth (SolarEclipses counts them)
        ++rows;
        const ReferencePlace &p = ReferenceSeenPlaces[r.place];
        const std::optional<LocalSolarEclipse> local = LocalCircumstances(*e, p.latitude, -p.longitudeEast);
        const bool seen = local && local->seen;
        const bool overlapsSunUp = !std::isnan(r.leastGapSunUp) && r.leastGapSunUp < 0;
        if (local) {
            const LocalView v = LocalViewAt(local->maximum, p.latitude, -p.longitudeEast);
            gap.Add((v.separation - v.sunRadius - v.moonRadius - r.leastGap) * 3600);
        }
        if (seen && !overlapsSunUp) {
            ++wronglySeen;
            std::printf(
                "wrongly seen: eclipse at %.4f from %.3f %.3fE, reference gap %.1f\" (Sun up %.1f\")\n",
                r.peak, p.latitude, p.longitudeEast, r.leastGap * 3600, r.leastGapSunUp * 3600);
        }
        if (!seen && overlapsSunUp)
            (r.leastGapSunUp > -GrazingOverlapDegrees ? grazesNotSeen : missed) += 1;
    }
    std::printf("seen from the place: %ld eclipses at %zu places, wrongly seen %ld, not seen %ld (and %ld "
                "grazing while the Sun is up)\n",
                rows, std::size(ReferenceSeenPlaces), wronglySeen, missed, grazesNotSeen);
    gap.Print("gap between the discs at the maximum", "\"");
    EXPECT_EQ(wronglySeen, 0);
    EXPECT_EQ(missed, 0);
    // London 1973-06-30 and 60.8 N 99.0 E 1928-06-17: the Moon passes the Sun's edge there
    for (const auto &[place, day] : {std::pair{5, 26845.0}, std::pair{6, 10396.0}}) {
        const ReferencePlace &p = ReferenceSeenPlaces[place];
        for (const SolarEclipse &e : SolarEclipsesBetween(day, day + 1)) {
            const std::optional<LocalSolarEclipse> local =
                LocalCircumstances(e, p.latitude, -p.longitudeEast);
            EXPECT_FALSE(local && local->seen) << "from " << p.latitude << " " << p.longitudeEast << "E";
        }
    }
}

// The day's events and twilight in the real sky (CalcDayRecord and TwilightOfDay with Delta T) against the
// reference's, century by century, below 60 degrees of latitude; beside them the model's (Delta T = 0).
TEST(SkyReference, RealSkyDay) {
    using noctarion::AstroDay;
    using noctarion::TimeFunc::SkyModel;
    constexpr std::size_t Centuries = 8, CasesPerCentury = std::size(ReferenceRealCases) / Centuries;
    std::array<Errors, Centuries> moonrise, moonriseModel;
    std::array<Errors, 6> events; // by DayEventIndex
    Errors twilight;
    long missing = 0, extra = 0;
    const char *names[6] = {"moonrise", "moonset", "moon transit", "sunrise", "sunset", "sun transit"};
    for (std::size_t i = 0; i < std::size(ReferenceRealCases); ++i) {
        const ReferenceTwilightCase &c = ReferenceRealCases[i];
        const auto latitude = static_cast<float>(c.latitude),
                   longitude = static_cast<float>(-c.longitudeEast);
        AstroDay real, model;
        CalcDayRecord(real, c.day, latitude, longitude, 0, SkyModel::Real);
        CalcDayRecord(model, c.day, latitude, longitude, 0, SkyModel::Model);
        const double AstroDay::*fields[6] = {&AstroDay::MoonRise, &AstroDay::MoonSet, &AstroDay::MoonTransit,
                                             &AstroDay::SunRise,  &AstroDay::SunSet,  &AstroDay::SunTransit};
        for (std::size_t e = 0; e < 6; ++e) {
            const int body = e < 3 ? 0 : 1, kind = static_cast<int>(e % 3);
            std::optional<double> nearest;
            bool withinDay = false; // a reference event of the day, a minute or more from its ends
            for (const ReferenceRealEvent &r : ReferenceRealEvents)
                if (r.caseIndex == static_cast<int>(i) && r.body == body && r.kind == kind) {
                    if (!nearest || std::fabs(r.at - real.*fields[e]) < std::fabs(*nearest - real.*fields[e]))
                        nearest = r.at;
                    withinDay = withinDay || (r.at > c.day + 1.0 / 1440 && r.at < c.day + 1 - 1.0 / 1440);
                }
            if (!real.Present[e]) {
                missing += withinDay;
                continue;
            }
            if (!nearest || std::fabs(*nearest - real.*fields[e]) > 0.1) {
                ++extra;
                continue;
            }
            const double seconds = (real.*fields[e] - *nearest) * SecondsPerDay;
            events[e].Add(seconds);
            if (e == 0) {
                moonrise[i / CasesPerCentury].Add(seconds);
                if (model.Present[0])
                    moonriseModel[i / CasesPerCentury].Add((model.MoonRise - *nearest) * SecondsPerDay);
            }
        }
        const DayTwilight mine = TwilightOfDay(c.day, c.latitude, -c.longitudeEast, SkyModel::Real);
        for (const ReferenceTwilight &r : ReferenceRealTwilights) {
            if (r.caseIndex != static_cast<int>(i))
                continue;
            const std::size_t kind = r.depression == 6 ? 0 : r.depression == 12 ? 1 : 2;
            const std::optional<double> own = r.direction > 0 ? mine[kind].dawn : mine[kind].dusk;
            if (own && std::fabs(*own - r.at) < 0.1)
                twilight.Add((*own - r.at) * SecondsPerDay);
        }
    }
    std::printf("real sky's day: missing %ld, extra %ld\n", missing, extra);
    for (std::size_t century = 0; century < Centuries; ++century) {
        const std::string what = "moonrise " + std::to_string(1700 + 100 * century) + "s, real";
        moonrise[century].Print(what.c_str(), "s");
        moonriseModel[century].Print((what.substr(0, what.size() - 4) + "model").c_str(), "s");
        EXPECT_LE(moonrise[century].Percentile(0.5), 3) << what;
        EXPECT_LE(moonrise[century].Percentile(0.95), 12) << what;
    }
    for (std::size_t e = 0; e < 6; ++e) {
        events[e].Print((std::string(names[e]) + ", real").c_str(), "s");
        EXPECT_LE(events[e].Percentile(0.95), 12) << names[e];
    }
    twilight.Print("twilight, real", "s");
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(extra, 0);
    EXPECT_LT(twilight.largest, 30);
}

TEST(SkyReference, Twilight) {
    Errors below60, from60;
    long missing = 0, extra = 0;
    for (std::size_t i = 0; i < std::size(ReferenceTwilightCases); ++i) {
        const ReferenceTwilightCase &c = ReferenceTwilightCases[i];
        const DayTwilight mine = TwilightOfDay(c.day, c.latitude, -c.longitudeEast);
        for (std::size_t kind = 0; kind < 3; ++kind)
            for (const int direction : {+1, -1}) {
                std::optional<double> reference;
                for (const ReferenceTwilight &r : ReferenceTwilights)
                    if (r.caseIndex == static_cast<int>(i) && r.depression == TwilightDepression[kind] &&
                        r.direction == direction && (!reference || r.at < *reference))
                        reference = r.at;
                const std::optional<double> own = direction > 0 ? mine[kind].dawn : mine[kind].dusk;
                if (reference && !own)
                    ++missing;
                if (own && !reference)
                    ++extra;
                if (own && reference)
                    (std::fabs(c.latitude) < 60 ? below60 : from60).Add((*own - *reference) * SecondsPerDay);
            }
    }
    std::printf("twilight: missing %ld, extra %ld\n", missing, extra);
    below60.Print("twilight below 60 degrees", "s");
    from60.Print("twilight from 60 to 70 degrees", "s");
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(extra, 0);
    EXPECT_LT(below60.largest, 30);
}

TEST(SkyReference, MoonTransits) {
    Errors upper, lower;
    for (const ReferenceMoonTransit &r : ReferenceMoonTransits) {
        const MoonTransits t = MoonTransitsWithin(std::floor(r.at), r.latitude, -r.longitudeEast);
        const std::vector<double> &list = r.hourAngle == 0 ? t.upper : t.lower;
        ASSERT_FALSE(list.empty());
        const double nearest = *std::min_element(list.begin(), list.end(), [&](double a, double b) {
            return std::fabs(a - r.at) < std::fabs(b - r.at);
        });
        (r.hourAngle == 0 ? upper : lower).Add((nearest - r.at) * SecondsPerDay);
    }
    upper.Print("moon upper transits", "s");
    lower.Print("moon lower transits", "s");
    EXPECT_LT(std::max(upper.largest, lower.largest), 60);
}
