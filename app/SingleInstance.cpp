// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace noctarion {

namespace {

constexpr char ShowRequest[] = "show\n";
constexpr char ShowAnswer[] = "ok\n";
constexpr int LongestDisplayName = 40;
// The longest path a local socket can have (sun_path holds 108 bytes with its terminating zero).
constexpr qsizetype LongestSocketPath = 107;

// A folder of this user's alone: a real folder (no link), owned by the user, with no access for others.
bool isPrivateFolder(const QByteArray &path, unsigned userId) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == userId &&
           (info.st_mode & 077) == 0;
}

QString runtimeFolder(unsigned userId) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (runtime.startsWith('/') && ::stat(runtime.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == userId)
        return QString::fromLocal8Bit(runtime);
    const QByteArray fallback = QByteArray("/tmp/noctarion-") + QByteArray::number(userId);
    ::mkdir(fallback.constData(), 0700);
    return isPrivateFolder(fallback, userId) ? QString::fromLocal8Bit(fallback) : QString();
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

QString SingleInstance::SocketPath() {
    const unsigned userId = ::getuid();
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    return SocketPathFor(runtimeFolder(userId), userId, display);
}

SingleInstance::SingleInstance(QString socketPath, QObject *parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
    release();
}

SingleInstance::Claim SingleInstance::claim(int waitMs) {
    if (socketPath_.isEmpty())
        return Claim::First;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (tryLock()) {
            listen();
            return Claim::First;
        }
        if (askRunningCopy())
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
        std::fprintf(stderr, "noctarion: cannot open %s; running without the one-copy check\n",
                     lockPath.constData());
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

bool SingleInstance::askRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(ShowRequest);
    if (!socket.waitForBytesWritten(1000))
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && socket.waitForReadyRead(2000))
        reply += socket.read(16);
    return reply == ShowAnswer;
}

void SingleInstance::listen() {
    if (socketPath_.isEmpty())
        return;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, this copy is the only one: a socket file left by a copy that died is stale.
    QLocalServer::removeServer(socketPath_);
    if (!server_->listen(socketPath_)) {
        std::fprintf(stderr, "noctarion: cannot listen on %s: %s\n", qPrintable(socketPath_),
                     qPrintable(server_->errorString()));
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

void SingleInstance::answer() {
    while (QLocalSocket *socket = server_ ? server_->nextPendingConnection() : nullptr) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request is one short line; anything longer or different is no request and gets no answer.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 64)
                    socket->abort();
                return;
            }
            const QByteArray request = socket->readLine(64);
            if (request != ShowRequest) {
                socket->abort();
                return;
            }
            emit showRequested();
            socket->write(ShowAnswer);
            socket->disconnectFromServer();
        });
    }
}

void SingleInstance::release() {
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    if (lockFile_ >= 0) {
        ::close(lockFile_);
        lockFile_ = -1;
    }
}

} // namespace noctarion
