// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the command line (app/CommandLine.h), the settings folder of a start from the desktop's
// menu, the one running copy, the application object with its title and error handler, the main window,
// the message loop.
#include "app/CommandLine.h"
#include "app/CommandLineHelp.h"
#include "app/EndSignals.h"
#include "app/NoctarionApplication.h"
#include "app/Relaunch.h"
#include "app/SingleInstance.h"
#include "app/WindowScale.h"
#include "app/main_window.h"
#include "prefs/MessageText.h"
#include "prefs/SettingsFolder.h"
#include "translations/Translations.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace noctarion {
namespace {

// Prints the text; status 0, or 1 when standard output could not take it.
int printText(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return std::fflush(stdout) == 0 && written ? 0 : 1;
}

// Started from the desktop's menu (its entry gives --desktop; NOCTARION_SETTINGS=desktop says the same),
// the program works in the desktop's settings folder, made if missing, so that ncpref.ini and the
// restart's new copy are there. The variable is taken out of the environment: the programs this one
// starts (links, the restart) do not see it. Where the folder cannot be had the program stays in the
// working folder and says why.
void enterDesktopSettingsFolder(bool desktopArgument) {
    const char *place = std::getenv(prefs::SettingsPlaceVariable);
    const bool desktopVariable = place && std::strcmp(place, prefs::DesktopSettingsPlace) == 0;
    if (desktopVariable)
        ::unsetenv(prefs::SettingsPlaceVariable);
    if (!desktopArgument && !desktopVariable)
        return;
    const std::filesystem::path folder = prefs::DesktopSettingsFolder();
    std::string error;
    if (!prefs::MakeSettingsFolder(folder, error) || ::chdir(folder.c_str()) != 0) {
        if (error.empty())
            error = "cannot enter the settings folder " + folder.string() + ": " + std::strerror(errno);
        // The folder comes from the environment, and may hold any byte.
        std::fprintf(stderr, "noctarion: %s; the settings stay in the working folder\n",
                     prefs::EscapedText(error).c_str());
    }
}

int run(int argc, char **argv) {
    // Taken first, so that the variable that names it leaves the environment before anything else runs.
    const std::optional<std::string> handover = takeRestartHandover();
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        return printText(CommandLineHelp);
    case CommandLine::Action::Version:
        return printText(CommandLineVersion);
    case CommandLine::Action::Refuse:
        std::fputs(commandLine.refusal.c_str(), stderr);
        return RefusedCommandLineStatus;
    case CommandLine::Action::Run:
        break;
    }
    enterDesktopSettingsFolder(commandLine.desktop);
    // Where the window would not fit its screen at the desktop's scale, the toolkit draws it smaller.
    windowscale::FitWindowToScreen();

    // Only the program's own name reaches the toolkit, so no command-line option changes what it does.
    int argumentCount = 1;
    char *arguments[] = {argv[0], nullptr};
    std::optional<DisplayFailureGuard> displayFailure(std::in_place);
    NoctarionApplication application(argumentCount, arguments);
    displayFailure.reset();
    // The window speaks the desktop's language where it is translated into it, and English elsewhere.
    InstallTranslations();
    // The program ends when its window closes (close box, Exit, the restart), not when no window is left
    // on show: a window hidden to the tray keeps it running, and so does a message box closing meanwhile.
    application.setQuitOnLastWindowClosed(false);

    // A copy already runs on this desktop: it shows its window, and this start ends.
    SingleInstance instance(SingleInstance::SocketPath());
    switch (instance.claim()) {
    case SingleInstance::Claim::First:
        break;
    case SingleInstance::Claim::HandedOver:
        return 0;
    case SingleInstance::Claim::NoAnswer:
        std::fprintf(stderr,
                     "noctarion: a running copy on this desktop does not answer; not starting another\n");
        return 1;
    }

    // QCoreApplication::exit leaves every running event loop, a message box's too, and a box opened after
    // it returns at once: the program ends now wherever it is. Before the main loop has started (the window
    // closed, or a signal came, under its start-up message box) the loop is not entered at all.
    bool ended = false;
    const auto end = [&ended] {
        ended = true;
        QCoreApplication::exit(0);
    };
    // SIGTERM, SIGINT and SIGHUP end the program as Exit does; before the window exists they end it at once.
    TForm1 *window = nullptr;
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::received, &application, [&window, &end] {
        if (window)
            window->Close1Click();
        else
            end();
    });

    WindowEnvironment environment;
    if (handover)
        environment.handedOver = prefs::ParseRestartHandover(*handover);
    // The restart's new copy must find the lock free: this copy lets it go before starting it, and hands
    // it the settings as they stand.
    environment.relaunch = [&instance, &window] {
        instance.release();
        relaunchOwnExecutable(window ? prefs::RestartHandoverText(window->RestartHandover()) : std::string());
    };
    TForm1 form(std::move(environment));
    window = &form;
    QObject::connect(&form, &TForm1::closed, &application, end);
    QObject::connect(&instance, &SingleInstance::showRequested, &form, [&form] { form.Open1Click(); });
    if (ended || form.HasClosed())
        return 0;
    form.show();
    return application.exec();
}

} // namespace
} // namespace noctarion

int main(int argc, char **argv) {
    return noctarion::run(argc, argv);
}
