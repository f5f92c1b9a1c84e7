// SPDX-License-Identifier: GPL-3.0-or-later
// The four-hour restart's new instance: this program's own executable, started anew, and what the old
// instance hands it (its settings as they stand, saved or not).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace noctarion {
// A program to start: its path, its arguments, the working directory it starts in, and variables added to
// the environment it inherits.
struct ProgramStart {
    QString program;
    QStringList arguments;
    QString workingDirectory;
    std::vector<std::pair<QString, QString>> addedEnvironment;
};

// The variable that tells the new instance which inherited file descriptor holds the handover.
inline constexpr char RestartHandoverVariable[] = "NOCTARION_RESTART_HANDOVER_FD";

// This program again: its own executable by its absolute path, no arguments, in the current working
// directory. Nothing the working directory holds changes what runs.
ProgramStart ownExecutableStart();

// Starts a program detached (it outlives this one), directly and without a shell; false when it could
// not be started.
bool startDetached(const ProgramStart &start);

// Starts this program again (ownExecutableStart); the result is not examined: the old instance ends anyway.
// The handover goes in an anonymous file in memory, which no other process can open by a name: the new
// instance inherits its descriptor, named by RestartHandoverVariable, and this instance closes its own.
void relaunchOwnExecutable(const std::string &handover = {});

// In the new instance: the handover the old instance left, read and its descriptor closed; the variable
// leaves the environment at once, so nothing this instance starts sees it. Empty on a first start, and
// where the variable names no file this instance may read as one.
std::optional<std::string> takeRestartHandover();

} // namespace noctarion
