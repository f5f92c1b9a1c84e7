// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file: its first bytes read on load; replaced as a whole on save.
#include "prefs/PreferencesStore.h"

#include "prefs/FileReplacement.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace noctarion {
namespace prefs {

namespace {

// A file descriptor closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor() { close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; false when closing reports an error (a delayed write failure).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string &bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool loadPreferencesFile(PreferencesStore &store, const std::filesystem::path &file) noexcept {
    // Only a regular file is read. Its type is checked before it is opened, so that no device is opened at
    // all, and again on the open file, which a non-blocking open reaches at once even where a FIFO has
    // taken the name meanwhile. A link is followed.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    try {
        // One byte past the bound tells a longer file from one that ends there.
        std::string text(PreferencesFileBound + 1, '\0');
        std::size_t size = 0;
        while (size < text.size()) {
            const ssize_t n = ::read(fd.get(), text.data() + size, text.size() - size);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (n == 0)
                break;
            size += static_cast<std::size_t>(n);
        }
        text.resize(size);
        store.loadText(text); // replaces the store only once the new lines are complete
        return true;
    } catch (...) { // no memory for the text or its lines: the store stays as it was
        return false;
    }
}

bool savePreferencesFile(const PreferencesStore &store, const std::filesystem::path &file) {
    std::string reason;
    return savePreferencesFile(store, file, reason);
}

bool savePreferencesFile(const PreferencesStore &store, const std::filesystem::path &file,
                         std::string &reason) try {
    reason.clear();
    const std::string text = store.text();
    const std::unique_ptr<FileReplacement> replacement = FileReplacement::begin(file, reason);
    if (!replacement)
        return false;
    if (!writeAll(replacement->descriptor(), text)) {
        reason = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return replacement->commit(reason);
} catch (...) { // no memory for a path or the text: nothing has been written
    reason = std::strerror(ENOMEM);
    return false;
}

} // namespace prefs

} // namespace noctarion
