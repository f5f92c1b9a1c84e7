// SPDX-License-Identifier: GPL-3.0-or-later
// noctarion-figures [--before=PROGRAM] [--runs=N] [GROUP...]: measures the program's figures, each beside its
// reference where one exists, and prints them as one table. GROUP is one of day-record, places, almanac,
// startup, running, handlers; without one, all are measured. Runs a private Xvfb for the window figures and
// Qt's offscreen platform for the handler times. A missed goal is printed, not a failure: the exit status is
// 0 unless the harness itself could not run (2 for an unknown group). Bounded in time: an alarm ends it (and
// with it every child) after three minutes. --before names another build of the program (the build before a
// change), whose start-up is measured in the same interleaved runs; --runs sets the starts of each (15).
#include "FigureTable.h"
#include "Figures.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

using namespace noctarion;

namespace {

constexpr unsigned HarnessLimitSeconds = 180;

void timedOut(int) {
    const char text[] = "noctarion-figures: over three minutes, stopped\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, sizeof text - 1);
    _exit(1); // the children get SIGKILL with their parent's end
}

void progress(const char *step) {
    std::fprintf(stderr, "measuring %s...\n", step);
}

void append(std::vector<FigureRow> &rows, const std::vector<FigureRow> &more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

} // namespace

int main(int argc, char **argv) {
    const std::vector<std::string> groups{"day-record", "places",  "almanac",
                                          "startup",    "running", "handlers"};
    std::vector<std::string> chosen;
    std::string before;
    int startupRuns = 15;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--before="))
            before = argument.substr(9);
        else if (argument.starts_with("--runs="))
            startupRuns = std::clamp(std::atoi(argument.c_str() + 7), 1, 200);
        else
            chosen.push_back(argument);
    }
    for (const std::string &group : chosen) {
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) {
            std::fprintf(stderr,
                         "noctarion-figures: unknown group '%s' (day-record, almanac, startup, running, "
                         "handlers)\n",
                         group.c_str());
            return 2;
        }
    }
    if (chosen.empty())
        chosen = groups;
    const auto wanted = [&](const char *group) {
        return std::find(chosen.begin(), chosen.end(), group) != chosen.end();
    };

    std::signal(SIGALRM, timedOut);
    alarm(HarnessLimitSeconds);

    QTemporaryDir programFolder, emptyFolder, runtimeFolder;
    if (!programFolder.isValid() || !emptyFolder.isValid() || !runtimeFolder.isValid()) {
        std::fprintf(stderr, "noctarion-figures: no temporary folder\n");
        return 1;
    }
    QFile preferences(programFolder.filePath(QStringLiteral("ncpref.ini")));
    if (!preferences.open(QIODevice::WriteOnly) || preferences.write(DefaultPreferences) < 0 ||
        !preferences.flush()) {
        std::fprintf(stderr, "noctarion-figures: cannot write %s\n", qPrintable(preferences.fileName()));
        return 1;
    }
    preferences.close();
    const Scratch scratch{programFolder.path().toStdString(), emptyFolder.path().toStdString(),
                          runtimeFolder.path().toStdString(),
                          runtimeFolder.filePath("programs.log").toStdString()};
    const Programs programs{NOCTARION_EXECUTABLE, BARE_QT_WINDOW_EXECUTABLE, ALMANAC_EXECUTABLE, before,
                            startupRuns};

    std::vector<FigureRow> rows;
    if (wanted("day-record")) {
        progress("the day record");
        append(rows, measureDayRecord());
    }
    if (wanted("places")) {
        progress("the place finder");
        append(rows, measurePlaces());
    }
    if (wanted("almanac")) {
        progress("the almanac");
        append(rows, measureAlmanac(programs, scratch));
    }
    // The window figures fork the programs: before this process has any thread of Qt's.
    if (wanted("startup")) {
        progress("start to first frame under Xvfb");
        append(rows, measureStartup(programs, scratch));
    }
    if (wanted("running")) {
        progress("memory, idle time and wake-ups under Xvfb, shown and in the tray (about 45 s)");
        append(rows, measureRunning(programs, scratch));
    }
    if (wanted("handlers")) {
        progress("the handlers");
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        char *qtArgv[] = {argv[0], nullptr};
        QApplication application(qtArgc, qtArgv);
        append(rows, measureHandlers(scratch));
    }

    const std::string title = "Noctarion figures, " +
                              QDateTime::currentDateTime().toString(Qt::ISODate).toStdString() + ", " +
                              QSysInfo::prettyProductName().toStdString() + ", " +
                              std::to_string(std::thread::hardware_concurrency()) + " logical processors";
    std::printf("\n");
    printFigureTable(stdout, title, rows);
    return 0;
}
