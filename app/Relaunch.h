// SPDX-License-Identifier: GPL-3.0-or-later
// The four-hour restart's new instance: this program's own executable, started anew.
#pragma once

#include <QString>
#include <QStringList>

namespace noctarion {
// A program to start: its path, its arguments and the working directory it starts in.
struct ProgramStart {
    QString program;
    QStringList arguments;
    QString workingDirectory;
};

// This program again: its own executable by its absolute path, no arguments, in the current working
// directory. Nothing the working directory holds changes what runs.
ProgramStart ownExecutableStart();

// Starts a program detached (it outlives this one), directly and without a shell; false when it could
// not be started.
bool startDetached(const ProgramStart &start);

// Starts this program again (ownExecutableStart); the result is not examined: the old instance ends anyway.
void relaunchOwnExecutable();

} // namespace noctarion
