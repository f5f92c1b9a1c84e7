// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look on any desktop: its own palette under a dark theme, every text readable on its
// background (at least 4.5 : 1), and weekday headings that fit their cells in every locale.
#include "tests/ui/app/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <map>

using namespace noctarion;

namespace {

// Relative luminance and contrast ratio (WCAG 2).
double luminance(const QColor &colour) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor &a, const QColor &b) {
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A dark desktop theme, as qt6ct's "darker" gives it.
QPalette darkDesktop() {
    QPalette dark(QColor(0x3A, 0x3A, 0x3A));
    for (const auto &[role, colour] : {std::pair{QPalette::Window, QColor(0x2D, 0x2D, 0x2D)},
                                       {QPalette::WindowText, QColor(0xD3, 0xD3, 0xD3)},
                                       {QPalette::Base, QColor(0x1E, 0x1E, 0x1E)},
                                       {QPalette::Text, QColor(0xD3, 0xD3, 0xD3)},
                                       {QPalette::ButtonText, QColor(0xD3, 0xD3, 0xD3)},
                                       {QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9)}})
        dark.setColor(role, colour);
    return dark;
}

class AppLook : public WindowTest {
protected:
    // The window as it looks after start-up, help shown, so that its lines are drawn too.
    QImage shot(TForm1 &form) {
        form.ButtonHelpknappClick();
        return form.grab().toImage();
    }
};

TEST_F(AppLook, DarkDesktopThemeLeavesTheWindowAsDesigned) {
    const QImage designed = shot(startAndTick());
    window.reset();

    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(darkDesktop());
    const QImage underDarkTheme = shot(startAndTick());
    // A theme changed while the window is open changes nothing either.
    QApplication::setPalette(desktop);
    QApplication::setPalette(darkDesktop());
    const QImage themeChanged = window->grab().toImage();
    QApplication::setPalette(desktop);

    EXPECT_TRUE(underDarkTheme == designed);
    EXPECT_TRUE(themeChanged == designed);
}

TEST_F(AppLook, LabelsStandOutFromTheBackgroundPicture) {
    TForm1 &form = startAndTick();
    form.show();
    const QImage background = control<TImage>(form, "Image29")->Picture();
    int checked = 0;
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        if (label->parentWidget() != &form || !label->isVisible() || label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        const QColor text = label->palette().color(QPalette::WindowText);
        double worst = 100;
        for (int y = label->y(); y < label->y() + label->height(); ++y)
            for (int x = label->x(); x < label->x() + label->width(); ++x)
                worst = std::min(worst, contrast(text, background.pixelColor(x, y)));
        EXPECT_GE(worst, 4.5);
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

TEST_F(AppLook, GridAndListTextsStandOutFromTheirCells) {
    PreferenceLines lines = defaultLines();
    lines[FishDaysLine] = std::string("1"); // moved in: GCC 12 warns falsely (-Wrestrict) on the literal
    writePreferences(lines);
    // 21 June 2020: today, Sundays, good fish days, the selected day; January 2027: fish days on Sundays too.
    for (const QDate today : {QDate(2020, 6, 21), QDate(2027, 1, 4)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        TForm1 &form = startAndTick(QDateTime(today, QTime(12, 0)));
        form.show();
        TSRCalendar *grid = monthGrid(form);
        const QImage cells = grid->grab().toImage();
        int fishDays = 0, fishSundays = 0;
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 7; ++column) {
                if (row > 0 && grid->dayAt(column, row) == 0)
                    continue;
                SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
                const QRect cell =
                    grid->cellRect(column, row).adjusted(3, 3, -3, -3); // inside frames and bevels
                const QColor background = cells.pixelColor(cell.topLeft());
                double best = 1; // the text's own colour: the pixel that differs most from the background
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x)
                        best = std::max(best, contrast(background, cells.pixelColor(x, y)));
                EXPECT_GE(best, 4.5) << "on " << background.name().toStdString();
                if (row > 0 && grid->DayMark(grid->dayAt(column, row))) {
                    ++fishDays;
                    fishSundays += column == 0; // the week starts on Sunday
                }
            }
        }
        EXPECT_GT(fishDays, 0);
        EXPECT_TRUE(today.year() != 2027 || fishSundays > 0);
        // The lists: rows on the base colour and the selected row on the highlight.
        const QPalette lists = control<ListBox>(form, "ListBox1")->palette();
        EXPECT_GE(contrast(lists.color(QPalette::Text), lists.color(QPalette::Base)), 4.5);
        EXPECT_GE(contrast(lists.color(QPalette::HighlightedText), lists.color(QPalette::Highlight)), 4.5);
    }
}

