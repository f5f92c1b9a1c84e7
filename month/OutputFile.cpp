// SPDX-License-Identifier: GPL-3.0-or-later
#include "month/OutputFile.h"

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

// Sends output through a 64 KiB buffer either straight into an existing device or pipe, or into a
// temporary file that replaces the target once complete. Open picks the way and sets up
// descriptor, buffer and stream; the caller fills stream() and then calls Commit. Destroying the
// object without a commit drops the temporary file. The name and flag the signal handler reads are
// shared by the whole process, so they can track one pending replacement at a time.
std::string Reason(int error) {
    return std::strerror(error);
}

// The temporary file being written, removed by the signal handler when the command is interrupted.
char PendingTemporary[4096];
volatile std::sig_atomic_t HasPendingTemporary = 0;

constexpr std::array<int, 4> CleanupSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void RemovePendingTemporary(int signal) {
    if (HasPendingTemporary)
        unlink(PendingTemporary);
    // The default action comes back before the signal is raised again, so the process ends as that
    // signal would end it instead of entering this handler again.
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
    // Called when the buffer is full: after draining, `c` becomes the first byte of the empty
    // buffer. With eof there is no byte to keep, and not_eof still reports success.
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
        while (at < pptr()) {
            // write may take fewer bytes than offered, so the loop goes on from where it stopped;
            // an interrupted call is simply repeated.
            const ssize_t written = write(fd_, at, static_cast<std::size_t>(pptr() - at));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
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
    // stat follows links, so a link to a device counts as a device. A missing path, a regular file
    // and a folder go to the replacement branch.
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        // A link another user planted in a shared folder is not followed to a device or pipe either.
        if (const prefs::ResolvedName resolved = prefs::resolveLinks(path); resolved.plantedLink) {
            error = "cannot write " + path.string() + ": " + resolved.problem;
            return nullptr;
        }
        file->fd_ = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (file->fd_ < 0) {
            error = "cannot write " + path.string() + ": " + Reason(errno);
            return nullptr;
        }
    } else {
        for (const int signal : CleanupSignals)
            std::signal(signal, RemovePendingTemporary);
        file->handlers_ = true;
        // The signals wait until the handler knows the temporary file's name.
        sigset_t cleanup;
        sigset_t previous;
        sigemptyset(&cleanup);
        for (const int signal : CleanupSignals)
            sigaddset(&cleanup, signal);
        // Without the block, a signal between creating the temporary file and storing its name
        // would leave that file behind. One that arrives meanwhile is delivered when the old mask
        // returns.
        sigprocmask(SIG_BLOCK, &cleanup, &previous);
        file->replacement_ = prefs::FileReplacement::begin(path, error);
        if (file->replacement_) {
            const std::string name = file->replacement_->temporary().string();
            // Strictly less, to leave room for the closing zero: at most 4095 bytes of name fit.
            if (name.size() < sizeof PendingTemporary) {
                std::memcpy(PendingTemporary, name.c_str(), name.size() + 1);
                HasPendingTemporary = 1;
                file->fd_ = file->replacement_->descriptor();
            } else {
                error = "the file name " + path.string() + " is too long";
                file->replacement_.reset();
            }
        }
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        if (!file->replacement_)
            return nullptr;
        file->target_ = file->replacement_->target();
    }
    file->buffer_ = std::make_unique<Buffer>(file->fd_);
    file->stream_ = std::make_unique<std::ostream>(file->buffer_.get());
    return file;
}

OutputFile::~OutputFile() {
    // When writing in place the descriptor is this object's own; otherwise it belongs to the
    // replacement and must not be closed here.
    if (!replacement_ && fd_ >= 0)
        close(fd_);
    replacement_.reset(); // without a commit: removes the temporary file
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
    // The stream can also fail without a failed write(2), and then there is no errno to tell: EIO
    // stands in.
    if (!*stream_)
        return fail(buffer_->error() != 0 ? buffer_->error() : EIO);
    if (!replacement_)
        return true;
    // The descriptor goes away with the replacement; forgetting it here keeps the destructor from
    // closing a number that may since belong to another file.
    fd_ = -1;
    if (!replacement_->commit(error))
        return false;
    replacement_.reset();
    HasPendingTemporary = 0;
    return true;
}

} // namespace almanac

} // namespace noctarion
