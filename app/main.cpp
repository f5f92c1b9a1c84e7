// Program entry: the application object with its title and error handler, the main window, the message
// loop. The program reads no command line and no environment of its own.
#include "app/EndSignals.h"
#include "app/NoctarionApplication.h"
#include "app/main_window.h"

using namespace noctarion;

int main(int, char **argv) {
    // Only the program's own name reaches the toolkit, so no command-line option changes what it does.
    int argumentCount = 1;
    char *arguments[] = {argv[0], nullptr};
    NoctarionApplication application(argumentCount, arguments);
    // The program ends when its window closes (close box, Exit, the restart), not when no window is left
    // on show: a window hidden to the tray keeps it running, and so does a message box closing meanwhile.
    application.setQuitOnLastWindowClosed(false);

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

    TForm1 form;
    window = &form;
    QObject::connect(&form, &TForm1::closed, &application, end);
    if (ended || form.HasClosed())
        return 0;
    form.show();
    return application.exec();
}
