// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/MonthPages.h"

#include "prefs/MessageText.h"
#include "resources/PictureNames.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

namespace noctarion {
namespace almanac {

namespace {

// Draws month sheets with QPainter, one page a month, and can send them as a PDF to a standard
// output stream. MonthPagePainter starts on the device at the first AddMonth, asks for a new page
// at each later one, and ends the document in Finish. It lays out in points from the page's
// corner, so the same code serves devices of different resolution. For the PDF, PdfMonthSheets
// joins an application object, a stream device, Qt's PDF writer and the painter, and the bytes
// pass from the writer through the device to the stream.
constexpr int PicturePixels = 160; // each picture embedded once at this size
constexpr qreal Margin = 36;       // points
constexpr qreal PointsPerInch = 72;
const QColor FishDayFill(200, 240, 200);
const QColor GridLine(120, 120, 120);

QString FromUtf8(const std::string &text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MonthPagePainter::MonthPagePainter(const SheetOptions &options, QPagedPaintDevice &device)
    : options_(options), device_(device) {
    // Pictures are numbered from 1 and stored from 0. One that cannot be loaded stays a null
    // image, which DrawDay skips, so the page is still drawn.
    for (int n = 1; n <= static_cast<int>(pictures_.size()); ++n) {
        QImage image(moonPictureResource(n));
        if (image.isNull())
            continue;
        if (options.mirrored)
            image.mirror(true, false);
        pictures_[static_cast<std::size_t>(n - 1)] =
            image.scaled(PicturePixels, PicturePixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

// Gives a font whose size comes out right under the scale set in AddMonth. At 1200 dpi, 9 points
// become 0.54, which the device makes 9 units; the scale of 1200 / 72 enlarges these to 150 units,
// again 9 points.
QFont MonthPagePainter::Font(qreal points, bool bold) const {
    QFont font(QStringLiteral("DejaVu Sans"));
    // The device turns points into its own units, and so does the painter's scale: counted once.
    font.setPointSizeF(points * PointsPerInch / device_.logicalDpiY());
    font.setBold(bold);
    // Without ligatures, so that the text copies and searches as written ("fish", not "ﬁsh").
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

bool MonthPagePainter::AddMonth(const SheetMonth &month) {
    if (!painter_.isActive()) {
        if (!painter_.begin(&device_))
            return false;
    } else if (!device_.newPage()) {
        return false;
    }
    // Points from the page's corner: the device's own units and its painted area's origin set aside.
    const QPageLayout layout = device_.pageLayout();
    // Starts afresh on each page, as the scale and shift would otherwise pile up on those of the
    // page before.
    painter_.resetTransform();
    painter_.scale(device_.logicalDpiX() / PointsPerInch, device_.logicalDpiY() / PointsPerInch);
    // The painter's origin is the corner of the printable area. With printer margins of 18 points,
    // the shift by -18 makes (0, 0) the corner of the paper, so Margin is measured from the edge.
    painter_.translate(-layout.paintRectPoints().topLeft());
    DrawPage(month);
    ++pages_;
    return true;
}

bool MonthPagePainter::Finish(std::string &error) {
    // Covers a painter that never began as well as a document without months.
    if (pages_ == 0 || !painter_.isActive()) {
        error = "no page could be drawn";
        return false;
    }
    painter_.end();
    return true;
}

void MonthPagePainter::DrawPage(const SheetMonth &month) {
    QPainter &p = painter_;
    const QSizeF page = device_.pageLayout().fullRectPoints().size();
    const qreal left = Margin;
    const qreal width = page.width() - 2 * Margin;
    qreal y = Margin;

    p.setPen(Qt::black);
    p.setFont(Font(22, true));
    p.drawText(QRectF(left, y, width, 32), Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(month.title));
    y += 40;

    const qreal cellWidth = width / 7;
    p.setFont(Font(9, true));
    for (int column = 0; column < 7; ++column) {
        // The weekday names start with Sunday at 0, so a Monday start shifts each column by one
        // and the last column wraps back to 0.
        const int weekday = (column + (options_.weekStartsMonday ? 1 : 0)) % 7;
        p.drawText(QRectF(left + column * cellWidth, y, cellWidth, 16), Qt::AlignCenter,
                   FromUtf8(options_.texts.weekdays[static_cast<std::size_t>(weekday)]));
    }
    y += 18;

    // Empty cells before day 1; the + 7 keeps the remainder from going negative. A month starting
    // on Sunday (0) in a Monday week gives (0 - 1 + 7) % 7 = 6, and with 31 days (6 + 31 + 6) / 7
    // = 6 weeks.
    const int lead = (month.firstWeekday - (options_.weekStartsMonday ? 1 : 0) + 7) % 7;
    const int weeks = (lead + static_cast<int>(month.days.size()) + 6) / 7;
    const qreal footerHeight = 64;
    const qreal gridHeight = page.height() - Margin - footerHeight - y;
    // The cap keeps cells from growing too tall when there are few weeks. On A4 (595 by 842
    // points) the grid has 648 points: six weeks get 108 each, while five would get 129.6 and are
    // held to about 112.
    const qreal cellHeight = std::min(gridHeight / weeks, cellWidth * 1.5);
    for (std::size_t i = 0; i < month.days.size(); ++i) {
        const int slot = lead + static_cast<int>(i);
        const QRectF cell(left + (slot % 7) * cellWidth, y + (slot / 7) * cellHeight, cellWidth, cellHeight);
        DrawDay(month.days[i], cell);
    }
    // The gap of 12 and the phase line's 20 come out of the 64 points kept below the grid, which
    // leaves the footer at least 32.
    y += weeks * cellHeight + 12;

    p.setPen(Qt::black);
    p.setFont(Font(10, true));
    QString phases;
    for (const std::string &text : month.phaseDays) {
        if (!phases.isEmpty())
            phases += QStringLiteral("     ");
        phases += FromUtf8(text);
    }
    p.drawText(QRectF(left, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter, phases);
    y += 20;

    p.setFont(Font(7.5));
    p.drawText(QRectF(left, y, width, page.height() - Margin - y),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FromUtf8(options_.footer));
}

void MonthPagePainter::DrawDay(const SheetDay &day, const QRectF &cell) {
    QPainter &p = painter_;
    // The fill goes first, so that the border, texts and picture lie on top of it.
    if (day.fishDay)
        p.fillRect(cell, FishDayFill);
    p.setPen(QPen(GridLine, 0.5));
    p.drawRect(cell);

    p.setPen(Qt::black);
    p.setFont(Font(11, true));
    p.drawText(QRectF(cell.left() + 4, cell.top() + 2, cell.width() - 8, 15),
               Qt::AlignLeft | Qt::AlignVCenter, QString::number(day.day));
    if (day.fishDay) {
        p.setFont(Font(5.5));
        p.drawText(QRectF(cell.left() + 4, cell.top() + 2, cell.width() - 8, 15),
                   Qt::AlignRight | Qt::AlignVCenter, FromUtf8(options_.texts.fishDay));
    }

    const int lines = day.moonRise.empty() ? 0 : 2;
    // The sky's lines as fit above the moonrise and moonset, the picture kept at least a third of the cell
    constexpr qreal SkyLineHeight = 7;
    const qreal lowestPicture = std::min(cell.width() - 16, cell.height() / 3);
    // The 22 is 19 points above the picture and 3 below the text. In a cell 108 high with rise and
    // set, 108 - 22 - 18 - 36 leaves 32 points, enough for 4 sky lines; the picture then gets a
    // side of 40 and ends at 59, just where the sky lines begin.
    const qreal room = cell.height() - 22 - lines * 9.0 - lowestPicture;
    // A negative room is raised to 0 before the cast, as a negative number has no valid unsigned
    // value. Lines that do not fit are dropped from the end.
    const std::size_t skyLines =
        std::min(day.sky.size(), static_cast<std::size_t>(std::max(0.0, std::floor(room / SkyLineHeight))));
    const qreal textHeight = lines * 9.0 + skyLines * SkyLineHeight;
    const qreal side = std::min(cell.width() - 16, cell.height() - 22 - textHeight);
    // The clamp keeps the index inside the array even for a picture number outside 1 to 28.
    const QImage &picture = pictures_[static_cast<std::size_t>(std::clamp(day.picture, 1, 28) - 1)];
    if (side > 4 && !picture.isNull())
        p.drawImage(QRectF(cell.center().x() - side / 2, cell.top() + 19, side, side), picture);
    if (skyLines > 0) {
        p.setFont(Font(5.5));
        const qreal top = cell.bottom() - textHeight - 3; // above the moonrise and moonset
        for (std::size_t i = 0; i < skyLines; ++i)
            p.drawText(QRectF(cell.left() + 3, top + i * SkyLineHeight, cell.width() - 6, SkyLineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(day.sky[i]));
    }

    if (lines > 0) {
        p.setFont(Font(6.5));
        const qreal top = cell.bottom() - lines * 9.0 - 3;
        p.drawText(QRectF(cell.left() + 3, top, cell.width() - 6, 9), Qt::AlignLeft | Qt::AlignVCenter,
                   FromUtf8(day.moonRise));
        p.drawText(QRectF(cell.left() + 3, top + 9, cell.width() - 6, 9), Qt::AlignLeft | Qt::AlignVCenter,
                   FromUtf8(day.moonSet));
    }
}

namespace {

// Hands what the PDF writer writes straight on to the output stream.
class StreamDevice : public QIODevice {
public:
    explicit StreamDevice(std::ostream &out) : out_(out) { open(QIODevice::WriteOnly); }
    // Tells Qt that the device cannot seek, so the output may be a pipe as well as a file.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override {
        out_.write(data, static_cast<std::streamsize>(size));
        // Once the stream has failed, Qt is told of a write error; the stream keeps its failed
        // state for its owner to check.
        return out_ ? size : -1;
    }

private:
    std::ostream &out_;
};

// Qt's notes about its surroundings (no runtime folder, and the like) are not the command's output.
void DropNotes(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", prefs::EscapedText(message.toStdString()).c_str());
}

// Qt's fonts and pictures need an application object; the command has none, so the writer makes one on
// the offscreen platform, which needs no display.
std::unique_ptr<QGuiApplication> MakeApplication() {
    // Null means that an application object already exists and is used as it is; its message
    // handler is then left alone too.
    if (QCoreApplication::instance())
        return nullptr;
    // Installed before the application is made, so that notes from its start pass through it as
    // well.
    qInstallMessageHandler(DropNotes);
    // QGuiApplication keeps references to argc and argv, so they are static and outlive it.
    static int argc = 3;
    static char name[] = "noctarion-almanac";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char *argv[] = {name, platformOption, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

class PdfMonthSheets : public MonthSheetWriter {
public:
    PdfMonthSheets(const SheetOptions &options, std::ostream &out)
        : app_(MakeApplication()), device_(out), writer_(&device_),
          pages_(Configured(writer_, options), writer_) {}

    void AddMonth(const SheetMonth &month) override { pages_.AddMonth(month); }
    bool Finish(std::string &error) override { return pages_.Finish(error); }

private:
    static const SheetOptions &Configured(QPdfWriter &writer, const SheetOptions &options) {
        writer.setCreator(QStringLiteral("noctarion-almanac"));
        writer.setTitle(QStringLiteral("Noctarion month calendar"));
        writer.setResolution(static_cast<int>(PointsPerInch)); // one device unit is one point
        const QPageSize size(options.paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
        // No margins on the device, as DrawPage keeps its own.
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        return options;
    }

    // The order of these members matters: each is built after those it needs and destroyed before
    // them, so the painter goes before the writer, the writer before its device, and the
    // application last.
    std::unique_ptr<QGuiApplication> app_;
    StreamDevice device_;
    QPdfWriter writer_;
    MonthPagePainter pages_;
};

} // namespace

// The caller owns the returned writer and must keep `out` alive as long as it, since the stream is
// held by reference; the options are copied.
MonthSheetWriter *OpenPdfMonthSheets(const SheetOptions &options, std::ostream &out, std::string &error) {
    try {
        return new PdfMonthSheets(options, out);
    } catch (const std::exception &failure) {
        error = failure.what();
        return nullptr;
    }
}

} // namespace almanac

} // namespace noctarion
