// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowScale.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace noctarion::windowscale {
namespace {

// The scales below the screen's own that the window falls back to, largest first; the pictures are made
// at 1x and 2x, and these draw the 2x pictures scaled down.
constexpr double FallbackScales[] = {2.0, 1.5, 1.25};
// The toolkit's pixels per point at a scale of 1.
constexpr double BaseDpi = 96.0;

// Spaces and tabs at either end and a carriage return at the back are dropped, and what is left
// must be a number to its last character. "1.5 " gives 1.5; "1.5x", "1,5", "0", "-1" and an empty
// text give nothing.
std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan", and a NaN would pass the test against 0, so
    // finiteness is tested on its own.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// Returns a copy, since a later setenv may invalidate the pointer from getenv. A variable set to
// nothing stays apart from one not set, which RestoreEnvironment relies on.
std::optional<std::string> variable(const char *name) {
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Empty parts are left out, so "1;;2" gives two parts. The parts are views into the text, which
// must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        const std::string_view part = text.substr(0, at);
        if (!part.empty())
            parts.push_back(part);
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

// None sends ToolkitScale on to the pixels per point; Unknown makes it give up, so that the
// window's scale is left alone.
enum class Listed { None, Factor, Unknown };

// The screen's factor in a QT_SCREEN_SCALE_FACTORS list: by its name, or by position on a single screen.
Listed listedFactor(std::string_view list, const ScreenFacts &screen, double &factor) {
    // With the screen "HDMI-1", "eDP-1=1.5;HDMI-1=2" gives 2. Without names, "1.5;2" gives 1.5 on
    // a single monitor and Unknown on two, while "2;2" gives 2 on either. `factor` is written only
    // where Factor is returned.
    const std::vector<std::string_view> entries = split(list, ';');
    std::optional<double> positional;
    bool positionalAlike = true;
    for (const std::string_view entry : entries) {
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos) {
            const std::optional<double> value = parseNumber(entry);
            if (!value)
                return Listed::Unknown;
            if (positional && *positional != *value)
                positionalAlike = false;
            if (!positional)
                positional = value;
            continue;
        }
        // A matching name wins over factors given by position before it. The values of other
        // screens are not read, so an unreadable one there does no harm.
        if (entry.substr(0, equals) == screen.name) {
            const std::optional<double> value = parseNumber(entry.substr(equals + 1));
            if (!value)
                return Listed::Unknown;
            factor = *value;
            return Listed::Factor;
        }
    }
    if (!positional)
        return Listed::None;
    // Which monitor the toolkit counts first is not the server's to say.
    if (screen.screens > 1 && !positionalAlike)
        return Listed::Unknown;
    factor = *positional;
    return Listed::Factor;
}

// The screen's factor from its pixels per point, rounded as QT_SCALE_FACTOR_ROUNDING_POLICY says (none by
// default).
std::optional<double> roundedFactor(double factor, const std::optional<std::string> &policy) {
    if (!policy || policy->empty() || *policy == "PassThrough")
        return factor;
    // Halves go up here: 1.5 becomes 2, and 1.25 becomes 1.
    if (*policy == "Round")
        return std::floor(factor + 0.5);
    if (*policy == "Ceil")
        return std::ceil(factor);
    if (*policy == "Floor")
        return std::floor(factor);
    // Differs from Round only at exactly a half: 1.5 becomes 1, and 1.75 becomes 2.
    if (*policy == "RoundPreferFloor")
        return factor - std::floor(factor) > 0.5 ? std::ceil(factor) : std::floor(factor);
    // A policy not known here gives no factor, and FitWindowToScreen then changes nothing.
    return std::nullopt;
}

// The integer that a resource's value starts with ("Xft.dpi:\t192").
std::optional<double> xftDpiOf(std::string_view resources) {
    constexpr std::string_view name = "Xft.dpi:";
    for (const std::string_view line : split(resources, '\n')) {
        // The first line with this name decides: if its value is unreadable or not above 0, the
        // search ends without a result.
        if (!line.starts_with(name))
            continue;
        std::string_view value = line.substr(name.size());
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        int dpi = 0;
        // Unlike parseNumber, this does not check where the number ended, so "120.5" gives 120.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
        if (error == std::errc() && dpi > 0)
            return static_cast<double>(dpi);
        return std::nullopt;
    }
    return std::nullopt;
}

// xcb_connect returns an object even when it fails, and that too must go through xcb_disconnect;
// the owner does so on every return from readScreen.
struct Disconnect {
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// XCB allocates its replies with malloc and leaves them to the caller, so they go back through
// free, not delete. A missing reply is a null pointer, for which unique_ptr calls no deleter.
template <typename Reply> struct Free {
    void operator()(Reply *reply) const { std::free(reply); }
};
template <typename Reply> using Owned = std::unique_ptr<Reply, Free<Reply>>;

// The primary monitor (else the first) of the display's default screen, its area less the panels that
// the window manager declares (_NET_WORKAREA), and the desktop's Xft.dpi: two round trips to the server,
// and a third for the monitor's name where it is asked for.
std::optional<ScreenFacts> readScreen(bool withName) {
    int screenNumber = 0;
    // The null name makes XCB take the display from DISPLAY; screenNumber receives the default
    // screen's index, which the loop below walks to.
    Connection connection(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;
    xcb_connection_t *c = connection.get();
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && roots.rem; ++i)
        xcb_screen_next(&roots);
    if (!roots.rem)
        return std::nullopt;
    const xcb_screen_t &root = *roots.data;

    constexpr char WorkAreaName[] = "_NET_WORKAREA";
    // The requests are sent before any answer is waited for, so that they share a round trip.
    // Waiting for each reply as it is asked for would add one round trip per request to the
    // program's start.
    xcb_prefetch_extension_data(c, &xcb_randr_id);
    // The length is counted in units of four bytes: 16384 of them allow 64 KiB of resources.
    const auto resourcesAsked =
        xcb_get_property(c, 0, root.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 16384);
    // The 1 asks for the atom only if it already exists; otherwise the answer is XCB_ATOM_NONE and
    // no work area is requested. The name's length leaves out its closing null.
    const auto workAreaAtomAsked = xcb_intern_atom(c, 1, sizeof WorkAreaName - 1, WorkAreaName);
    // Waits for the extension's answer, the first round trip. The memory belongs to the
    // connection's cache and must not be freed, hence no Owned here.
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(c, &xcb_randr_id);
    std::optional<xcb_randr_query_version_cookie_t> versionAsked;
    std::optional<xcb_randr_get_monitors_cookie_t> monitorsAsked;
    if (randr && randr->present) {
        versionAsked = xcb_randr_query_version(c, 1, 5);
        monitorsAsked = xcb_randr_get_monitors(c, root.root, 1);
    }
    const Owned<xcb_intern_atom_reply_t> workAreaAtom(xcb_intern_atom_reply(c, workAreaAtomAsked, nullptr));
    std::optional<xcb_get_property_cookie_t> workAreaAsked;
    // Has to wait for the atom, so it travels in the second round trip with the RandR requests.
    // Four values are one desktop's x, y, width and height, those of the first desktop.
    if (workAreaAtom && workAreaAtom->atom != XCB_ATOM_NONE)
        workAreaAsked = xcb_get_property(c, 0, root.root, workAreaAtom->atom, XCB_ATOM_CARDINAL, 0, 4);

    ScreenFacts facts;
    // The whole root window stands in where RandR gives no monitors.
    int x = 0, y = 0, width = root.width_in_pixels, height = root.height_in_pixels;
    const Owned<xcb_get_property_reply_t> resources(xcb_get_property_reply(c, resourcesAsked, nullptr));
    if (resources && resources->format == 8)
        facts.xftDpi = xftDpiOf({static_cast<const char *>(xcb_get_property_value(resources.get())),
                                 static_cast<std::size_t>(xcb_get_property_value_length(resources.get()))});
    if (versionAsked) {
        const Owned<xcb_randr_query_version_reply_t> version(
            xcb_randr_query_version_reply(c, *versionAsked, nullptr));
        const Owned<xcb_randr_get_monitors_reply_t> monitors(
            xcb_randr_get_monitors_reply(c, *monitorsAsked, nullptr));
        // GetMonitors came with RandR 1.5, so its reply counts only if the server speaks at least
        // that version.
        const bool atLeast15 = version && (version->major_version > 1 ||
                                           (version->major_version == 1 && version->minor_version >= 5));
        if (atLeast15 && monitors && monitors->nMonitors > 0) {
            facts.screens = monitors->nMonitors;
            // Starts with the first monitor and moves to the first one marked primary; after that
            // no later one replaces it.
            const xcb_randr_monitor_info_t *chosen = nullptr;
            for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
                 xcb_randr_monitor_info_next(&it))
                if (!chosen || (it.data->primary && !chosen->primary))
                    chosen = it.data;
            x = chosen->x;
            y = chosen->y;
            width = chosen->width;
            height = chosen->height;
            const Owned<xcb_get_atom_name_reply_t> name(
                withName ? xcb_get_atom_name_reply(c, xcb_get_atom_name(c, chosen->name), nullptr) : nullptr);
            if (name)
                facts.name.assign(xcb_get_atom_name_name(name.get()),
                                  static_cast<std::size_t>(xcb_get_atom_name_name_length(name.get())));
        }
    }
    facts.areaWidth = width;
    facts.areaHeight = height;
    if (workAreaAsked) {
        const Owned<xcb_get_property_reply_t> area(xcb_get_property_reply(c, *workAreaAsked, nullptr));
        // The length is in bytes: four 32-bit values make 16. A shorter or differently formatted
        // property leaves the monitor's full size.
        if (area && area->format == 32 && xcb_get_property_value_length(area.get()) >= 16) {
            const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(area.get()));
            // The work area spans the whole desktop, so it is cut to the chosen monitor. A
            // 1920x1080 monitor at x = 1920 with a work area of 3840x1053 from (0, 27) leaves 1920
            // to 3840 and 27 to 1080, that is 1920x1053.
            const long left = std::max<long>(x, v[0]), top = std::max<long>(y, v[1]);
            const long right = std::min<long>(x + width, static_cast<long>(v[0]) + v[2]);
            const long bottom = std::min<long>(y + height, static_cast<long>(v[1]) + v[3]);
            // Where the two do not overlap, the monitor's full size stays.
            if (right > left && bottom > top) {
                facts.areaWidth = static_cast<int>(right - left);
                facts.areaHeight = static_cast<int>(bottom - top);
            }
        }
    }
    return facts;
}

