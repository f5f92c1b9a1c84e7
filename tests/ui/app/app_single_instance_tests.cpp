// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy: the socket's name for a user and display, a second claim handed over to the first,
// and the hand-over of the restart (a released claim is taken over at once).
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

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
};

TEST_F(SingleInstanceClaim, ASecondStartAsksTheFirstToShowItself) {
    SingleInstance first(path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    int requests = 0;
    QObject::connect(&first, &SingleInstance::showRequested, [&requests] { ++requests; });

    // The second start runs beside the first's event loop, as another process would.
    auto second = std::async(std::launch::async, [this] { return SingleInstance(path()).claim(3000); });
    while (second.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_EQ(second.get(), SingleInstance::Claim::HandedOver);
    EXPECT_EQ(requests, 1);
}

TEST_F(SingleInstanceClaim, ACopyThatDoesNotAnswerIsNotJoined) {
    SingleInstance first(path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    // The first copy's event loop does not run: it holds the lock but cannot answer.
    EXPECT_EQ(SingleInstance(path()).claim(300), SingleInstance::Claim::NoAnswer);
}

TEST_F(SingleInstanceClaim, AReleasedClaimIsTakenOverAtOnce) {
    SingleInstance old(path());
    ASSERT_EQ(old.claim(), SingleInstance::Claim::First);
    old.release(); // the restart lets go before it starts the new copy
    SingleInstance next(path());
    EXPECT_EQ(next.claim(0), SingleInstance::Claim::First);
}

} // namespace
