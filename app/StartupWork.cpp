// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupWork.h"

#include "zones/Zone.h"

#include <fontconfig/fontconfig.h>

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

} // namespace

void BeginReadingSystemData() {
    // Where no thread can be started, each is read when first needed, as without this.
    try {
        // fontconfig's own start: its configuration files and the caches of the fonts it lists
        fontConfiguration() = std::async(std::launch::async, [] { FcInit(); }).share();
        zoneDatabase() = std::async(std::launch::async, [] { zones::ReadDatabase(); });
    } catch (const std::system_error &) {
    }
}

void AwaitFontConfiguration() {
    if (fontConfiguration().valid())
        fontConfiguration().wait();
}

} // namespace noctarion::startup
