// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: saving the preferences.
#include "app/main_window.h"

#include "app/MessageSink.h"
#include "prefs/PreferencesStore.h"

#include <QFile>
#include <QFileInfo>

namespace noctarion {
void TForm1::ButtonSparaClick() {
    // By its full name, which a failure names.
    const std::filesystem::path file =
        QFile::encodeName(QFileInfo(environment_.preferencesPath).absoluteFilePath()).toStdString();
    std::string reason;
    if (prefs::savePreferencesFile(Memospara, file, reason)) {
        preferencesFileReadable_ = true;
        ShowMessage(tr("Settings saved"));
    } else // the written message, and under it why
        ShowMessage(tr("An error occurred during saving settings") + QLatin1Char('\n') +
                    QString::fromLocal8Bit(reason));
}

prefs::RestartHandover TForm1::RestartHandover() const {
    return {preferencesFileReadable_, Memospara.text()};
}

} // namespace noctarion