// Whether the toolkit will run on an X display: it is asked for, or nothing else is at hand.
bool onX11() {
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    // A platform that is set decides alone, by its first choice: "xcb;wayland" counts as X,
    // "wayland;xcb" does not.
    if (platform && *platform)
        return std::string_view(platform).starts_with("xcb");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    const char *display = std::getenv("DISPLAY");
    // With both displays set the answer is no; an empty variable counts as not set.
    return display && *display && !(wayland && *wayland);
}

constexpr char GlobalFactorVariable[] = "QT_SCALE_FACTOR";
// The variable as the program found it, while it holds the program's own value.
struct SetAside {
    bool changed = false;
    // Nothing here, with `changed` true, means the variable was not set and is to be removed
    // again.
    std::optional<std::string> original;
};
// The one record that FitWindowToScreen fills, EnvironmentChanged reads and RestoreEnvironment
// clears.
SetAside &setAside() {
    static SetAside value;
    return value;
}

} // namespace

double FittingScale(double screenScale, int areaWidth, int areaHeight) {
    const auto fits = [&](double scale) {
        // The toolkit rounds the window's size in device pixels to the nearest whole pixel.
        return std::floor(WindowWidthPoints * scale + 0.5) <= areaWidth &&
               std::floor(WindowHeightPoints * scale + 0.5) <= areaHeight;
    };
    // Handed back unaltered, since FitWindowToScreen compares the result with the scale it passed
    // in by ==.
    if (fits(screenScale))
        return screenScale;
    // Only scales below the screen's own are tried, so the window is never enlarged: at 1.75 the 2
    // is skipped.
    for (const double scale : FallbackScales)
        if (scale < screenScale && fits(scale))
            return scale;
    // The last resort is not tested for fit. A screen scale already below 1 is kept.
    return std::min(screenScale, 1.0);
}

