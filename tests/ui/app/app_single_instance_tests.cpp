// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy: the socket's name for a user and display, a second claim handed over to the first,
// what else a caller may send, and the hand-over of the restart (a released claim is taken over at once).
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <utility>
#include <vector>

using noctarion::SingleInstance;

namespace {

TEST(SingleInstanceName, IsMadeOfTheUserAndASafeFormOfTheDisplay) {
    struct Case {
        const char *display;
        const char *name;
    };
    for (const Case &c : {Case{":0", "noctarion-1000-%3a0.socket"},
                          Case{"localhost:10.0", "noctarion-1000-localhost%3a10.0.socket"},
                          Case{"wayland-0", "noctarion-1000-wayland-0.socket"},
                          Case{"../../x/y z", "noctarion-1000-..%2f..%2fx%2fy%20z.socket"},
                          Case{"", "noctarion-1000-.socket"}})
        EXPECT_EQ(SingleInstance::SocketPathFor(QStringLiteral("/run/user/1000"), 1000,
                                                QString::fromUtf8(c.display)),
                  QStringLiteral("/run/user/1000/") + QString::fromUtf8(c.name))
            << c.display;
    // A display name is cut to 40 characters; a path too long for a socket, or no folder, means no check.
    EXPECT_EQ(SingleInstance::SocketPathFor(QStringLiteral("/r"), 1, QString(60, QLatin1Char('d'))),
              QStringLiteral("/r/noctarion-1-%1.socket").arg(QString(40, QLatin1Char('d'))));
    EXPECT_TRUE(SingleInstance::SocketPathFor(QStringLiteral("/") + QString(90, QLatin1Char('r')), 1, ":0")
                    .isEmpty());
    EXPECT_TRUE(SingleInstance::SocketPathFor(QString(), 1, ":0").isEmpty());
}

// The lock and the socket go only into a folder no one else can put files in; where the one set up for
// them is not such a folder, the start says so (and runs all the same).
TEST(SingleInstanceFolder, IsTheUsersAloneOrNoneAndASaidWhy) {
    constexpr unsigned Other = 65534; // nobody
    const unsigned me = ::geteuid();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A folder of the kind named, at `name` in the test's folder; "" for none.
    const auto make = [&](const char *kind, const char *name) -> QByteArray {
        const QByteArray path = QFile::encodeName(root.filePath(QString::fromLatin1(name)));
        const std::string k = kind;
        if (k == "unset")
            return {};
        if (k == "relative")
            return "relative/run";
        if (k == "link") {
            const QByteArray real = path + "-real";
            ::mkdir(real.constData(), 0700);
            ::symlink(real.constData(), path.constData());
        } else if (k == "file") {
            QFile file(QString::fromLocal8Bit(path));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        } else if (k != "missing") {
            ::mkdir(path.constData(), 0700);
            ::chmod(path.constData(), static_cast<mode_t>(std::stoi(k.substr(0, 4), nullptr, 8)));
            if (k.ends_with("other's") && ::chown(path.constData(), Other, static_cast<gid_t>(-1)) != 0)
                return "<cannot>";
        }
        return path;
    };
    struct Case {
        const char *runtime;  // the kind of folder XDG_RUNTIME_DIR names
        const char *fallback; // the kind of folder at the fallback's name
        char taken;           // 'r' the runtime folder, 'f' the fallback, '-' none
        const char *note;     // what the start says, "%r" and "%f" standing for the two paths
    };
    const std::string noCheck = "; running without the one-copy check\n";
    for (const Case &c : {
             Case{"0700", "missing", 'r', ""},
             Case{"0755", "missing", 'r', ""}, // others may read it, but put nothing in it
             Case{"unset", "missing", 'f', ""},
             Case{"unset", "0700", 'f', ""},
             Case{"0777", "missing", 'f',
                  "XDG_RUNTIME_DIR %r is not used: its mode 0777 lets others write in it\n"},
             Case{"0770", "missing", 'f',
                  "XDG_RUNTIME_DIR %r is not used: its mode 0770 lets others write in it\n"},
             Case{"1777", "missing", 'f',
                  "XDG_RUNTIME_DIR %r is not used: its mode 1777 lets others write in it\n"},
             Case{"link", "missing", 'f', "XDG_RUNTIME_DIR %r is not used: it is a link\n"},
             Case{"relative", "missing", 'f',
                  "XDG_RUNTIME_DIR relative/run is not used: it is no absolute path\n"},
             Case{"missing", "missing", 'f', "XDG_RUNTIME_DIR %r is not used: %e\n"}, // the system's words
             Case{"0700 other's", "missing", 'f',
                  "XDG_RUNTIME_DIR %r is not used: it belongs to uid 65534\n"},
             Case{"unset", "0777", '-',
                  "%f is not this user's private folder: its mode 0777 lets others write in it"},
             Case{"unset", "0755", '-',
                  "%f is not this user's private folder: its mode 0755 lets others into it"},
             Case{"unset", "link", '-', "%f is not this user's private folder: it is a link"},
             Case{"unset", "file", '-', "%f is not this user's private folder: it is no folder"},
             Case{"unset", "0777 other's", '-',
                  "%f is not this user's private folder: it belongs to uid 65534"},
             Case{"0777", "0777 other's", '-',
                  "XDG_RUNTIME_DIR %r is not used: its mode 0777 lets others write in it\n"
                  "%f is not this user's private folder: it belongs to uid 65534"},
         }) {
        SCOPED_TRACE(std::string(c.runtime) + " / " + c.fallback);
        for (const auto &entry : std::filesystem::directory_iterator(root.path().toStdString()))
            std::filesystem::remove_all(entry.path());
        const QByteArray runtime = make(c.runtime, "run");
        const QByteArray fallback = make(c.fallback, "noctarion-fallback");
        if (runtime == "<cannot>" || fallback == "<cannot>")
            GTEST_SKIP() << "a folder of another user cannot be made here";
        QByteArray note;
        const QString taken = SingleInstance::RuntimeFolderFor(runtime, me, fallback, note);
        EXPECT_EQ(taken, c.taken == 'r'   ? QString::fromLocal8Bit(runtime)
                         : c.taken == 'f' ? QString::fromLocal8Bit(fallback)
                                          : QString());
        std::string expected = c.note;
        if (c.taken == '-')
            expected += noCheck;
        for (const auto &[mark, text] : {std::pair{"%r", runtime}, std::pair{"%f", fallback},
                                         std::pair{"%e", QByteArray(std::strerror(ENOENT))}})
            if (const std::size_t at = expected.find(mark); at != std::string::npos)
                expected.replace(at, 2, text.toStdString());
        EXPECT_EQ(note.toStdString(), expected);
        if (c.taken == 'f' && std::string(c.fallback) == "missing") { // made for this user alone
            struct stat info {};
            ASSERT_EQ(::lstat(fallback.constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
    }
}

class SingleInstanceClaim : public testing::Test {
protected:
    QTemporaryDir folder_;
    QString path() const { return folder_.filePath(QStringLiteral("noctarion-test.socket")); }

    // Runs `call` beside the event loop, as another process would, and returns its result.
    template <typename Call> static auto besideTheLoop(Call call) {
        auto result = std::async(std::launch::async, call);
        while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return result.get();
    }
};

// Connects to the socket at `path`, sends `bytes` (then ends its side when `endAfter`), and returns what
// comes back until the other side hangs up, or with "<no hang-up>" after 3 s.
std::string exchange(const QString &path, const std::string &bytes, bool endAfter) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path - 1);
    std::string reply;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
        ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size())) {
        if (endAfter)
            ::shutdown(socket, SHUT_WR);
        // A hang-up with the request still unread comes as a reset.
        for (pollfd watched{socket, POLLIN, 0};;) {
            if (::poll(&watched, 1, 3000) <= 0) {
                reply += "<no hang-up>";
                break;
            }
            char part[64];
            const ssize_t got = ::recv(socket, part, sizeof part, 0);
            if (got <= 0)
                break;
            reply.append(part, static_cast<std::size_t>(got));
        }
    }
    ::close(socket);
    return reply;
}

