// SPDX-License-Identifier: GPL-3.0-or-later
// The scale the window is drawn at. The window has a fixed size in points; at the screen's own scale (a
// desktop at 200 %, or QT_SCALE_FACTOR=2) it may be larger than the screen, with commands out of reach.
// Before the toolkit starts, the program asks the X server for the primary screen's size and pixels per point
// and, where the window would not fit, has the toolkit draw at the largest of 2, 1.5, 1.25 and 1 that fits.
// Once the application object is made, the environment is as the program found it, so that the programs it
// starts (a link's browser, the four-hourly restart, which decides for itself again) see no variable of its
// own.
#pragma once

#include <optional>
#include <string>

namespace noctarion::windowscale {

// The main window's client size in points.
inline constexpr int WindowWidthPoints = 799;
inline constexpr int WindowHeightPoints = 479;

// The scale to draw the window at on an available area of the given device pixels: the screen's own scale
// where the window fits at it, else the largest of 2, 1.5, 1.25 below it at which it fits, else 1.
double FittingScale(double screenScale, int areaWidth, int areaHeight);

// The toolkit's settings of scale, as the environment gives them (nothing: not set).
struct ScaleSettings {
    std::optional<std::string> scaleFactor;        // QT_SCALE_FACTOR, a factor over every screen's
    std::optional<std::string> screenScaleFactors; // QT_SCREEN_SCALE_FACTORS, "f;f" or "name=f;name=f"
    std::optional<std::string> enableHighDpi;      // QT_ENABLE_HIGHDPI_SCALING ("0": no screen factor)
    std::optional<std::string> roundingPolicy;     // QT_SCALE_FACTOR_ROUNDING_POLICY
    std::optional<std::string> fontDpi;            // QT_FONT_DPI, in place of the desktop's Xft.dpi
    std::optional<std::string> usePhysicalDpi;     // QT_USE_PHYSICAL_DPI
    static ScaleSettings FromEnvironment();
};

// What the X server tells of the screen the window opens on.
struct ScreenFacts {
    std::string name;  // the monitor's name (the toolkit's screen name)
    int screens = 1;   // monitors in all
    int areaWidth = 0; // the available area (the monitor less the panels), device pixels
    int areaHeight = 0;
    std::optional<double> xftDpi; // the desktop's Xft.dpi resource
};

// The factor the toolkit will draw the screen at, from its settings and the screen: the global factor times
// the screen's (from QT_SCREEN_SCALE_FACTORS, else its pixels per point over 96, rounded as the policy says).
// Nothing where the settings say what this does not follow (physical pixels per point, an unreadable
// value, a screen factor the list gives by position on several monitors).
std::optional<double> ToolkitScale(const ScaleSettings &settings, const ScreenFacts &screen);

// The value of QT_SCALE_FACTOR that makes the toolkit draw at `wanted` instead of `toolkitScale`, the
// global factor of `settings` taken into account.
std::string GlobalFactorFor(const ScaleSettings &settings, double toolkitScale, double wanted);

// Before the application object is made, first thing in the program: on an X display, where the window
// would not fit its screen at the toolkit's scale, sets QT_SCALE_FACTOR so that it is drawn at a scale at
// which it fits. Returns whether it changed the environment.
bool FitWindowToScreen();
// After the application object is made (by it), before any thread reads the environment: the variable as
// it was before FitWindowToScreen. Does nothing where that changed nothing.
void RestoreEnvironment();
// Whether FitWindowToScreen changed the environment and RestoreEnvironment is still to come.
bool EnvironmentChanged();

} // namespace noctarion::windowscale
