// SPDX-License-Identifier: GPL-3.0-or-later
// Work of the start that needs no display: the system's font configuration and the tz database are read on
// worker threads while the main window is built, so that the window finds both ready when it first needs
// them. They start once the application object is made: it sets the process's locale (setlocale), which
// may not run beside a thread that reads the locale, as fontconfig's parser does.
#pragma once

namespace noctarion::startup {

// Starts both readings; called once, by the application object's constructor, before any other thread of
// the program's. With a startup notification token still in the environment, which the toolkit takes out,
// fontconfig is left to start with the font database.
void BeginReadingSystemData();
// Returns once the font configuration is read (at once when it was never begun).
void AwaitFontConfiguration();

} // namespace noctarion::startup
