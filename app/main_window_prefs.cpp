// TForm1: saving the preferences.
#include "app/main_window.h"

#include "app/MessageSink.h"
#include "prefs/PreferencesStore.h"

#include <QFile>

namespace noctarion {
void TForm1::ButtonSparaClick() {
    const std::filesystem::path file = QFile::encodeName(environment_.preferencesPath).toStdString();
    std::error_code reason;
    if (noctarion::prefs::savePreferencesFile(Memospara, file, reason))
        ShowMessage("Settings saved");
    else // the written message, and under it why
        environment_.messages->ShowMessage(QStringLiteral("An error occurred during saving settings\n") +
                                           QString::fromLocal8Bit(reason.message()));
}

} // namespace noctarion
