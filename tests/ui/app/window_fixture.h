// SPDX-License-Identifier: GPL-3.0-or-later
// A main window in a temporary working folder, with a fixed clock and a recorder for its messages.
#pragma once

#include "app/MessageSink.h"
#include "app/TimeText.h"
#include "app/main_window.h"
#include "controls/ListBox.h"
#include "prefs/PreferencesStore.h"
#include "tests/support/PlaceLines.h"
#include "tests/support/WindowInsides.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace noctarion {
class RecordingSink : public MessageSink {
public:
    void ShowMessage(const QString &text) override { messages << text; }
    QStringList messages;
};

// The settings lines by their names (LatitudeRowLine, ZoneRowLine, ...).
using enum noctarion::prefs::PreferenceLine;

// Preference lines, starting from the defaults.
using PreferenceLines = std::array<std::string, 12>;
inline PreferenceLines defaultLines() {
    PreferenceLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = std::string(noctarion::prefs::DefaultPreferenceLines[i]);
    return lines;
}

// The lines with a place's four rows put in.
inline PreferenceLines withPlace(PreferenceLines lines, const noctarion::test_support::PlaceRows &place) {
    for (const auto &[line, text] : noctarion::test_support::placeLines(place))
        lines[line] = text;
    return lines;
}

// Each test starts with the default preferences file in its own folder.
class WindowTest : public testing::Test {
protected:
    void SetUp() override { writePreferences(defaultLines()); }

    QString preferencesPath() const {
        return folder.filePath(fromStd(noctarion::prefs::DefaultPreferencesFileName));
    }

    void writePreferences(const PreferenceLines &lines) {
        QFile file(preferencesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const std::string &line : lines)
            file.write((line + "\r\n").c_str());
    }

    QByteArray savedPreferences() const {
        QFile file(preferencesPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Creates the window (FormCreate runs) with the clock fixed at `now`.
    TForm1 &start(QDateTime at = QDateTime(QDate(2020, 6, 21), QTime(12, 0))) {
        now = at;
        WindowEnvironment environment;
        environment.now = [this] { return now; };
        environment.messages = sink;
        environment.preferencesPath = preferencesPath();
        environment.relaunch = [this] {
            ++relaunches;
            if (window) // what the new instance would be handed
                restartHandover = window->RestartHandover();
        };
        environment.handedOver = handedOver;
        environment.trayAvailable = [this] { return trayAvailable; };
        environment.systemZoneName = [this] { return systemZone; };
        // The menu's dialogs: the file a test chose (none: cancelled), the printer a test set up.
        environment.saveFileName = [this](QWidget *, const QString &, const QString &suggested,
                                          const QString &) {
            suggestedFiles << suggested;
            return chosenFile;
        };
        environment.choosePrinter = [this](QWidget *, QPrinter &printer) {
            return choosePrinter && choosePrinter(printer);
        };
        window = std::make_unique<TForm1>(environment);
        return *window;
    }

    // Creates the window and runs the first tick of Timer4, which completes start-up.
    TForm1 &startAndTick(QDateTime at = QDateTime(QDate(2020, 6, 21), QTime(12, 0))) {
        TForm1 &form = start(at);
        form.Timer4Timer();
        return form;
    }

    // Chooses a list row as a user does: select it, then run its handler.
    static void choose(ListBox *list, int row, void (TForm1::*handler)(), TForm1 &form) {
        list->selectRow(row);
        (form.*handler)();
    }

    static QString text(const QLabel *label) { return label->text(); }
    static QString text(const TForm1 &form, const char *label) {
        return control<QLabel>(form, label)->text();
    }

    QTemporaryDir folder;
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    QDateTime now;
    int relaunches = 0;
    std::optional<prefs::RestartHandover> handedOver;        // given to the next window as to a restart's
    std::optional<prefs::RestartHandover> restartHandover;   // what the last restart handed over
    bool trayAvailable = true;                               // whether the desktop has a notification area
    QString chosenFile;                                      // what the file dialog answers; empty: cancelled
    QStringList suggestedFiles;                              // what each file dialog suggested
    std::function<bool(QPrinter &)> choosePrinter;           // the print dialog; none: cancelled
    std::optional<std::string> systemZone = "Europe/London"; // the system's zone, for the named row
    std::unique_ptr<TForm1> window;
};

// The almanac's arguments for the window's place and zone: the grid's degrees (east positive for --lon) with
// the digits that give the same 32-bit values back.
inline std::vector<std::string> almanacPlaceOf(TForm1 &form) {
    const auto degrees = [](double value) {
        char text[32];
        // as a shell's user types them, whatever the C locale's decimal point
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 9).ptr;
        return std::string(text, end);
    };
    const TSRCalendar *grid = monthGrid(form);
    return {"--lat",  degrees(grid->Latitude()),
            "--lon",  degrees(-static_cast<double>(grid->Longitude())),
            "--zone", degrees(insides(form).ZoneOffsetHours)};
}

// Readable QStrings in failure messages.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

} // namespace noctarion
