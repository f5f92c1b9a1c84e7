// SPDX-License-Identifier: GPL-3.0-or-later
// The zone the system's clock is set to, as a tz database name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace noctarion::zones {

// The system's zone: the TZ variable when it is set and not empty ("Europe/Oslo", ":Europe/Oslo", a path
// into the zoneinfo folder or a link to one), else the zone /etc/localtime links to, else the name in
// /etc/timezone, else "UTC" when there is no /etc/localtime at all. nullopt when what names the zone is no
// name the tz database holds (a TZ rule such as "CET-1CEST" among them).
std::optional<std::string> SystemZoneName();

// The same from given surroundings: the TZ value (nullptr when unset), the local-time link and the
// timezone file.
std::optional<std::string> SystemZoneNameFrom(const char *tzVariable, const std::filesystem::path &localtime,
                                              const std::filesystem::path &timezoneFile);

} // namespace noctarion::zones
