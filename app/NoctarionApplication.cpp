#include "app/NoctarionApplication.h"

#include <exception>

bool deliverShowingFailures(const std::function<bool()> &deliver, MessageSink &errors)
{
    try {
        return deliver();
    } catch (const std::exception &failure) {
        errors.ShowMessage(QString::fromUtf8(failure.what()));
    } catch (...) {
        errors.ShowMessage(QStringLiteral("Unknown error"));
    }
    return true;
}

NoctarionApplication::NoctarionApplication(int &argc, char **argv, std::shared_ptr<MessageSink> errors)
    : QApplication(argc, argv), errors_(std::move(errors))
{
    setApplicationName(QStringLiteral("Noctarion"));
    setApplicationDisplayName(QString::fromLatin1(ApplicationTitle));
}

bool NoctarionApplication::notify(QObject *receiver, QEvent *event)
{
    return deliverShowingFailures([&] { return QApplication::notify(receiver, event); }, *errors_);
}
