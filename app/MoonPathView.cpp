// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MoonPathView.h"

#include "astro/CivilDate.h"
#include "astro/HorizonPath.h"

#include <QAccessible>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace noctarion {

namespace {

// Turns a shown day into a MoonPathDay and presents it as a painted chart, a text readout and an
// hourly table. MoonPathDayOf gathers the samples, events and phase once, and the title, chart and
// table are filled from that one result. The chart owns the cursor, an index into the samples:
// keys, mouse clicks and table selections all end in setCursor, which emits cursorMoved so the
// view can refresh the readout and the table row. Table row r stands for sample r *
// SamplesPerHour, so the two must keep the same step. Painting reads the stored day and cursor and
// changes neither.
constexpr double MinutesPerDay = 1440.0;
// The altitude of the Sun's centre at which day ends (its standard altitude at sunrise and sunset) and the
// depressions of civil, nautical and astronomical twilight, degrees.
constexpr std::array<double, 4> BandFloors = {-0.8333, -6, -12, -18};
// The chart's margins, logical pixels: altitude labels on the left, the Moon's events above, the hours, the
// Sun's events and the legend below.
constexpr int LeftMargin = 44, RightMargin = 14, TopMargin = 46, BottomMargin = 78;
// With 5-minute steps this is 12. The step has to divide 60 exactly, because the hour ticks, the
// table rows and the arrow keys all treat this many samples as one hour.
constexpr int SamplesPerHour = 60 / MoonPathDay::PathStepMinutes;

// Sky colours from day to night: day, civil, nautical and astronomical twilight, night.
const std::array<QColor, 5> BandColours = {QColor(0x7f, 0xb2, 0xe0), QColor(0x4f, 0x7f, 0xb8),
                                           QColor(0x2f, 0x4f, 0x86), QColor(0x1c, 0x2d, 0x58),
                                           QColor(0x0e, 0x14, 0x30)};
const QColor MoonColour(0xf2, 0xf2, 0xe8), SunColour(0xff, 0xa8, 0x1c);

// Returns an index from 0 to 4 that fits BandColours, which has one entry more than BandFloors.
// The floors must stay in descending order for the loop to stop correctly: at -7 degrees the Sun
// is below -0.8333 and -6 but not below -12, giving 2, nautical twilight. An altitude exactly on a
// floor belongs to the brighter band.
std::size_t BandOf(double sunAltitude) {
    std::size_t band = 0;
    while (band < BandFloors.size() && sunAltitude < BandFloors[band])
        ++band;
    return band;
}

// "14:05": the clock time of a local SerialDateTime to the minute.
QString ClockText(double local) {
    // Subtracting the floor leaves a fraction from 0 up to 1 even for a negative serial. The
    // remainder is needed because rounding can reach a full day: 23:59:40 is 1439.67 minutes,
    // rounds to 1440 and becomes 00:00 instead of 24:00.
    const auto minutes = static_cast<long>(std::lround((local - std::floor(local)) * MinutesPerDay)) % 1440;
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString DegreesText(double degrees, int decimals = 1) {
    return QLocale().toString(degrees, 'f', decimals) + QChar(0x00B0);
}

// The eight points of the compass, from north through east.
QString CompassPoint(double azimuth) {
    const QString points[] = {MoonPathView::tr("N"),  MoonPathView::tr("NE"), MoonPathView::tr("E"),
                              MoonPathView::tr("SE"), MoonPathView::tr("S"),  MoonPathView::tr("SW"),
                              MoonPathView::tr("W"),  MoonPathView::tr("NW")};
    // Adding a half centres each 45-degree sector on its point, and the remainder folds the last
    // half sector back to north: 350 / 45 + 0.5 is 8.28, floored to 8, which becomes index 0. The
    // azimuth is expected in the range 0 to 360, as a clearly negative one would give a negative
    // index.
    return points[static_cast<int>(std::floor(azimuth / 45.0 + 0.5)) % 8];
}

QString AzimuthText(double azimuth) {
    return DegreesText(azimuth, 0) + QLatin1Char(' ') + CompassPoint(azimuth);
}

QString EventName(DayEvent kind) {
    switch (kind) {
    case DayEvent::MoonRise:
        return MoonPathView::tr("Moonrise");
    case DayEvent::MoonSet:
        return MoonPathView::tr("Moonset");
    case DayEvent::MoonTransit:
        return MoonPathView::tr("Moon transit");
    case DayEvent::SunRise:
        return MoonPathView::tr("Sunrise");
    case DayEvent::SunSet:
        return MoonPathView::tr("Sunset");
    case DayEvent::SunTransit:
        break;
    }
    // Reached through the break of SunTransit, so every path through the function returns a name.
    return MoonPathView::tr("Sun transit");
}

bool IsTransit(DayEvent kind) {
    return kind == DayEvent::MoonTransit || kind == DayEvent::SunTransit;
}

bool IsMoon(DayEvent kind) {
    // Relies on the Moon's events having indexes below that of SunRise; reordering DayEvent would
    // give events the wrong body, colour and label row.
    return DayEventIndex(kind) < DayEventIndex(DayEvent::SunRise);
}

// What a marker says after its time: the azimuth of a rise or set, the altitude and azimuth of a transit.
QString EventFigures(const MoonPathDay::Event &e) {
    if (IsTransit(e.kind))
        return MoonPathView::tr("%1 high, %2").arg(DegreesText(e.altitude, 0), AzimuthText(e.azimuth));
    return AzimuthText(e.azimuth);
}

QString PhaseText(const MoonPathDay &day) {
    const QString lit = QLocale().toString(std::lround(day.illumination * 100));
    return day.waxing ? MoonPathView::tr("Moon %1% lit, waxing").arg(lit)
                      : MoonPathView::tr("Moon %1% lit, waning").arg(lit);
}

// The Moon's disc of radius r at centre c, lit by the fraction k, the lit limb on the right while it waxes
// (as seen from the north; mirrored for the south).
void PaintPhase(QPainter &p, QPointF c, double r, double k, bool litRight) {
    // The saved state covers pen, brush and transform, so the mirroring below does not reach what
    // the caller paints next.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x38));
    p.drawEllipse(c, r, r);
    // Lit: the right half of the disc, and the terminator (half an ellipse of half-width r |1 - 2k|) back
    const double a = r * (1 - 2 * k);
    QPainterPath lit;
    lit.moveTo(c.x(), c.y() - r);
    // Qt measures arc angles counterclockwise from three o'clock, so this runs from the top
    // through the right-hand side to the bottom.
    lit.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, -180);
    // The way back to the top decides the shape. For k = 0.25, a is r / 2 and the arc returns
    // through the right, leaving a crescent; for k = 0.75, a is -r / 2 and it returns through the
    // left, adding to the half disc. At k = 0.5 the ellipse has no width and the terminator is a
    // straight line.
    lit.arcTo(QRectF(c.x() - std::fabs(a), c.y() - r, 2 * std::fabs(a), 2 * r), 270, a > 0 ? 180 : -180);
    lit.closeSubpath();
    if (!litRight) {
        // Together the two calls map x to 2 * c.x() - x, a reflection about the disc's vertical
        // axis, so the centre stays where it is.
        p.translate(2 * c.x(), 0);
        p.scale(-1, 1);
    }
    p.setBrush(MoonColour);
    p.drawPath(lit);
    p.restore();
}

} // namespace

