// SPDX-License-Identifier: GPL-3.0-or-later
// Twilight from the engine's rise and set search at the depressions of civil, nautical and astronomical
// twilight (Meeus, Astronomical Algorithms, chapter 15).
#include "sky/Twilight.h"

#include "astro/EventSearch.h"
#include "astro/TimeFunc.h"

#include <array>
#include <cmath>

namespace noctarion::sky {

namespace {

using namespace TimeFunc::Internal;
using TimeFunc::EventDay;

// The day's altitudes are sampled every SearchStep (a quarter of an hour), once for the three depressions,
// and each crossing narrowed to this width, in days (or to 1e-9 degree of altitude).
constexpr double Resolution = 1e-7;
constexpr int Samples = 96;

// The instant within [low, high] (day fractions) at which the altitude crosses `altitude`, given the
// altitudes at both ends on either side of it: regula falsi with the Illinois step (the end that stays has
// its value halved), to within Resolution.
double Crossing(const EventDay &day, double altitude, double low, double high, double atLow, double atHigh) {
    double fLow = atLow - altitude, fHigh = atHigh - altitude;
    int kept = 0; // which end stayed last: -1 low, +1 high
    for (int pass = 0; pass < 60 && high - low > Resolution; ++pass) {
        const double m = (low * fHigh - high * fLow) / (fHigh - fLow);
        const double fm = EventAltitude(m, day) - altitude;
        if (fm == 0)
            return m;
        if ((fm < 0) == (fLow < 0)) {
            low = m;
            fLow = fm;
            if (kept == 1)
                fHigh *= 0.5;
            kept = 1;
        } else {
            high = m;
            fHigh = fm;
            if (kept == -1)
                fLow *= 0.5;
            kept = -1;
        }
        if (std::fabs(fm) < 1e-9)
            return m;
    }
    return 0.5 * (low + high);
}

void KeepFirst(std::optional<double> &first, double at, double start, double end) {
    if (at >= start && at < end && (!first || at < *first))
        first = at;
}

} // namespace

DayTwilight TwilightOfDay(double start, double latitude, double longitude, TimeFunc::SkyModel sky) {
    return TwilightWithin(start, start + 1, latitude, longitude, sky);
}

DayTwilight TwilightWithin(double start, double end, double latitude, double longitude,
                           TimeFunc::SkyModel sky) {
    DayTwilight twilight;
    const double deltaT = TimeFunc::DeltaTDays(sky, start);
    // The universal-time days that overlap the day, each with its own interpolation of the Sun
    for (double D = std::floor(start); D < end; ++D) {
        DayPositions positions(D - 1);
        const EventDay day =
            EventDayOf(TimeFunc::Body::Sun, D, latitude, longitude, positions, nullptr, deltaT);
        std::array<double, Samples + 1> altitude{};
        for (int j = 0; j <= Samples; ++j)
            altitude[static_cast<std::size_t>(j)] = EventAltitude(j * SearchStep, day);
        for (std::size_t kind = 0; kind < twilight.size(); ++kind) {
            const double h0 = -TwilightDepression[kind];
            for (int j = 1; j <= Samples; ++j) {
                const bool before = altitude[static_cast<std::size_t>(j - 1)] >= h0;
                const bool after = altitude[static_cast<std::size_t>(j)] >= h0;
                if (before == after)
                    continue;
                const std::size_t i = static_cast<std::size_t>(j);
                const double at =
                    D + Crossing(day, h0, (j - 1) * SearchStep, j * SearchStep, altitude[i - 1], altitude[i]);
                KeepFirst(after ? twilight[kind].dawn : twilight[kind].dusk, at, start, end);
            }
        }
    }
    return twilight;
}

} // namespace noctarion::sky
