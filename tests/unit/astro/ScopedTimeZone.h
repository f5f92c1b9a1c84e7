// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the C library's time zone (TZ) for the life of the object and restores the previous one after.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace noctarion {
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone) {
        if (const char *saved = std::getenv("TZ"))
            previous_ = saved;
        Set(zone);
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

    void Set(const char *zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

} // namespace noctarion