// Path and events are computed for the same observer location and day rule, so event dots and
// curves share one time axis. Each instant is kept in universal time for placing and ordering, and
// in local time for display.
MoonPathDay MoonPathDayOf(const ShownDay &shown) {
    MoonPathDay day;
    day.date = {shown.year, shown.month, shown.day};
    day.rule = shown.dayRule;
    const almanac::Observer &observer = shown.observer;
    const float latitude = observer.location.latitude, longitude = observer.location.longitude;

    const almanac::PathSpan span = almanac::DayPathSpan(day.date, observer.zone, day.rule);
    for (const TimeFunc::PathSample &sample : TimeFunc::DayPath(
             span.start, span.end, MoonPathDay::PathStepMinutes / MinutesPerDay, latitude, longitude))
        day.path.push_back({observer.zone.localFromUniversal(sample.Universal), sample});

    const almanac::DayAstronomy astronomy =
        almanac::ComputeDayAstronomy(day.date, shown.secondsOfDay, observer, day.rule);
    for (const DayEvent kind : AllDayEvents) {
        const std::size_t i = DayEventIndex(kind);
        const std::optional<UniversalTime> &universal = astronomy.events[i];
        // A day can lack an event, such as a moonrise that falls just after midnight; it is left
        // out rather than given a placeholder, so the list may be shorter than AllDayEvents.
        if (!universal)
            continue;
        const TimeFunc::HorizonPosition at =
            TimeFunc::HorizonPositionAt(IsMoon(kind) ? TimeFunc::Body::Moon : TimeFunc::Body::Sun,
                                        universal->serial, latitude, longitude);
        day.events.push_back(
            {kind, observer.zone.local(*universal).serial, universal->serial, at.Azimuth, at.Altitude});
    }
    // Ordered by universal time, which does not repeat or jump when the local clock is changed.
    // The chart's label layout depends on this order.
    std::sort(
        day.events.begin(), day.events.end(),
        [](const MoonPathDay::Event &a, const MoonPathDay::Event &b) { return a.universal < b.universal; });
    // The phase is taken at the middle of the span, so it does not vary with the shown time of
    // day.
    const double middle = 0.5 * (span.start + span.end);
    day.illumination = TimeFunc::IlluminatedFraction(middle);
    day.waxing = TimeFunc::LunarPhaseAngle(middle) > 0;
    day.southern = latitude < 0;
    return day;
}

