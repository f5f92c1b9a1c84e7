// SPDX-License-Identifier: GPL-3.0-or-later
#include "XServer.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

namespace noctarion {
namespace {

// Brings up a private Xvfb and polls it over one Xlib connection to learn when a program's window
// appears and is painted. The server reports its display number through a pipe, and that number
// becomes the name to connect to. For a timed start, watchForWindows must come before the program
// is launched; waitForFirstFrame then takes the map events from the queue and samples pixels. The
// tray and process checks query the server directly and need no events selected.
constexpr int MainWindowWidth = 799;
constexpr int MainWindowHeight = 479;

// A request on a window that went meanwhile (the program ended) is no reason to end the harness, which is
// what Xlib's own handler does.
int ignoreXError(Display *, XErrorEvent *) {
    return 0;
}

// The server's display number, which -displayfd writes as one line; empty when none came within 10 s.
std::string readDisplayNumber(int fd) {
    // Polling in 100 ms slices lets the deadline be checked while the server is silent. End of
    // file before the newline gives an empty result, so a partial number is never used.
    std::string number;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        if (read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return number;
        number += c;
    }
    return {};
}

std::optional<unsigned long> pixelAt(Display *display, Window window, int x, int y) {
    // When the request fails, the installed error handler lets Xlib return null here instead of
    // ending the process.
    XImage *image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return value;
}

int brightness(unsigned long rgb) {
    // The sum runs from 0 to 765 and takes eight bits per channel: 0xFFC080 gives 255 + 192 + 128
    // = 575.
    return static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF));
}

bool painted(Display *display, Window window, Painting painting) {
    if (painting == Painting::Bare) {
        const auto centre = pixelAt(display, window, 400, 240);
        return centre && *centre != 0;
    }
    const auto sunArea = pixelAt(display, window, 785, 345); // right of the sun's labels
    const auto sky = pixelAt(display, window, 680, 300);     // between the map and the moon's labels
    // No single flat colour can pass, since one sample must exceed 450 and the other stay below
    // 300.
    return sunArea && sky && brightness(*sunArea) > 450 && brightness(*sky) < 300;
}

bool isMainWindow(Display *display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.width == MainWindowWidth &&
           attributes.height == MainWindowHeight;
}

} // namespace

PrivateXServer::PrivateXServer() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    // Both ends were made close-on-exec; clearing the flag on this one lets it survive the exec.
    fcntl(fds[1], F_SETFD, 0); // the server writes its display number here
    ChildProcess::Options options;
    server_ = ChildProcess("Xvfb",
                           {"-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-br",
                            "-nolisten", "tcp", "-noreset"},
                           options);
    // With this copy left open, a server that died early would not show as end of file, and the
    // read would last the full 10 s.
    close(fds[1]);
    const std::string number = server_.started() ? readDisplayNumber(fds[0]) : std::string();
    close(fds[0]);
    if (number.empty())
        return;
    name_ = ":" + number;
    XSetErrorHandler(ignoreXError);
    display_ = XOpenDisplay(name_.c_str());
}

PrivateXServer::~PrivateXServer() {
    // The connection closes before server_ is destroyed, as members go after this body.
    if (display_)
        XCloseDisplay(display_);
}

void watchForWindows(Display *display) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True); // the events of earlier programs are dropped
}

std::optional<double> waitForFirstFrame(Display *display, Painting painting, Clock::time_point start,
                                        Clock::time_point deadline) {
    Window window = 0;
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && isMainWindow(display, event.xmap.window))
                window = event.xmap.window;
        }
        // Retried every 200 microseconds, because a mapped window may still be unpainted.
        if (window && painted(display, window, painting))
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::nullopt;
}

bool waitForTray(Display *display, Clock::time_point deadline) {
    // False creates the atom if missing, so the wait can begin before any tray exists.
    const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    while (Clock::now() < deadline) {
        if (XGetSelectionOwner(display, selection) != None)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool mainWindowMapped(Display *display, long pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const auto madeBy = [&](Window window) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        bool same = false;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &data) == Success &&
            data && items == 1 && format == 32)
            same = *reinterpret_cast<unsigned long *>(data) == static_cast<unsigned long>(pid);
        if (data)
            XFree(data);
        return same;
    };
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool mapped = false;
    for (unsigned i = 0; i < count && !mapped; ++i) {
        XWindowAttributes attributes;
        mapped = XGetWindowAttributes(display, children[i], &attributes) &&
                 attributes.map_state == IsViewable && isMainWindow(display, children[i]) &&
                 madeBy(children[i]);
    }
    if (children)
        XFree(children);
    return mapped;
}

} // namespace noctarion