// Greyed while a named zone is in force, "+0.5h" and "Summer Time" stay readable on their black boxes, and
// would on the navy background picture under them.
TEST_F(AppLook, GreyedZoneOptionsStandOutFromTheirBackground) {
    TForm1 &form = startAndTick();
    form.show();
    control<ListBox>(form, "ListBox3")->selectRow(0); // the named zone
    form.ListBox3Click();
    const QImage background = control<TImage>(form, "Image29")->Picture();
    for (const char *name : {"Check05", "Checksommar"}) {
        SCOPED_TRACE(name);
        QCheckBox *box = control<QCheckBox>(form, name);
        ASSERT_FALSE(box->isEnabled());
        const QColor text = box->palette().color(QPalette::Disabled, QPalette::WindowText);
        // The box as drawn, past its text; and the picture's navy under it (its most frequent colour).
        const QImage drawn = box->grab().toImage();
        EXPECT_GE(contrast(text, drawn.pixelColor(drawn.width() - 2, drawn.height() / 2)), 4.5);
        std::map<QRgb, int> counts;
        for (int y = box->y(); y < box->y() + box->height(); ++y)
            for (int x = box->x(); x < box->x() + box->width(); ++x)
                ++counts[background.pixel(x, y)];
        const QRgb navy = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                              return a.second < b.second;
                          })->first;
        EXPECT_GE(contrast(text, QColor(navy)), 4.5) << QColor(navy).name().toStdString();
    }
}

// Under a dark desktop theme the grid's menu is the desktop's; the square of its one choice shows on it.
TEST_F(AppLook, TheMenusCheckSquareShowsUnderADarkTheme) {
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(darkDesktop());
    TForm1 &form = startAndTick();
    form.show();
    QMenu *menu = form.findChild<QMenu *>(QStringLiteral("MonthMenu"));
    ASSERT_TRUE(menu);
    menu->popup(form.mapToGlobal(QPoint(420, 120)));
    QAction *notify = form.findChild<QAction *>(QStringLiteral("NotifySky"));
    const QRect item = menu->actionGeometry(notify);
    const QImage picture = menu->grab().toImage();
    menu->hide();
    QApplication::setPalette(desktop);
    const QColor background = picture.pixelColor(item.left() + 2, item.center().y());
    // The square stands in the check column, left of the text (from 28 pixels on); its outline is the
    // pixel that differs most from the item's background.
    double best = 1;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x < item.left() + 24; ++x)
            best = std::max(best, contrast(background, picture.pixelColor(x, y)));
    EXPECT_GE(best, 4.5) << "on " << background.name().toStdString();
}

TEST_F(AppLook, EveryWeekdayHeadingFitsItsCell) {
    const struct {
        const char *locale;
        QLocale::FormatType shown; // the short names where they fit, else the narrow ones
    } cases[] = {{"en_US", QLocale::ShortFormat}, {"de_DE", QLocale::ShortFormat},
                 {"fi_FI", QLocale::ShortFormat}, {"ar_EG", QLocale::NarrowFormat},
                 {"zh_CN", QLocale::ShortFormat}, {"ja_JP", QLocale::ShortFormat}};
    const QLocale before;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        TForm1 &form = startAndTick();
        form.show();
        const TSRCalendar *grid = monthGrid(form);
        QFont bold = grid->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int column = 0; column < 7; ++column) {
            const QString heading = grid->HeadingText(column);
            EXPECT_EQ(heading, grid->WeekdayName(column, c.shown)) << column;
            EXPECT_LE(metrics.horizontalAdvance(heading), grid->cellRect(column, 0).width() - 4)
                << heading.toStdString();
        }
        window.reset();
    }
    QLocale::setDefault(before);
}

} // namespace