// ---- The chart -------------------------------------------------------------------------------------------

MoonPathChart::MoonPathChart(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MoonPathChart"));
    // Strong focus lets the chart be reached by Tab as well as by a click; without focus the
    // cursor keys would not arrive here.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(640, 340);
    setAccessibleName(MoonPathView::tr("Altitude of the Moon and the Sun through the day"));
}

void MoonPathChart::setDay(const MoonPathDay &day) {
    day_ = day;
    // An index that setCursor cannot produce, so the call below never returns early. Without it a
    // new day shown while the cursor stands at 0 would keep the old description and emit no
    // cursorMoved.
    cursor_ = -1;
    setCursor(0);
}

void MoonPathChart::setCursor(int index) {
    const int last = static_cast<int>(day_.path.size()) - 1;
    // The inner maximum keeps the upper bound from falling below the lower one when the path is
    // empty; the cursor is then 0 and readout() returns an empty text.
    index = std::clamp(index, 0, std::max(last, 0));
    // Stopping on an unchanged index avoids needless repaints and ends any chain of cursor and
    // selection updates.
    if (index == cursor_)
        return;
    cursor_ = index;
    setAccessibleDescription(readout());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    update();
    // Emitted last, when cursor_ already holds the new index, because the view answers by calling
    // readout().
    emit cursorMoved(index);
}

QString MoonPathChart::readout() const {
    if (day_.path.empty())
        return {};
    // The index is in range here: setCursor clamps it to the path, and the empty path has been
    // dealt with above.
    const almanac::PathPoint &p = day_.path[static_cast<std::size_t>(cursor_)];
    return MoonPathView::tr("%1  Moon: altitude %2, azimuth %3  ·  Sun: altitude %4, azimuth %5")
        .arg(ClockText(p.local), DegreesText(p.sample.Moon.Altitude), AzimuthText(p.sample.Moon.Azimuth),
             DegreesText(p.sample.Sun.Altitude), AzimuthText(p.sample.Sun.Azimuth));
}

