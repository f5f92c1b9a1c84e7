// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/SystemZone.h"

#include "zones/Zone.h"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

namespace noctarion::zones {

namespace {

// A zone name from a TZ value or a path: what follows the last "zoneinfo/" of a path ("posix/" and
// "right/" trees name the same zones), or the text itself.
std::optional<std::string> KnownName(std::string_view text) {
    if (const std::size_t folder = text.rfind("zoneinfo/"); folder != std::string_view::npos) {
        text.remove_prefix(folder + std::string_view("zoneinfo/").size());
        for (const std::string_view tree : {"posix/", "right/"})
            if (text.starts_with(tree))
                text.remove_prefix(tree.size());
    }
    if (!IsZoneName(text))
        return std::nullopt;
    return std::string(text);
}

} // namespace

std::optional<std::string> SystemZoneNameFrom(const char *tzVariable, const std::filesystem::path &localtime,
                                              const std::filesystem::path &timezoneFile) {
    std::error_code error;
    if (tzVariable && *tzVariable) {
        std::string_view tz = tzVariable;
        if (tz.front() == ':')
            tz.remove_prefix(1);
        if (std::optional<std::string> name = KnownName(tz))
            return name;
        // A path to a zone file by another name (":/etc/localtime"): the file its links end at
        if (!tz.starts_with('/'))
            return std::nullopt;
        const std::filesystem::path target = std::filesystem::canonical(std::string(tz), error);
        return error ? std::nullopt : KnownName(target.string());
    }
    // The file the local-time link ends at, through every link on the way
    const std::filesystem::path target = std::filesystem::canonical(localtime, error);
    if (!error)
        if (std::optional<std::string> name = KnownName(target.string()))
            return name;
    if (!std::filesystem::exists(localtime, error))
        return error ? std::nullopt : std::optional<std::string>("UTC");
    std::ifstream file(timezoneFile);
    std::string line;
    if (file && std::getline(file, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
            line.pop_back();
        return KnownName(line);
    }
    return std::nullopt;
}

std::optional<std::string> SystemZoneName() {
    return SystemZoneNameFrom(std::getenv("TZ"), "/etc/localtime", "/etc/timezone");
}

} // namespace noctarion::zones
