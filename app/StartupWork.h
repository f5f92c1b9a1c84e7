// SPDX-License-Identifier: GPL-3.0-or-later
// Work of the start that needs no display: the system's font configuration and the tz database are read on
// worker threads while the toolkit connects to the display and loads its plugins, so that the window finds
// both ready when it first needs them.
#pragma once

namespace noctarion::startup {

// Starts both readings; called once, first thing in the program. With a startup notification token in the
// environment, which the toolkit takes out as it starts, fontconfig is left to start with the font database.
void BeginReadingSystemData();
// Returns once the font configuration is read (at once when it was never begun).
void AwaitFontConfiguration();

} // namespace noctarion::startup
