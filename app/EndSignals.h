// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP as a Qt signal: the handler only writes a byte to a pipe, and the event loop
// reads it and emits `received`, so that the program ends the way its Exit does, in its own time.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace noctarion {
class EndSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers (once per process); needs the application object.
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

    // One of the signals has arrived (emitted once for each batch read from the pipe).
    Q_SIGNAL void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *notifier_ = nullptr;
};

} // namespace noctarion
