// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command line, read as GNU programs read theirs: --help (-h), --version and --desktop, long
// options abbreviated where the abbreviation is unique, "--" ending the options; anything else is refused
// with status 2. And the one failure that the toolkit would otherwise end in an abort: no display.
#pragma once

#include <string>

namespace noctarion {

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    // --desktop: the settings in the desktop's folder, as the menu entry starts the program.
    bool desktop = false;
    // Refuse: what standard error is told, both lines ("noctarion: ...", "Try 'noctarion --help' ...").
    std::string refusal;
};

// Reads the arguments in their order: the first --help or --version, or the first fault, decides.
CommandLine ReadCommandLine(int argc, const char *const *argv);

// Exit status of a refused command line, as GNU programs give it.
inline constexpr int RefusedCommandLineStatus = 2;

// From here until the returned guard is dropped, a fatal message of the toolkit (the window system's
// platform cannot start: no display, or one that does not answer) ends the program with one clear line
// on standard error and status 1, instead of Qt's advice to reinstall and an abort. Other messages go
// where they went before.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard &) = delete;
    DisplayFailureGuard &operator=(const DisplayFailureGuard &) = delete;
};

// The line that guard prints, from the environment the platform was started in (QT_QPA_PLATFORM, DISPLAY,
// WAYLAND_DISPLAY; null for an unset variable).
std::string DisplayFailureMessage(const char *platform, const char *display, const char *waylandDisplay);

} // namespace noctarion