// The values fill the struct by position and share one type, so their order must follow its
// declaration; a swap would still compile.
ScaleSettings ScaleSettings::FromEnvironment() {
    return {variable("QT_SCALE_FACTOR"),
            variable("QT_SCREEN_SCALE_FACTORS"),
            variable("QT_ENABLE_HIGHDPI_SCALING"),
            variable("QT_SCALE_FACTOR_ROUNDING_POLICY"),
            variable("QT_FONT_DPI"),
            variable("QT_USE_PHYSICAL_DPI")};
}

// The checks run in order of precedence: the global factor, the switch that turns screen factors
// off, the listed factors, then the pixels per point. A QT_SCALE_FACTOR of 1.5 with an Xft.dpi of
// 144 gives 1.5 * 1.5 = 2.25.
std::optional<double> ToolkitScale(const ScaleSettings &settings, const ScreenFacts &screen) {
    double global = 1.0;
    if (settings.scaleFactor && !settings.scaleFactor->empty()) {
        const std::optional<double> value = parseNumber(*settings.scaleFactor);
        if (!value)
            return std::nullopt;
        global = *value;
    }
    if (settings.enableHighDpi == "0")
        return global;
    if (settings.usePhysicalDpi && !settings.usePhysicalDpi->empty() && *settings.usePhysicalDpi != "0")
        return std::nullopt;
    if (settings.screenScaleFactors) {
        double factor = 1.0;
        switch (listedFactor(*settings.screenScaleFactors, screen, factor)) {
        case Listed::Factor:
            // A listed factor is taken as it stands; the rounding policy applies only to the one
            // from pixels per point.
            return global * factor;
        case Listed::Unknown:
            return std::nullopt;
        case Listed::None:
            break;
        }
    }
    std::optional<double> dpi = screen.xftDpi;
    if (settings.fontDpi && !settings.fontDpi->empty()) {
        dpi = parseNumber(*settings.fontDpi);
        if (!dpi)
            return std::nullopt;
    }
    // Without a known value 96 is assumed, a factor of 1. 144 gives 1.5, which the policy "Round"
    // makes 2.
    const std::optional<double> factor =
        roundedFactor(dpi.value_or(BaseDpi) / BaseDpi, settings.roundingPolicy);
    return factor ? std::optional<double>(global * *factor) : std::nullopt;
}

