// SPDX-License-Identifier: GPL-3.0-or-later
// TSRCalendar: the month grid that holds the program's selected date. 7 x 7 cells: a fixed row of the
// locale's abbreviated weekday names above six week rows. A screen reader finds it as a table of six week
// rows under the weekdays as column headers, the selected day the selected cell, each day described by its
// date and marks. Besides the date it holds the observer's place and the selected day's astronomical record
// (AstroDay), which RecalcDay computes. Its members are defined by subject: the date, the place and the
// record in TSRCalendar.cpp, the look in TSRCalendarPaint.cpp, the mouse, keys and menu in
// TSRCalendarInput.cpp, the screen reader's table in TSRCalendarAccessible.cpp.
#pragma once

#include "astro/AstroDay.h"
#include "zones/Zone.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace noctarion {
class TSRCalendar : public QWidget {
    Q_OBJECT

public:
    enum TDayOfWeek { dowSunday, dowMonday };

    // Options of the grid (a set of flags).
    enum TCalendarOption : unsigned {
        coAutoDeleteMarks = 1U << 0, // a change of month or year clears every day mark
        coCalcAstroData = 1U << 1,   // RecalcDay computes the AstroDay
        coFrameSelection = 1U << 3,  // the selected cell is framed instead of filled
        coGridLines = 1U << 4,
        coShowMarks = 1U << 6,      // marked days are painted in the marked colours
        coUseCurrentDate = 1U << 7, // today's date is painted bold in the today colours
    };
    using TCalendarOptions = unsigned;

    // The clock gives the local wall-clock time: the grid starts on its date, stamps every date it sets
    // with its time of day and paints its date as today.
    explicit TSRCalendar(std::function<QDateTime()> now, QWidget *parent = nullptr);

    // The selected date and time as a SerialDateTime (days since 1899-12-30 00:00): the selected day plus
    // the wall-clock time of day at the moment the date was last set.
    double SelectedDateTime() const { return selectedDateTime_; }
    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    // Writing a part: a value below 1 or equal to the current one is ignored, as are a month above 12 and
    // a day beyond the shown month. Otherwise the date is rebuilt from the written part, the two others and
    // the current time of day; a date that does not exist (29 February written into a common year) leaves
    // the old date. Every accepted write then runs RecalcDay(0) and emits OnChange; a write of the month or
    // year clears all day marks (coAutoDeleteMarks).
    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);
    // Writes the three parts at once, by the same rules: a date that does not exist, or the current one,
    // is ignored; a new month or year clears the day marks.
    void SetDate(int year, int month, int day);

    // Today's date by the clock, written by the same rules (Home, and "Today" in the window's menu).
    void SelectToday();

    // Marks of days 1..31 of the shown month; other days are ignored. No event fires.
    void SetDayMark(int day, bool marked);
    bool DayMark(int day) const;
    // What a mark means, for screen readers ("good fish day").
    void SetMarkDescription(const QString &description) { markDescription_ = description; }
    // A note on a day of the shown month ("full moon"), for screen readers; cleared with the marks.
    void SetDayNote(int day, const QString &note);
    void ClearDayNotes() { notes_.fill(QString()); }
    // The sky's events of a day of the shown month, one a line (the window's); shown when the pointer rests
    // on the day and told to screen readers with its description.
    void SetDaySkyEvents(std::function<QStringList(int day)> events) { skyEvents_ = std::move(events); }
    QStringList DaySkyEvents(int day) const { return skyEvents_ ? skyEvents_(day) : QStringList(); }
    // What a screen reader says of a day besides its number: today, its note, its mark, its sky events.
    QString DayDescription(int day) const;
    // The weekday of a heading column 0..6 as the locale names it in a form.
    QString WeekdayName(int column, QLocale::FormatType format) const;
    // A heading as shown: the locale's short name, or its narrow name in a locale whose short names do not
    // all fit their cells (the Arabic ones are whole words).
    QString HeadingText(int column) const;

    TDayOfWeek StartOfWeek() const { return startOfWeek_; }
    // A different value lays the month out anew (RecalcDay(0)); the selected date stays.
    void SetStartOfWeek(TDayOfWeek start);

    // The observer in degrees (north positive, west positive). A changed value runs RecalcDay(0).
    float Latitude() const { return latitude_; }
    float Longitude() const { return longitude_; }
    void SetLatitude(float latitude);
    void SetLongitude(float longitude);
    // The observer moves: both values, then RecalcDay(offsetHours) once, changed or not.
    void SetLocation(float latitude, float longitude, double offsetHours);
    // The same in a zone (a named zone: each time at the zone's offset at its instant).
    void SetLocation(float latitude, float longitude, const zones::Zone &zone);

    TCalendarOptions CalendarOptions() const { return options_; }
    // A different set runs RecalcDay(0).
    void SetCalendarOptions(TCalendarOptions options);

    // True only while RecalcDay runs.
    bool Recalculating() const { return recalculating_; }
    // Recomputes the selected day's record for the selected instant and the observer, with the six times
    // shifted by offsetHours (universal time + offset = local clock time), when coCalcAstroData is set;
    // lays the month out and moves the selection to the selected day. Emits no event.
    virtual void RecalcDay(double offsetHours);
    // The same in a zone: a fixed offset as RecalcDay(its hours); a named zone with each time at the zone's
    // offset at its own instant (figures::CalcZonedDay).
    void RecalcDay(const zones::Zone &zone);
    const noctarion::AstroDay &AstroDay() const;
    // Which day the six times belong to: the universal-time day of the selected instant, or with localDay
    // its local day (midnight to midnight on the zone's clock). The next RecalcDay computes it.
    void SetLocalDay(bool localDay);
    bool LocalDay() const { return localDay_; }
    // How often the record has been computed: RecalcDay runs the engine only for inputs (instant, place,
    // zone, day) other than those of the record it holds.
    std::size_t RecordsComputed() const { return recordsComputed_; }

    // The grid's cells: seven columns, and a heading row above six week rows.
    static constexpr int Columns = 7;
    static constexpr int Rows = 7;
    // Cell geometry: the grid cell (column 0..6, row 0..6) under a point, and the day shown in a cell
    // (0 for a heading or an empty cell). Tests click cells through cellRect.
    QRect cellRect(int column, int row) const;
    int dayAt(int column, int row) const;

    QSize sizeHint() const override { return {265, 129}; }

    // The grid's interface for screen readers (installed once, by the first grid).
    static void installAccessibleInterface();

