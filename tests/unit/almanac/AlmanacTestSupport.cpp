// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/unit/almanac/AlmanacTestSupport.h"

#include <sstream>
#include <stdexcept>

namespace noctarion {
namespace almanac_test {

// Runs the almanac command in memory and takes its JSON lines apart for the tests. Captured
// standard output is split into lines, and a line is then read into keys, raw value texts and
// marks for the quoted values. The reader moves one index forward through the line, shared by its
// lambdas, and throws std::runtime_error when the expected character is not there.
RunResult RunCommand(const std::vector<std::string> &args, const std::filesystem::path &preferencesFile) {
    std::ostringstream out;
    std::ostringstream err;
    const noctarion::almanac::AlmanacContext context{{2020, 6, 21}, preferencesFile};
    const int code = noctarion::almanac::RunAlmanac(args, out, err, context);
    return {code, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

JsonObject ParseJsonLine(const std::string &line) {
    JsonObject object;
    std::size_t i = 0;
    const auto expect = [&](char c) {
        if (i >= line.size() || line[i] != c)
            throw std::runtime_error("bad JSON at " + std::to_string(i) + ": " + line);
        ++i;
    };
    const auto readString = [&] {
        expect('"');
        std::string text;
        while (i < line.size() && line[i] != '"') {
            // The backslash is dropped and the character after it is taken as it stands, so an
            // escaped quote joins the text instead of ending the string.
            if (line[i] == '\\')
                ++i;
            text += line[i++];
        }
        expect('"');
        return text;
    };
    expect('{');
    while (i < line.size() && line[i] != '}') {
        // Keys already stored mean that this member follows another, so a comma must come first.
        if (!object.keys.empty())
            expect(',');
        const std::string key = readString();
        expect(':');
        std::string value;
        if (line[i] == '"') {
            value = readString();
            object.strings[key] = true;
        } else {
            const std::size_t start = i;
            if (line[i] == '[' || line[i] == '{') {
                // A nested array or object, kept as its text: to the bracket that closes it
                int depth = 0;
                // Brackets inside a string must not change the depth: in ["a]",1] the first ] is
                // text and the second closes the array.
                bool inString = false;
                for (; i < line.size(); ++i) {
                    const char c = line[i];
                    if (inString) {
                        if (c == '\\')
                            ++i;
                        else if (c == '"')
                            inString = false;
                    } else if (c == '"') {
                        inString = true;
                    } else if (c == '[' || c == '{') {
                        ++depth;
                    } else if ((c == ']' || c == '}') && --depth == 0) {
                        break;
                    }
                }
                if (i >= line.size())
                    throw std::runtime_error("unclosed array or object: " + line);
                // The loop stopped on the closing bracket; stepping past it puts that bracket into
                // the substring below.
                ++i;
            } else {
                while (i < line.size() && line[i] != ',' && line[i] != '}')
                    ++i;
            }
            value = line.substr(start, i - start);
        }
        // Without this check a repeated key would stand twice in keys while the map kept only the
        // later value.
        if (object.values.count(key))
            throw std::runtime_error("duplicate key " + key);
        object.keys.push_back(key);
        object.values[key] = value;
    }
    expect('}');
    if (i != line.size())
        throw std::runtime_error("text after the object: " + line);
    return object;
}

} // namespace almanac_test

} // namespace noctarion
