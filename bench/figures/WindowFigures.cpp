// SPDX-License-Identifier: GPL-3.0-or-later
// The real program beside a bare Qt window of the same size, both under one private Xvfb: start to first
// shown frame, resident memory once started, and processor time while idle. Start-up is held against two
// more Qt windows of that size: one with a single label (what showing any text at all costs), and a plain
// one with about the program's controls made of standard widgets.
#include "Figures.h"
#include "Processes.h"
#include "XServer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace noctarion {
namespace {

// Start to first frame: no slower than the plain window of about the same controls, and within 1.4 times
// the window with one label.
constexpr double PlainGoalRatio = 1.0;
constexpr double LabelGoalRatio = 1.4;
constexpr double MemoryGoalMegabytes = 30;
constexpr double IdleGoalPercent = 1.0;
constexpr double ShownWakeUpGoal = 5;  // a second, shown and left alone
constexpr double HiddenWakeUpGoal = 1; // a second, hidden in the tray
// No measurable processor time: not one clock tick (10 ms) over the span, which would be 0.1 %.
constexpr double HiddenGoalPercent = 0.1;
// The tray's program starts minimized: the window shows, the start-up tick hides it, the picture animation
// of the first display ends within 3 s more.
constexpr auto HiddenSettled = std::chrono::seconds(7);
// The preferences of the tray's program: the defaults with "Start Program Minimized" (line 10).
constexpr char StartMinimizedPreferences[] =
    "59\r\n199\r\n0\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n1\r\n0\r\n";
// The start-up tick comes a second after the window is built; 2 s after the first frame it has run.
constexpr auto StartupTickDone = std::chrono::seconds(2);
// The picture animation of the first display ends within 3 s (30 steps of 100 ms).
constexpr auto StartupSettled = std::chrono::seconds(5);
constexpr auto IdleSpan = std::chrono::seconds(10);
constexpr auto FrameLimit = std::chrono::seconds(20);

struct Subject {
    const char *name;
    const std::string &executable;
    std::vector<std::string> arguments;
    Painting painting;
};

ChildProcess startProgram(const PrivateXServer &server, const Subject &subject, const Scratch &scratch) {
    ChildProcess::Options options;
    options.folder = scratch.programFolder;
    options.log = scratch.log;
    options.environment = {
        {"DISPLAY", server.name()}, {"XDG_RUNTIME_DIR", scratch.runtimeFolder}, {"QT_QPA_PLATFORM", "xcb"}};
    return ChildProcess(subject.executable, subject.arguments, options);
}

std::string megabytes(double kilobytes) {
    return fixed(kilobytes / 1024, 1) + " MB";
}

// A difference, with its sign.
std::string signedMegabytes(double kilobytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f MB", kilobytes / 1024);
    return text;
}

// The start-up subjects, in the order of their medians.
enum StartupSubject { BareWindow, LabelledWindow, PlainWindow, Program, BuildBefore };

// The subjects alternate, so that all meet the same state of the machine; run -1 warms the caches up. The
// medians in milliseconds, by subject; nothing when a subject showed no frame (its name in `missing`).
std::optional<std::vector<double>> startupMedians(const PrivateXServer &server,
                                                  const std::vector<Subject> &subjects, int runs,
                                                  const Scratch &scratch, std::string &missing) {
    std::vector<std::vector<double>> times(subjects.size());
    for (int run = -1; run < runs; ++run) {
        for (std::size_t s = 0; s < subjects.size(); ++s) {
            watchForWindows(server.display());
            ChildProcess child = startProgram(server, subjects[s], scratch);
            const std::optional<double> ms = waitForFirstFrame(
                server.display(), subjects[s].painting, child.startedAt(), child.startedAt() + FrameLimit);
            if (!ms) {
                missing = subjects[s].name;
                return std::nullopt;
            }
            if (run >= 0)
                times[s].push_back(*ms);
        }
    }
    std::vector<double> medians;
    for (const std::vector<double> &subject : times)
        medians.push_back(median(subject));
    return medians;
}

// Processor time and wake-ups of processes over the same span.
struct IdleReading {
    std::optional<double> percent; // of one core
    std::optional<double> wakeUpsPerSecond;
};

std::vector<IdleReading> readIdle(const std::vector<pid_t> &pids) {
    std::vector<std::optional<double>> timeBefore;
    std::vector<std::optional<long long>> switchesBefore;
    for (const pid_t pid : pids) {
        timeBefore.push_back(processorSeconds(pid));
        switchesBefore.push_back(voluntarySwitches(pid));
    }
    const Clock::time_point from = Clock::now();
    std::this_thread::sleep_for(IdleSpan);
    const double span = std::chrono::duration<double>(Clock::now() - from).count();
    std::vector<IdleReading> readings;
    for (std::size_t i = 0; i < pids.size(); ++i) {
        IdleReading reading;
        const auto timeAfter = processorSeconds(pids[i]);
        const auto switchesAfter = voluntarySwitches(pids[i]);
        if (timeBefore[i] && timeAfter)
            reading.percent = 100 * (*timeAfter - *timeBefore[i]) / span;
        if (switchesBefore[i] && switchesAfter)
            reading.wakeUpsPerSecond = static_cast<double>(*switchesAfter - *switchesBefore[i]) / span;
        readings.push_back(reading);
    }
    return readings;
}

// A row of a reading beside the bare window's, or "no reading".
void fillRow(FigureRow &row, const std::optional<double> &value, const std::optional<double> &reference,
             const char *unit, int decimals, double goal, bool strictlyUnder) {
    if (!value) {
        row.measured = "no reading";
        row.result = "miss";
        return;
    }
    row.measured = fixed(*value, decimals) + unit;
    if (reference)
        row.reference = fixed(*reference, decimals) + unit + " bare";
    row.result = verdict(*value, goal, strictlyUnder);
}

// The program started minimized beside a notification area (trayer), so hidden in the tray, beside the
// bare window still shown: processor time and wake-ups.
std::vector<FigureRow> hiddenFigures(const PrivateXServer &server, const Subject &noctarion, pid_t bare,
                                     const Scratch &scratch) {
    FigureRow time{"processor time hidden in the tray, 10 s", "", "", "", "< 0.1 % (no clock tick)", ""};
    FigureRow wakeUps{"wake-ups hidden in the tray, 10 s", "", "", "", "≤ 1 a second", ""};
    const auto unmeasured = [&](const std::string &why) {
        for (FigureRow *row : {&time, &wakeUps}) {
            row->measured = why;
            row->result = "miss";
        }
        return std::vector<FigureRow>{time, wakeUps};
    };
    const std::string folder = scratch.runtimeFolder + "/start-minimized";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/ncpref.ini", std::ios::binary) << StartMinimizedPreferences;

    ChildProcess::Options options;
    options.log = scratch.log;
    options.environment = {{"DISPLAY", server.name()}, {"XDG_RUNTIME_DIR", scratch.runtimeFolder}};
    ChildProcess tray("trayer", {"--edge", "bottom", "--align", "right", "--widthtype", "request"}, options);
    if (!tray.started() || !waitForTray(server.display(), Clock::now() + std::chrono::seconds(10)))
        return unmeasured("no notification area (trayer)");

    Scratch minimized = scratch;
    minimized.programFolder = folder;
    watchForWindows(server.display());
    ChildProcess child = startProgram(server, noctarion, minimized);
    if (!waitForFirstFrame(server.display(), noctarion.painting, child.startedAt(),
                           child.startedAt() + FrameLimit))
        return unmeasured("no frame in 20 s");
    std::this_thread::sleep_until(child.startedAt() + HiddenSettled);
    if (mainWindowMapped(server.display(), child.pid()))
        return unmeasured("the window did not go to the tray");
    const std::vector<IdleReading> hidden = readIdle({child.pid(), bare});
    fillRow(time, hidden[0].percent, hidden[1].percent, " %", 2, HiddenGoalPercent, true);
    fillRow(wakeUps, hidden[0].wakeUpsPerSecond, hidden[1].wakeUpsPerSecond, " /s", 1, HiddenWakeUpGoal,
            false);
    return {time, wakeUps};
}

// Both programs run side by side: memory once started, then processor time over the same idle span.
std::vector<FigureRow> runningFigures(const PrivateXServer &server, const Subject &noctarion,
                                      const Subject &bare, const Scratch &scratch) {
    FigureRow memory{
        "resident memory after start (VmRSS, start-up tick done)", "", "", "", "≤ bare + 30 MB", ""};
    FigureRow idleMemory{"resident memory after the idle span", "", "", "", "≤ bare + 30 MB", ""};
    FigureRow idle{
        "processor time of the idle window, 10 s, timers running", "", "", "", "< 1 % of a core", ""};

    watchForWindows(server.display());
    ChildProcess bareChild = startProgram(server, bare, scratch);
    const auto bareFrame = waitForFirstFrame(server.display(), bare.painting, bareChild.startedAt(),
                                             bareChild.startedAt() + FrameLimit);
    watchForWindows(server.display());
    ChildProcess programChild = startProgram(server, noctarion, scratch);
    const auto programFrame =
        waitForFirstFrame(server.display(), noctarion.painting, programChild.startedAt(),
                          programChild.startedAt() + FrameLimit);
    if (!bareFrame || !programFrame) {
        for (FigureRow *row : {&memory, &idleMemory, &idle}) {
            row->measured =
                std::string("no frame from ") + (bareFrame ? noctarion.name : bare.name) + " in 20 s";
            row->result = "miss";
        }
        return {memory, idleMemory, idle};
    }
    const Clock::time_point shown =
        programChild.startedAt() + std::chrono::microseconds(static_cast<long long>(*programFrame * 1000));

    const auto compareMemory = [&](FigureRow &row) {
        const auto program = residentKilobytes(programChild.pid());
        const auto reference = residentKilobytes(bareChild.pid());
        if (!program || !reference) {
            row.measured = "no reading";
            row.result = "miss";
            return;
        }
        const double more = static_cast<double>(*program - *reference);
        row.measured = megabytes(static_cast<double>(*program));
        row.reference = megabytes(static_cast<double>(*reference)) + " bare";
        row.ratio = signedMegabytes(more);
        row.result = verdict(more / 1024, MemoryGoalMegabytes, false);
    };

    std::this_thread::sleep_until(shown + StartupTickDone);
    compareMemory(memory);

    std::this_thread::sleep_until(shown + StartupSettled);
    const std::vector<IdleReading> shownIdle = readIdle({programChild.pid(), bareChild.pid()});
    fillRow(idle, shownIdle[0].percent, shownIdle[1].percent, " %", 2, IdleGoalPercent, true);
    FigureRow shownWakeUps{"wake-ups of the idle window, shown, 10 s", "", "", "", "≤ 5 a second", ""};
    fillRow(shownWakeUps, shownIdle[0].wakeUpsPerSecond, shownIdle[1].wakeUpsPerSecond, " /s", 1,
            ShownWakeUpGoal, false);
    compareMemory(idleMemory);
    programChild.stop();
    std::vector<FigureRow> rows{memory, idleMemory, idle, shownWakeUps};
    for (FigureRow &row : hiddenFigures(server, noctarion, bareChild.pid(), scratch))
        rows.push_back(row);
    return rows;
}

} // namespace

