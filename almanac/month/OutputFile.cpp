/*
 * Writes an output file so that its name shows either the old content or the complete new one.
 * Open creates a temporary file beside the target, the caller writes to stream(), and Commit
 * flushes, syncs and renames it into place. If the object goes away without a successful Commit,
 * its destructor removes the temporary. Devices and pipes are written directly. The pending name
 * and its flag are globals shared with the signal handler, so one temporary can be pending at a
 * time.
 */
#include "almanac/month/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <streambuf>
#include <system_error>
#include <vector>

namespace noctarion {
namespace almanac {

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// The temporary file being written, removed by the signal handler when the command is interrupted.
char PendingTemporary[4096];
// Raised once the name above belongs to a created file; of a type that a signal handler may read.
volatile std::sig_atomic_t HasPendingTemporary = 0;

constexpr std::array<int, 4> CleanupSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Uses just calls allowed in a signal handler. Restoring the default action and raising the signal
// again lets the command still end by that signal, as its parent expects.
extern "C" void RemovePendingTemporary(int signal) {
    if (HasPendingTemporary)
        unlink(PendingTemporary);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

// An unbuffered-by-the-library stream buffer over a file descriptor; write(2) in 64 KiB pieces.
class OutputFile::Buffer : public std::streambuf {
public:
    explicit Buffer(int fd) : fd_(fd), data_(1U << 16) { setp(data_.data(), data_.data() + data_.size()); }
    int error() const { return error_; }

protected:
    // Called when the buffer is full: empties it, then stores the character that did not fit.
    // Returning eof makes the stream go bad, which Commit tests later.
    int_type overflow(int_type c) override {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain() {
        const char *at = pbase();
        // write may take fewer bytes than asked, so the loop goes on from where it stopped, and a
        // call interrupted by a signal is repeated.
        while (at < pptr()) {
            const ssize_t written = write(fd_, at, static_cast<std::size_t>(pptr() - at));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                // Keeps the reason before a later call overwrites errno; Commit puts it in its
                // message. The unwritten bytes are dropped.
                error_ = errno;
                setp(data_.data(), data_.data() + data_.size());
                return false;
            }
            at += written;
        }
        setp(data_.data(), data_.data() + data_.size());
        return true;
    }

    int fd_;
    std::vector<char> data_;
    int error_ = 0;
};

std::unique_ptr<OutputFile> OutputFile::Open(const std::filesystem::path &path, std::string &error) {
    std::unique_ptr<OutputFile> file(new OutputFile);
    file->target_ = path;
    struct stat status {};
    const bool exists = stat(path.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode)) {
        error = path.string() + " is a folder";
        return nullptr;
    }
    // A device or pipe such as /dev/null is opened as it is, because renaming a temporary over it
    // would replace it with a regular file.
    if (exists && !S_ISREG(status.st_mode)) {
        file->fd_ = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (file->fd_ < 0) {
            error = "cannot write " + path.string() + ": " + Reason(errno);
            return nullptr;
        }
    } else {
        // Beside the file the name finally names: a symbolic link is followed and kept.
        std::error_code ignored;
        if (std::filesystem::is_symlink(path, ignored))
            file->target_ = std::filesystem::weakly_canonical(path, ignored);
        // The same folder means the same file system, which rename needs to replace the target in
        // one step.
        std::string pattern = file->target_.string() + ".tmp-XXXXXX";
        if (pattern.size() >= sizeof PendingTemporary) {
            error = "the file name " + path.string() + " is too long";
            return nullptr;
        }
        for (const int signal : CleanupSignals)
            std::signal(signal, RemovePendingTemporary);
        file->handlers_ = true;
        std::memcpy(PendingTemporary, pattern.c_str(), pattern.size() + 1);
        // mkostemp replaces the X's in the shared buffer, so the handler sees the real name.
        file->fd_ = mkostemp(PendingTemporary, O_CLOEXEC);
        if (file->fd_ < 0) {
            error = "cannot write " + path.string() + ": " + Reason(errno);
            return nullptr;
        }
        HasPendingTemporary = 1;
        // Set only after success: with the name empty, the destructor has nothing to remove.
        file->temporary_ = PendingTemporary;
        // The permissions a new file gets, or those of the file it replaces.
        mode_t mode = 0;
        if (exists) {
            mode = status.st_mode & 07777;
        } else {
            // The mask can be read only by setting it, so it is put back at once. A mask of 022
            // gives 0644.
            const mode_t mask = umask(0);
            umask(mask);
            mode = 0666 & ~mask;
        }
        // mkostemp creates the file readable by its owner alone, so the mode has to be set
        // explicitly.
        fchmod(file->fd_, mode);
    }
    file->buffer_ = std::make_unique<Buffer>(file->fd_);
    file->stream_ = std::make_unique<std::ostream>(file->buffer_.get());
    return file;
}

OutputFile::~OutputFile() {
    if (fd_ >= 0)
        close(fd_);
    // After a successful Commit the name is empty; otherwise the unfinished file is removed and
    // the target stays as it was.
    if (!temporary_.empty())
        unlink(temporary_.c_str());
    HasPendingTemporary = 0;
    if (handlers_)
        for (const int signal : CleanupSignals)
            std::signal(signal, SIG_DFL);
}

std::ostream &OutputFile::stream() {
    return *stream_;
}

bool OutputFile::Commit(std::string &error) {
    stream_->flush();
    const auto fail = [&](int code) {
        error = "cannot write " + target_.string() + ": " + Reason(code);
        return false;
    };
    // A stream can fail with no error recorded by the buffer; EIO then stands in for the reason.
    if (!*stream_)
        return fail(buffer_->error() != 0 ? buffer_->error() : EIO);
    if (temporary_.empty())
        return true;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (fsync(fd_) != 0)
        return fail(errno);
    const int closed = close(fd_);
    // Cleared before the result is tested, so the destructor does not close the descriptor again.
    fd_ = -1;
    if (closed != 0)
        return fail(errno);
    if (rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail(errno);
    // The temporary name no longer exists after the rename, so neither the destructor nor the
    // handler may try to remove it.
    temporary_.clear();
    HasPendingTemporary = 0;
    return true;
}

} // namespace almanac

} // namespace noctarion