TEST_F(SingleInstanceClaim, ASecondStartAsksTheFirstToShowItself) {
    SingleInstance first(path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    int requests = 0;
    QObject::connect(&first, &SingleInstance::showRequested, [&requests] { ++requests; });

    EXPECT_EQ(besideTheLoop([this] { return SingleInstance(path()).claim(3000); }),
              SingleInstance::Claim::HandedOver);
    EXPECT_EQ(requests, 1);
    // The socket is its owner's alone.
    struct stat info {};
    ASSERT_EQ(::stat(path().toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(SingleInstanceClaim, AnythingButTheOneShortRequestIsHungUpOnUnanswered) {
    SingleInstance first(path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    int requests = 0;
    QObject::connect(&first, &SingleInstance::showRequested, [&requests] { ++requests; });
    struct Case {
        std::string bytes;
        bool endAfter;
    };
    // A caller that says nothing is hung up on too, after a short wait.
    for (const Case &c : {Case{"hello\n", false}, Case{"SHOW\n", false}, Case{"sho", true}, Case{"", false},
                          Case{"sho", false}, Case{std::string(200, 's'), false},
                          Case{std::string(63, ' ') + "show\n", false}})
        EXPECT_EQ(besideTheLoop([&] { return exchange(path(), c.bytes, c.endAfter); }), "") << c.bytes;
    EXPECT_EQ(requests, 0);
    // The copy still answers a request.
    EXPECT_EQ(besideTheLoop([&] { return exchange(path(), "show\n", false); }), "ok\n");
    EXPECT_EQ(requests, 1);
}

TEST_F(SingleInstanceClaim, ACopyThatDoesNotAnswerIsNotJoined) {
    SingleInstance first(path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    // The first copy's event loop does not run: it holds the lock but cannot answer within the budget.
    EXPECT_EQ(SingleInstance(path()).claim(100, 200), SingleInstance::Claim::NoAnswer);
}

TEST_F(SingleInstanceClaim, AReleasedClaimIsTakenOverAtOnce) {
    SingleInstance old(path());
    ASSERT_EQ(old.claim(), SingleInstance::Claim::First);
    old.release(); // the restart lets go before it starts the new copy
    EXPECT_FALSE(QFileInfo::exists(path()));
    SingleInstance next(path());
    EXPECT_EQ(next.claim(0), SingleInstance::Claim::First);
}

// Callers that connect and say nothing neither stay nor keep a second start from being heard.
TEST_F(SingleInstanceClaim, IdleCallersDoNotBlockASecondStart) {
    SingleInstance first(path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    std::vector<int> idle;
    for (int i = 0; i < 12; ++i) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path().toLocal8Bit().constData(), sizeof address.sun_path - 1);
        ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        idle.push_back(socket);
        QCoreApplication::processEvents(); // accepted
    }
    EXPECT_EQ(besideTheLoop([this] { return SingleInstance(path()).claim(3000); }),
              SingleInstance::Claim::HandedOver);
    // Each idle caller is hung up on.
    for (const int socket : idle) {
        char byte;
        EXPECT_EQ(besideTheLoop([socket, &byte] {
                      pollfd watched{socket, POLLIN, 0};
                      return ::poll(&watched, 1, 3000) > 0 ? ::recv(socket, &byte, 1, 0) : -2;
                  }),
                  0);
        ::close(socket);
    }
}

// Another user's socket answering as a copy would is not believed, even where their lock holds the name.
TEST_F(SingleInstanceClaim, AnotherUsersCopyIsNotBelieved) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a process of another user can only be started by root";
    const QString shared = folder_.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(shared));
    ::chmod(QFile::encodeName(folder_.path()).constData(), 0711); // the other user may pass through
    ::chmod(QFile::encodeName(shared).constData(), 0777);
    const QByteArray socketPath = QFile::encodeName(shared + QStringLiteral("/noctarion.socket"));
    const QByteArray lockPath = socketPath + ".lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) { // nobody's copy: holds the lock, answers every caller "ok"
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(1);
        const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0600);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0 ||
            ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(listener, 8) != 0 || ::chmod(socketPath.constData(), 0777) != 0)
            ::_exit(1);
        (void)!::write(ready[1], "r", 1);
        for (;;) {
            const int caller = ::accept(listener, nullptr, nullptr);
            char request[16];
            (void)!::recv(caller, request, sizeof request, 0);
            (void)!::send(caller, "ok\n", 3, MSG_NOSIGNAL);
            ::close(caller);
        }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "nobody's copy did not start";
    ::close(ready[0]);
    EXPECT_EQ(SingleInstance(QString::fromLocal8Bit(socketPath)).claim(300), SingleInstance::Claim::NoAnswer);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

} // namespace
