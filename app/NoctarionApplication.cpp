// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NoctarionApplication.h"

#include "app/StartupWork.h"
#include "app/WindowScale.h"

#include <QFontDatabase>

#include <exception>

namespace noctarion {
// A catch nearest the failing delivery takes the exception, so with nested deliveries, as under a
// dialog's own event loop, the outer ones carry on undisturbed.
bool deliverShowingFailures(const std::function<bool()> &deliver, MessageSink &errors) {
    try {
        return deliver();
    } catch (const std::exception &failure) {
        errors.ShowMessage(QString::fromUtf8(failure.what()));
    } catch (...) {
        errors.ShowMessage(QStringLiteral("Unknown error"));
    }
    // Reached only after a caught exception; otherwise deliver()'s own answer is returned.
    return true;
}

NoctarionApplication::NoctarionApplication(int &argc, char **argv, std::shared_ptr<MessageSink> errors)
    : QApplication(argc, argv), errors_(std::move(errors)) {
    // The toolkit has read its scale; the programs this one starts find the environment it was given.
    windowscale::RestoreEnvironment();
    setApplicationName(QStringLiteral("Noctarion"));
    setApplicationDisplayName(QString::fromLatin1(ApplicationTitle));
    // The menu entry's name (org.example.noctarion.desktop, as the AppStream component is named): under
    // Wayland the window's application id, by which the desktop finds the entry and its icon.
    setDesktopFileName(QStringLiteral("org.example.noctarion"));
    // Only now, with the locale set by QApplication, may threads that read it run.
    startup::BeginReadingSystemData();
    fontDatabaseRead_ = std::async(std::launch::async, [] {
        // on the font configuration that the start began reading
        startup::AwaitFontConfiguration();
        QFontDatabase::families();
    });
}

NoctarionApplication::~NoctarionApplication() {
    // The base class is torn down after this body, so the worker must be done with the fonts by
    // then.
    if (fontDatabaseRead_.valid())
        fontDatabaseRead_.wait();
}

bool NoctarionApplication::notify(QObject *receiver, QEvent *event) {
    // The qualified call runs Qt's own delivery; an unqualified one would come back here without
    // end.
    return deliverShowingFailures([&] { return QApplication::notify(receiver, event); }, *errors_);
}

} // namespace noctarion
