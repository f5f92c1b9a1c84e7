// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Relaunch.h"

#include "prefs/PreferencesStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace noctarion {

namespace {

// The most a handover holds: its two first lines and the settings file's bound.
constexpr std::size_t HandoverBound = prefs::PreferencesFileBound + 256;

bool writeAll(int fd, const std::string &bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

ProgramStart ownExecutableStart() {
    return {QCoreApplication::applicationFilePath(), {}, QDir::currentPath(), {}};
}

bool startDetached(const ProgramStart &start) {
    QProcess process;
    process.setProgram(start.program);
    process.setArguments(start.arguments);
    process.setWorkingDirectory(start.workingDirectory);
    if (!start.addedEnvironment.empty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, value] : start.addedEnvironment)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
    }
    return process.startDetached();
}

void relaunchOwnExecutable(const std::string &handover) {
    ProgramStart start = ownExecutableStart();
    // Made without close-on-exec, so the new instance inherits it; made just now and closed at once, so no
    // other program this one starts does.
    int fd = -1;
    if (!handover.empty()) {
        fd = ::memfd_create("noctarion-restart", 0);
        if (fd >= 0 && (!writeAll(fd, handover) || ::lseek(fd, 0, SEEK_SET) != 0)) {
            ::close(fd);
            fd = -1; // the new instance starts as a first start would
        }
        if (fd >= 0)
            start.addedEnvironment.emplace_back(QString::fromLatin1(RestartHandoverVariable),
                                                QString::number(fd));
    }
    startDetached(start); // the result is not examined: the old instance ends anyway
    if (fd >= 0)
        ::close(fd);
}

std::optional<std::string> takeRestartHandover() {
    const char *named = std::getenv(RestartHandoverVariable);
    if (!named)
        return std::nullopt;
    const std::string text(named);
    ::unsetenv(RestartHandoverVariable);
    int fd = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
    // Standard input, output and error are never the handover.
    if (error != std::errc() || end != text.data() + text.size() || fd <= STDERR_FILENO)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    // Whatever it is, this instance keeps it no longer than it reads it, and passes it on to no one.
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    std::optional<std::string> handover;
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
        std::string bytes(HandoverBound, '\0');
        std::size_t size = 0;
        while (size < bytes.size()) {
            const ssize_t n = ::pread(fd, bytes.data() + size, bytes.size() - size, static_cast<off_t>(size));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            size += static_cast<std::size_t>(n);
        }
        bytes.resize(size);
        handover = std::move(bytes);
    }
    ::close(fd);
    return handover;
}

} // namespace noctarion
