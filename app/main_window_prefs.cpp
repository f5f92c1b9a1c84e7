// TForm1: saving the preferences.
#include "app/main_window.h"

#include "prefs/PreferencesStore.h"

#include <QFile>

namespace noctarion {
void TForm1::ButtonSparaClick() {
    const std::filesystem::path file = QFile::encodeName(environment_.preferencesPath).toStdString();
    if (prefs::savePreferencesFile(Memospara, file))
        ShowMessage("Settings saved");
    else
        ShowMessage("An error occurred during saving settings");
}

} // namespace noctarion
