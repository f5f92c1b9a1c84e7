// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server (Xvfb on a free display number, chosen by the server itself) and the watch for a
// program's first shown frame on it.
#pragma once

#include "Processes.h"

#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace noctarion {
class PrivateXServer {
public:
    // Starts Xvfb and connects to it; display() is null when either failed.
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    Display *display() const { return display_; }
    const std::string &name() const { return name_; } // ":<n>"

private:
    ChildProcess server_;
    std::string name_;
    Display *display_ = nullptr;
};

// How a program's window shows that it has painted its content.
enum class Painting {
    Bare,      // the bare reference window: anything but the black of an unpainted window
    Noctarion, // the background picture: its light area behind the sun's labels next to the dark sky
};

// Starts watching for top-level windows that are mapped; call before the program is started.
void watchForWindows(Display *display);
// Waits until a top-level window of the main window's size is mapped and shows its painted content; the
// milliseconds from `start` to that moment, or nothing when that did not happen before `deadline`.
std::optional<double> waitForFirstFrame(Display *display, Painting painting, Clock::time_point start,
                                        Clock::time_point deadline);

// Waits until a notification area (the _NET_SYSTEM_TRAY_S0 selection's owner) is there; false at the
// deadline.
bool waitForTray(Display *display, Clock::time_point deadline);
// Whether a top-level window of the main window's size made by process `pid` (_NET_WM_PID) is mapped.
bool mainWindowMapped(Display *display, long pid);

} // namespace noctarion
