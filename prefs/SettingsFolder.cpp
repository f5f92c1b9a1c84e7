// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/SettingsFolder.h"

#include "prefs/PreferencesStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace noctarion::prefs {

namespace {

// Chooses the per-user settings folder from two environment values, creates it one level at a
// time, and picks which preferences file to read. An empty path stands for "no usable folder"
// throughout: the chooser returns it, the maker rejects it with a message, and the file picker
// then stays with the working file.
bool isAbsolute(const char *path) {
    return path && path[0] == '/';
}

} // namespace

std::filesystem::path DesktopSettingsFolder(const char *xdgConfigHome, const char *home) {
    if (isAbsolute(xdgConfigHome))
        return std::filesystem::path(xdgConfigHome) / "noctarion";
    if (isAbsolute(home))
        return std::filesystem::path(home) / ".config" / "noctarion";
    return {};
}

std::filesystem::path DesktopSettingsFolder() {
    return DesktopSettingsFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

bool MakeSettingsFolder(const std::filesystem::path &folder, std::string &error) {
    if (folder.empty() || !folder.is_absolute()) {
        error = "no settings folder: neither XDG_CONFIG_HOME nor HOME is an absolute path";
        return false;
    }
    std::filesystem::path made;
    // For /home/u/.config this tries /, /home, /home/u and /home/u/.config in turn, since mkdir
    // makes only one level.
    for (const std::filesystem::path &part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST)
            continue;
        error = "cannot make the settings folder " + made.string() + ": " + std::strerror(errno);
        return false;
    }
    // EEXIST above also comes from a plain file of that name, so the final path must still prove
    // to be a directory.
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) {
        error = "the settings folder " + folder.string() + " is not a folder";
        return false;
    }
    return true;
}

std::filesystem::path AlmanacPreferencesFile(const std::filesystem::path &workingFile,
                                             const std::filesystem::path &desktopFolder) {
    std::error_code failure;
    // symlink_status doesn't follow links, so even a dangling link counts as present.
    if (std::filesystem::exists(std::filesystem::symlink_status(workingFile, failure)) ||
        desktopFolder.empty())
        return workingFile;
    const std::filesystem::path desktopFile = desktopFolder / std::string(DefaultPreferencesFileName);
    if (std::filesystem::exists(std::filesystem::symlink_status(desktopFile, failure)))
        return desktopFile;
    return workingFile;
}

} // namespace noctarion::prefs