// The toolkit's scale is the global factor times the screen's, so dividing by it cancels the
// screen's part. With a global factor of 1.5, a toolkit scale of 3 and 2 wanted, the result is 1,
// and the screen's own 2 does the rest. `toolkitScale` must not be 0.
std::string GlobalFactorFor(const ScaleSettings &settings, double toolkitScale, double wanted) {
    const double global = settings.scaleFactor ? parseNumber(*settings.scaleFactor).value_or(1.0) : 1.0;
    char text[32];
    // std::to_chars writes a point whatever the locale, and the shortest digits that read back as
    // the same number.
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), global * wanted / toolkitScale);
    return error == std::errc() ? std::string(text, end) : std::string("1");
}

bool FitWindowToScreen() {
    if (!onX11())
        return false;
    const ScaleSettings settings = ScaleSettings::FromEnvironment();
    // Only a list of named screen factors needs the monitor's name.
    const std::optional<ScreenFacts> screen = readScreen(
        settings.screenScaleFactors && settings.screenScaleFactors->find('=') != std::string::npos);
    if (!screen)
        return false;
    const std::optional<double> scale = ToolkitScale(settings, *screen);
    if (!scale)
        return false;
    const double wanted = FittingScale(*scale, screen->areaWidth, screen->areaHeight);
    // Equal means the window fits or no smaller scale is on offer; the environment then stays
    // untouched.
    if (wanted == *scale)
        return false;
    // The original is recorded before the variable is overwritten, from the copy in `settings`.
    setAside() = {true, settings.scaleFactor};
    ::setenv(GlobalFactorVariable, GlobalFactorFor(settings, *scale, wanted).c_str(), 1);
    return true;
}

void RestoreEnvironment() {
    SetAside &aside = setAside();
    if (!aside.changed)
        return;
    // A variable that was set but empty comes back empty, not removed.
    if (aside.original)
        ::setenv(GlobalFactorVariable, aside.original->c_str(), 1);
    else
        ::unsetenv(GlobalFactorVariable);
    // Clears the record, so that a second call does nothing and EnvironmentChanged answers no.
    aside = {};
}

bool EnvironmentChanged() {
    return setAside().changed;
}

} // namespace noctarion::windowscale
