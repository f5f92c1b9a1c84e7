// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupWork.h"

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

// Whether the toolkit may still change the environment: the platform takes its startup notification's token
// out of it (X11's DESKTOP_STARTUP_ID, Wayland's XDG_ACTIVATION_TOKEN), as a rule while the application
// object is made. fontconfig reads the environment (HOME, XDG_CONFIG_HOME, FONTCONFIG_FILE…) as it starts,
// and a variable taken out meanwhile moves the others under a reader, which may then miss one; so with a
// token still to come out, fontconfig starts later, with the font database.
bool environmentChangesAhead() {
    return std::getenv("DESKTOP_STARTUP_ID") || std::getenv("XDG_ACTIVATION_TOKEN");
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
