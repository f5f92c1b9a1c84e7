// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "prefs/MessageText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

namespace noctarion {

namespace {

constexpr char ShowRequest[] = "show\n";
constexpr char ShowAnswer[] = "ok\n";
// A request is one short line; a caller that sends more without a line's end gets no answer.
constexpr qsizetype LongestRequest = 64;
constexpr qsizetype LongestAnswer = 16;
// Second starts heard at the same time; a further one takes the place of the one that has waited longest.
constexpr std::size_t MostCallers = 8;
// How long a second start waits for the running copy: to connect, to send (for the answer: claim's).
constexpr int ConnectWaitMs = 500;
constexpr int SendWaitMs = 1000;
constexpr int LongestDisplayName = 40;
// The longest path a local socket can have (sun_path holds 108 bytes with its terminating zero).
constexpr qsizetype LongestSocketPath = 107;

// A caller that has not sent its whole request by then is hung up on, so that idle ones leave room.
constexpr int CallerWaitMs = 500;

// Outside text (a path from the environment) as a message on the terminal shows it.
QByteArray printable(const QByteArray &text) {
    return QByteArray::fromStdString(prefs::EscapedText(text.toStdString()));
}

// Why `path` is no folder of this user's that others may not change (with `forbidden` the permission bits
// others must not have): empty when it is one.
QByteArray whyNotPrivate(const QByteArray &path, unsigned userId, mode_t forbidden) {
    struct stat info {};
    if (!path.startsWith('/'))
        return "it is no absolute path";
    if (::lstat(path.constData(), &info) != 0)
        return std::strerror(errno);
    if (S_ISLNK(info.st_mode))
        return "it is a link";
    if (!S_ISDIR(info.st_mode))
        return "it is no folder";
    if (info.st_uid != userId)
        return "it belongs to uid " + QByteArray::number(info.st_uid);
    if ((info.st_mode & forbidden) != 0)
        return "its mode " + QByteArray::number(info.st_mode & 07777, 8).rightJustified(4, '0') +
               " lets others " + ((info.st_mode & forbidden & 022) != 0 ? "write in it" : "into it");
    return {};
}

// The socket's address; false where the path does not fit.
bool addressOf(const QString &path, sockaddr_un &address) {
    const QByteArray bytes = path.toLocal8Bit();
    address = {};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

// A socket descriptor closed when it goes out of scope.
class OwnedSocket {
public:
    explicit OwnedSocket(int descriptor) : descriptor_(descriptor) {}
    OwnedSocket(const OwnedSocket &) = delete;
    OwnedSocket &operator=(const OwnedSocket &) = delete;
    ~OwnedSocket() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    int get() const { return descriptor_; }
    int take() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

// Waits up to `waitMs` for the socket to be ready for `events`.
bool waitFor(int socket, short events, int waitMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd watched{socket, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max<long long>(left, 0)));
        if (ready > 0)
            return (watched.revents & events) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Sends all of `text` within `waitMs`; never raises SIGPIPE.
bool sendAll(int socket, const char *text, std::size_t length, int waitMs) {
    while (length > 0) {
        const ssize_t sent = ::send(socket, text, length, MSG_NOSIGNAL);
        if (sent > 0) {
            text += sent;
            length -= static_cast<std::size_t>(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket, POLLOUT, waitMs))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

QString SingleInstance::SocketPathFor(const QString &runtimeFolder, unsigned userId, const QString &display) {
    if (runtimeFolder.isEmpty())
        return {};
    QString name;
    for (const char c : display.toUtf8().left(LongestDisplayName)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == '-';
        name += plain ? QString(QLatin1Char(c))
                      : QStringLiteral("%%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
    }
    const QString path =
        QDir(runtimeFolder).filePath(QStringLiteral("noctarion-%1-%2.socket").arg(userId).arg(name));
    return path.toLocal8Bit().size() <= LongestSocketPath - 5 ? path : QString(); // room for ".lock"
}

QString SingleInstance::RuntimeFolderFor(const QByteArray &runtimeVariable, unsigned userId,
                                         const QByteArray &fallback, QByteArray &note) {
    note.clear();
    if (!runtimeVariable.isEmpty()) {
        // Others may read it (a folder made by hand); what matters is that no one else can put files in it.
        const QByteArray why = whyNotPrivate(runtimeVariable, userId, S_IWGRP | S_IWOTH);
        if (why.isEmpty())
            return QString::fromLocal8Bit(runtimeVariable);
        note = "XDG_RUNTIME_DIR " + printable(runtimeVariable) + " is not used: " + why + "\n";
    }
    ::mkdir(fallback.constData(), 0700);
    const QByteArray why = whyNotPrivate(fallback, userId, 077);
    if (why.isEmpty())
        return QString::fromLocal8Bit(fallback);
    note += printable(fallback) + " is not this user's private folder: " + why +
            "; running without the one-copy check\n";
    return {};
}

QString SingleInstance::SocketPath() {
    const unsigned userId = ::getuid();
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    QByteArray note;
    const QString folder = RuntimeFolderFor(qgetenv("XDG_RUNTIME_DIR"), userId,
                                            "/tmp/noctarion-" + QByteArray::number(userId), note);
    const QString path = SocketPathFor(folder, userId, display);
    if (!folder.isEmpty() && path.isEmpty())
        note += "the socket's path in " + printable(folder.toLocal8Bit()) +
                " would be too long; running without the one-copy check\n";
    for (const QByteArray &line : note.split('\n'))
        if (!line.isEmpty())
            std::fprintf(stderr, "noctarion: %s\n", line.constData());
    return path;
}

SingleInstance::SingleInstance(QString socketPath, QObject *parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
    release();
}

SingleInstance::Claim SingleInstance::claim(int waitMs, int answerWaitMs) {
    if (socketPath_.isEmpty())
        return Claim::First;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (tryLock()) {
            listen();
            return Claim::First;
        }
        if (askRunningCopy(answerWaitMs))
            return Claim::HandedOver;
        if (waited.elapsed() >= waitMs)
            return Claim::NoAnswer;
        QThread::msleep(100);
    }
}

bool SingleInstance::tryLock() {
    const QByteArray lockPath = (socketPath_ + QStringLiteral(".lock")).toLocal8Bit();
    const int file = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) {
        std::fprintf(stderr, "noctarion: cannot open %s: %s; running without the one-copy check\n",
                     printable(lockPath).constData(), std::strerror(errno));
        socketPath_.clear();
        return true;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        return false;
    }
    lockFile_ = file;
    return true;
}

bool SingleInstance::askRunningCopy(int answerWaitMs) const {
    sockaddr_un address;
    if (!addressOf(socketPath_, address))
        return false;
    OwnedSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return false;
    // A copy that is starting or ending has no socket to connect to, or a full queue: try again later.
    if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        int error = errno;
        socklen_t errorLength = sizeof error;
        if (error != EINPROGRESS || !waitFor(socket.get(), POLLOUT, ConnectWaitMs) ||
            ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &errorLength) != 0 || error != 0)
            return false;
    }
    // Only a copy of this user's own is believed (the folder already keeps others out).
    ucred peer{};
    socklen_t peerLength = sizeof peer;
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) != 0 ||
        peer.uid != ::geteuid())
        return false;
    if (!sendAll(socket.get(), ShowRequest, std::strlen(ShowRequest), SendWaitMs))
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() < LongestAnswer &&
           waitFor(socket.get(), POLLIN, answerWaitMs)) {
        char bytes[LongestAnswer];
        const ssize_t got =
            ::recv(socket.get(), bytes, static_cast<std::size_t>(LongestAnswer - reply.size()), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (got <= 0)
            break;
        reply.append(bytes, got);
    }
    return reply == ShowAnswer;
}

void SingleInstance::listen() {
    if (socketPath_.isEmpty())
        return;
    const auto fail = [this](const char *what) {
        std::fprintf(stderr, "noctarion: cannot listen on %s: %s: %s\n",
                     printable(socketPath_.toLocal8Bit()).constData(), what, std::strerror(errno));
    };
    sockaddr_un address;
    if (!addressOf(socketPath_, address)) {
        errno = ENAMETOOLONG;
        fail("the path");
        return;
    }
    OwnedSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0) {
        fail("socket");
        return;
    }
    // The socket file is made with these bits (less the umask's): for its owner alone, as its folder.
    ::fchmod(socket.get(), S_IRUSR | S_IWUSR);
    // Holding the lock, this copy is the only one: a socket file left by a copy that died is stale.
    ::unlink(address.sun_path);
    if (::bind(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        fail("bind");
        return;
    }
    if (::listen(socket.get(), static_cast<int>(MostCallers)) != 0) {
        fail("listen");
        ::unlink(address.sun_path);
        return;
    }
    listener_ = socket.take();
    listenerNotifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(listenerNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptCallers);
}

void SingleInstance::acceptCallers() {
    while (listener_ >= 0) {
        OwnedSocket socket(::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (socket.get() < 0)
            return; // none left waiting (or none to be had now: the next one wakes the loop again)
        // Only this user's own processes are heard (the folder already keeps others out).
        ucred peer{};
        socklen_t peerLength = sizeof peer;
        if (::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) != 0 ||
            peer.uid != ::geteuid())
            continue;
        // The newest caller is heard: with every place taken, the one that has waited longest goes.
        if (callers_.size() >= MostCallers)
            hangUp(callers_.front().get());
        auto caller = std::make_unique<Caller>();
        caller->socket = socket.take();
        caller->notifier = new QSocketNotifier(caller->socket, QSocketNotifier::Read, this);
        connect(caller->notifier, &QSocketNotifier::activated, this,
                [this, heard = caller.get()] { readCaller(heard); });
        // A caller that says nothing is not waited for.
        caller->deadline = new QTimer(this);
        caller->deadline->setSingleShot(true);
        connect(caller->deadline, &QTimer::timeout, this, [this, heard = caller.get()] { hangUp(heard); });
        caller->deadline->start(CallerWaitMs);
        callers_.push_back(std::move(caller));
    }
}

void SingleInstance::readCaller(Caller *caller) {
    char bytes[LongestRequest];
    const ssize_t got =
        ::recv(caller->socket, bytes, static_cast<std::size_t>(LongestRequest - caller->received.size()), 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    if (got <= 0) {
        hangUp(caller); // gone before its request was whole
        return;
    }
    caller->received.append(bytes, got);
    const qsizetype end = caller->received.indexOf('\n');
    if (end < 0) {
        if (caller->received.size() >= LongestRequest)
            hangUp(caller);
        return;
    }
    // Anything but the one request is no request and gets no answer.
    if (caller->received.left(end + 1) != ShowRequest) {
        hangUp(caller);
        return;
    }
    emit showRequested();
    // What the signal ran may have let everything go meanwhile.
    const auto kept = std::find_if(callers_.begin(), callers_.end(),
                                   [caller](const std::unique_ptr<Caller> &c) { return c.get() == caller; });
    if (kept == callers_.end())
        return;
    ::send(caller->socket, ShowAnswer, std::strlen(ShowAnswer), MSG_NOSIGNAL | MSG_DONTWAIT);
    hangUp(caller);
}

void SingleInstance::hangUp(Caller *caller) {
    const auto kept = std::find_if(callers_.begin(), callers_.end(),
                                   [caller](const std::unique_ptr<Caller> &c) { return c.get() == caller; });
    if (kept == callers_.end())
        return;
    // The notifier may be the one whose signal runs now: it goes once that has returned.
    caller->notifier->setEnabled(false);
    caller->notifier->deleteLater();
    caller->deadline->stop();
    caller->deadline->deleteLater();
    ::close(caller->socket);
    callers_.erase(kept);
}

void SingleInstance::release() {
    while (!callers_.empty())
        hangUp(callers_.back().get());
    if (listener_ >= 0) {
        listenerNotifier_->setEnabled(false);
        listenerNotifier_->deleteLater();
        listenerNotifier_ = nullptr;
        ::close(listener_);
        listener_ = -1;
        // The socket file goes before the lock, so a new copy never finds this copy's socket.
        ::unlink(socketPath_.toLocal8Bit().constData());
    }
    if (lockFile_ >= 0) {
        ::close(lockFile_);
        lockFile_ = -1;
    }
}

} // namespace noctarion
