// SPDX-License-Identifier: GPL-3.0-or-later
// "Local day": the six times of the date's local day instead of its universal-time day, in the zone row,
// saved as preference line 13 and restored at start.
#include "tests/ui/app/window_fixture.h"

#include "almanac/Almanac.h"
#include "tests/unit/almanac/AlmanacTestSupport.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QStyle>

#include <sstream>

using namespace noctarion;

namespace {

// Sydney (33.90°S 151.20°E, zone +10) as the saved settings, twelve lines.
PreferenceLines sydneyLines() {
    PreferenceLines lines = withPlace(defaultLines(), {"123", "90", "332", "20"}); // 33°S.90 151°E.20
    lines[ZoneWholeHoursLine] = "10";
    lines[ZoneRowLine] = "22";
    return lines;
}

// 3 June 2021 in Sydney: the universal-time day's moonrise falls at 00:54 of the next local morning, and the
// local day has none.
const QDateTime SydneyDay(QDate(2021, 6, 3), QTime(12, 0));

// The six labels in the event order.
QStringList timeLabels(const TForm1 &form) {
    QStringList texts;
    for (const char *name : {"uppgang", "nedgang", "hogstupp", "soluppgang", "solnedgang", "solhogstupp"})
        texts << control<QLabel>(form, name)->text();
    return texts;
}

// The almanac's six times of the window's date and clock time, place and zone with the day rule.
QStringList almanacTimes(TForm1 &form, const char *dayRule) {
    std::vector<std::string> args = {"2021-06-03", "--at", "12:00", "--format", "json", "--day", dayRule};
    const std::vector<std::string> place = almanacPlaceOf(form);
    args.insert(args.end(), place.begin(), place.end());
    std::ostringstream out;
    std::ostringstream err;
    const noctarion::almanac::AlmanacContext context{{2020, 6, 21}, "/nonexistent/ncpref.ini"};
    EXPECT_EQ(noctarion::almanac::RunAlmanac(args, out, err, context), 0) << err.str();
    const almanac_test::JsonObject row = almanac_test::ParseJsonLine(almanac_test::Lines(out.str()).at(0));
    QStringList texts;
    for (const std::string_view key : noctarion::figures::EventKeys)
        texts << fromStd(row.values.at(std::string(key)));
    return texts;
}

using LocalDayTest = WindowTest;

// The box sits in the time-zone row right of "Summer Time", overlapping nothing, its text whole, off.
TEST_F(LocalDayTest, SitsInTheZoneRowOffByDefault) {
    TForm1 &form = startAndTick();
    const QCheckBox *box = control<QCheckBox>(form, "CheckLocalDay");
    EXPECT_EQ(box->text(), QStringLiteral("Local day"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->geometry(), QRect(618, 8, 70, 14));
    EXPECT_EQ(box->style(), control<QCheckBox>(form, "Checksommar")->style()); // the look of the others
    // The indicator, its spacing and the whole text inside the box.
    EXPECT_LE(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                  box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                  box->fontMetrics().horizontalAdvance(box->text()),
              box->width());
    for (const QWidget *other : form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == box || other->isHidden() || other->objectName() == QLatin1String("Image29"))
            continue;
        EXPECT_FALSE(other->geometry().intersects(box->geometry())) << other->objectName().toStdString();
    }
}

// Clicking the box shows the local day's events, as the almanac's --day local gives them; clicking it again
// the universal-time day's. Line 13 follows, and a save writes it.
TEST_F(LocalDayTest, ClickingShowsTheLocalDaysEventsAndSavesLineThirteen) {
    writePreferences(sydneyLines());
    TForm1 &form = startAndTick(SydneyDay);
    QCheckBox *box = control<QCheckBox>(form, "CheckLocalDay");
    const QStringList universal = almanacTimes(form, "ut");
    const QStringList local = almanacTimes(form, "local");
    // The universal-time day's times, each on another local date than the shown one marked so.
    const auto withoutDayMarks = [](QStringList texts) {
        for (QString &text : texts)
            text.remove(QRegularExpression(QStringLiteral(" [+-]\\d+$")));
        return texts;
    };
    EXPECT_EQ(withoutDayMarks(timeLabels(form)), universal);
    EXPECT_NE(universal[0], QStringLiteral("-")); // 00:54 of the next local morning
    EXPECT_EQ(timeLabels(form)[0], universal[0] + QStringLiteral(" +1"));

    box->click();
    EXPECT_EQ(timeLabels(form), local);
    EXPECT_EQ(local[0], QStringLiteral("-"));
    EXPECT_EQ(insides(form).Memospara.get(noctarion::prefs::LocalDayLine), "1");
    // A new day keeps the rule.
    monthGrid(form)->SetDay(2);
    EXPECT_NE(timeLabels(form)[0], QStringLiteral("-"));
    monthGrid(form)->SetDay(3);
    EXPECT_EQ(timeLabels(form), local);
    form.ButtonSparaClick();
    EXPECT_TRUE(savedPreferences().endsWith("\r\n20\r\n0\r\n0\r\n0\r\n1\r\n"))
        << savedPreferences().toStdString();

    box->click();
    EXPECT_EQ(withoutDayMarks(timeLabels(form)), universal);
    EXPECT_EQ(insides(form).Memospara.get(noctarion::prefs::LocalDayLine), "0");
}

// A file with line 13 "1" starts with the box checked and the local day shown; a twelve-line file starts
// with it off and saves twelve lines as before.
TEST_F(LocalDayTest, RestoredAtStartAndATwelveLineFileStaysTwelveLines) {
    QFile file(preferencesPath());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("1\r\n");
    file.close();
    {
        TForm1 &form = startAndTick();
        EXPECT_TRUE(control<QCheckBox>(form, "CheckLocalDay")->isChecked());
    }
    writePreferences(sydneyLines());
    {
        QFile thirteen(preferencesPath());
        ASSERT_TRUE(thirteen.open(QIODevice::Append));
        thirteen.write("1\r\n");
    }
    TForm1 &sydney = startAndTick(SydneyDay);
    EXPECT_TRUE(control<QCheckBox>(sydney, "CheckLocalDay")->isChecked());
    EXPECT_EQ(timeLabels(sydney), almanacTimes(sydney, "local"));

    writePreferences(sydneyLines());
    TForm1 &twelve = startAndTick(SydneyDay);
    EXPECT_FALSE(control<QCheckBox>(twelve, "CheckLocalDay")->isChecked());
    const QByteArray before = savedPreferences();
    twelve.ButtonSparaClick();
    EXPECT_EQ(savedPreferences(), before);
    EXPECT_EQ(savedPreferences().count("\r\n"), 12);
}

} // namespace
