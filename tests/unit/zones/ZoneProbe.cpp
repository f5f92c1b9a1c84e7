// SPDX-License-Identifier: GPL-3.0-or-later
// Answers questions about named zones on standard input, one a line, for the comparison with Python's
// zoneinfo (against_zoneinfo.py):
//   offset NAME SECONDS   -> the offset in seconds at that many seconds after 1970-01-01 00:00 UT
//   day NAME DAYS         -> the local day that many days after 1970-01-01, in UT seconds: START END
//   offsets NAME SECONDS STEP COUNT -> the offsets at COUNT instants STEP seconds apart, on one line
// Times are whole seconds; the SerialDateTime values are rounded to the second.
#include "zones/Zone.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

int main() {
    using noctarion::zones::Zone;
    constexpr double UnixEpochSerial = 25569.0;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string question, name;
        long long value = 0, step = 0, count = 0;
        words >> question >> name >> value >> step >> count;
        const std::optional<Zone> zone = Zone::Named(name);
        if (!zone) {
            std::cout << "unknown\n";
        } else if (question == "offsets") {
            for (long long i = 0; i < count; ++i) {
                const double serial = UnixEpochSerial + static_cast<double>(value + i * step) / 86400.0;
                std::cout << (i ? " " : "") << std::llround(zone->offsetHoursAt(serial) * 3600.0);
            }
            std::cout << '\n';
        } else if (question == "offset") {
            const double serial = UnixEpochSerial + static_cast<double>(value) / 86400.0;
            std::cout << std::llround(zone->offsetHoursAt(serial) * 3600.0) << '\n';
        } else {
            const Zone::Interval day =
                zone->localDayInUniversalTime(static_cast<int>(UnixEpochSerial + value));
            std::cout << std::llround((day.start - UnixEpochSerial) * 86400.0) << ' '
                      << std::llround((day.end - UnixEpochSerial) * 86400.0) << '\n';
        }
    }
    return 0;
}
