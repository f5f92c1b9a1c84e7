// SPDX-License-Identifier: GPL-3.0-or-later
// A file the almanac writes as a whole or not at all, as the settings save writes its file
// (prefs/FileReplacement.h): the output goes to a temporary file beside it, which is flushed to the disk and
// renamed over the file only when everything was written. A failed run leaves the old file as it was and no
// temporary file behind (also when the command is interrupted by a signal; one killed outright leaves one,
// which the next run of the same output removes).
#pragma once

#include "prefs/FileReplacement.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace noctarion::almanac {

class OutputFile {
public:
    // Opens the output for `path`. An existing file that is not a regular file (a pipe, a device such as
    // /dev/stdout) is written in place, as nothing could be renamed over it. Null with a message when the
    // output cannot be opened, or would not be replaced (a folder, a file its owner may not write, a link
    // loop, a link into a missing folder, a link another user planted in a shared folder such as /tmp).
    static std::unique_ptr<OutputFile> Open(const std::filesystem::path &path, std::string &error);
    ~OutputFile(); // without a successful Commit: the temporary file is removed

    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    std::ostream &stream();
    // Flushes, syncs and renames into place; false with a message when any step failed.
    bool Commit(std::string &error);

    class Buffer;

private:
    OutputFile() = default;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
    std::filesystem::path target_;
    std::unique_ptr<prefs::FileReplacement> replacement_; // none when writing in place
    int fd_ = -1;
    bool handlers_ = false; // the signal handlers that remove the temporary file are set
};

} // namespace noctarion::almanac
