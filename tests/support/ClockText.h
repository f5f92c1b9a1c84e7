// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: whether a text is a 24-hour time of day "HH:MM:SS", 00:00:00 .. 23:59:59.
#pragma once

#include <cstddef>
#include <string>

namespace noctarion {
inline bool IsClockText(const std::string &text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return false;
    for (const std::size_t i : {0, 1, 3, 4, 6, 7})
        if (text[i] < '0' || text[i] > '9')
            return false;
    const auto number = [&](std::size_t i) { return (text[i] - '0') * 10 + (text[i + 1] - '0'); };
    return number(0) < 24 && number(3) < 60 && number(6) < 60;
}

} // namespace noctarion
