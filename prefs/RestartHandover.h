// SPDX-License-Identifier: GPL-3.0-or-later
// What the four-hour restart's old copy hands its new copy: the settings as they stand (the store's text,
// saved or not) and whether the settings file could be read when it was last tried, so that the new copy
// goes on where the old one was and tells of a file only when it has become unreadable since. Pure C++.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace noctarion::prefs {

struct RestartHandover {
    bool fileWasReadable = false; // the last load (or a save since) reached the file
    std::string settings;         // the store's text, as a save would write it
};

// The handover as bytes: a first line that names it, a line with the file's state, then the settings.
std::string RestartHandoverText(const RestartHandover &handover);
// The handover those bytes hold; empty for anything else (no handover at all, or a stray file).
std::optional<RestartHandover> ParseRestartHandover(std::string_view text);

} // namespace noctarion::prefs