void MoonPathChart::keyPressEvent(QKeyEvent *event) {
    const bool fine = event->modifiers() & Qt::ShiftModifier;
    // An arrow key moves by an hour, or by one 5-minute sample with Shift. The hourly step keeps
    // the offset: from sample 14 (01:10) it goes to 26 (02:10), not to the full hour. Overshooting
    // either end is left to setCursor's clamping.
    const int step = fine ? 1 : SamplesPerHour;
    switch (event->key()) {
    case Qt::Key_Right:
        setCursor(cursor_ + step);
        break;
    case Qt::Key_Left:
        setCursor(cursor_ - step);
        break;
    case Qt::Key_Home:
        setCursor(0);
        break;
    case Qt::Key_End:
        setCursor(static_cast<int>(day_.path.size()) - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        // Returns before the accept below, so unused keys pass on to the dialog; Escape can still
        // close it.
        return;
    }
    event->accept();
}

void MoonPathChart::mousePressEvent(QMouseEvent *event) {
    const double plotWidth = width() - LeftMargin - RightMargin;
    if (day_.path.size() < 2 || plotWidth <= 0)
        return;
    // The inverse of the horizontal scale in paintEvent, taking the samples as evenly spaced: with
    // 289 samples a click at half the width gives sample 144. Clicks in the margins give shares
    // below 0 or above 1, which setCursor turns into the first or last sample.
    const double share = (event->position().x() - LeftMargin) / plotWidth;
    setCursor(static_cast<int>(std::lround(share * static_cast<double>(day_.path.size() - 1))));
    setFocus(Qt::MouseFocusReason);
}

void MoonPathChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x10, 0x12, 0x1c));
    const QRectF plot(LeftMargin, TopMargin, width() - LeftMargin - RightMargin,
                      height() - TopMargin - BottomMargin);
    const std::vector<almanac::PathPoint> &path = day_.path;
    // The horizontal scale divides by the time between first and last sample, so at least two are
    // needed. Otherwise just the background is painted.
    if (path.size() < 2 || plot.width() <= 0 || plot.height() <= 0)
        return;
    const double start = path.front().sample.Universal, end = path.back().sample.Universal;
    // Placing by universal time keeps the axis even when the local clock jumps; the hour labels
    // show the jump instead.
    const auto x = [&](double universal) {
        return plot.left() + (universal - start) / (end - start) * plot.width();
    };
    // The zenith is at the top edge and the nadir at the bottom, with the horizon halfway: in a
    // plot 180 pixels high, altitude 30 lies 60 pixels down.
    const auto y = [&](double altitude) { return plot.top() + (90 - altitude) / 180 * plot.height(); };
    const auto sampleX = [&](std::size_t i) { return x(path[i].sample.Universal); };

    // Twilight: the sky's colour under the Sun's altitude, one band for each run of samples alike
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t band = BandOf(path[i].sample.Sun.Altitude);
        std::size_t j = i + 1;
        while (j < path.size() && BandOf(path[j].sample.Sun.Altitude) == band)
            ++j;
        // Neighbouring bands meet midway between the two samples where the colour changes, both
        // computing the same edge, so no gap opens. The first and last bands reach the plot's
        // borders.
        const double left = i == 0 ? plot.left() : 0.5 * (sampleX(i - 1) + sampleX(i));
        const double right = j == path.size() ? plot.right() : 0.5 * (sampleX(j - 1) + sampleX(j));
        p.fillRect(QRectF(left, plot.top(), right - left, plot.height()), BandColours[band]);
        i = j;
    }
    // Below the horizon a veil
    p.fillRect(QRectF(plot.left(), y(0), plot.width(), plot.bottom() - y(0)), QColor(0, 0, 0, 90));

    // Altitude lines every 30 degrees, the horizon bold
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    const QFontMetrics metrics(small);
    for (int altitude = -90; altitude <= 90; altitude += 30) {
        p.setPen(QPen(QColor(255, 255, 255, altitude == 0 ? 200 : 60), altitude == 0 ? 1.5 : 1));
        p.drawLine(QPointF(plot.left(), y(altitude)), QPointF(plot.right(), y(altitude)));
        p.setPen(QColor(0xd0, 0xd4, 0xe0));
        p.drawText(QRectF(0, y(altitude) - 7, LeftMargin - 6, 14), Qt::AlignRight | Qt::AlignVCenter,
                   DegreesText(altitude, 0));
    }
    // The hours: a tick every hour, its clock time every third
    const double hourRow = plot.bottom() + 2;
    // Ticks count whole hours from the day's start, and labels fall on samples 0, 36, 72 and so
    // on.
    for (std::size_t i = 0; i < path.size(); i += SamplesPerHour) {
        const double at = sampleX(i);
        p.setPen(QColor(255, 255, 255, 40));
        p.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        if ((i / SamplesPerHour) % 3 == 0) {
            p.setPen(QColor(0xd0, 0xd4, 0xe0));
            p.drawText(QRectF(at - 20, hourRow, 40, 14), Qt::AlignCenter, ClockText(path[i].local));
        }
    }

    // The two paths
    p.setRenderHint(QPainter::Antialiasing);
    // The Sun's curve is drawn first, so the Moon's lies on top where they cross.
    for (const bool moon : {false, true}) {
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(path.size()));
        for (std::size_t i = 0; i < path.size(); ++i)
            line << QPointF(sampleX(i), y(moon ? path[i].sample.Moon.Altitude : path[i].sample.Sun.Altitude));
        p.setPen(QPen(moon ? MoonColour : SunColour, 2.2));
        p.drawPolyline(line);
    }

    // The events: a dot on the path, a line to its label above (the Moon's) or below (the Sun's)
    // (the labels laid out left to right in the order of the instants, each clear of the one before)
    double nextFree[2] = {0, 0};
    for (const MoonPathDay::Event &e : day_.events) {
        const bool moon = IsMoon(e.kind);
        const double at = x(e.universal);
        const QPointF dot(at, y(e.altitude));
        p.setPen(Qt::NoPen);
        p.setBrush(moon ? MoonColour : SunColour);
        p.drawEllipse(dot, 3.5, 3.5);
        const QString first = EventName(e.kind) + QLatin1Char(' ') + ClockText(e.local);
        const QString second = EventFigures(e);
        const double textWidth =
            std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second)) + 6;
        // Centres the label on its instant, then keeps it 2 pixels inside the chart. The clamp
        // needs a label at least 4 pixels narrower than the chart, or its bounds would be
        // reversed.
        double left = std::clamp(at - textWidth / 2, 2.0, width() - textWidth - 2);
        double &free = nextFree[moon ? 0 : 1];
        // The Moon's and Sun's rows keep separate free positions, so they do not push each other.
        // With labels 80 wide at 100 and 120, the first starts at 60 and frees 144, and the second
        // moves from 80 to 144.
        left = std::max(left, free);
        free = left + textWidth + 4;
        const double top = moon ? 4 : hourRow + 16;
        const QRectF box(left, top, textWidth, 2 * metrics.height() + 2);
        p.setPen(QPen(moon ? MoonColour : SunColour, 1, Qt::DotLine));
        // The line ends at the nearest point of the label's facing edge, so a label that was
        // pushed aside is still tied to its dot by a slanting line.
        p.drawLine(dot, QPointF(std::clamp(at, box.left(), box.right()), moon ? box.bottom() : box.top()));
        p.setPen(moon ? MoonColour : SunColour);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, first + QLatin1Char('\n') + second);
    }

    // The cursor
    if (cursor_ >= 0 && static_cast<std::size_t>(cursor_) < path.size()) {
        const almanac::PathPoint &c = path[static_cast<std::size_t>(cursor_)];
        const double at = x(c.sample.Universal);
        // The line is stronger while the chart has the focus, showing that the arrow keys will
        // move it.
        p.setPen(QPen(QColor(255, 255, 255, hasFocus() ? 230 : 140), 1, Qt::DashLine));
        p.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(MoonColour);
        p.drawEllipse(QPointF(at, y(c.sample.Moon.Altitude)), 4.5, 4.5);
        p.setBrush(SunColour);
        p.drawEllipse(QPointF(at, y(c.sample.Sun.Altitude)), 4.5, 4.5);
    }

    // The Moon's phase in the plot's upper right corner
    const double r = 13;
    const QPointF disc(plot.right() - r - 8, plot.top() + r + 8);
    // The lit side is on the right for a waxing Moon in the north or a waning one in the south;
    // the inequality covers all four cases.
    PaintPhase(p, disc, r, day_.illumination, day_.waxing != day_.southern);
    const QString phase = PhaseText(day_);
    const double phaseWidth = metrics.horizontalAdvance(phase);
    p.setPen(Qt::white);
    p.drawText(QRectF(disc.x() - r - 8 - phaseWidth, disc.y() - 7, phaseWidth, 14),
               Qt::AlignRight | Qt::AlignVCenter, phase);

    // The legend
    p.setRenderHint(QPainter::Antialiasing, false);
    double legendX = plot.left();
    const double legendY = height() - 16;
    // Each call advances legendX past its swatch and text, so the order of the calls below is the
    // order from left to right.
    const auto swatch = [&](const QColor &colour, const QString &text, bool line) {
        if (line)
            p.fillRect(QRectF(legendX, legendY + 5, 16, 3), colour);
        else
            p.fillRect(QRectF(legendX, legendY + 1, 12, 11), colour);
        legendX += line ? 20 : 16;
        p.setPen(QColor(0xd0, 0xd4, 0xe0));
        const double w = metrics.horizontalAdvance(text);
        p.drawText(QRectF(legendX, legendY, w + 2, 14), Qt::AlignLeft | Qt::AlignVCenter, text);
        legendX += w + 12;
    };
    swatch(MoonColour, MoonPathView::tr("Moon"), true);
    swatch(SunColour, MoonPathView::tr("Sun"), true);
    swatch(BandColours[0], MoonPathView::tr("Day"), false);
    swatch(BandColours[1], MoonPathView::tr("Civil twilight"), false);
    swatch(BandColours[2], MoonPathView::tr("Nautical twilight"), false);
    swatch(BandColours[3], MoonPathView::tr("Astronomical twilight"), false);
    swatch(BandColours[4], MoonPathView::tr("Night"), false);
}

