// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupWork.h"

#include "app/WindowScale.h"
#include "zones/Zone.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <future>
#include <system_error>

namespace noctarion::startup {
namespace {

std::shared_future<void> &fontConfiguration() {
    static std::shared_future<void> reading;
    return reading;
}

std::future<void> &zoneDatabase() {
    static std::future<void> reading;
    return reading;
}

// Whether the toolkit will change the environment while the application object is made: the platform takes
// its startup notification's token out of it (X11's DESKTOP_STARTUP_ID, Wayland's XDG_ACTIVATION_TOKEN).
// fontconfig reads the environment (HOME, XDG_CONFIG_HOME, FONTCONFIG_FILE…) as it starts, and a variable
// taken out meanwhile moves the others under a reader, which may then miss one; so with a token to come
// out, fontconfig starts later, with the font database, once the application object is made. So too when
// the window's scale was set for the toolkit alone, and is taken back once it is made.
bool environmentChangesAhead() {
    return std::getenv("DESKTOP_STARTUP_ID") || std::getenv("XDG_ACTIVATION_TOKEN") ||
           windowscale::EnvironmentChanged();
}

} // namespace

void BeginReadingSystemData() {
    // Where no thread can be started, each is read when first needed, as without this.
    try {
        // fontconfig's own start: its configuration files and the caches of the fonts it lists
        if (!environmentChangesAhead())
            fontConfiguration() = std::async(std::launch::async, [] { FcInit(); }).share();
        // The tz library reads no environment variable.
        zoneDatabase() = std::async(std::launch::async, [] { zones::ReadDatabase(); });
    } catch (const std::system_error &) {
    }
}

void AwaitFontConfiguration() {
    if (fontConfiguration().valid())
        fontConfiguration().wait();
}

} // namespace noctarion::startup
