// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/FileReplacement.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace noctarion::prefs {

namespace {

// As many links in a row as the kernel follows before it gives up with ELOOP.
constexpr int MostLinksInARow = 40;

constexpr std::string_view TemporaryMarker = ".tmp-";

// The kernel's own ceiling of pid_max (PID_MAX_LIMIT on 64-bit systems), where the file cannot be read.
constexpr pid_t HighestPidMax = 4 * 1024 * 1024;

std::string reasonOf(int error) {
    return std::strerror(error);
}

// The folder that holds a file of this name.
std::filesystem::path folderOf(const std::filesystem::path &name) {
    const std::filesystem::path folder = name.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// A decimal number as this program writes one: digits only, no leading zero; empty when it is anything
// else or exceeds highest.
template <typename Number> std::optional<Number> parseCount(std::string_view text, Number highest) {
    if (text.empty() || (text.size() > 1 && text.front() == '0') ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > highest)
        return std::nullopt;
    return value;
}

// Removes the temporary files that replacements killed midway left in folder beside the file name: those
// this program names, regular files of this user, whose writing process no longer exists. Nothing else is
// touched; failures are ignored.
void removeLeftoverTemporaries(const std::filesystem::path &folder, std::string_view name) {
    DIR *const dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const pid_t pidMax = systemPidMax();
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const pid_t writer = temporaryWriter(entry->d_name, name, pidMax);
        if (writer <= 0 || writer == ::getpid())
            continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        if (::kill(writer, 0) != 0 && errno == ESRCH)
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new, empty file beside target with a name no other file has, made with `mode` less the umask. Its
// descriptor goes to fd; an empty path, with errno set, when no such file can be made.
std::filesystem::path createTemporaryBeside(const std::filesystem::path &target, int &fd) {
    static std::atomic<TemporaryCount> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = target;
        candidate += std::string(TemporaryMarker) + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
        fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd >= 0)
            return candidate;
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

// The place a name stands for: its folder's absolute, canonical form and its own name.
std::filesystem::path placeOf(const std::filesystem::path &name) {
    std::error_code ignored;
    std::filesystem::path folder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(folderOf(name), ignored), ignored);
    return folder / name.filename();
}

// Whether following the link `link` (its status in `status`) is what the kernel refuses where it guards
// shared folders (fs.protected_symlinks), whether or not that guard is on: a link in a sticky folder that
// everyone may write, made neither by this user nor by the folder's owner. Such a link may have been planted
// by another user to make this user's program write a file of theirs. Empty, or why it is not followed.
std::string plantedLinkProblem(const std::filesystem::path &link, const struct stat &status, bool first) {
    struct stat folder {};
    if (::stat(folderOf(link).c_str(), &folder) != 0)
        return {};
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    if (!shared || status.st_uid == ::geteuid() || status.st_uid == folder.st_uid)
        return {};
    const std::string owner = "another user (uid " + std::to_string(status.st_uid) + ")";
    const std::string where = " in the shared folder " + folderOf(link).string();
    return (first ? "it is a link of " + owner + where
                  : "its link " + link.string() + " is one of " + owner + where) +
           "; such a link is not followed";
}

} // namespace

ResolvedName resolveLinks(const std::filesystem::path &name) {
    ResolvedName resolved;
    resolved.path = name;
    for (int links = 0;; ++links) {
        if (::lstat(resolved.path.c_str(), &resolved.status) != 0) {
            const int error = errno;
            resolved.status = {};
            if (error == ENOENT && links > 0) {
                // A link to a file not yet made: fine where its folder exists.
                struct stat folder {};
                if (::stat(folderOf(resolved.path).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
                    resolved.problem =
                        "it is a link to " + resolved.path.string() + ", in a folder that does not exist";
            } else if (error == ELOOP) {
                resolved.problem = "its links form a loop";
            } else if (error != ENOENT) {
                resolved.problem = reasonOf(error);
            }
            return resolved;
        }
        if (!S_ISLNK(resolved.status.st_mode)) {
            resolved.exists = true;
            return resolved;
        }
        resolved.isLink = true;
        if (std::string planted = plantedLinkProblem(resolved.path, resolved.status, links == 0);
            !planted.empty()) {
            resolved.status = {};
            resolved.problem = std::move(planted);
            resolved.plantedLink = true;
            return resolved;
        }
        if (links == MostLinksInARow) {
            resolved.status = {};
            resolved.problem = "its links form a loop";
            return resolved;
        }
        std::vector<char> target(
            static_cast<std::size_t>(resolved.status.st_size > 0 ? resolved.status.st_size : 255) + 1);
        const ssize_t length = ::readlink(resolved.path.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            resolved.status = {};
            resolved.problem = length < 0 ? reasonOf(errno) : "its link changes while it is read";
            return resolved;
        }
        const std::filesystem::path next(std::string(target.data(), static_cast<std::size_t>(length)));
        resolved.path = next.is_absolute() ? next : resolved.path.parent_path() / next;
    }
}

bool nameTheSameFile(const std::filesystem::path &a, const std::filesystem::path &b) {
    struct stat first {};
    struct stat second {};
    const bool firstExists = ::stat(a.c_str(), &first) == 0;
    const bool secondExists = ::stat(b.c_str(), &second) == 0;
    if (firstExists || secondExists)
        return firstExists && secondExists && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    const ResolvedName firstResolved = resolveLinks(a);
    const ResolvedName secondResolved = resolveLinks(b);
    return firstResolved.problem.empty() && secondResolved.problem.empty() &&
           placeOf(firstResolved.path) == placeOf(secondResolved.path);
}

pid_t temporaryWriter(std::string_view entry, std::string_view fileName, pid_t pidMax) {
    if (!entry.starts_with(fileName) || !entry.substr(fileName.size()).starts_with(TemporaryMarker))
        return 0;
    entry.remove_prefix(fileName.size() + TemporaryMarker.size());
    const std::size_t dash = entry.find('-');
    if (dash == std::string_view::npos)
        return 0;
    const std::optional<pid_t> writer = parseCount<pid_t>(entry.substr(0, dash), pidMax - 1);
    const std::optional<TemporaryCount> count =
        parseCount<TemporaryCount>(entry.substr(dash + 1), std::numeric_limits<TemporaryCount>::max());
    return writer && count && *writer > 0 ? *writer : 0;
}

pid_t systemPidMax() {
    std::ifstream file("/proc/sys/kernel/pid_max");
    long long value = 0;
    if (file >> value && value > 1 && value <= HighestPidMax)
        return static_cast<pid_t>(value);
    return HighestPidMax;
}

std::unique_ptr<FileReplacement> FileReplacement::begin(const std::filesystem::path &name,
                                                        std::string &error) {
    const ResolvedName resolved = resolveLinks(name);
    if (!resolved.problem.empty()) {
        error = "cannot write " + name.string() + ": " + resolved.problem;
        return nullptr;
    }
    std::unique_ptr<FileReplacement> replacement(new FileReplacement);
    replacement->target_ = resolved.path;
    const std::filesystem::path &target = replacement->target_;

    // Only a regular file is replaced, and only where it could be written in place (opened for writing
    // here, not truncated): a file its owner may not write is kept as it is.
    struct stat old = resolved.status;
    if (resolved.exists) {
        if (S_ISDIR(old.st_mode)) {
            error = name.string() + " is a folder";
            return nullptr;
        }
        if (!S_ISREG(old.st_mode)) {
            error = name.string() + " is no regular file";
            return nullptr;
        }
        const int inPlace = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (inPlace < 0) {
            error = "cannot write " + name.string() + ": " + reasonOf(errno);
            return nullptr;
        }
        const bool regular = ::fstat(inPlace, &old) == 0 && S_ISREG(old.st_mode);
        ::close(inPlace);
        if (!regular) {
            error = name.string() + " is no regular file";
            return nullptr;
        }
    }

    removeLeftoverTemporaries(folderOf(target), target.filename().string());
    replacement->temporary_ = createTemporaryBeside(target, replacement->fd_);
    if (replacement->temporary_.empty()) {
        error = "cannot write " + name.string() + ": " + reasonOf(errno);
        return nullptr;
    }
    // The old permission bits without set-id and sticky bits, and the owner may read and write what is
    // written.
    if (resolved.exists && ::fchmod(replacement->fd_, (old.st_mode & 0777) | S_IRUSR | S_IWUSR) != 0) {
        error = "cannot give " + name.string() + " its permissions: " + reasonOf(errno);
        return nullptr;
    }
    return replacement;
}

FileReplacement::~FileReplacement() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

bool FileReplacement::commit(std::string &error) {
    const auto fail = [&](int code) {
        error = "cannot write " + target_.string() + ": " + reasonOf(code);
        return false;
    };
    if (::fsync(fd_) != 0)
        return fail(errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        return fail(errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail(errno);
    temporary_.clear();

    // Make the rename itself durable; the new file is in place whether or not this succeeds.
    const int folder = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace noctarion::prefs
