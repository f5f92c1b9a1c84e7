// SPDX-License-Identifier: GPL-3.0-or-later
// Every day from 1700-01-01 to 2500-12-31 through the day record (CalcMoonData + CalcSunData) at the places
// that stress the engine, with the zone offsets -12, 0 and +13.5 hours, and through the phase model. The
// clock time carried with the selected day changes from day to day. One test case per century, so CTest runs
// them side by side.
#include "astro/AstroDay.h"
#include "astro/CivilDate.h"
#include "astro/TimeOfDay.h"
#include "location/LocationRules.h"
#include "phase/PhaseModel.h"
#include "tests/support/ClockText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

using namespace noctarion;

namespace {

using noctarion::location::Location;
using noctarion::location::LocationFromRows;

struct Place {
    const char *name;
    Location location; // as the window hands it on: latitude north positive, longitude WEST positive
    bool polar;        // a hundredth of a degree from a pole
};

// The list rows give the extremes: "89°N"/"99" is 89.991°N, "180°W"/"99" is 180.991°W, "00°N"/"00" 0.001°N.
const std::array<Place, 7> &SweepPlaces() {
    static const std::array<Place, 7> places = {{
        {"89.991N 0.001W", LocationFromRows(0, 99, 180, 0), true},
        {"89.991S 0.001E", LocationFromRows(179, 99, 181, 0), true},
        {"0.001N 0.001E", LocationFromRows(89, 0, 181, 0), false},
        {"0.001S 180.991W", LocationFromRows(90, 0, 0, 99), false},
        {"0.001N 180.991E", LocationFromRows(89, 0, 361, 99), false},
        {"51.5N 0.1W", Location{51.5F, 0.1F}, false},
        {"33.9S 151.2E", Location{-33.9F, -151.2F}, false},
    }};
    return places;
}

constexpr std::array<double, 3> ZoneOffsets = {-12.0, 0.0, 13.5};

// The Moon's geocentric distance keeps within about 356,400 km (perigee) and 406,720 km (apogee) in these
// centuries.
constexpr double NearestMoonKm = 356000;
constexpr double FarthestMoonKm = 407000;
// An event of the universal-time day D0, in days from 0h UT of D0 (they come out within 0..1.07), with room
// for the correction passes.
constexpr double EarliestEventDays = -1.0;
constexpr double LatestEventDays = 2.0;

// Collects what is wrong without flooding the log: the count, and the first few cases in words.
class Findings {
public:
    template <class Describe> void check(bool ok, Describe describe) {
        if (ok)
            return;
        if (count_++ < 25)
            text_ += describe() + "\n";
    }
    long count() const { return count_; }
    const std::string &text() const { return text_; }

private:
    long count_ = 0;
    std::string text_;
};

// What a century's sweep saw, printed beside the verdict.
struct Extremes {
    long days = 0, records = 0, moonDashes = 0, sunDashes = 0;
    double nearest = std::numeric_limits<double>::infinity(), farthest = 0;
    double earliestEvent = 0, latestEvent = 0;
};

// The six time labels as the window writes them: the time of day, and "-" for the Moon's three when its
// rise and set texts agree, for the Sun's rise and set when theirs agree.
std::array<std::string, 6> WindowTimeTexts(const AstroDay &day) {
    std::array<std::string, 6> texts = {
        TimeFunc::FormatTimeOfDay24(day.MoonRise),    TimeFunc::FormatTimeOfDay24(day.MoonSet),
        TimeFunc::FormatTimeOfDay24(day.MoonTransit), TimeFunc::FormatTimeOfDay24(day.SunRise),
        TimeFunc::FormatTimeOfDay24(day.SunSet),      TimeFunc::FormatTimeOfDay24(day.SunTransit)};
    if (texts[0] == texts[1])
        texts[0] = texts[1] = texts[2] = "-";
    if (texts[3] == texts[4])
        texts[3] = texts[4] = "-";
    return texts;
}

// The slots the two ladders can give: waxing 1..12, 14, 15, 16; waning 1, 17, 19, 21..31.
bool OnLadder(int pictureIndex, bool waxing) {
    if (pictureIndex == 1)
        return true;
    if (waxing)
        return (pictureIndex >= 2 && pictureIndex <= 12) || (pictureIndex >= 14 && pictureIndex <= 16);
    return pictureIndex == 17 || pictureIndex == 19 || (pictureIndex >= 21 && pictureIndex <= 31);
}

std::string DateText(int year, int month, int day) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

void CheckPhaseOfDay(Findings &findings, int year, int month, int day, const std::string &date) {
    const int h = noctarion::phase::PhaseValue(year, month, day);
    const int hn = noctarion::phase::NextDayPhaseValue(year, month, day);
    const int picture = noctarion::phase::PictureIndex(h, hn);
    findings.check(h >= 0 && h <= 10000 && hn >= 0 && hn <= 10000 &&
                       OnLadder(picture, noctarion::phase::IsWaxing(h, hn)),
                   [&] {
                       return date + ": PhaseValue " + std::to_string(h) + ", next " + std::to_string(hn) +
                              " give PictureIndex " + std::to_string(picture);
                   });
}

// One day record of the selected instant S (day D0) at a place and zone, as the window would show it.
void CheckRecord(Findings &findings, Extremes &seen, const Place &place, double offset, double D0, double S,
                 int month, int dayOfMonth, const std::string &date) {
    AstroDay record;
    CalcMoonData(record, S, place.location.latitude, place.location.longitude, offset);
    CalcSunData(record, S, place.location.latitude, place.location.longitude, offset);
    ++seen.records;
    const auto where = [&] { return date + " at " + place.name + ", zone " + std::to_string(offset) + ": "; };

    const std::array<double, 6> events = {record.MoonRise, record.MoonSet, record.MoonTransit,
                                          record.SunRise,  record.SunSet,  record.SunTransit};
    const bool finite = std::isfinite(record.MoonDistance) && std::isfinite(record.MoonIllumination) &&
                        std::all_of(events.begin(), events.end(), [](double e) { return std::isfinite(e); });
    findings.check(finite, [&] { return where() + "a field is not finite"; });
    if (!finite)
        return;

    findings.check(record.MoonIllumination >= 0 && record.MoonIllumination <= 1,
                   [&] { return where() + "illumination " + std::to_string(record.MoonIllumination); });
    findings.check(record.MoonDistance >= NearestMoonKm && record.MoonDistance <= FarthestMoonKm,
                   [&] { return where() + "distance " + std::to_string(record.MoonDistance); });
    seen.nearest = std::min(seen.nearest, record.MoonDistance);
    seen.farthest = std::max(seen.farthest, record.MoonDistance);

    const std::array<std::string, 6> texts = WindowTimeTexts(record);
    for (const std::string &text : texts)
        findings.check(text == "-" || IsClockText(text),
                       [&] { return where() + "time text \"" + text + "\""; });
    findings.check(IsClockText(texts[5]), [&] { return where() + "no sun transit"; });
    seen.moonDashes += texts[0] == "-";
    seen.sunDashes += texts[3] == "-";

    if (place.polar) {
        // Midsummer and midwinter at a pole: the Sun stays up, or down, all day. Near a pole the corrections
        // of a rise or set that does happen are ill-conditioned (cos latitude ~ 1.6e-4), so its date is not
        // held to its day there.
        if (dayOfMonth == 21 && (month == 6 || month == 12))
            findings.check(texts[3] == "-", [&] { return where() + "the Sun rises at a pole"; });
        return;
    }
    // Away from the poles the Sun rises and sets every day, and every event lies around its day. A rise
    // equal to its set bit for bit is a missing event, whose date has no meaning.
    findings.check(texts[3] != "-", [&] { return where() + "the Sun neither rises nor sets"; });
    const bool moonMissing = record.MoonRise == record.MoonSet;
    for (std::size_t e = 0; e < events.size(); ++e) {
        if (e < 2 && moonMissing)
            continue;
        const double fromDay = events[e] - offset / 24.0 - D0;
        seen.earliestEvent = std::min(seen.earliestEvent, fromDay);
        seen.latestEvent = std::max(seen.latestEvent, fromDay);
        findings.check(fromDay >= EarliestEventDays && fromDay <= LatestEventDays, [&] {
            return where() + "event " + std::to_string(e) + " is " + std::to_string(fromDay) +
                   " days from 0h UT";
        });
    }
}

struct Span {
    int firstYear;
    int lastYear;
};

// A failing case names its century ("years 1700..1799") instead of the bytes of the struct.
void PrintTo(const Span &span, std::ostream *os) {
    *os << "years " << span.firstYear << ".." << span.lastYear;
}

class DaySweep : public testing::TestWithParam<Span> {};

TEST_P(DaySweep, EveryDayGivesAWellFormedRecordAtEveryPlace) {
    const Span span = GetParam();
    Findings findings;
    Extremes seen;
    const double sweepStart = TimeFunc::EncodeDate(1700, 1, 1);
    double expectedSerial = TimeFunc::EncodeDate(span.firstYear, 1, 1);
    for (int year = span.firstYear; year <= span.lastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int dayOfMonth = 1; dayOfMonth <= TimeFunc::DaysInMonth(year, month); ++dayOfMonth) {
                const std::string date = DateText(year, month, dayOfMonth);
                const double D0 = TimeFunc::EncodeDate(year, month, dayOfMonth);
                findings.check(D0 == expectedSerial, [&] { return date + ": serial day out of sequence"; });
                expectedSerial = D0 + 1;
                ++seen.days;

                // The clock time carried with the selected day: a different minute each day, every minute of
                // the day once in 1440 days.
                const auto dayIndex = static_cast<long>(D0 - sweepStart);
                const double S = D0 + static_cast<double>((dayIndex * 37) % 1440) / 1440.0;
                int decodedYear = 0, decodedMonth = 0, decodedDay = 0;
                TimeFunc::DecodeDate(S, decodedYear, decodedMonth, decodedDay);
                findings.check(decodedYear == year && decodedMonth == month && decodedDay == dayOfMonth,
                               [&] { return date + ": DecodeDate gives another day"; });

                CheckPhaseOfDay(findings, year, month, dayOfMonth, date);
                for (const Place &place : SweepPlaces())
                    for (const double offset : ZoneOffsets)
                        CheckRecord(findings, seen, place, offset, D0, S, month, dayOfMonth, date);
            }
        }
    }

    std::printf(
        "%d..%d: %ld days, %ld records; Moon %.0f..%.0f km; events away from the poles %.3f..%.3f days "
        "from 0h UT; '-' for the Moon %ld, for the Sun %ld\n",
        span.firstYear, span.lastYear, seen.days, seen.records, seen.nearest, seen.farthest,
        seen.earliestEvent, seen.latestEvent, seen.moonDashes, seen.sunDashes);
    EXPECT_EQ(findings.count(), 0) << findings.text();
}

// The centuries of the year list, 2500 with the last; together every day from 1700-01-01 to 2500-12-31.
INSTANTIATE_TEST_SUITE_P(Centuries, DaySweep,
                         testing::Values(Span{1700, 1799}, Span{1800, 1899}, Span{1900, 1999},
                                         Span{2000, 2099}, Span{2100, 2199}, Span{2200, 2299},
                                         Span{2300, 2399}, Span{2400, 2500}),
                         [](const testing::TestParamInfo<Span> &info) {
                             return "From" + std::to_string(info.param.firstYear);
                         });

} // namespace
