// The application object: its default error handler shows the message of any exception that leaves an
// event handler and keeps the program running.
#pragma once

#include "app/MessageSink.h"

#include <QApplication>

#include <functional>
#include <memory>

// The program's title, also the main window's caption.
inline constexpr const char *ApplicationTitle = "Noctarion 3.4";

// Runs one event delivery; an exception that leaves it is shown through the sink with its own message and
// the event counts as handled.
bool deliverShowingFailures(const std::function<bool()> &deliver, MessageSink &errors);

class NoctarionApplication : public QApplication {
public:
    // The title is the application's display name. The sink shows the failures; by default a message box.
    NoctarionApplication(int &argc, char **argv,
                         std::shared_ptr<MessageSink> errors = std::make_shared<MessageBoxSink>());

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::shared_ptr<MessageSink> errors_;
};
