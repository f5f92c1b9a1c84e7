// A file the almanac writes as a whole or not at all: the output goes to a temporary file beside it, which
// is flushed to the disk and renamed over the file only when everything was written. A failed run leaves
// the old file as it was and no temporary file behind (also when the command is interrupted by a signal).
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace noctarion::almanac {

class OutputFile {
public:
    // Opens the output for `path`. An existing file that is not a regular file (a pipe, a device such as
    // /dev/stdout) is written in place, as nothing could be renamed over it. Null with a message when the
    // output cannot be opened.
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
    std::filesystem::path temporary_; // empty when writing in place
    int fd_ = -1;
    bool handlers_ = false; // the signal handlers that remove the temporary file are set
};

} // namespace noctarion::almanac
