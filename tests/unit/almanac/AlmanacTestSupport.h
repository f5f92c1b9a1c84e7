// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the almanac tests: run the command in memory, read its JSON lines.
#pragma once

#include "almanac/Almanac.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace noctarion {
namespace almanac_test {

struct RunResult {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// Runs the command with a fixed today (2020-06-21) and the given preferences file (none by default).
RunResult RunCommand(const std::vector<std::string> &args,
                     const std::filesystem::path &preferencesFile = "/nonexistent/ncpref.ini");

// One JSON object: each key with its raw value text (strings without their quotes, arrays and objects as
// written),
// in the order of the line.
struct JsonObject {
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;
    bool isString(const std::string &key) const { return strings.count(key) != 0; }
    std::map<std::string, bool> strings;
};

JsonObject ParseJsonLine(const std::string &line);
std::vector<std::string> Lines(const std::string &text);

} // namespace almanac_test

} // namespace noctarion
