// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: its default error handler shows the message of any exception that leaves an
// event handler and keeps the program running.
#pragma once

#include "Version.h"
#include "app/MessageSink.h"

#include <QApplication>

#include <functional>
#include <future>
#include <memory>

namespace noctarion {
// The program's title, also the main window's caption.
inline constexpr const char *ApplicationTitle = "Noctarion " NOCTARION_VERSION;

// Runs one event delivery; an exception that leaves it is shown through the sink with its own message and
// the event counts as handled.
bool deliverShowingFailures(const std::function<bool()> &deliver, MessageSink &errors);

class NoctarionApplication : public QApplication {
public:
    // The title is the application's display name. The sink shows the failures; by default a message box.
    // Starts reading the font configuration, the tz database (app/StartupWork.h) and the font database (see
    // fontDatabaseRead_) on worker threads.
    NoctarionApplication(int &argc, char **argv,
                         std::shared_ptr<MessageSink> errors = std::make_shared<MessageBoxSink>());
    ~NoctarionApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::shared_ptr<MessageSink> errors_;
    // Reading the system's fonts takes several milliseconds; it runs while the main window is being built,
    // which needs no font until it is first laid out. The font database is thread-safe.
    std::future<void> fontDatabaseRead_;
};

} // namespace noctarion
