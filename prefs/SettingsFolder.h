// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lives. Started from a shell, the window keeps ncpref.ini in the working folder;
// started from the desktop's menu, in the folder the XDG base directory standard gives a program's
// settings: $XDG_CONFIG_HOME/noctarion, or ~/.config/noctarion. The almanac reads the working folder's
// file when there is one, else that folder's. Pure C++.
#pragma once

#include <filesystem>
#include <string>

namespace noctarion::prefs {

// The environment variable that the menu entry sets to "desktop" to keep the settings in the desktop's
// folder.
inline constexpr char SettingsPlaceVariable[] = "NOCTARION_SETTINGS";
inline constexpr char DesktopSettingsPlace[] = "desktop";

// $XDG_CONFIG_HOME/noctarion, or $HOME/.config/noctarion where XDG_CONFIG_HOME is unset, empty or not an
// absolute path (the XDG standard says to ignore it then); empty where neither gives an absolute path.
// Null stands for an unset variable.
std::filesystem::path DesktopSettingsFolder(const char *xdgConfigHome, const char *home);

// The same from this process's environment.
std::filesystem::path DesktopSettingsFolder();

// Makes the folder with its missing parents, each new one readable by its owner alone (0700, as the
// standard asks); an existing folder is kept as it is. False with a one-line reason otherwise.
bool MakeSettingsFolder(const std::filesystem::path &folder, std::string &error);

// The file the almanac reads: `workingFile` (ncpref.ini in the working folder) when it exists in any form,
// else ncpref.ini in the desktop's folder `desktopFolder` when that exists, else `workingFile` (which then
// gives the defaults, as a missing file does).
std::filesystem::path AlmanacPreferencesFile(const std::filesystem::path &workingFile,
                                             const std::filesystem::path &desktopFolder);

} // namespace noctarion::prefs
