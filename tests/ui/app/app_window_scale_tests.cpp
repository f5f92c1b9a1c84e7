// SPDX-License-Identifier: GPL-3.0-or-later
// The scale the window is drawn at: the toolkit's scale foreseen from its variables and the screen, and the
// largest scale at which the window fits the screen's available area.
#include "app/WindowScale.h"

#include <gtest/gtest.h>

using namespace noctarion::windowscale;

namespace {

TEST(WindowScale, LargestScaleThatFitsTheArea) {
    const struct {
        double screenScale;
        int width, height; // the available area, device pixels
        double drawn;
    } cases[] = {
        {2.0, 1920, 1053, 2.0},  // 1598 x 958 fits a full HD screen less a panel
        {2.0, 1598, 958, 2.0},   // exactly
        {2.0, 1597, 1200, 1.5},  // a pixel too narrow
        {2.0, 1366, 768, 1.5},   // 1199 x 719
        {2.0, 1280, 1024, 1.5},  //
        {2.0, 1280, 700, 1.25},  // 999 x 599
        {2.0, 1024, 600, 1.25},  //
        {2.0, 1000, 590, 1.0},   // 1.25 is 999 x 599: too tall
        {2.0, 640, 480, 1.0},    // nothing fits: 1x, its top left on the screen
        {3.0, 1920, 1080, 2.0},  // from 3x the next is 2x
        {1.75, 1366, 768, 1.5},  // the fallbacks below the screen's own
        {1.5, 1366, 768, 1.5},   // fits as it is: pixel for pixel as ever
        {1.25, 1024, 768, 1.25}, //
        {1.25, 900, 768, 1.0},   //
        {1.0, 800, 600, 1.0},    //
        {1.0, 640, 480, 1.0},    // never larger than the screen's own
        {0.75, 640, 400, 0.75},  // a scale below 1 stays
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenScale << "x on " << c.width << " x " << c.height);
        EXPECT_EQ(FittingScale(c.screenScale, c.width, c.height), c.drawn);
    }
}

TEST(WindowScale, ToolkitScaleFromItsVariablesAndTheScreen) {
    using Opt = std::optional<std::string>;
    const Opt none;
    const struct {
        const char *what;
        ScaleSettings settings; // QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_ENABLE_HIGHDPI_SCALING,
                                // QT_SCALE_FACTOR_ROUNDING_POLICY, QT_FONT_DPI, QT_USE_PHYSICAL_DPI
        std::optional<double> xftDpi;
        int screens;
        std::optional<double> scale; // nothing: not foreseen, the scale is left alone
    } cases[] = {
        {"nothing set", {}, std::nullopt, 1, 1.0},
        {"Xft.dpi 192", {}, 192, 1, 2.0},
        {"Xft.dpi 144", {}, 144, 1, 1.5},
        {"Xft.dpi 120", {}, 120, 1, 1.25},
        {"QT_SCALE_FACTOR=2", {"2", none, none, none, none, none}, std::nullopt, 1, 2.0},
        {"the global factor times the screen's", {"0.75", none, none, none, none, none}, 192, 1, 1.5},
        {"an empty global factor", {"", none, none, none, none, none}, 192, 1, 2.0},
        {"an unreadable global factor", {"big", none, none, none, none, none}, 192, 1, std::nullopt},
        {"QT_FONT_DPI in place of Xft.dpi", {none, none, none, none, "192", none}, 96, 1, 2.0},
        {"screen factors by position", {none, "1.5", none, none, none, none}, 192, 1, 1.5},
        {"screen factors by name", {"2", "other=3;screen=1.25;", none, none, none, none}, 192, 1, 2.5},
        {"a name not listed", {none, "other=3", none, none, none, none}, 144, 1, 1.5},
        {"positions on several screens",
         {none, "1.25;3", none, none, none, none},
         std::nullopt,
         2,
         std::nullopt},
        {"equal positions on several screens", {none, "2;2", none, none, none, none}, std::nullopt, 2, 2.0},
        {"scaling off", {"2", none, "0", none, none, none}, 192, 1, 2.0},
        {"rounded", {none, none, none, "Round", none, none}, 144, 1, 2.0},
        {"rounded, the half down", {none, none, none, "RoundPreferFloor", none, none}, 144, 1, 1.0},
        {"floor", {none, none, none, "Floor", none, none}, 168, 1, 1.0},
        {"ceiling", {none, none, none, "Ceil", none, none}, 120, 1, 2.0},
        {"a listed factor is not rounded", {none, "1.5", none, "Round", none, none}, 144, 1, 1.5},
        {"an unknown policy", {none, none, none, "Sometimes", none, none}, 144, 1, std::nullopt},
        {"physical pixels per point", {none, none, none, none, none, "1"}, 96, 1, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenFacts screen{"screen", c.screens, 1366, 768, c.xftDpi};
        EXPECT_EQ(ToolkitScale(c.settings, screen), c.scale);
    }
}

TEST(WindowScale, GlobalFactorTakesTheScaleToTheWantedOne) {
    const ScaleSettings unset;
    EXPECT_EQ(GlobalFactorFor(unset, 2.0, 1.5), "0.75");
    EXPECT_EQ(GlobalFactorFor(unset, 2.0, 1.25), "0.625");
    ScaleSettings twice;
    twice.scaleFactor = "2";
    EXPECT_EQ(GlobalFactorFor(twice, 2.0, 1.5), "1.5");
    EXPECT_EQ(GlobalFactorFor(twice, 4.0, 2.0), "1");
}

} // namespace
