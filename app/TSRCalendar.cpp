// The month grid: date rules, selection by mouse and keys, painting, and the day's astronomical record.
#include "app/TSRCalendar.h"

#include "astro/CivilDate.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <utility>

namespace {

constexpr int Columns = 7;
constexpr int Rows = 7;  // the heading row and six week rows
constexpr int GridLine = 1;

// Fixed colours of the grid's cell kinds.
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Lime(0x00, 0xFF, 0x00);
const QColor Gray(0x80, 0x80, 0x80);

double timeOfDayFraction(const QDateTime &moment)
{
    return moment.time().msecsSinceStartOfDay() / 86400000.0;
}

bool dateExists(int year, int month, int day)
{
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= TimeFunc::DaysInMonth(year, month);
}

// Clears the flag when RecalcDay ends, also through an exception.
struct RecalculatingScope {
    bool &flag;
    explicit RecalculatingScope(bool &f) : flag(f) { flag = true; }
    ~RecalculatingScope() { flag = false; }
    RecalculatingScope(const RecalculatingScope &) = delete;
    RecalculatingScope &operator=(const RecalculatingScope &) = delete;
};

} // namespace

TSRCalendar::TSRCalendar(std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent), now_(std::move(now))
{
    setObjectName(QStringLiteral("SRCalendar"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QDateTime moment = now_();
    const QDate date = moment.date();
    year_ = date.year();
    month_ = date.month();
    day_ = date.day();
    selectedDateTime_ = TimeFunc::EncodeDate(year_, month_, day_) + timeOfDayFraction(moment);
    RecalcDay(0);
}

void TSRCalendar::writeDate(int year, int month, int day, PartChanged part)
{
    if (dateExists(year, month, day)) {
        year_ = year;
        month_ = month;
        day_ = day;
        selectedDateTime_ = TimeFunc::EncodeDate(year, month, day) + timeOfDayFraction(now_());
    }
    if (part == PartChanged::MonthOrYear && (options_ & coAutoDeleteMarks))
        marks_.fill(false);
    RecalcDay(0);
    emit OnChange();
}

void TSRCalendar::SetYear(int year)
{
    if (year < 1 || year == year_)
        return;
    writeDate(year, month_, day_, PartChanged::MonthOrYear);
}

void TSRCalendar::SetMonth(int month)
{
    if (month < 1 || month == month_ || month > 12)
        return;
    writeDate(year_, month, day_, PartChanged::MonthOrYear);
}

void TSRCalendar::SetDay(int day)
{
    if (day < 1 || day == day_ || day > TimeFunc::DaysInMonth(year_, month_))
        return;
    writeDate(year_, month_, day, PartChanged::Day);
}

void TSRCalendar::SetDate(int year, int month, int day) {
    if (!dateExists(year, month, day) || (year == year_ && month == month_ && day == day_))
        return;
    writeDate(year, month, day,
              year == year_ && month == month_ ? PartChanged::Day : PartChanged::MonthOrYear);
}

void TSRCalendar::SetDayMark(int day, bool marked)
{
    if (day < 1 || day > 31 || marks_[day] == marked)
        return;
    marks_[day] = marked;
    update();
}

bool TSRCalendar::DayMark(int day) const
{
    return day >= 1 && day <= 31 && marks_[day];
}

template <class Value>
void TSRCalendar::setAndRecalc(Value &field, Value value)
{
    if (value == field)
        return;
    field = value;
    RecalcDay(0);
}

void TSRCalendar::SetStartOfWeek(TDayOfWeek start)
{
    setAndRecalc(startOfWeek_, start);
}

void TSRCalendar::SetLatitude(float latitude)
{
    setAndRecalc(latitude_, latitude);
}

void TSRCalendar::SetLongitude(float longitude)
{
    setAndRecalc(longitude_, longitude);
}

void TSRCalendar::SetLocation(float latitude, float longitude, double offsetHours)
{
    latitude_ = latitude;
    longitude_ = longitude;
    RecalcDay(offsetHours);
}

void TSRCalendar::SetCalendarOptions(TCalendarOptions options)
{
    setAndRecalc(options_, options);
}

void TSRCalendar::RecalcDay(double offsetHours)
{
    RecalculatingScope scope(recalculating_);
    if (options_ & coCalcAstroData) {
        CalcMoonData(astroDay_, selectedDateTime_, latitude_, longitude_, offsetHours);
        CalcSunData(astroDay_, selectedDateTime_, latitude_, longitude_, offsetHours);
    }
    // The month's layout follows from the date and the first day of the week; repainting moves the
    // selection to the selected day's cell.
    update();
}

// ---- Layout -------------------------------------------------------------------------------------------

int TSRCalendar::firstDayColumn() const
{
    const int weekday = TimeFunc::DayOfWeek(TimeFunc::EncodeDate(year_, month_, 1));  // 0 = Sunday
    return startOfWeek_ == dowSunday ? weekday : (weekday + 6) % 7;
}

QRect TSRCalendar::cellRect(int column, int row) const
{
    const int cellWidth = (width() - (Columns - 1) * GridLine) / Columns;
    const int cellHeight = (height() - (Rows - 1) * GridLine) / Rows;
    return {column * (cellWidth + GridLine), row * (cellHeight + GridLine), cellWidth, cellHeight};
}

int TSRCalendar::dayAt(int column, int row) const
{
    if (column < 0 || column >= Columns || row < 1 || row >= Rows)
        return 0;
    const int day = (row - 1) * Columns + column - firstDayColumn() + 1;
    return day >= 1 && day <= TimeFunc::DaysInMonth(year_, month_) ? day : 0;
}

// ---- Painting ---------------------------------------------------------------------------------------

void TSRCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    // Grid lines show between the cells; the strip below the last row is window colour.
    painter.fillRect(rect(), (options_ & coGridLines) ? pal.color(QPalette::Mid) : pal.color(QPalette::Base));
    const QRect lastCell = cellRect(Columns - 1, Rows - 1);
    painter.fillRect(QRect(0, lastCell.bottom() + 1, width(), height() - lastCell.bottom() - 1),
                     pal.color(QPalette::Base));

    QFont regular = font();
    regular.setBold(false);
    QFont bold = font();
    bold.setBold(true);

    const int sundayColumn = startOfWeek_ == dowSunday ? 0 : 6;
    const QLocale locale;
    for (int column = 0; column < Columns; ++column) {
        const QRect cell = cellRect(column, 0);
        const QBrush face = pal.brush(QPalette::Button);
        qDrawWinButton(&painter, cell, pal, false, &face);
        // Qt numbers the weekdays 1 = Monday .. 7 = Sunday.
        const int qtWeekday = startOfWeek_ == dowSunday ? (column == 0 ? 7 : column) : column + 1;
        painter.setFont(bold);
        painter.setPen(column == sundayColumn ? Maroon : pal.color(QPalette::ButtonText));
        painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine,
                         locale.dayName(qtWeekday, QLocale::ShortFormat));
    }

    const QDate today = now_().date();
    const int daysInMonth = TimeFunc::DaysInMonth(year_, month_);
    const int firstColumn = firstDayColumn();
    for (int row = 1; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const QRect cell = cellRect(column, row);
            const int day = (row - 1) * Columns + column - firstColumn + 1;
            if (day < 1 || day > daysInMonth) {
                painter.fillRect(cell, pal.color(QPalette::Base));
                continue;
            }
            QColor background = pal.color(QPalette::Base);
            QColor text = pal.color(QPalette::Text);
            bool isBold = false;
            const bool selected = day == day_;
            if (selected && !(options_ & coFrameSelection)) {
                background = pal.color(QPalette::Highlight);
                text = pal.color(QPalette::HighlightedText);
            }
            if (column == sundayColumn) {
                background = pal.color(QPalette::Base);
                text = Maroon;
            }
            if ((options_ & coUseCurrentDate) && today == QDate(year_, month_, day)) {
                isBold = true;
                background = pal.color(QPalette::Base);
                text = Blue;
            }
            if ((options_ & coShowMarks) && marks_[day]) {
                background = Lime;
                text = Gray;
            }
            if (selected && (options_ & coFrameSelection)) {
                painter.fillRect(cell, pal.color(QPalette::Highlight));  // a frame 2 pixels wide
                painter.fillRect(cell.adjusted(2, 2, -2, -2), background);
            } else {
                painter.fillRect(cell, background);
            }
            painter.setFont(isBold ? bold : regular);
            painter.setPen(text);
            painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, QString::number(day));
        }
    }
}

