// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QtGlobal>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace noctarion {
namespace {

constexpr char TryHelp[] = "Try 'noctarion --help' for more information.\n";

// The argument between single quotes, its control bytes as \xHH, cut after 40 bytes, so that a message
// never carries a terminal's control sequence.
std::string quoted(std::string_view argument) {
    std::string out = "'";
    std::size_t bytes = 0;
    for (const char c : argument) {
        // Counts the bytes of the argument, not those written: 40 bytes are shown whole, and a
        // 41st turns into "...". Escapes can make the output up to four times as long.
        if (++bytes > 40) {
            out += "...";
            break;
        }
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control byte;
        // as unsigned it is copied unchanged, which keeps UTF-8 text readable.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            constexpr char digits[] = "0123456789abcdef";
            out += "\\x";
            // High half first: the escape byte 0x1b gives 1 and b, written as \x1b.
            out += digits[byte >> 4];
            out += digits[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out + "'";
}

// Starts from a fresh CommandLine, so a --desktop read before the fault is not carried into the
// refusal.
CommandLine refuse(const std::string &line) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.refusal = "noctarion: " + line + "\n" + TryHelp;
    return refused;
}

struct LongOption {
    std::string_view name;
    CommandLine::Action action; // Run for --desktop
};
constexpr std::array<LongOption, 3> LongOptions{{
    {"help", CommandLine::Action::Help},
    {"version", CommandLine::Action::Version},
    {"desktop", CommandLine::Action::Run},
}};

} // namespace

CommandLine ReadCommandLine(int argc, const char *const *argv) {
    CommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // The size test also guards the reads of argument[1] below. It makes an empty argument and
        // a lone "-" operands, and the program takes none, before or after "--".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-')
            return refuse("extra operand " + quoted(argument));
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first letter decides, so "-hx" gives the help too.
        if (argument[1] != '-') {
            // Short options after one dash, read letter by letter: -h is the one known.
            if (argument[1] != 'h')
                return refuse("invalid option -- " + quoted(argument.substr(1, 1)));
            line.action = CommandLine::Action::Help;
            return line;
        }
        const std::string_view body = argument.substr(2);
        const std::size_t equals = body.find('=');
        // Without an equals sign the position is npos, and substr then takes the whole body.
        const std::string_view name = body.substr(0, equals);
        const LongOption *found = nullptr;
        int matches = 0;
        // An exact name wins at once, otherwise the names beginning with the text are counted:
        // "--ver" finds version alone. An empty name, as in "--=x", would begin every option and
        // is kept from matching.
        for (const LongOption &option : LongOptions) {
            if (option.name == name) {
                found = &option;
                matches = 1;
                break;
            }
            if (!name.empty() && option.name.starts_with(name)) {
                found = &option;
                ++matches;
            }
        }
        if (matches != 1)
            return refuse("unrecognized option " + quoted(argument));
        // Tested after the name, so "--foo=1" is refused as unrecognized, while "--ver=1" is told
        // that '--version' takes no argument.
        if (equals != std::string_view::npos)
            return refuse("option '--" + std::string(found->name) + "' doesn't allow an argument");
        // Returns without reading further: "--help --foo" shows the help and does not report
        // --foo.
        if (found->action != CommandLine::Action::Run) {
            line.action = found->action;
            return line;
        }
        line.desktop = true;
    }
    return line;
}

// A variable set to an empty text counts as unset, just as null does. The platform is blamed only
// when it is neither xcb nor a name beginning with "wayland"; otherwise the fault is sought in the
// display variables.
std::string DisplayFailureMessage(const char *platform, const char *display, const char *waylandDisplay) {
    const auto set = [](const char *value) { return value && *value; };
    std::string message = "noctarion: cannot open the window: ";
    if (set(platform) && std::string_view(platform) != "xcb" &&
        !std::string_view(platform).starts_with("wayland"))
        return message + "the window system '" + platform + "' (QT_QPA_PLATFORM) could not be started\n";
    if (!set(display) && !set(waylandDisplay))
        return message + "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
    message += "the display does not answer (";
    if (set(display))
        message += std::string("DISPLAY=") + display + (set(waylandDisplay) ? ", " : "");
    if (set(waylandDisplay))
        message += std::string("WAYLAND_DISPLAY=") + waylandDisplay;
    return message + ")\n";
}

namespace {

// Qt's handler is a bare function with no object to hold state, so the former handler is kept
// here. There is room for one, so guards must not be nested.
QtMessageHandler previousHandler = nullptr;

// Takes every fatal message for a display that failed and drops its own text, so the guard should
// span no more than the start of the platform.
void endOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, text);
        return;
    }
    const std::string message = DisplayFailureMessage(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                                      std::getenv("WAYLAND_DISPLAY"));
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    // Ends before Qt can abort on the return from the handler. _Exit runs no destructors or exit
    // handlers and need not flush streams, hence the flush above.
    std::_Exit(1);
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard() {
    previousHandler = qInstallMessageHandler(endOnFatal);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

} // namespace noctarion
