// The preferences file: its first bytes read on load; replaced atomically on save.
#include "prefs/PreferencesStore.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <string>
#include <string_view>
#include <system_error>

#include <dirent.h>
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

// A save writes "<name>.tmp-<process number>-<count>" beside the file it replaces.
constexpr std::string_view TemporaryMarker = ".tmp-";

// A new, empty file beside target with a name no other file has. Its descriptor goes to fdOut; an empty path
// when no such file can be created.
std::filesystem::path createTemporaryBeside(const std::filesystem::path &target, int &fdOut) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = target;
        candidate +=
            std::string(TemporaryMarker) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            fdOut = fd;
            return candidate;
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process number when entry is the name of a temporary file of a save of name; 0 otherwise.
pid_t temporaryWriter(std::string_view entry, std::string_view name) {
    if (!entry.starts_with(name) || !entry.substr(name.size()).starts_with(TemporaryMarker))
        return 0;
    entry.remove_prefix(name.size() + TemporaryMarker.size());
    const std::size_t dash = entry.find('-');
    if (dash == std::string_view::npos || !isDigits(entry.substr(0, dash)) ||
        !isDigits(entry.substr(dash + 1)))
        return 0;
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + dash, writer);
    return error == std::errc() && end == entry.data() + dash ? writer : 0;
}

// The folder that holds target.
std::filesystem::path folderOf(const std::filesystem::path &target) {
    const std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Removes the temporary files that saves killed midway left in folder beside the file name: those of its
// name, regular files of this user, whose writing process no longer exists. Nothing else is touched; failures
// are ignored.
void removeLeftoverTemporaries(const std::filesystem::path &folder, std::string_view name) {
    DIR *const dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const pid_t writer = temporaryWriter(entry->d_name, name);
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

bool savePreferencesFile(const PreferencesStore &store, const std::filesystem::path &file) try {
    // A link to the file is followed, so the file it names is replaced, as writing in place would.
    std::filesystem::path target = file;
    std::error_code error;
    if (std::filesystem::is_symlink(target, error)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
        if (!error)
            target = resolved;
    }

    // A folder, FIFO, socket or device of that name is no preferences file: nothing is written. Nor is
    // anything where writing the file in place would fail (opened for writing here, not truncated).
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (!S_ISREG(old.st_mode))
            return false;
        FileDescriptor inPlace(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!inPlace.valid() || ::fstat(inPlace.get(), &old) != 0 || !S_ISREG(old.st_mode))
            return false;
    }
    const std::string text = store.text();
    const std::filesystem::path folder = folderOf(target);
    removeLeftoverTemporaries(folder, target.filename().string());

    int rawFd = -1;
    const std::filesystem::path temporary = createTemporaryBeside(target, rawFd);
    if (temporary.empty())
        return false;
    FileDescriptor fd(rawFd);

    // The replacement keeps the permissions of the file it replaces, and its owner can read and write it,
    // so that what is saved can be loaded.
    bool ok = !replacing || ::fchmod(fd.get(), (old.st_mode & 07777) | S_IRUSR | S_IWUSR) == 0;
    ok = ok && writeAll(fd.get(), text) && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }

    // Make the rename itself durable; the new file is in place whether or not this succeeds.
    FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.valid())
        ::fsync(folderFd.get());
    return true;
} catch (...) { // no memory for a path or the text: nothing has been written
    return false;
}

} // namespace prefs

} // namespace noctarion
