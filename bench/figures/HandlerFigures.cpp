// SPDX-License-Identifier: GPL-3.0-or-later
// Handler times of the shown window on Qt's offscreen platform: a click on a day and a click on the map.
// Between two clicks the event loop runs, so that every click meets a painted window as a user's does;
// only the handlers are timed.
#include "Figures.h"
#include "Processes.h"

#include "app/MessageSink.h"
#include "app/TSRCalendar.h"
#include "app/TimeText.h"
#include "app/main_window.h"
#include "controls/TImage.h"
#include "tests/support/WindowInsides.h"

#include <QCoreApplication>
#include <QDir>

#include <functional>

namespace noctarion {
namespace {

constexpr int Clicks = 400;
constexpr double DayClickGoalMilliseconds = 2;
constexpr double MapClickGoalMilliseconds = 3;

class SilentSink : public MessageSink {
public:
    void ShowMessage(const QString &) override {}
};

// The median of `Clicks` runs of `click`, each after `prepare` and a turn of the event loop; the first
// tenth warms up and is not counted.
double medianMilliseconds(const std::function<void(int)> &prepare, const std::function<void(int)> &click) {
    std::vector<double> times;
    for (int i = -Clicks / 10; i < Clicks; ++i) {
        QCoreApplication::processEvents();
        prepare(i);
        const Clock::time_point start = Clock::now();
        click(i);
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (i >= 0)
            times.push_back(elapsed);
    }
    return median(times);
}

FigureRow row(const std::string &figure, double milliseconds, double goal) {
    return {figure + " (median of " + std::to_string(Clicks) + ")",
            fixed(milliseconds, 3) + " ms",
            "",
            "",
            "< " + fixed(goal, 0) + " ms",
            verdict(milliseconds, goal, true)};
}

struct MapPixel {
    int x, y;
};

} // namespace

std::vector<FigureRow> measureHandlers(const Scratch &scratch) {
    WindowEnvironment environment;
    environment.now = [] { return QDateTime(QDate(2020, 6, 21), QTime(12, 0)); };
    environment.messages = std::make_shared<SilentSink>();
    environment.preferencesPath = QDir(QString::fromStdString(scratch.programFolder))
                                      .filePath(fromStd(noctarion::prefs::DefaultPreferencesFileName));
    environment.relaunch = [] {};
    environment.trayAvailable = [] { return false; };
    TForm1 form(environment);
    form.show();
    QCoreApplication::processEvents();
    form.Timer4Timer(); // start-up done: every handler refreshes

    // A day of the shown month, alternating between two.
    TSRCalendar *calendar = monthGrid(form);
    const int days[2] = {10, 20};
    const double dayClick =
        medianMilliseconds([](int) {},
                           [&](int i) {
                               form.Button1Click();           // the grid's click, for the day it holds
                               calendar->SetDay(days[i & 1]); // the new day: its change runs CalendarChange
                           });

    // The same with "Local day": the events of the local day from the universal-time days around it.
    const auto localDay = control<QCheckBox>(form, QStringLiteral("CheckLocalDay"));
    localDay->setChecked(true);
    const double localDayClick = medianMilliseconds([](int) {},
                                                    [&](int i) {
                                                        form.Button1Click();
                                                        calendar->SetDay(days[i & 1]);
                                                    });
    localDay->setChecked(false);

    // The same with "True phases": the month's sky once a month, the days' values and marks from it.
    const auto truePhases = control<QCheckBox>(form, QStringLiteral("CheckTruePhases"));
    truePhases->setChecked(true);
    const double truePhasesClick = medianMilliseconds([](int) {},
                                                      [&](int i) {
                                                          form.Button1Click();
                                                          calendar->SetDay(days[i & 1]);
                                                      });
    truePhases->setChecked(false);

    // The map: the pointer moves over a pixel (untimed), then the click chooses it. Two places in the
    // north; then between the north and the south, where each click turns the pictures over.
    const MapPixel north[2] = {{180, 38}, {105, 49}};     // near London, near New York
    const MapPixel crossing[2] = {{180, 38}, {331, 124}}; // near London, near Sydney
    const auto mapClicks = [&](const MapPixel(&pixels)[2]) {
        return medianMilliseconds([&](int i) { form.mapMouseMove(pixels[i & 1].x, pixels[i & 1].y); },
                                  [&](int) { form.mapClick(); });
    };
    const double mapClick = mapClicks(north);
    // Every moon picture decoded, as once the animation has shown them: the mirroring then turns them all.
    for (int n = 1; n <= 28; ++n)
        moonPicture(form, n)->Picture();
    const double equatorClick = mapClicks(crossing);

    return {
        row("day click, Button1Click + CalendarChange", dayClick, DayClickGoalMilliseconds),
        row("day click with Local day", localDayClick, DayClickGoalMilliseconds),
        row("day click with True phases", truePhasesClick, DayClickGoalMilliseconds),
        row("map click, mapClick after mapMouseMove", mapClick, MapClickGoalMilliseconds),
        row("map click across the equator, 28 pictures mirrored", equatorClick, MapClickGoalMilliseconds)};
}

} // namespace noctarion