std::vector<FigureRow> measureStartup(const Programs &programs, const Scratch &scratch) {
    const std::string plainGoal = "≤ " + fixed(PlainGoalRatio, 2) + " x plain";
    const std::string labelGoal = "≤ " + fixed(LabelGoalRatio, 2) + " x one label";
    PrivateXServer server;
    if (!server.display())
        return {{"start to first shown frame", "no Xvfb", "", "", plainGoal + ", " + labelGoal, "skipped"}};
    std::vector<Subject> subjects{{"the bare window", programs.bare, {}, Painting::Bare},
                                  {"the window with one label", programs.bare, {"--label"}, Painting::Bare},
                                  {"the plain window", programs.bare, {"--plain"}, Painting::Bare},
                                  {"noctarion", programs.noctarion, {}, Painting::Noctarion}};
    if (!programs.before.empty())
        subjects.push_back({"the build before", programs.before, {}, Painting::Noctarion});
    const std::string runs = std::to_string(programs.startupRuns);
    std::string missing;
    const auto medians = startupMedians(server, subjects, programs.startupRuns, scratch, missing);
    if (!medians)
        return {{"start to first shown frame", "no frame from " + missing + " in 20 s", "", "",
                 plainGoal + ", " + labelGoal, "miss"}};
    const auto &ms = *medians;
    const auto row = [&](std::string figure, StartupSubject subject, StartupSubject reference,
                         const char *referenceName, std::string goal, double goalRatio) {
        const double ratio = ms[subject] / ms[reference];
        return FigureRow{std::move(figure),
                         fixed(ms[subject], 1) + " ms",
                         fixed(ms[reference], 1) + " ms " + referenceName,
                         fixed(ratio, 2) + " x",
                         goal,
                         goal.empty() ? "" : verdict(ratio, goalRatio, false)};
    };
    const std::string title = "start to first shown frame (Xvfb, alternate starts, median of " + runs + ")";
    std::vector<FigureRow> rows{
        row(title + ", beside the plain window", Program, PlainWindow, "plain", plainGoal, PlainGoalRatio),
        row("  the same beside the window with one label", Program, LabelledWindow, "one label", labelGoal,
            LabelGoalRatio),
        row("  the same beside the bare window", Program, BareWindow, "bare", "", 0),
        row("  the plain window (60 labels, 6 lists of 100, 7 x 6 grid, 4 pictures)", PlainWindow, BareWindow,
            "bare", "", 0),
        row("  the window with one label", LabelledWindow, BareWindow, "bare", "", 0)};
    if (!programs.before.empty())
        rows.push_back(
            row("  the build before (" + programs.before + ")", BuildBefore, PlainWindow, "plain", "", 0));
    return rows;
}

std::vector<FigureRow> measureRunning(const Programs &programs, const Scratch &scratch) {
    PrivateXServer server;
    if (!server.display())
        return {
            {"resident memory after start", "no Xvfb", "", "", "≤ bare + 30 MB", "skipped"},
            {"processor time of the idle window", "no Xvfb", "", "", "< 1 % of a core", "skipped"},
            {"wake-ups of the idle window, shown", "no Xvfb", "", "", "≤ 5 a second", "skipped"},
            {"processor time hidden in the tray", "no Xvfb", "", "", "< 0.1 % (no clock tick)", "skipped"},
            {"wake-ups hidden in the tray", "no Xvfb", "", "", "≤ 1 a second", "skipped"}};
    return runningFigures(server, {"noctarion", programs.noctarion, {}, Painting::Noctarion},
                          {"the bare window", programs.bare, {}, Painting::Bare}, scratch);
}

} // namespace noctarion
