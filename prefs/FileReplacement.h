// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file as a whole or not at all, shared by the settings save and the almanac's --output: the new
// content goes to a temporary file beside the file, which is flushed to the disk and renamed over it only
// when everything was written. A link is followed to the file it names, also to one not yet made, and
// kept; but not a link another user may have planted in a shared folder such as /tmp. Pure C++ over POSIX.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

namespace noctarion::prefs {

// The file a name stands for once its links are followed one by one.
struct ResolvedName {
    std::filesystem::path path; // the final name: `name` itself when it is no link
    bool exists = false;        // something (no link) has the final name; its status in `status`
    struct stat status {};
    bool isLink = false; // `name` is a link
    std::string problem; // empty, or why the name stands for no file that could be made ("its links form a
                         // loop"); the text continues "<name>: " or "<name> could not be read: "
    // One of the links lies in a sticky folder that everyone may write and is neither this user's nor the
    // folder owner's: it is not followed (the kernel's rule for such folders, fs.protected_symlinks), and
    // `problem` says so; `path` is that link.
    bool plantedLink = false;
};
ResolvedName resolveLinks(const std::filesystem::path &name);

// Whether two names stand for the same file: the same device and inode when both exist, the same place
// (folder and name, links followed) when neither does.
bool nameTheSameFile(const std::filesystem::path &a, const std::filesystem::path &b);

// The temporary files are named "<file name>.tmp-<process number>-<count>", both numbers in decimal without
// leading zeros, the count of this type. A later replacement of the same name removes those whose process
// has ended (left by a process killed midway).
using TemporaryCount = std::uint32_t;
// The process that wrote the temporary file `entry` beside a file named `fileName`; 0 when entry is not a
// name this program forms: another file's, a number with a leading zero or a sign, a count past
// TemporaryCount, a process number the system never gives (below 1 or from pidMax on).
pid_t temporaryWriter(std::string_view entry, std::string_view fileName, pid_t pidMax);
// The system's bound of process numbers (/proc/sys/kernel/pid_max): every process number is below it.
pid_t systemPidMax();

class FileReplacement {
public:
    // Begins replacing the file `name` stands for. Refused with a reason in `error` (no file is touched):
    // a link loop, a link into a folder that does not exist, a planted link (ResolvedName::plantedLink),
    // something other than a regular file of that name, a file that could not be written in place (its
    // owner may not write it, say: the file is kept as a write protection), or a temporary file that cannot
    // be made or given its permissions. The new file gets the old file's permission bits without the
    // set-user-id, set-group-id and sticky bits, plus read and write for its owner; a new name gets those of
    // a file newly made (0666 less the umask).
    static std::unique_ptr<FileReplacement> begin(const std::filesystem::path &name, std::string &error);
    ~FileReplacement(); // without a successful commit: the temporary file is removed

    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    int descriptor() const { return fd_; } // the temporary file, open for writing
    const std::filesystem::path &temporary() const { return temporary_; } // its name
    const std::filesystem::path &target() const { return target_; }       // the file it will replace

    // Syncs, closes and renames the temporary file into place; false with a reason when any step failed
    // (the old file is then as it was and the temporary file removed).
    bool commit(std::string &error);

private:
    FileReplacement() = default;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

} // namespace noctarion::prefs
