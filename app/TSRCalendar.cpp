// SPDX-License-Identifier: GPL-3.0-or-later
// The month grid's date rules, marks and notes, its place and options, and the day's astronomical record.
#include "app/TSRCalendar.h"

#include "figures/ZonedDay.h"

#include "astro/CivilDate.h"

#include <cmath>
#include <utility>

namespace noctarion {
namespace {

double timeOfDayFraction(const QDateTime &moment) {
    // The fraction of the day gone by, for adding to a whole day number: 18:00 is 64,800,000 ms of
    // 86,400,000, so 0.75.
    return moment.time().msecsSinceStartOfDay() / 86400000.0;
}

// The month is tested before DaysInMonth is asked, so that call gets only months 1 to 12. 29
// February of 2023 fails here, as that month has 28 days.
bool dateExists(int year, int month, int day) {
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= TimeFunc::DaysInMonth(year, month);
}

// Clears the flag when RecalcDay ends, also through an exception.
struct RecalculatingScope {
    bool &flag;
    explicit RecalculatingScope(bool &f) : flag(f) { flag = true; }
    ~RecalculatingScope() { flag = false; }
    // A copy's destructor would clear the flag while the recalculation still runs.
    RecalculatingScope(const RecalculatingScope &) = delete;
    RecalculatingScope &operator=(const RecalculatingScope &) = delete;
};

} // namespace

TSRCalendar::TSRCalendar(std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent), now_(std::move(now)) {
    setObjectName(QStringLiteral("SRCalendar"));
    installAccessibleInterface();
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the background before a paint, so paintEvent has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The clock is read once, so that date and time of day belong to the same moment even around
    // midnight.
    const QDateTime moment = now_();
    const QDate date = moment.date();
    year_ = date.year();
    month_ = date.month();
    day_ = date.day();
    selectedDateTime_ = TimeFunc::EncodeDate(year_, month_, day_) + timeOfDayFraction(moment);
    recalcOwn();
}

// Only SetYear and SetMonth can bring a date that does not exist, since SetDay and SetDate test
// theirs first. Month 2 written on 31 March keeps 31 March, but the steps after the date still
// run, OnChange included.
void TSRCalendar::writeDate(int year, int month, int day, PartChanged part) {
    if (dateExists(year, month, day)) {
        year_ = year;
        month_ = month;
        day_ = day;
        selectedDateTime_ = TimeFunc::EncodeDate(year, month, day) + timeOfDayFraction(now_());
    }
    if (part == PartChanged::MonthOrYear && (options_ & coAutoDeleteMarks)) {
        marks_.fill(false);
        ClearDayNotes();
    }
    // The record is marked as due before OnChange goes out, so a slot that reads AstroDay() gets
    // the one for the new date.
    recalcOwn();
    announceSelectedDay();
    emit OnChange();
}

void TSRCalendar::SetYear(int year) {
    if (year < 1 || year == year_)
        return;
    writeDate(year, month_, day_, PartChanged::MonthOrYear);
}

void TSRCalendar::SetMonth(int month) {
    if (month < 1 || month == month_ || month > 12)
        return;
    writeDate(year_, month, day_, PartChanged::MonthOrYear);
}

void TSRCalendar::SetDay(int day) {
    if (day < 1 || day == day_ || day > TimeFunc::DaysInMonth(year_, month_))
        return;
    writeDate(year_, month_, day, PartChanged::Day);
}

// Writing the parts together reaches dates that single steps would not: from 31 March to 30 April,
// SetMonth(4) alone would meet 31 April and keep the old date.
void TSRCalendar::SetDate(int year, int month, int day) {
    if (!dateExists(year, month, day) || (year == year_ && month == month_ && day == day_))
        return;
    writeDate(year, month, day,
              year == year_ && month == month_ ? PartChanged::Day : PartChanged::MonthOrYear);
}

void TSRCalendar::SelectToday() {
    const QDate today = now_().date();
    SetDate(today.year(), today.month(), today.day());
}

void TSRCalendar::SetDayMark(int day, bool marked) {
    if (day < 1 || day > 31 || marks_[day] == marked)
        return;
    marks_[day] = marked;
    update();
}

bool TSRCalendar::DayMark(int day) const {
    return day >= 1 && day <= 31 && marks_[day];
}

void TSRCalendar::SetDayNote(int day, const QString &note) {
    if (day >= 1 && day <= 31)
        notes_[day] = note;
}

// The record is only marked as due, so several setters called in a row cost one computation at the
// next AstroDay().
template <class Value> void TSRCalendar::setAndRecalc(Value &field, Value value) {
    if (value == field)
        return;
    field = value;
    recalcOwn();
}

void TSRCalendar::SetStartOfWeek(TDayOfWeek start) {
    setAndRecalc(startOfWeek_, start);
}

void TSRCalendar::SetLatitude(float latitude) {
    setAndRecalc(latitude_, latitude);
}

void TSRCalendar::SetLongitude(float longitude) {
    setAndRecalc(longitude_, longitude);
}

void TSRCalendar::SetLocation(float latitude, float longitude, double offsetHours) {
    latitude_ = latitude;
    longitude_ = longitude;
    RecalcDay(offsetHours);
}

void TSRCalendar::SetLocation(float latitude, float longitude, const zones::Zone &zone) {
    latitude_ = latitude;
    longitude_ = longitude;
    RecalcDay(zone);
}

void TSRCalendar::SetCalendarOptions(TCalendarOptions options) {
    AstroDay(); // a recalculation still due is made with the options it was due under
    setAndRecalc(options_, options);
}

void TSRCalendar::RecalcDay(double offsetHours) {
    RecalculatingScope scope(recalculating_);
    // Drops a recalculation still due; otherwise the next AstroDay() would replace this record
    // with one for the default zone.
    ownRecalcPending_ = false;
    if (options_ & coCalcAstroData) {
        // The Moon part and the Sun part (CalcMoonData and CalcSunData) at once
        computeRecord(zones::Zone::FixedOffset(offsetHours));
    }
    // The month's layout follows from the date and the first day of the week; repainting moves the
    // selection to the selected day's cell.
    update();
}

void TSRCalendar::RecalcDay(const zones::Zone &zone) {
    // A fixed offset goes through the virtual overload, so an override sees it too. This happens
    // before the scope below is made, as an inner scope would clear the flag on its return.
    if (!zone.isNamed()) {
        RecalcDay(zone.fixedOffsetHours());
        return;
    }
    RecalculatingScope scope(recalculating_);
    ownRecalcPending_ = false;
    if (options_ & coCalcAstroData)
        computeRecord(zone);
    update();
}

void TSRCalendar::recalcOwn() {
    ownRecalcPending_ = true;
    update();
}

// Const for its callers, yet it may run the engine and fill the mutable record. Without
// coCalcAstroData the last record is returned unchanged.
const AstroDay &TSRCalendar::AstroDay() const {
    if (ownRecalcPending_) {
        ownRecalcPending_ = false;
        if (options_ & coCalcAstroData)
            computeRecord(zones::Zone());
    }
    return astroDay_;
}

void TSRCalendar::SetLocalDay(bool localDay) {
    // Nothing is computed here, but the flag is one of the RecordInputs, so the next computeRecord
    // finds a difference even at the same instant and place.
    localDay_ = localDay;
}

void TSRCalendar::computeRecord(const zones::Zone &zone) const {
    const RecordInputs inputs{selectedDateTime_, latitude_, longitude_, zone, localDay_};
    if (recordInputs_ == inputs)
        return;
    recordInputs_.reset(); // a computation that fails leaves a record of no known inputs
    ++recordsComputed_;
    if (localDay_) {
        // The events of the local day, the Moon's distance and illumination as for the universal-time day.
        const figures::ZonedLocalDay local =
            figures::CalcZonedLocalDay(selectedDateTime_, latitude_, longitude_, zone);
        figures::CalcZonedMoonFigures(astroDay_, selectedDateTime_, zone);
        // The order must match that of local.events, since both are walked with one index.
        double *const times[DayEventCount] = {&astroDay_.MoonRise, &astroDay_.MoonSet, &astroDay_.MoonTransit,
                                              &astroDay_.SunRise,  &astroDay_.SunSet,  &astroDay_.SunTransit};
        const double localDate = std::floor(selectedDateTime_);
        for (std::size_t i = 0; i < DayEventCount; ++i) {
            // An event missing from the local day gets its Present flag cleared and the day's
            // midnight as its time: for the instant 45000.75 that is 45000.0. Readers must look at
            // Present first.
            astroDay_.Present[i] = local.events[i].has_value();
            *times[i] = local.events[i].value_or(localDate);
        }
    } else if (zone.isNamed()) {
        astroDay_ = figures::CalcZonedDay(selectedDateTime_, latitude_, longitude_, zone).record;
    } else {
        CalcDayRecord(astroDay_, selectedDateTime_, latitude_, longitude_, zone.fixedOffsetHours());
    }
    // Stored last, so only a finished record can be reused.
    recordInputs_ = inputs;
}

} // namespace noctarion