signals:
    void OnChange();       // after every accepted write of Year, Month or Day
    void OnClick(int day); // when the user selects a day cell, before the day is written: the day chosen
    // The user asks for the grid's menu: a right-click, the context-menu key or Shift+F10. The menu's place
    // on the screen: the pointer's, or the selected day's cell for a key.
    void ContextMenuRequested(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A tooltip over a day lists its sky events.
    bool event(QEvent *event) override;

private:
    // The setters of the layout and the place: a changed value is taken and the day recomputed.
    template <class Value> void setAndRecalc(Value &field, Value value);
    // The grid's own RecalcDay(0): the month laid out at once, the record when it is next read (the
    // window's RecalcDay in its zone, which follows every change it makes, takes its place).
    void recalcOwn();
    // The record for the zone, unless it holds that of the same inputs already.
    void computeRecord(const zones::Zone &zone) const;
    struct RecordInputs {
        double selectedDateTime;
        float latitude, longitude;
        zones::Zone zone;
        bool localDay;
        bool operator==(const RecordInputs &) const = default;
    };
    enum class PartChanged { Day, MonthOrYear };
    // Sets the whole date (kept when it does not exist), stamps the current time of day, recomputes and
    // emits OnChange.
    void writeDate(int year, int month, int day, PartChanged part);
    // Column 0..6 of day 1 of the shown month, counted from the first day of the week.
    int firstDayColumn() const;
    void moveToPreviousMonthEnd();
    void moveToNextMonthStart();
    // Page Up and Page Down: the same day so many months on (the month's last day where it is shorter),
    // as a change of month.
    void moveByMonths(int months);
    void selectDayByUser(int day);
    // Short where every short weekday name fits its heading cell, else narrow.
    QLocale::FormatType headingFormat() const;
    // Tells a screen reader which day is selected now, and that it has the focus.
    void announceSelectedDay();
    void announceFocusedDay();
    // The menu asked for with a key: at the selected day's cell, its first item active.
    void requestMenuByKey();
    // The selected day's cell on the screen, where a menu asked for with a key opens.
    QPoint selectedCellOnScreen() const;

    std::function<QDateTime()> now_;
    double selectedDateTime_ = 0;
    int year_ = 1900, month_ = 1, day_ = 1;
    std::array<bool, 32> marks_{};
    std::array<QString, 32> notes_;
    QString markDescription_;
    std::function<QStringList(int)> skyEvents_;
    TDayOfWeek startOfWeek_ = dowSunday;
    float latitude_ = 51.6F;
    float longitude_ = -7.5F;
    TCalendarOptions options_ =
        coAutoDeleteMarks | coCalcAstroData | coGridLines | coFrameSelection | coShowMarks | coUseCurrentDate;
    bool recalculating_ = false;
    // The platform turned the context-menu key into a menu request already; its key press asks no more.
    bool menuKeyAnswered_ = false;
    bool localDay_ = false;
    // The record and what it was computed for; the grid's own recalculation waits until it is read.
    mutable noctarion::AstroDay astroDay_;
    mutable std::optional<RecordInputs> recordInputs_;
    mutable bool ownRecalcPending_ = false;
    mutable std::size_t recordsComputed_ = 0;
};

} // namespace noctarion