// ---- The view --------------------------------------------------------------------------------------------

MoonPathView::MoonPathView(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MoonPathView"));
    setWindowTitle(tr("Moon's path"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("MoonPathTitle"));
    title_->setWordWrap(true);
    chart_ = new MoonPathChart(this);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("MoonPathReadout"));
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("MoonPathTable"));
    table_->setAccessibleName(tr("Hourly altitude and azimuth of the Moon and the Sun"));
    table_->setColumnCount(5);
    table_->setHorizontalHeaderLabels(
        {tr("Time"), tr("Moon altitude"), tr("Moon azimuth"), tr("Sun altitude"), tr("Sun azimuth")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setDefaultSectionSize(22);
    table_->setMinimumHeight(150);
    layout->addWidget(title_);
    // The stretch factor gives the chart the spare height when the dialog grows.
    layout->addWidget(chart_, 1);
    layout->addWidget(readout_);
    layout->addWidget(table_);
    title_->setBuddy(chart_);
    connect(chart_, &MoonPathChart::cursorMoved, this, &MoonPathView::CursorMoved);
    // The row is -1 when the table has no current cell, which must not move the cursor. Otherwise
    // row 3 selects sample 36, three hours after the day's start.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 0)
            chart_->setCursor(row * SamplesPerHour);
    });
    resize(760, 620);
}

