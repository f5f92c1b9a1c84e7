// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy: the socket's name for a user and display, a second claim handed over to the first,
// what else a caller may send, and the hand-over of the restart (a released claim is taken over at once).
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <string>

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
    for (const Case &c : {Case{"hello\n", false}, Case{"SHOW\n", false}, Case{"sho", true},
                          Case{std::string(200, 's'), false}, Case{std::string(63, ' ') + "show\n", false}})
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

} // namespace
