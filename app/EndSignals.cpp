// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EndSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace noctarion {
namespace {

constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the handler writes the signal's number, the event loop reads it. Both ends close on exec,
// so the restart's new instance does not inherit them.
int pipeEnds[2] = {-1, -1};

extern "C" void onEndSignal(int number) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal to act on: the byte may be dropped.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

EndSignals::EndSignals(QObject *parent) : QObject(parent) {
    if (pipeEnds[0] < 0 && pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // without a pipe the signals keep their default action: the program still ends
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // a read or write under way goes on
    for (const int number : HandledSignals)
        sigaction(number, &action, nullptr);
}

EndSignals::~EndSignals() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : HandledSignals)
        sigaction(number, &action, nullptr);
}

void EndSignals::readPipe() {
    unsigned char bytes[16];
    ssize_t count = 0;
    int last = 0;
    while ((count = read(pipeEnds[0], bytes, sizeof bytes)) > 0)
        last = bytes[count - 1];
    if (last != 0)
        emit received(last);
}

} // namespace noctarion
