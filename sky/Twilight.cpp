// Twilight from the engine's rise and set search at the depressions of civil, nautical and astronomical
// twilight (Meeus, Astronomical Algorithms, chapter 15).
#include "sky/Twilight.h"

#include "astro/EngineInternals.h"
#include "astro/TimeFunc.h"

#include <cmath>

namespace noctarion::sky {

namespace {

using namespace TimeFunc::Internal;
using TimeFunc::EventDay;

// The first instant of the crossings of a universal-time day D (day fractions) that lies in [start, end).
void KeepFirst(std::optional<double> &first, const Crossings &crossings, double D, double start, double end) {
    for (std::size_t i = 0; i < crossings.Size; ++i) {
        const double at = D + crossings.Instants[i];
        if (at >= start && at < end && (!first || at < *first))
            first = at;
    }
}

} // namespace

DayTwilight TwilightOfDay(double start, double latitude, double longitude) {
    DayTwilight twilight;
    const double end = start + 1;
    // The universal-time days that overlap the day, each with its own interpolation of the Sun
    for (double D = std::floor(start); D < end; ++D) {
        EventDay day = EventDayOf(TimeFunc::Body::Sun, D, latitude, longitude);
        for (std::size_t kind = 0; kind < twilight.size(); ++kind) {
            day.StandardAltitude = -TwilightDepression[kind];
            const RiseAndSetCrossings crossings = EventCrossings(day, TheDay);
            KeepFirst(twilight[kind].dawn, crossings.Rise, D, start, end);
            KeepFirst(twilight[kind].dusk, crossings.Set, D, start, end);
        }
    }
    return twilight;
}

} // namespace noctarion::sky
