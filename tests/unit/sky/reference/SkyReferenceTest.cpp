// SPDX-License-Identifier: GPL-3.0-or-later
// The sky library held against reference data of an independent high-precision engine (astronomy-engine,
// Delta T = 0; see make_reference.mjs): phases, elongation, perigee and apogee, every eclipse from 1700 to
// 2500 with local circumstances, twilight and the Moon's transits. Each test prints its RMS and largest
// error.
#include "sky/Apsides.h"
#include "sky/Geometry.h"
#include "sky/LunarEclipses.h"
#include "sky/Phases.h"
#include "sky/SolarEclipses.h"
#include "sky/Solunar.h"
#include "sky/Twilight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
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
constexpr double GrazingObscuration = 0.001;

// Errors of one quantity: count, RMS and largest.
struct Errors {
    long n = 0;
    double sum = 0, sumSquares = 0, largest = 0;
    void Add(double e) {
        ++n;
        sum += e;
        sumSquares += e * e;
        largest = std::max(largest, std::fabs(e));
    }
    double Rms() const { return n ? std::sqrt(sumSquares / n) : 0; }
    void Print(const char *what, const char *unit) const {
        std::printf("%-38s n %5ld  mean %7.2f  RMS %7.2f  max %7.2f %s\n", what, n, n ? sum / n : 0.0, Rms(),
                    largest, unit);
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
        bookMinutes.Add((book.at - r.at) * 1440);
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
            const geometry::SunAndMoon b = geometry::SunAndMoonAt(r.peak);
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
            // agreement of the positions the place may lie inside or outside the path
            const double centralMinutes =
                local->centralBegin          ? (*local->centralEnd - *local->centralBegin) * 1440
                : std::isnan(r.centralBegin) ? 0.0
                                             : (r.centralEnd - r.centralBegin) * 1440;
            (centralMinutes < 1.5 ? edgeKinds : kindDiffers) += 1;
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
        // The reference lists an eclipse with the Sun up at its start or end
        if (!local->seen && std::max(r.altitudeBegin, r.altitudeEnd) > 0.3)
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
                const Vector sun = SunAndMoonAt(S).sun - ObserverAt(S, p.latitude, -p.longitudeEast);
                return AltitudeOf(sun, S, p.latitude, -p.longitudeEast);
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
