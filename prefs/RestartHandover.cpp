// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/RestartHandover.h"

namespace noctarion::prefs {

namespace {
// Writes the handover as text and reads it back: the parser strips the heading and the state line
// in the order the writer joins them, so both functions must change together.
constexpr std::string_view Heading = "noctarion restart 1\n";
constexpr std::string_view FileReadable = "file readable\n";
constexpr std::string_view FileUnreadable = "file unreadable\n";
} // namespace

std::string RestartHandoverText(const RestartHandover &handover) {
    std::string text(Heading);
    text += handover.fileWasReadable ? FileReadable : FileUnreadable;
    text += handover.settings;
    return text;
}

std::optional<RestartHandover> ParseRestartHandover(std::string_view text) {
    if (!text.starts_with(Heading))
        return std::nullopt;
    text.remove_prefix(Heading.size());
    RestartHandover handover;
    if (text.starts_with(FileReadable)) {
        handover.fileWasReadable = true;
        text.remove_prefix(FileReadable.size());
    } else if (text.starts_with(FileUnreadable)) {
        text.remove_prefix(FileUnreadable.size());
    } else {
        return std::nullopt;
    }
    // Whatever follows the state line is taken unchecked, line breaks included, so empty settings
    // still give a handover.
    handover.settings = text;
    return handover;
}

} // namespace noctarion::prefs
