// SPDX-License-Identifier: GPL-3.0-or-later
// The window's location part on Qt's offscreen platform: the coordinate lists and their formats, the
// location step, the world map with its readout, guides and blinking marker, and the equator.
#include "controls/RadioGroup.h"
#include "controls/TImage.h"
#include "window_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

using namespace noctarion;

namespace {

// Changes the window's place through its lists, its map and its stored preferences, then compares
// what follows from it: list rows, label texts, preference lines, the month grid's signed
// coordinates and the marker's position. A choice in a list is a row selection followed by a call
// of the click handler, while the map gets mouse events or direct calls of mapMouseMove. Timer
// slots are called by hand, so no test waits for a tick. The window is not shown, so visibility is
// read with isHidden(), a widget's own flag. After start() the marker is visible; after
// startAndTick() the blink has hidden it.
QString utf8(const char *text) {
    return QString::fromUtf8(text);
}

class AppLocation : public WindowTest {
protected:
    static QColor textColour(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }
    // Compares the shown picture pixel by pixel with the resource flipped left to right. False
    // therefore means "not exactly the flipped picture", which the tests read as the northern
    // view.
    static bool mirrored(TForm1 &form) {
        const QImage original(QStringLiteral(":/moon/Image5.png")); // waxing, lit on the right
        return moonPicture(form, 5)->Picture() == original.mirrored(true, false);
    }
    // The position is relative to the parent, so for the marker it counts from the corner of
    // Panelmap.
    static QPoint topLeft(const QWidget *widget) { return widget->pos(); }
    // A pointer move over a widget of the window (which is not shown, so QTest's moves do not reach it).
    static void movePointer(QWidget *widget, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent delivers the move before it returns, so the readout can be checked on the next
        // line.
        QApplication::sendEvent(widget, &move);
    }
};

// ---- The controls ---------------------------------------------------------------------------------------

struct ControlCase {
    const char *name;
    // Relative to the parent: the window for the lists and Panelmap, the panel for the map, the
    // marker, the guides and the dashes.
    QRect geometry;
    bool shownAtStart;
};

TEST_F(AppLocation, ControlsLieAtTheirPlaces) {
    // Not startAndTick(), whose first tick would hide the marker that the table expects to be
    // shown.
    TForm1 &form = start();
    // The marker is 4 pixels square and centred on its place. 30°N 18°E is map pixel 180 + 18 =
    // 198, 90 - 30 = 60, and 2 less each way gives 196, 58. The left dash, 5 wide, ends at the
    // marker's edge: 191 + 5 = 196.
    const ControlCase controls[] = {
        {"ListLat1", {179, 310, 73, 52}, true},
        {"ListLat2", {253, 310, 56, 52}, true},
        {"ListLong1", {179, 362, 73, 52}, true},
        {"ListLong2", {253, 362, 56, 52}, true},
        {"Listlatdeg", {253, 310, 56, 52}, false},
        {"Listlongdeg", {253, 362, 56, 52}, false},
        {"RadioGroup1", {176, 415, 133, 59}, true},
        {"Imagelat", {166, 311, 9, 45}, true},
        {"Imagelong", {166, 359, 11, 56}, true},
        {"Panelmap", {311, 235, 360, 180}, true},
        {"map", {0, 0, 360, 180}, true},
        {"prick", {196, 58, 4, 4}, true}, // 30°N 18°E
        {"vansterhoger1", {0, 0, 360, 1}, false},
        {"uppner1", {0, 0, 1, 180}, false},
        {"prickvanst", {191, 59, 5, 2}, true},
        {"prickupp", {197, 53, 2, 5}, true},
    };
    for (const ControlCase &c : controls) {
        const auto *control = form.findChild<QWidget *>(QLatin1String(c.name));
        // Stops the test at a missing control, as the lines below read through the pointer.
        ASSERT_NE(control, nullptr) << c.name;
        // The guides are placed by the pointer.
        const bool guide = QLatin1String(c.name) == QLatin1String("vansterhoger1") ||
                           QLatin1String(c.name) == QLatin1String("uppner1");
        EXPECT_EQ(guide ? control->size() : control->geometry().size(), c.geometry.size()) << c.name;
        if (!guide) {
            EXPECT_EQ(control->pos(), c.geometry.topLeft()) << c.name;
        }
        EXPECT_EQ(!control->isHidden(), c.shownAtStart) << c.name;
    }
    // The minutes lists lie over the hundredths lists; the map's items over the map, the dashes on top.
    const QObjectList &panel = control<QWidget>(form, "Panelmap")->children();
    // Qt keeps the child widgets of a parent in stacking order, lowest first, so the larger index
    // is drawn on top.
    EXPECT_LT(panel.indexOf(control<TImage>(form, "map")),
              panel.indexOf(control<QLabel>(form, "latlongmap")));
    EXPECT_LT(panel.indexOf(control<TImage>(form, "prick")),
              panel.indexOf(control<QWidget>(form, "vansterhoger1")));
    EXPECT_LT(panel.indexOf(control<QWidget>(form, "uppner2")),
              panel.indexOf(control<QWidget>(form, "prickvanst")));
    EXPECT_EQ(control<TImage>(form, "map")->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(control<RadioGroup>(form, "RadioGroup1")->Caption(), QStringLiteral("Show Lat. / Long."));
    EXPECT_EQ(control<RadioGroup>(form, "RadioGroup1")->item(0)->text(), QStringLiteral("Decimal Degrees"));
    EXPECT_EQ(control<RadioGroup>(form, "RadioGroup1")->item(1)->text(), QStringLiteral("Degrees, Minutes"));
    EXPECT_EQ(control<RadioGroup>(form, "RadioGroup1")->ItemIndex(), 0);
}

// A list is probed by its length and its end rows, and where its text changes sides also by one
// row within.
struct RowsCase {
    const char *list;
    int count;
    const char *first, *last;
    // The row number and text next to the change of hemisphere: row 89 is the last northern
    // latitude, row 181 the first eastern longitude.
    std::optional<std::pair<int, const char *>> inner;
};

TEST_F(AppLocation, ListsHoldTheirRowTexts) {
    TForm1 &form = start();
    // Latitude rows 0 to 89 run from 89°N to 00°N and rows 90 to 179 from 00°S to 89°S. Longitude
    // rows 0 to 180 run from 180°W to 00°W and rows 181 to 361 from 00°E to 180°E. Zero has a row
    // on both sides, so the row number alone tells the hemisphere.
    const RowsCase lists[] = {
        {"ListLat1", 180, "89°N", "89°S", std::pair{89, "00°N"}},
        {"ListLong1", 362, "180°W", "180°E", std::pair{181, "00°E"}},
        {"ListLat2", 100, "00", "99", std::nullopt},
        {"ListLong2", 100, "00", "99", std::nullopt},
        {"Listlatdeg", 60, "00", "59", std::nullopt},
        {"Listlongdeg", 60, "00", "59", std::nullopt},
    };
    for (const RowsCase &c : lists) {
        const auto *list = form.findChild<ListBox *>(QLatin1String(c.list));
        ASSERT_NE(list, nullptr) << c.list;
        ASSERT_EQ(list->count(), c.count) << c.list;
        EXPECT_EQ(list->rowText(0), utf8(c.first)) << c.list;
        EXPECT_EQ(list->rowText(c.count - 1), utf8(c.last)) << c.list;
        if (c.inner) {
            EXPECT_EQ(list->rowText(c.inner->first), utf8(c.inner->second)) << c.list;
        }
    }
}

TEST_F(AppLocation, StartupAppliesTheStoredPlaceAndFormat) {
    // The four values are latitude row, its hundredths, longitude row and its hundredths. Row 40
    // is 89 - 40 = 49°N and row 100 is 180 - 100 = 80°W.
    PreferenceLines lines = withPlace(defaultLines(), {"40", "50", "100", "98"}); // 49°N.50 80°W.98
    lines[DisplayFormatLine] = "1";
    // Must come before start(), which reads the file.
    writePreferences(lines);
    TForm1 &form = start();
    EXPECT_EQ(control<ListBox>(form, "ListLat1")->selectedRow(), 40);
    EXPECT_EQ(control<ListBox>(form, "ListLong2")->selectedRow(), 98);
    EXPECT_EQ(text(form, "latlongdec"), utf8("49°N.50  80°W.98"));
    // Minutes are the hundredths times 0.6, rounded: 50 gives 30, and 98 gives 58.8, shown as 59.
    EXPECT_EQ(text(form, "latlongdeg"), utf8("49°N°30  80°W°59"));
    EXPECT_EQ(control<ListBox>(form, "Listlatdeg")->selectedRow(), 30);
    EXPECT_EQ(control<ListBox>(form, "Listlongdeg")->selectedRow(), 59);
    // The grid gets the degrees plus 0.001, with north and west positive and south and east
    // negative. The extra thousandth lets 00°N and 00°S differ in sign although both are zero
    // degrees.
    EXPECT_EQ(monthGrid(form)->Latitude(), 49.501F);
    EXPECT_EQ(monthGrid(form)->Longitude(), 80.981F);
    // Whole degrees alone place the marker: 180 - 80 - 2 = 98 and 90 - 49 - 2 = 39. The 50 and 98
    // hundredths don't move it.
    EXPECT_EQ(topLeft(control<TImage>(form, "prick")), QPoint(98, 39));
    EXPECT_EQ(insides(form).LastLatitudeRow, 40);
    // Line 11 "1": degrees and minutes.
    EXPECT_EQ(control<RadioGroup>(form, "RadioGroup1")->ItemIndex(), 1);
    EXPECT_FALSE(control<ListBox>(form, "Listlatdeg")->isHidden());
    // The chosen format's text is white and the other one silver; both texts are kept up to date.
    EXPECT_EQ(textColour(control<QLabel>(form, "latlongdeg")), QColor(Qt::white));
    EXPECT_EQ(textColour(control<QLabel>(form, "latlongdec")), QColor(0xC0, 0xC0, 0xC0));
}

// ---- Choices in the lists -------------------------------------------------------------------------------

struct ListChoiceCase {
    const char *name;
    // In the hundredths lists the row number is the value itself, row 25 reading "25".
    int latitudeRow, latitudeHundredths, longitudeRow, longitudeHundredths;
    // The handler of one of the four lists. All four lists are set before it runs, so whichever it
    // is must take up the whole place and not just its own list.
    void (TForm1::*handler)();
    // Signed as the grid holds them, so an eastern longitude is negative here.
    float latitude, longitude;
    const char *decimalText, *degreesMinutesText;
    // May be negative: at 180°W the marker's left half lies outside the panel, at x = -2.
    QPoint marker;
    // Googletest prints a parameter through this function, giving the case's name instead of its
    // raw bytes.
    friend void PrintTo(const ListChoiceCase &c, std::ostream *out) { *out << c.name; }
};

class ListChoice : public AppLocation, public testing::WithParamInterface<ListChoiceCase> {};

TEST_P(ListChoice, MovesThePlaceTheTextsTheLinesAndTheMarker) {
    const ListChoiceCase &c = GetParam();
    TForm1 &form = startAndTick();
    // A marker text that no phase display would write, so that it is still there at the end shows
    // that the label was left alone.
    control<QLabel>(form, "ManFasVarde")->setText(QStringLiteral("x"));
    // Set against the expected result, so the check below proves that the handler clears it.
    insides(form).FromMap = true;
    control<ListBox>(form, "ListLat1")->selectRow(c.latitudeRow);
    control<ListBox>(form, "ListLat2")->selectRow(c.latitudeHundredths);
    control<ListBox>(form, "ListLong1")->selectRow(c.longitudeRow);
    control<ListBox>(form, "ListLong2")->selectRow(c.longitudeHundredths);
    (form.*c.handler)();
    EXPECT_FALSE(insides(form).FromMap);
    // Row 59 with hundredths 25 is 89 - 59 = 30°N and gives 30.251. Row 198 with hundredths 5 is
    // 198 - 181 = 17°E and gives -17.051.
    EXPECT_EQ(monthGrid(form)->Latitude(), c.latitude);
    EXPECT_EQ(monthGrid(form)->Longitude(), c.longitude);
    EXPECT_EQ(text(form, "latlongdec"), utf8(c.decimalText));
    EXPECT_EQ(text(form, "latlongdeg"), utf8(c.degreesMinutesText));
    // The lines hold row numbers, not degrees, as text.
    EXPECT_EQ(insides(form).Memospara.get(LatitudeRowLine), std::to_string(c.latitudeRow));
    EXPECT_EQ(insides(form).Memospara.get(LongitudeRowLine), std::to_string(c.longitudeRow));
    EXPECT_EQ(insides(form).Memospara.get(LatitudeHundredthsLine), std::to_string(c.latitudeHundredths));
    EXPECT_EQ(insides(form).Memospara.get(LongitudeHundredthsLine), std::to_string(c.longitudeHundredths));
    EXPECT_EQ(topLeft(control<TImage>(form, "prick")), c.marker);
    // The first tick had hidden the marker, so the choice itself has to show it.
    EXPECT_FALSE(control<TImage>(form, "prick")->isHidden());
    EXPECT_EQ(text(form, "ManFasVarde"), QStringLiteral("x")); // no phase display
}

// One row a case, kept as a table by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    App, ListChoice,
    testing::Values(
        ListChoiceCase{"ThirtyNorthSeventeenEast", 59, 25, 198, 5, &TForm1::ListLat1Click, 30.251F, -17.051F,
                       "30°N.25  17°E.05", "30°N°15  17°E°3", {195, 58}},
        ListChoiceCase{"FiftyNineNorthEighteenWest", 30, 50, 162, 41, &TForm1::ListLong1Click, 59.501F,
                       18.411F, "59°N.50  18°W.41", "59°N°30  18°W°25", {160, 29}},
        ListChoiceCase{"FarWestAndFarSouth", 179, 99, 0, 99, &TForm1::ListLat2Click, -89.991F, 180.991F,
                       "89°S.99  180°W.99", "89°S°59  180°W°59", {-2, 177}},
        ListChoiceCase{"ZeroNorthZeroWest", 89, 0, 180, 0, &TForm1::ListLong2Click, 0.001F, 0.001F,
                       "00°N.00  00°W.00", "00°N°0  00°W°0", {178, 88}},
        ListChoiceCase{"ZeroSouthZeroEast", 90, 0, 181, 0, &TForm1::ListLong2Click, -0.001F, -0.001F,
                       "00°S.00  00°E.00", "00°S°0  00°E°0", {178, 88}},
        ListChoiceCase{"FarEast", 60, 0, 361, 0, &TForm1::ListLong1Click, 29.001F, -180.001F,
                       "29°N.00  180°E.00", "29°N°0  180°E°0", {358, 59}}),
    [](const testing::TestParamInfo<ListChoiceCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST_F(AppLocation, TheSixTimesFollowThePlace) {
    // The December solstice serves the last part of the test, where the Sun stays below the
    // horizon at 89°N all day.
    TForm1 &form = startAndTick(QDateTime(QDate(2020, 12, 21), QTime(12, 0)));
    const QString sunrise = text(form, "soluppgang");
    choose(control<ListBox>(form, "ListLong1"), 100, &TForm1::ListLong1Click, form); // 80°W
    EXPECT_NE(text(form, "soluppgang"), sunrise);
    // The location step writes what the full refresh would write for the same place.
    const QStringList afterStep{text(form, "uppgang"),     text(form, "hogstupp"),
                                text(form, "nedgang"),     text(form, "soluppgang"),
                                text(form, "solhogstupp"), text(form, "solnedgang")};
    // Runs the full refresh with the place unchanged, so a difference would mean that the location
    // step computes the times in another way.
    form.CalendarChange();
    EXPECT_EQ(afterStep,
              (QStringList{text(form, "uppgang"), text(form, "hogstupp"), text(form, "nedgang"),
                           text(form, "soluppgang"), text(form, "solhogstupp"), text(form, "solnedgang")}));
    // 89°N at the winter solstice: the Sun neither rises nor sets, its transit is still shown.
    choose(control<ListBox>(form, "ListLat1"), 0, &TForm1::ListLat1Click, form);
    // A dash stands for an event that doesn't happen that day.
    EXPECT_EQ(text(form, "soluppgang"), QStringLiteral("-"));
    EXPECT_EQ(text(form, "solnedgang"), QStringLiteral("-"));
    EXPECT_NE(text(form, "solhogstupp"), QStringLiteral("-"));
}

struct MinutesCase {
    bool latitude;
    int minutes, hundredths;
};

TEST_F(AppLocation, MinutesChooseTheNearestHundredthsAndComeBackUnchanged) {
    TForm1 &form = startAndTick();
    // The cases run on one window and build on each other, so their order decides the text at the
    // end.
    const MinutesCase cases[] = {
        {true, 50, 84}, {true, 59, 99}, {true, 0, 0}, {false, 3, 5}, {false, 50, 84}};
    for (const MinutesCase &c : cases) {
        ListBox *minutes =
            c.latitude ? control<ListBox>(form, "Listlatdeg") : control<ListBox>(form, "Listlongdeg");
        ListBox *hundredths =
            c.latitude ? control<ListBox>(form, "ListLat2") : control<ListBox>(form, "ListLong2");
        choose(minutes, c.minutes, c.latitude ? &TForm1::ListlatdegClick : &TForm1::ListlongdegClick, form);
        EXPECT_EQ(hundredths->selectedRow(), c.hundredths) << c.minutes;
        // The handler sets the hundredths, from which the minutes follow again; the user's own row
        // must survive that round trip.
        EXPECT_EQ(minutes->selectedRow(), c.minutes) << c.minutes;
        EXPECT_EQ(insides(form).Memospara.get(c.latitude ? LatitudeHundredthsLine : LongitudeHundredthsLine),
                  std::to_string(c.hundredths))
            << c.minutes;
    }
    // The last latitude case chose 0 minutes and the last longitude case 50.
    EXPECT_EQ(text(form, "latlongdeg"), utf8("30°N°0  18°E°50"));
}

TEST_F(AppLocation, FormatSwitchBrightensOneTextAndWritesLineEleven) {
    TForm1 &form = startAndTick();
    const QString decimal = text(form, "latlongdec");
    const QString degreesMinutes = text(form, "latlongdeg");
    const QColor silver(0xC0, 0xC0, 0xC0);
    struct Step {
        int item;
        const char *line11;
        bool minutesShown;
    };
    // The window starts with item 0, so item 1 comes first: both steps are then real changes.
    for (const Step step : {Step{1, "1", true}, Step{0, "0", false}}) {
        QTest::mouseClick(control<RadioGroup>(form, "RadioGroup1")->item(step.item),
                          Qt::LeftButton); // as the user clicks it
        EXPECT_EQ(control<RadioGroup>(form, "RadioGroup1")->ItemIndex(), step.item);
        EXPECT_EQ(insides(form).Memospara.get(DisplayFormatLine), step.line11);
        EXPECT_EQ(!control<ListBox>(form, "Listlatdeg")->isHidden(), step.minutesShown);
        EXPECT_EQ(!control<ListBox>(form, "Listlongdeg")->isHidden(), step.minutesShown);
        EXPECT_EQ(textColour(control<QLabel>(form, "latlongdeg")),
                  step.minutesShown ? QColor(Qt::white) : silver);
        EXPECT_EQ(textColour(control<QLabel>(form, "Labeldeg")),
                  step.minutesShown ? QColor(Qt::white) : silver);
        EXPECT_EQ(textColour(control<QLabel>(form, "latlongdec")),
                  step.minutesShown ? silver : QColor(Qt::white));
        EXPECT_EQ(textColour(control<QLabel>(form, "Labeldec")),
                  step.minutesShown ? silver : QColor(Qt::white));
        // Switching alters brightness and lists but not the wording, so both texts equal those
        // taken before the first step.
        EXPECT_EQ(text(form, "latlongdec"), decimal);
        EXPECT_EQ(text(form, "latlongdeg"), degreesMinutes);
    }
}

// A list that has lost its row (the user can clear a list's selection with Ctrl and a click) keeps the
// last valid position: the next step reselects it and stores nothing invalid.
TEST_F(AppLocation, AListWithoutARowKeepsTheLastValidPosition) {
    TForm1 &form = startAndTick();
    // Goes through the handler, so 25 becomes the last valid hundredths. The two selections
    // cleared below run no handler, and the window learns of them at the next step.
    choose(control<ListBox>(form, "ListLat2"), 25, &TForm1::ListLat2Click, form);
    // Row -1 is a list without a selection.
    control<ListBox>(form, "ListLat2")->selectRow(-1);
    control<ListBox>(form, "ListLat1")->selectRow(-1);
    choose(control<ListBox>(form, "ListLong1"), 100, &TForm1::ListLong1Click, form); // 80°W
    // The default place is 30°N, which is row 59, so that row comes back although no test line
    // chose it.
    EXPECT_EQ(control<ListBox>(form, "ListLat1")->selectedRow(), 59);
    EXPECT_EQ(control<ListBox>(form, "ListLat2")->selectedRow(), 25);
    EXPECT_EQ(insides(form).Memospara.get(LatitudeRowLine), "59");
    EXPECT_EQ(insides(form).Memospara.get(LatitudeHundredthsLine), "25");
    EXPECT_EQ(insides(form).Memospara.get(LongitudeRowLine), "100");
    EXPECT_EQ(monthGrid(form)->Latitude(), 30.251F);
    EXPECT_EQ(monthGrid(form)->Longitude(), 80.001F);
    EXPECT_EQ(text(form, "latlongdec"), utf8("30°N.25  80°W.00"));
    EXPECT_EQ(topLeft(control<TImage>(form, "prick")), QPoint(98, 58));
    // The lost rows are put right silently, without a message to the user.
    EXPECT_TRUE(sink->messages.isEmpty());
}

// ---- The world map --------------------------------------------------------------------------------------

struct MapCase {
    const char *name;
    // The map is 360 by 180 pixels, one for each degree, with 0° at x = 180 and y = 90.
    QPoint pixel;
    // Set before the click; they go into the coordinates but not into the readout or the marker.
    int latitudeHundredths, longitudeHundredths;
    // Whole degrees as shown under the pointer. Zero has no hemisphere letter here, unlike in the
    // lists.
    const char *readout;
    int latitudeRow, longitudeRow;
    QPoint marker;
    float latitude, longitude;
    friend void PrintTo(const MapCase &c, std::ostream *out) { *out << c.name; }
};

class MapPick : public AppLocation, public testing::WithParamInterface<MapCase> {};

TEST_P(MapPick, PointerShowsTheDegreesAndAClickChoosesTheRows) {
    const MapCase &c = GetParam();
    TForm1 &form = startAndTick();
    // Selected without a handler, so the click on the map has to read these rows itself.
    control<ListBox>(form, "ListLat2")->selectRow(c.latitudeHundredths);
    control<ListBox>(form, "ListLong2")->selectRow(c.longitudeHundredths);
    // The move comes first because the readout belongs to the pointer, not to the click, and it
    // alone already sets FromMap.
    movePointer(control<TImage>(form, "map"), c.pixel);
    EXPECT_EQ(text(form, "latlongmap"), utf8(c.readout));
    EXPECT_TRUE(insides(form).FromMap);

    QTest::mouseClick(control<TImage>(form, "map"), Qt::LeftButton, {}, c.pixel);
    // Pixel 100, 40 is 180 - 100 = 80°W and 90 - 40 = 50°N, so rows 100 and 89 - 50 = 39. From 0°
    // on, the rows are those of the south and east: pixel 180, 90 takes rows 90 and 181.
    EXPECT_EQ(control<ListBox>(form, "ListLat1")->selectedRow(), c.latitudeRow);
    EXPECT_EQ(control<ListBox>(form, "ListLong1")->selectedRow(), c.longitudeRow);
    EXPECT_EQ(insides(form).Memospara.get(LatitudeRowLine), std::to_string(c.latitudeRow));
    EXPECT_EQ(insides(form).Memospara.get(LongitudeRowLine), std::to_string(c.longitudeRow));
    EXPECT_EQ(control<ListBox>(form, "ListLat2")->selectedRow(), c.latitudeHundredths); // the hundredths stay
    // Worked out from the chosen rows, not from the clicked pixel: y = 0 and y = 1 both give 89°N
    // and the same marker.
    EXPECT_EQ(topLeft(control<TImage>(form, "prick")), c.marker);
    EXPECT_EQ(monthGrid(form)->Latitude(), c.latitude);
    EXPECT_EQ(monthGrid(form)->Longitude(), c.longitude);
}

// The cases cover both zero lines and the four edges. The last column, 359, is 179°E, so the
// list's row 361 for 180°E lies beyond the map. Zero degrees counts as south and east, which is
// why Origin expects negative coordinates, -0.251 and -0.051.
INSTANTIATE_TEST_SUITE_P(
    App, MapPick,
    testing::Values(
        MapCase{"Origin", {180, 90}, 25, 5, "0°  0°", 90, 181, {178, 88}, -0.251F, -0.051F},
        MapCase{"FiftyNorthEightyWest", {100, 40}, 0, 0, "50°N  80°W", 39, 100, {98, 38}, 50.001F, 80.001F},
        MapCase{"LeftEdge", {0, 60}, 0, 0, "30°N  180°W", 59, 0, {-2, 58}, 30.001F, 180.001F},
        MapCase{"RightEdge", {359, 60}, 0, 0, "30°N  179°E", 59, 360, {357, 58}, 30.001F, -179.001F},
        MapCase{"BottomRow", {180, 179}, 0, 0, "89°S  0°", 179, 181, {178, 177}, -89.001F, -0.001F},
        MapCase{"SecondRow", {200, 1}, 0, 0, "89°N  20°E", 0, 201, {198, -1}, 89.001F, -20.001F},
        // The top row stands for 90°N, which has no row: it takes the northernmost, 89°N.
        MapCase{"TopRow", {200, 0}, 10, 0, "90°N  20°E", 0, 201, {198, -1}, 89.101F, -20.001F}),
    [](const testing::TestParamInfo<MapCase> &info) { return std::string(info.param.name); });

TEST_F(AppLocation, GuidesFrameThePointerAndVanishWhenTimer3Fires) {
    TForm1 &form = startAndTick();
    QWidget *const hoverItems[] = {control<QWidget>(form, "vansterhoger1"),
                                   control<QWidget>(form, "vansterhoger2"), control<QWidget>(form, "uppner1"),
                                   control<QWidget>(form, "uppner2"), control<QLabel>(form, "latlongmap")};
    form.Timer3Timer(); // the tick 10 s after start finds nothing shown
    EXPECT_FALSE(control<QTimer>(form, "Timer3")->isActive());

    // The guides lie 5 pixels to either side of the pointer: y = 2 gives -3 and 7, x = 100 gives
    // 95 and 105.
    form.mapMouseMove(100, 2);
    for (QWidget *item : hoverItems)
        EXPECT_FALSE(item->isHidden()) << item->objectName().toStdString();
    EXPECT_EQ(control<QWidget>(form, "vansterhoger1")->y(), -3); // above the panel, not seen
    EXPECT_EQ(control<QWidget>(form, "vansterhoger2")->y(), 7);
    EXPECT_EQ(control<QWidget>(form, "uppner1")->x(), 95);
    EXPECT_EQ(control<QWidget>(form, "uppner2")->x(), 105);
    EXPECT_EQ(control<QLabel>(form, "latlongmap")->pos(), QPoint(0, 160));
    ASSERT_TRUE(control<QTimer>(form, "Timer3")->isActive());
    // Starting a running QTimer again registers it under a new id, so an unchanged id shows that
    // the first period is still running.
    const int timer = control<QTimer>(form, "Timer3")->timerId();
    form.mapMouseMove(101, 3); // a further move does not extend the time
    EXPECT_EQ(control<QTimer>(form, "Timer3")->timerId(), timer);

    // Called in place of the timeout; it must hide the items and also stop the timer, so that the
    // next move can start a full period.
    form.Timer3Timer();
    for (QWidget *item : hoverItems)
        EXPECT_TRUE(item->isHidden()) << item->objectName().toStdString();
    EXPECT_FALSE(control<QTimer>(form, "Timer3")->isActive());
    form.mapMouseMove(102, 4); // the next move shows them again
    EXPECT_FALSE(control<QLabel>(form, "latlongmap")->isHidden());
    EXPECT_TRUE(control<QTimer>(form, "Timer3")->isActive());
}

TEST_F(AppLocation, MarkerBlinksOneSecondShownTwoHiddenAndAClickShowsIt) {
    TForm1 &form = startAndTick(); // the first tick has hidden the marker
    EXPECT_TRUE(control<TImage>(form, "prick")->isHidden());
    EXPECT_EQ(control<QTimer>(form, "Timer4")->interval(), 2000);
    // One call turns the marker over and sets the length of the state that begins: 1 s shown, 2 s
    // hidden.
    form.Timer4Timer();
    EXPECT_FALSE(control<TImage>(form, "prick")->isHidden());
    EXPECT_EQ(control<QTimer>(form, "Timer4")->interval(), 1000);

    // Clicking while the marker is shown leaves the running 1 s period alone (no events are handled while
    // the test waits, so no tick comes between).
    const int before = control<QTimer>(form, "Timer4")->remainingTime();
    // Blocks without an event loop, so the timer's remaining time falls but no tick can be
    // delivered.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QTest::mouseClick(control<TImage>(form, "map"), Qt::LeftButton, {}, QPoint(100, 40));
    // After 200 ms a restarted timer would be back near the full second. Asking for 100 ms less
    // than before leaves room for timer inaccuracy.
    EXPECT_LT(control<QTimer>(form, "Timer4")->remainingTime(), before - 100);
    // Clicking while it is hidden shows it at once and starts a new 1 s period.
    form.Timer4Timer();
    ASSERT_TRUE(control<TImage>(form, "prick")->isHidden());
    // More than 1.5 s left can only belong to the 2 s period, so hiding has begun a new one.
    EXPECT_GT(control<QTimer>(form, "Timer4")->remainingTime(), 1500);
    QTest::mouseClick(control<TImage>(form, "map"), Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_FALSE(control<TImage>(form, "prick")->isHidden());
    EXPECT_EQ(control<QTimer>(form, "Timer4")->interval(), 1000);
    // Together with the interval this rules out that the rest of the 2 s period is still running.
    EXPECT_LE(control<QTimer>(form, "Timer4")->remainingTime(), 1050); // a coarse timer may be 5 % late
    EXPECT_TRUE(control<QTimer>(form, "Timer4")->isActive());
}

TEST_F(AppLocation, DashesRunOutwardAndStartAgainWhenTheMarkerShows) {
    TForm1 &form = startAndTick();
    QTest::mouseClick(control<TImage>(form, "map"), Qt::LeftButton, {}, QPoint(100, 40)); // marker at 98,38
    // Reads the positions anew at each call, in the order left, right, up, down.
    const auto dashes = [&] {
        return std::array{
            control<QWidget>(form, "prickvanst")->pos(), control<QWidget>(form, "prickhoger")->pos(),
            control<QWidget>(form, "prickupp")->pos(), control<QWidget>(form, "prickner")->pos()};
    };
    using Dashes = std::array<QPoint, 4>;
    // Around the marker at 98, 38 the left and up dashes lie 5 pixels before it (93 and 33), the
    // right and down ones just past its 4 pixels (102 and 42). Across their direction they are 1
    // pixel in, which centres their 2-pixel width.
    EXPECT_EQ(dashes(), (Dashes{QPoint(93, 39), QPoint(102, 39), QPoint(99, 33), QPoint(99, 42)}));
    // One tick moves the four dashes 1 pixel away from the marker.
    form.TimerprickrorligTimer();
    EXPECT_EQ(dashes(), (Dashes{QPoint(92, 39), QPoint(103, 39), QPoint(99, 32), QPoint(99, 43)}));
    // Without the blink they run to about 100 pixels and start again, the right and the up dash farther out.
    for (int step = 1; step < 120; ++step)
        form.TimerprickrorligTimer();
    EXPECT_EQ(dashes(), (Dashes{QPoint(69, 39), QPoint(126, 39), QPoint(99, -6), QPoint(99, 61)}));
    // The marker shown again by the blink: they start at the marker once more.
    control<TImage>(form, "prick")->hide();
    // The slot turns the marker over, so it had to be hidden first; with the marker shown, this
    // call would hide it and not restart the dashes.
    form.Timer4Timer();
    EXPECT_EQ(dashes(), (Dashes{QPoint(93, 39), QPoint(102, 39), QPoint(99, 33), QPoint(99, 42)}));
}

// ---- The equator ----------------------------------------------------------------------------------------

TEST_F(AppLocation, CrossingTheEquatorTurnsThePicturesOnceEachWay) {
    TForm1 &form = startAndTick();
    // The default place is in the north; from a mirrored start the steps below would prove
    // nothing.
    ASSERT_FALSE(mirrored(form));
    struct Step {
        const char *what;
        // Run later, in the loop, so building the table changes nothing in the window.
        std::function<void()> act;
        bool mirrored;
    };
    // The steps build on each other. The second and third stay in the south, where a turn made at
    // each choice would flip the pictures back. The border lies between rows 89 and 90: 0° on the
    // map takes row 90 and counts as south, and 00°N, row 89, as north.
    const Step steps[] = {
        {"list to 10°S",
         [&] { choose(control<ListBox>(form, "ListLat1"), 100, &TForm1::ListLat1Click, form); }, true},
        {"list to 30°S",
         [&] { choose(control<ListBox>(form, "ListLat1"), 120, &TForm1::ListLat1Click, form); }, true},
        {"hundredths", [&] { choose(control<ListBox>(form, "ListLat2"), 40, &TForm1::ListLat2Click, form); },
         true},
        {"map to 50°N",
         [&] { QTest::mouseClick(control<TImage>(form, "map"), Qt::LeftButton, {}, QPoint(100, 40)); },
         false},
        {"map to 0°",
         [&] { QTest::mouseClick(control<TImage>(form, "map"), Qt::LeftButton, {}, QPoint(180, 90)); }, true},
        {"list to 00°N",
         [&] { choose(control<ListBox>(form, "ListLat1"), 89, &TForm1::ListLat1Click, form); }, false},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(mirrored(form), step.mirrored) << step.what;
        // The turn must be finished when the handler returns, not left for a later refresh.
        EXPECT_FALSE(insides(form).MirrorPending) << step.what;
        // Holds after the hundredths step as well, where the latitude row stays at 120. The next
        // step is judged against this row.
        EXPECT_EQ(insides(form).LastLatitudeRow, control<ListBox>(form, "ListLat1")->selectedRow())
            << step.what;
    }
}

} // namespace
