// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start-up and 1,000 refreshes of a day, for a run under valgrind: TForm1 is built with a
// fixed clock and a recording message sink on Qt's offscreen platform, a thousand days are selected (each
// selection's change runs CalendarChange, then CalendarChange runs once more as a refresh of the same day),
// the window is painted now and then, and then deleted. Exit status 1 when the window showed any message
// (a refresh that failed), else 0; the leaks are valgrind's to report.
#include "app/MessageSink.h"
#include "app/TSRCalendar.h"
#include "app/main_window.h"
#include "tests/support/WindowInsides.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace noctarion;

namespace {

constexpr int Refreshes = 1000;
constexpr int PaintEvery = 50; // a turn of the event loop, which paints the window and runs its timers

const char DefaultPreferences[] = "59\r\n199\r\n0\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n";

class RecordingSink : public MessageSink {
public:
    void ShowMessage(const QString &text) override { messages << text; }
    QStringList messages;
};

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QTemporaryDir folder;
    QFile preferences(QDir(folder.path()).filePath(QStringLiteral("ncpref.ini")));
    if (!folder.isValid() || !preferences.open(QIODevice::WriteOnly) ||
        preferences.write(DefaultPreferences) < 0) {
        std::fprintf(stderr, "cannot write the preferences file in %s\n", qPrintable(folder.path()));
        return 2;
    }
    preferences.close();

    auto sink = std::make_shared<RecordingSink>();
    WindowEnvironment environment;
    environment.now = [] { return QDateTime(QDate(2020, 6, 21), QTime(12, 0)); };
    environment.messages = sink;
    environment.preferencesPath = preferences.fileName();
    environment.relaunch = [] {};
    environment.trayAvailable = [] { return false; };

    auto form = std::make_unique<TForm1>(environment);
    form->show();
    QCoreApplication::processEvents();
    form->Timer4Timer(); // the start-up tick: from now on every change refreshes
    TSRCalendar *calendar = control<TSRCalendar>(*form, "SRCalendar");
    for (int i = 0; i < Refreshes; ++i) {
        calendar->SetDay(1 + (i * 11) % 28); // another day each time
        form->CalendarChange();
        if (i % PaintEvery == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    form.reset();

    for (const QString &message : sink->messages)
        std::fprintf(stderr, "the window showed: %s\n", qPrintable(message));
    std::printf("%d refreshes, %lld messages\n", Refreshes, static_cast<long long>(sink->messages.size()));
    return sink->messages.isEmpty() ? 0 : 1;
}
