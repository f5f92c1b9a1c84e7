#include "app/MessageSink.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace noctarion {
void MessageBoxSink::ShowMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

} // namespace noctarion