void MoonPathView::setShownDay(const ShownDay &shown) {
    const MoonPathDay day = MoonPathDayOf(shown);
    const QDate date(day.date.year, day.date.month, day.date.day);
    const QString which = day.rule == almanac::DayRule::Local ? tr("local day") : tr("universal-time day");
    QStringList events;
    for (const MoonPathDay::Event &e : day.events)
        events << EventName(e.kind) + QLatin1Char(' ') + ClockText(e.local) + QStringLiteral(", ") +
                      EventFigures(e);
    // The label is shown as rich text, so each inserted piece is escaped. Passing them in one arg
    // call also keeps a percent sign in the phase text from being read as a placeholder.
    title_->setText(QStringLiteral("<b>%1</b> (%2) — %3<br>%4")
                        .arg(QLocale().toString(date, QLocale::LongFormat).toHtmlEscaped(),
                             which.toHtmlEscaped(), PhaseText(day).toHtmlEscaped(),
                             events.join(QStringLiteral("; ")).toHtmlEscaped()));
    // This already triggers CursorMoved through the signal, while the table still holds its
    // previous rows; hence the second call at the end.
    chart_->setDay(day);

    // The hourly values
    const QSignalBlocker blocker(table_);
    std::vector<std::size_t> rows;
    // A 24-hour path of 289 samples gives 25 rows, the last being the midnight that ends the day.
    for (std::size_t i = 0; i < day.path.size(); i += SamplesPerHour)
        rows.push_back(i);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const almanac::PathPoint &p = day.path[rows[r]];
        const QString cells[] = {ClockText(p.local), DegreesText(p.sample.Moon.Altitude),
                                 AzimuthText(p.sample.Moon.Azimuth), DegreesText(p.sample.Sun.Altitude),
                                 AzimuthText(p.sample.Sun.Azimuth)};
        for (int c = 0; c < 5; ++c) {
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // for another day does not pile up items.
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            table_->setItem(static_cast<int>(r), c, item);
        }
    }
    CursorMoved(chart_->cursor());
}

void MoonPathView::CursorMoved(int index) {
    readout_->setText(chart_->readout());
    // Between full hours the table keeps its last row while the readout follows each sample: 36
    // selects row 3, 37 leaves it selected.
    if (index % SamplesPerHour == 0) {
        // Keeps the row change from coming back through currentCellChanged as another cursor move.
        const QSignalBlocker blocker(table_);
        table_->setCurrentCell(index / SamplesPerHour, 0);
    }
}

} // namespace noctarion
