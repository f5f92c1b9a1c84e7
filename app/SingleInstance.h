// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy of the window for each user and desktop. The first copy holds a lock file and listens
// on a local socket beside it, in the user's private runtime folder; a second start finds the lock taken,
// asks the running copy over the socket to show its window, and ends. The four-hour restart releases both
// before it starts the new copy, which then takes them over.
//
// The socket is a plain AF_UNIX stream socket watched by the event loop, so the program links no network
// library for it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace noctarion {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The socket's path for this user and display: the runtime folder, the user id and the display name
    // with every character but letters, digits, '.', '_' and '-' written as %XX. Empty where no private
    // folder can be had (then every start runs on its own).
    static QString SocketPathFor(const QString &runtimeFolder, unsigned userId, const QString &display);

    // The folder of the lock and the socket: `runtimeVariable` ($XDG_RUNTIME_DIR) when it is the absolute
    // path of a real folder (no link) this user owns and no one else may write in, else `fallback`
    // (/tmp/noctarion-<uid>, made 0700 where missing, taken only when it is such a folder that no one else
    // may even enter). Empty when neither will do: every start then runs on its own. `note` gets a line for
    // each folder set but not taken, and why.
    static QString RuntimeFolderFor(const QByteArray &runtimeVariable, unsigned userId,
                                    const QByteArray &fallback, QByteArray &note);

    // The same for this process, from $XDG_RUNTIME_DIR and the display of $DISPLAY, else of
    // $WAYLAND_DISPLAY; what the notes say, and that the check cannot be made, goes to standard error.
    static QString SocketPath();

    explicit SingleInstance(QString socketPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        First,      // no other copy runs: this one holds the lock and listens
        HandedOver, // a running copy was asked to show its window and said it would
        NoAnswer,   // a copy holds the lock but did not answer within the wait
    };
    // Takes the lock, or asks the copy that holds it to show itself (a copy of this user's: another user's
    // socket is not believed); waits up to `waitMs` for a copy that is starting or ending (the restart's old
    // copy) to answer or let go, and each ask up to `answerWaitMs` for each part of the answer.
    Claim claim(int waitMs = 10000, int answerWaitMs = 2000);

    // Stops listening and lets the lock go, so that a new copy can take them over at once.
    void release();

    // A second start asked for the window.
    Q_SIGNAL void showRequested();

private:
    // One second start's connection, read as its bytes come; hung up on when it has sent no request
    // within a short wait, or when newer callers need its place.
    struct Caller {
        int socket = -1;
        QSocketNotifier *notifier = nullptr;
        QTimer *deadline = nullptr;
        QByteArray received;
    };

    bool tryLock();
    bool askRunningCopy(int answerWaitMs) const;
    void listen();
    void acceptCallers();
    void readCaller(Caller *caller);
    void hangUp(Caller *caller);

    QString socketPath_;
    int lockFile_ = -1;
    int listener_ = -1;
    QSocketNotifier *listenerNotifier_ = nullptr;
    std::vector<std::unique_ptr<Caller>> callers_;
};

} // namespace noctarion
