// Start-up and click figures of the main window.
//
// 1. Process start to the first shown frame, for `noctarion` and for a bare Qt window of the same size,
//    measured alternately in the same run under a private Xvfb: the clock starts just before fork(), and
//    stops when the mapped window's pixels show its painted content (for noctarion: the light area behind
//    the sun labels next to the dark sky; for the bare window: anything but the black root). Medians of
//    the runs and their ratio are printed (goal: noctarion at most 1.3 times the bare window).
// 2. The handler time of a click on a day (Button1Click for the old day, then the day written to the grid,
//    whose change runs CalendarChange), as a Google Benchmark on Qt's offscreen platform (goal under 2 ms).
#include "app/MessageSink.h"
#include "app/TSRCalendar.h"
#include "app/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char DefaultPreferences[] = "59\r\n199\r\n0\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n";

// A private X server on a free display number.
class PrivateXServer {
public:
    PrivateXServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-br", "-nolisten",
                   "tcp", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return;
        name_ = ":" + number;
        display_ = XOpenDisplay(name_.c_str());
    }
    ~PrivateXServer()
    {
        if (display_)
            XCloseDisplay(display_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    Display *display() const { return display_; }
    const std::string &name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    Display *display_ = nullptr;
};

struct Pixel {
    int x, y;
};

unsigned long pixelAt(Display *display, Window window, Pixel at)
{
    XImage *image = XGetImage(display, window, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return value;
}

int brightness(unsigned long rgb)
{
    return static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF));
}

bool noctarionPainted(Display *display, Window window)
{
    const Pixel sunArea{785, 345};  // the light area behind the sun labels, right of their texts
    const Pixel sky{680, 300};      // night sky between the map and the moon labels
    return brightness(pixelAt(display, window, sunArea)) > 450 && brightness(pixelAt(display, window, sky)) < 300;
}

bool barePainted(Display *display, Window window)
{
    return pixelAt(display, window, {400, 240}) != 0;
}

// Both programs' windows have the main window's client size; a message box or helper window has not.
bool isMainWindow(Display *display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.width == 799 && attributes.height == 479;
}

// Milliseconds from fork() to the first painted frame of the program's main window.
std::optional<double> startToFirstFrame(const PrivateXServer &server, const char *executable,
                                        bool (*painted)(Display *, Window), const QString &workingFolder)
{
    Display *display = server.display();
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);  // drop the events of earlier runs

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(QFile::encodeName(workingFolder).constData()) != 0)
            _exit(126);
        setenv("DISPLAY", server.name().c_str(), 1);
        execl(executable, executable, static_cast<char *>(nullptr));
        _exit(127);
    }
    std::optional<double> result;
    Window window = 0;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && isMainWindow(display, event.xmap.window))
                window = event.xmap.window;
        }
        if (window && painted(display, window)) {
            result = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void measureStartup(int runs)
{
    PrivateXServer server;
    if (!server.display()) {
        std::printf("start-up: no Xvfb could be started; figure skipped\n");
        return;
    }
    QTemporaryDir folder;
    QFile preferences(folder.filePath(QStringLiteral("ncpref.ini")));
    if (!preferences.open(QIODevice::WriteOnly) || preferences.write(DefaultPreferences) < 0)
        return;
    preferences.close();

    std::vector<double> noctarion, bare;
    for (int run = -1; run < runs; ++run) {  // run -1 warms the caches up and is not counted
        const auto b = startToFirstFrame(server, BARE_QT_WINDOW_EXECUTABLE, barePainted, folder.path());
        const auto n = startToFirstFrame(server, NOCTARION_EXECUTABLE, noctarionPainted, folder.path());
        if (!b || !n) {
            std::printf("start-up: a window did not show within 20 s; figure skipped\n");
            return;
        }
        if (run >= 0) {
            bare.push_back(*b);
            noctarion.push_back(*n);
        }
    }
    const double n = median(noctarion);
    const double b = median(bare);
    std::printf("start to first shown frame (median of %d runs under Xvfb):\n", runs);
    std::printf("  noctarion        %7.1f ms  (min %.1f, max %.1f)\n", n,
                *std::min_element(noctarion.begin(), noctarion.end()),
                *std::max_element(noctarion.begin(), noctarion.end()));
    std::printf("  bare Qt window   %7.1f ms  (min %.1f, max %.1f)\n", b, *std::min_element(bare.begin(), bare.end()),
                *std::max_element(bare.begin(), bare.end()));
    std::printf("  ratio            %7.2f     (goal: at most 1.30)\n\n", n / b);
    std::fflush(stdout);
}

class SilentSink : public MessageSink {
public:
    void ShowMessage(const QString &) override {}
};

// One click on a day of the shown month, alternating between two days.
void BM_DayClick(benchmark::State &state)
{
    QTemporaryDir folder;
    QFile preferences(folder.filePath(QStringLiteral("ncpref.ini")));
    if (!preferences.open(QIODevice::WriteOnly) || preferences.write(DefaultPreferences) < 0) {
        state.SkipWithError("no preferences file");
        return;
    }
    preferences.close();
    WindowEnvironment environment;
    environment.now = [] { return QDateTime(QDate(2020, 6, 21), QTime(12, 0)); };
    environment.messages = std::make_shared<SilentSink>();
    environment.preferencesPath = preferences.fileName();
    environment.relaunch = [] {};
    TForm1 form(environment);
    form.show();         // shown, so the labels resize with their texts as they do on the screen
    form.Timer4Timer();  // start-up done: every handler refreshes
    const int days[2] = {10, 20};
    int next = 0;
    for (auto _ : state) {
        form.Button1Click();                  // the grid's click event, for the day it still holds
        form.SRCalendar->SetDay(days[next]);  // then the day; its change event runs CalendarChange
        next ^= 1;
    }
}
BENCHMARK(BM_DayClick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    measureStartup(15);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
