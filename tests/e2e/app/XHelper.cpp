// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the end-to-end driver, run on the driver's own X server:
//   noctarion_e2e_helper tray-ready SECONDS   exits 0 once a notification area is there, 1 when none came
//   noctarion_e2e_helper message-box TEXT     shows TEXT as the program shows its messages (the same
//                                             application object and message sink), until it is closed
// The driver compares a screenshot of the program's message box with this one to read its text.
#include "app/MessageSink.h"
#include "app/NoctarionApplication.h"

#include <QElapsedTimer>
#include <QString>
#include <QSystemTrayIcon>
#include <QThread>

#include <cstdio>
#include <cstring>

using namespace noctarion;

int main(int argc, char **argv) {
    if (argc != 3 || (std::strcmp(argv[1], "tray-ready") != 0 && std::strcmp(argv[1], "message-box") != 0)) {
        std::fprintf(stderr, "usage: %s tray-ready SECONDS | message-box TEXT\n", argv[0]);
        return 2;
    }
    int toolkitArgumentCount = 1;
    char *toolkitArguments[] = {argv[0], nullptr};
    NoctarionApplication application(toolkitArgumentCount, toolkitArguments);

    if (std::strcmp(argv[1], "tray-ready") == 0) {
        const qint64 limit = static_cast<qint64>(QString::fromLocal8Bit(argv[2]).toDouble() * 1000);
        QElapsedTimer waited;
        waited.start();
        while (!QSystemTrayIcon::isSystemTrayAvailable()) {
            if (waited.elapsed() > limit)
                return 1;
            QThread::msleep(50);
        }
        return 0;
    }
    MessageBoxSink box;
    box.ShowMessage(QString::fromLocal8Bit(argv[2]));
    return 0;
}