// ---- Selection by the user ----------------------------------------------------------------------

void TSRCalendar::selectDayByUser(int day)
{
    emit OnClick(day);
    SetDay(day);
}

void TSRCalendar::moveToPreviousMonthEnd()
{
    const int year = month_ == 1 ? year_ - 1 : year_;
    const int month = month_ == 1 ? 12 : month_ - 1;
    if (year < 1)
        return;
    writeDate(year, month, TimeFunc::DaysInMonth(year, month), PartChanged::MonthOrYear);
}

void TSRCalendar::moveToNextMonthStart()
{
    const int year = month_ == 12 ? year_ + 1 : year_;
    const int month = month_ == 12 ? 1 : month_ + 1;
    writeDate(year, month, 1, PartChanged::MonthOrYear);
}

void TSRCalendar::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    for (int row = 1; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            if (cellRect(column, row).contains(at)) {
                if (const int day = dayAt(column, row))
                    selectDayByUser(day);
                return;
            }
        }
    }
}

void TSRCalendar::keyPressEvent(QKeyEvent *event)
{
    const int last = TimeFunc::DaysInMonth(year_, month_);
    const int cell = day_ - 1 + firstDayColumn();
    const int column = cell % Columns;
    const int row = cell / Columns + 1;
    const bool menuKeyAnswered = std::exchange(menuKeyAnswered_, false);
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        if (!(event->key() == Qt::Key_Menu && menuKeyAnswered))
            emit ContextMenuRequested(selectedCellOnScreen());
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        if (day_ == 1)
            moveToPreviousMonthEnd();
        else if (column == 0)
            SetDay(day_ - 1);  // to the end of the week row above, without OnClick
        else
            selectDayByUser(day_ - 1);
        break;
    case Qt::Key_Right:
        if (day_ == last)
            moveToNextMonthStart();
        else if (column == Columns - 1)
            SetDay(day_ + 1);  // to the start of the week row below, without OnClick
        else
            selectDayByUser(day_ + 1);
        break;
    case Qt::Key_Up:
        if (row == 1)
            moveToPreviousMonthEnd();
        else if (day_ - Columns >= 1)
            selectDayByUser(day_ - Columns);
        break;  // an empty cell above cannot be selected
    case Qt::Key_Down:
        if (row == Rows - 1)
            moveToNextMonthStart();
        else if (day_ + Columns <= last)
            selectDayByUser(day_ + Columns);
        break;  // an empty cell below cannot be selected
    default:
        QWidget::keyPressEvent(event);
    }
}

QPoint TSRCalendar::selectedCellOnScreen() const
{
    const int cell = day_ - 1 + firstDayColumn();
    return mapToGlobal(cellRect(cell % Columns, cell / Columns + 1).center());
}

void TSRCalendar::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        menuKeyAnswered_ = true;
        emit ContextMenuRequested(selectedCellOnScreen());
    } else {
        emit ContextMenuRequested(event->globalPos());
    }
    event->accept();
}
