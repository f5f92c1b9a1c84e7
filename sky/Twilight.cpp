// Twilight from the engine's rise and set search at the depressions of civil, nautical and astronomical
// twilight (Meeus, Astronomical Algorithms, chapter 15).
#include "sky/Twilight.h"

#include "astro/EngineInternals.h"
#include "astro/TimeFunc.h"

#include <array>
#include <cmath>

namespace noctarion::sky {

namespace {

using namespace TimeFunc::Internal;
using TimeFunc::EventDay;

// The day's altitudes are sampled every SearchStep (a quarter of an hour), once for the three depressions,
// and each crossing narrowed by bisection to this width, in days.
constexpr double Resolution = 1e-7;
constexpr int Samples = 96;

// The instant within [low, high] (day fractions) at which the altitude crosses `altitude`, the altitude
// below it at `low` when rising, above it when setting.
double Crossing(const EventDay &day, double altitude, double low, double high, bool rising) {
    while (high - low > Resolution) {
        const double middle = 0.5 * (low + high);
        if ((EventAltitude(middle, day) >= altitude) == rising)
            high = middle;
        else
            low = middle;
    }
    return 0.5 * (low + high);
}

void KeepFirst(std::optional<double> &first, double at, double start, double end) {
    if (at >= start && at < end && (!first || at < *first))
        first = at;
}

} // namespace

DayTwilight TwilightOfDay(double start, double latitude, double longitude) {
    DayTwilight twilight;
    const double end = start + 1;
    // The universal-time days that overlap the day, each with its own interpolation of the Sun
    for (double D = std::floor(start); D < end; ++D) {
        const EventDay day = EventDayOf(TimeFunc::Body::Sun, D, latitude, longitude);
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
                const double at = D + Crossing(day, h0, (j - 1) * SearchStep, j * SearchStep, after);
                KeepFirst(after ? twilight[kind].dawn : twilight[kind].dusk, at, start, end);
            }
        }
    }
    return twilight;
}

} // namespace noctarion::sky
