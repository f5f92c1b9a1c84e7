// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Relaunch.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace noctarion {
ProgramStart ownExecutableStart() {
    return {QCoreApplication::applicationFilePath(), {}, QDir::currentPath()};
}

bool startDetached(const ProgramStart &start) {
    return QProcess::startDetached(start.program, start.arguments, start.workingDirectory);
}

void relaunchOwnExecutable() {
    startDetached(ownExecutableStart()); // the result is not examined: the old instance ends anyway
}

} // namespace noctarion
