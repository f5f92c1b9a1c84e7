// SPDX-License-Identifier: GPL-3.0-or-later
// The zone list's named row (the system's zone, a saved one, a found place's) and "Find a place": the
// times follow the named zone's offset on their date, the hour options grey while it is selected, line 14
// keeps its name, and the search field sets the place and its zone or, on Escape, nothing.
#include "app/PlaceSearch.h"
#include "location/ZoneRules.h"
#include "places/PlaceFinder.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

using namespace noctarion;
using namespace noctarion::prefs;

namespace {

class AppZone : public WindowTest {
protected:
    // London: 51°N.50, 00°W.10
    const test_support::PlaceRows london{"38", "50", "180", "10"};

    void writeLines(const std::vector<std::string> &lines) {
        QFile file(preferencesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const std::string &line : lines)
            file.write((line + "\r\n").c_str());
    }
    std::vector<std::string> londonLines(std::vector<std::string> more) {
        const PreferenceLines twelve = withPlace(defaultLines(), london);
        std::vector<std::string> lines(twelve.begin(), twelve.end());
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    }
    ListBox *zoneList(TForm1 &form) { return control<ListBox>(form, "ListBox3"); }
    PlaceSearch *search(TForm1 &form) { return form.findChild<PlaceSearch *>(QStringLiteral("PlaceSearch")); }
    TForm1 &startActive() {
        TForm1 &form = startAndTick();
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }
    // The six labels as shown.
    QStringList times(TForm1 &form) {
        QStringList texts;
        for (const char *name : {"uppgang", "nedgang", "hogstupp", "soluppgang", "solnedgang", "solhogstupp"})
            texts << text(form, name);
        return texts;
    }
    // The six labels of the same day with an hour row chosen instead.
    QStringList timesWithHourRow(TForm1 &form, int hourRow) {
        const int before = zoneList(form)->selectedRow();
        choose(zoneList(form), location::ZoneListRowOfHourRow(hourRow), &TForm1::ListBox3Click, form);
        const QStringList shown = times(form);
        choose(zoneList(form), before, &TForm1::ListBox3Click, form);
        return shown;
    }
};

TEST_F(AppZone, TheNamedRowIsTheSystemsZoneAndCarriesSummerTime) {
    writeLines(londonLines({}));
    TForm1 &form = startAndTick(QDateTime(QDate(2021, 6, 21), QTime(12, 0)));
    EXPECT_EQ(zoneList(form)->rowText(0), QStringLiteral("Europe/London  (the system's zone)"));
    EXPECT_EQ(zoneList(form)->selectedRow(), 13); // the saved hour row, 0 hours
    EXPECT_EQ(insides(form).Memospara.lineCount(), 12U);

    choose(zoneList(form), 0, &TForm1::ListBox3Click, form);
    EXPECT_EQ(insides(form).CurrentZone.name(), "Europe/London");
    EXPECT_FALSE(control<QCheckBox>(form, "Checksommar")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(form, "Check05")->isEnabled());
    EXPECT_EQ(insides(form).Memospara.get(ZoneNameLine), "Europe/London");
    EXPECT_EQ(insides(form).Memospara.get(ZoneRowLine), "12"); // the hour rows stay as they were
    EXPECT_EQ(times(form), timesWithHourRow(form, 13));        // in June: +1

    choose(zoneList(form), location::ZoneListRowOfHourRow(12), &TForm1::ListBox3Click, form);
    EXPECT_FALSE(insides(form).CurrentZone.isNamed());
    EXPECT_TRUE(control<QCheckBox>(form, "Checksommar")->isEnabled());
    EXPECT_EQ(insides(form).Memospara.get(ZoneNameLine), "");
}

TEST_F(AppZone, OnTheDayTheClocksGoBackEachTimeHasItsOwnOffset) {
    // 2021-10-31, the local day: the moonrise at 00:33 UT in summer time, the Sun's times in winter time.
    writeLines(londonLines({"1", "Europe/London"}));
    TForm1 &form = startAndTick(QDateTime(QDate(2021, 10, 31), QTime(12, 0)));
    ASSERT_EQ(zoneList(form)->selectedRow(), 0);
    const QStringList named = times(form);
    const QStringList summer = timesWithHourRow(form, 13), winter = timesWithHourRow(form, 12);
    EXPECT_EQ(named[0], summer[0]); // moonrise
    EXPECT_EQ(named.mid(3), winter.mid(3));
    EXPECT_NE(named[3], summer[3]);
}

TEST_F(AppZone, TheSavedNameLoadsAndAnUnknownOneIsKept) {
    writeLines(londonLines({"0", "Asia/Kathmandu"}));
    {
        TForm1 &form = start();
        EXPECT_EQ(zoneList(form)->selectedRow(), 0);
        EXPECT_EQ(zoneList(form)->rowText(0), QStringLiteral("Asia/Kathmandu  (saved)"));
        EXPECT_EQ(insides(form).CurrentZone.offsetHoursAt(44368), 5.75);
        form.ButtonSparaClick();
        EXPECT_TRUE(savedPreferences().endsWith("\r\n0\r\nAsia/Kathmandu\r\n"));
    }
    writeLines(londonLines({"0", "Mars/Olympus"}));
    TForm1 &form = start();
    EXPECT_EQ(zoneList(form)->selectedRow(), 13); // the hour row of line 3
    EXPECT_FALSE(insides(form).CurrentZone.isNamed());
    EXPECT_EQ(insides(form).Memospara.get(ZoneNameLine), "Mars/Olympus");
}

// A box restored as checked runs the zone handler at start; the saved name it cannot use stays as it was.
TEST_F(AppZone, ABoxCheckedAtStartKeepsAnUnusableZoneName) {
    struct Case {
        PreferenceLine line; // the box's line, "checked"
        const char *text;
        const char *zoneName;
    };
    const Case cases[] = {
        {SummerTimeLine, "1", "Mars/Olympus"}, {HalfHourLine, "0.5", "Mars/Olympus"},
        {LocalDayLine, "1", "Mars/Olympus"},   {SummerTimeLine, "1", "abc"},
        {HalfHourLine, "0.5", "abc"},          {LocalDayLine, "1", "abc"},
    };
    for (const Case &box : cases) {
        SCOPED_TRACE(testing::Message()
                     << "line " << box.line << " \"" << box.text << "\", " << box.zoneName);
        std::vector<std::string> lines = londonLines({"0", box.zoneName});
        lines[box.line] = box.text;
        writeLines(lines);
        TForm1 &form = startAndTick();
        EXPECT_FALSE(insides(form).CurrentZone.isNamed());
        form.ButtonSparaClick();
        EXPECT_TRUE(savedPreferences().endsWith(QByteArray("\r\n") + box.zoneName + "\r\n"));
        EXPECT_EQ(insides(form).Memospara.get(box.line), box.text);
        // Leaving the hour rows for the named row and back is the user's change: then the name goes.
        choose(zoneList(form), location::NamedZoneListRow, &TForm1::ListBox3Click, form);
        choose(zoneList(form), location::ZoneListRowOfHourRow(12), &TForm1::ListBox3Click, form);
        EXPECT_EQ(insides(form).Memospara.get(ZoneNameLine), "");
    }
}

TEST_F(AppZone, FindAPlaceSetsItsRowsAndItsZone) {
    TForm1 &form = startActive();
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    PlaceSearch *field = search(form);
    ASSERT_TRUE(field && !field->isHidden());
    EXPECT_TRUE(field->field()->hasFocus());
    EXPECT_EQ(field->field()->accessibleName(), QStringLiteral("Find a place"));
    QTest::keyClicks(field->field(), QStringLiteral("tromso"));
    ASSERT_GT(field->completer()->completionModel()->rowCount(), 0);
    EXPECT_EQ(field->completer()->completionModel()->index(0, 0).data().toString(),
              QStringLiteral("Tromsø, NO (69.65°N 18.96°E)"));
    field->completer()->popup()->hide();
    QTest::keyClick(field->field(), Qt::Key_Return);

    EXPECT_TRUE(field->isHidden());
    EXPECT_EQ(control<ListBox>(form, "ListLat1")->selectedRow(), 20);   // 69°N
    EXPECT_EQ(control<ListBox>(form, "ListLat2")->selectedRow(), 65);   // .65
    EXPECT_EQ(control<ListBox>(form, "ListLong1")->selectedRow(), 199); // 18°E
    EXPECT_EQ(control<ListBox>(form, "ListLong2")->selectedRow(), 95);  // .95
    EXPECT_EQ(insides(form).Memospara.get(LatitudeRowLine), "20");
    EXPECT_EQ(zoneList(form)->selectedRow(), 0);
    EXPECT_EQ(zoneList(form)->rowText(0), QStringLiteral("Europe/Oslo  (Tromsø, NO)"));
    EXPECT_EQ(insides(form).CurrentZone.name(), "Europe/Oslo");
}

// The found place is saved with its zone and names the zone's row again at the next start; leaving the named
// row takes both away, coming back to it brings both back.
TEST_F(AppZone, AFoundPlacesZoneIsNamedAfterThePlaceAtTheNextStart) {
    {
        TForm1 &form = startActive();
        form.PlaceFound(places::PlaceTable::BuiltIn().matches(places::ParsePlaceQuery("Tromsø, NO")).front());
        EXPECT_EQ(insides(form).Memospara.get(ZonePlaceLine), "Tromsø, NO");
        form.ButtonSparaClick();
        EXPECT_TRUE(savedPreferences().endsWith("\r\nEurope/Oslo\r\n\r\n\r\n\r\nTromsø, NO\r\n"));
    }
    TForm1 &form = startActive();
    EXPECT_EQ(zoneList(form)->selectedRow(), 0);
    EXPECT_EQ(zoneList(form)->rowText(0), QStringLiteral("Europe/Oslo  (Tromsø, NO)"));
    choose(zoneList(form), location::ZoneListRowOfHourRow(12), &TForm1::ListBox3Click, form);
    EXPECT_EQ(insides(form).Memospara.get(ZoneNameLine), "");
    EXPECT_EQ(insides(form).Memospara.get(ZonePlaceLine), "");
    choose(zoneList(form), location::NamedZoneListRow, &TForm1::ListBox3Click, form);
    EXPECT_EQ(insides(form).Memospara.get(ZoneNameLine), "Europe/Oslo");
    EXPECT_EQ(insides(form).Memospara.get(ZonePlaceLine), "Tromsø, NO");
}

TEST_F(AppZone, AChoiceOfTheListAndEscape) {
    TForm1 &form = startActive();
    const std::string before = insides(form).Memospara.text();
    form.FindPlaceClick();
    PlaceSearch *field = search(form);
    // Escape closes the list, then the field, and nothing changes.
    QTest::keyClicks(field->field(), QStringLiteral("Ushu"));
    ASSERT_TRUE(field->completer()->popup()->isVisible());
    QTest::keyClick(field->completer()->popup(), Qt::Key_Escape);
    QTest::keyClick(field->field(), Qt::Key_Escape);
    EXPECT_TRUE(field->isHidden());
    EXPECT_EQ(insides(form).Memospara.text(), before);
    // A name found nowhere: a note, and the field stays.
    form.FindPlaceClick();
    QTest::keyClicks(field->field(), QStringLiteral("Qwertzuiop"));
    QTest::keyClick(field->field(), Qt::Key_Return);
    EXPECT_FALSE(field->isHidden());
    EXPECT_EQ(field->findChild<QLabel *>(QStringLiteral("PlaceSearchNote"))->text(),
              QStringLiteral("No place of that name"));
    EXPECT_EQ(insides(form).Memospara.text(), before);
    // The first row of the list, chosen by the keyboard.
    field->field()->clear();
    QTest::keyClicks(field->field(), QStringLiteral("Ushu"));
    QTest::keyClick(field->completer()->popup(), Qt::Key_Down);
    QTest::keyClick(field->completer()->popup(), Qt::Key_Return);
    EXPECT_TRUE(field->isHidden());
    EXPECT_EQ(control<ListBox>(form, "ListLat1")->selectedRow(), 144); // 54°S
    EXPECT_EQ(insides(form).CurrentZone.name(), "America/Argentina/Ushuaia");
}

// "London, C" suggests the Londons of the countries whose codes begin so; a name found nowhere offers the
// close names in the list, as the command does.
TEST_F(AppZone, FindAPlaceOffersCountriesAndCloseNames) {
    TForm1 &form = startActive();
    form.FindPlaceClick();
    PlaceSearch *field = search(form);
    const auto rows = [field] {
        QStringList texts;
        const QAbstractItemModel *model = field->completer()->completionModel();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    };
    // The Londons of Canada, then that of the region whose name begins so (California).
    for (const char *typed : {"London, C", "London, CA"}) {
        field->field()->clear();
        QTest::keyClicks(field->field(), QLatin1String(typed));
        EXPECT_EQ(rows(), (QStringList{QStringLiteral("London, Ontario, CA (42.98°N 81.23°W)"),
                                       QStringLiteral("London, California, US (36.48°N 119.44°W)")}))
            << typed;
    }
    // Namesakes of one country told apart by their regions.
    field->field()->clear();
    QTest::keyClicks(field->field(), QStringLiteral("Springfield, US"));
    const QStringList springfields = rows();
    ASSERT_GE(springfields.size(), 10);
    EXPECT_EQ(springfields[0], QStringLiteral("Springfield, Missouri, US (37.22°N 93.30°W)"));
    EXPECT_EQ(springfields[2], QStringLiteral("Springfield, Illinois, US (39.80°N 89.64°W)"));
    field->field()->clear();
    QTest::keyClicks(field->field(), QStringLiteral("Lodnon"));
    EXPECT_EQ(rows(), QStringList());
    QTest::keyClick(field->field(), Qt::Key_Return);
    EXPECT_FALSE(field->isHidden());
    EXPECT_EQ(field->findChild<QLabel *>(QStringLiteral("PlaceSearchNote"))->text(),
              QStringLiteral("No place of that name"));
    EXPECT_EQ(field->field()->accessibleDescription(),
              QStringLiteral("No place of that name; close names: Loddon, England, GB; London, England, GB; "
                             "London, Ontario, CA; Lādnūn, Rajasthan, IN; Lorton, Virginia, US"));
    ASSERT_EQ(rows().size(), 5);
    EXPECT_EQ(rows()[1], QStringLiteral("London, England, GB (51.51°N 0.13°W)"));
    ASSERT_TRUE(field->completer()->popup()->isVisible());
    QTest::keyClick(field->completer()->popup(), Qt::Key_Down);
    QTest::keyClick(field->completer()->popup(), Qt::Key_Down);
    QTest::keyClick(field->completer()->popup(), Qt::Key_Return);
    EXPECT_TRUE(field->isHidden());
    EXPECT_EQ(insides(form).CurrentZone.name(), "Europe/London");
}

} // namespace
