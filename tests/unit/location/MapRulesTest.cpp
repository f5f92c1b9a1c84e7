// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/LocationRules.h"

#include <gtest/gtest.h>

using namespace noctarion;

namespace loc = noctarion::location;

namespace {

TEST(LocationMap, PixelToReadoutRowsAndMarker) {
    const struct {
        int x, y;
        const char *hover;
        int latitudeRow, longitudeRow;
        int markerLeft, markerTop;
    } cases[] = {
        {180, 90, "0\u00B0  0\u00B0", 90, 181, 178, 88},      // "00°S", "00°E"
        {100, 40, "50\u00B0N  80\u00B0W", 39, 100, 98, 38},   // "50°N", "80°W"
        {0, 90, "0\u00B0  180\u00B0W", 90, 0, -2, 88},        // "180°W"
        {359, 90, "0\u00B0  179\u00B0E", 90, 360, 357, 88},   // "179°E"
        {180, 179, "89\u00B0S  0\u00B0", 179, 181, 178, 177}, // "89°S"
        {180, 1, "89\u00B0N  0\u00B0", 0, 181, 178, -1},      // "89°N"
        {180, 0, "90\u00B0N  0\u00B0", 0, 181, 178, -1},      // top row: "89°N", not row -1
        {331, 124, "34\u00B0S  151\u00B0E", 124, 332, 329, 122},
    };
    for (const auto &c : cases) {
        const loc::WholeDegrees degrees = loc::MapPixelToDegrees(c.x, c.y);
        EXPECT_EQ(loc::MapHoverText(degrees), c.hover) << c.x << "," << c.y;
        const loc::MapRows rows = loc::MapRowsFromDegrees(degrees);
        EXPECT_EQ(rows.latitudeRow, c.latitudeRow) << c.x << "," << c.y;
        EXPECT_EQ(rows.longitudeRow, c.longitudeRow) << c.x << "," << c.y;
        EXPECT_EQ(rows.degrees, (loc::WholeDegrees{loc::WholeLatitude(c.latitudeRow),
                                                   loc::WholeLongitude(c.longitudeRow)}));
        EXPECT_EQ(loc::MarkerPlacement(rows.degrees), (loc::MarkerPosition{c.markerLeft, c.markerTop}))
            << c.x << "," << c.y;
    }
}

// Every pixel selects valid rows whose whole degrees are the pixel's own, except the top row, which
// takes 89°N instead of the 90°N no row stands for.
TEST(LocationMap, EveryPixelGivesValidRows) {
    for (int y = 0; y < loc::MapHeight; ++y)
        for (int x = 0; x < loc::MapWidth; ++x) {
            const loc::WholeDegrees degrees = loc::MapPixelToDegrees(x, y);
            const loc::MapRows rows = loc::MapRowsFromDegrees(degrees);
            ASSERT_TRUE(loc::IsLatitudeRow(rows.latitudeRow)) << x << "," << y;
            ASSERT_TRUE(loc::IsLongitudeRow(rows.longitudeRow)) << x << "," << y;
            const loc::WholeDegrees expected{y == 0 ? 89 : degrees.latitude, degrees.longitude};
            ASSERT_EQ(rows.degrees, expected) << x << "," << y;
        }
}

TEST(LocationMap, ClickNeverChoosesTheZeroNorthWestOrFarEastRows) {
    for (int y = 0; y < loc::MapHeight; ++y)
        EXPECT_NE(loc::LatitudeRowFromMap(90 - y), 89) << y; // "00°N"
    for (int x = 0; x < loc::MapWidth; ++x) {
        const int row = loc::LongitudeRowFromMap(180 - x);
        EXPECT_NE(row, 180) << x; // "00°W"
        EXPECT_NE(row, 361) << x; // "180°E"
    }
}

TEST(LocationMap, HoverGuidesFrameThePointer) {
    EXPECT_EQ(loc::HoverGuidePositions(100, 40), (loc::HoverGuides{35, 45, 95, 105}));
    EXPECT_EQ(loc::HoverGuidePositions(3, 2).upperTop, -3); // outside the panel, not seen
}

TEST(LocationMarker, DashesStartAtTheMarkerAndRunOutward) {
    const loc::MarkerPosition marker{98, 38};
    const loc::DashPositions start = loc::DashStartPositions(marker);
    EXPECT_EQ(start.leftDashLeft, 93);
    EXPECT_EQ(start.rightDashLeft, 102);
    EXPECT_EQ(start.upDashTop, 33);
    EXPECT_EQ(start.downDashTop, 42);

    const loc::DashPositions one = loc::StepDashes(marker, start);
    EXPECT_EQ(one, (loc::DashPositions{92, 39, 103, 39, 99, 32, 99, 43}));
}

// A dash restarts when it has run past 100 pixels; the right and the up dash restart farther out than
// they start.
TEST(LocationMarker, DashesRestartPastTheirLimit) {
    const loc::MarkerPosition m{98, 38};
    // Each dash `run` pixels out from the marker's edge, and where the next step puts them.
    const struct {
        int run;
        int left, right, up, down; // the next positions, relative to the marker's corner
    } cases[] = {
        {101, -6, 10, -21, 5},       // restarted
        {100, -101, 105, -101, 105}, // exactly at the limit they still move on
    };
    for (const auto &c : cases) {
        loc::DashPositions d = loc::DashStartPositions(m);
        d.leftDashLeft = m.left - c.run;
        d.rightDashLeft = m.left + 4 + c.run;
        d.upDashTop = m.top - c.run;
        d.downDashTop = m.top + 4 + c.run;
        const loc::DashPositions next = loc::StepDashes(m, d);
        EXPECT_EQ(next.leftDashLeft, m.left + c.left) << c.run;
        EXPECT_EQ(next.rightDashLeft, m.left + c.right) << c.run;
        EXPECT_EQ(next.upDashTop, m.top + c.up) << c.run;
        EXPECT_EQ(next.downDashTop, m.top + c.down) << c.run;
    }
}

TEST(LocationMarker, BlinksOneSecondShownTwoHidden) {
    EXPECT_EQ(loc::BlinkTick(true), (loc::BlinkState{false, 2000, false}));
    EXPECT_EQ(loc::BlinkTick(false), (loc::BlinkState{true, 1000, true}));
}

} // namespace
