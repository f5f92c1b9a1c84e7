// TForm1: the tray icon, hiding and restoring, start minimized and the periodic restart; the image buttons,
// the help panel and the link labels.
#include "app/main_window.h"

#include "phase/PhaseModel.h"
#include "prefs/PreferencesStore.h"

#include <QCheckBox>

void TForm1::createChromeControls()
{
}

void TForm1::UpdateTrayIcon(int pictureIndex)
{
    // The tray icon itself joins with the tray layer; until then the holder is only remembered.
    TrayIconHolderShown = noctarion::phase::TrayIconHolder(pictureIndex);
}

void TForm1::CheckStartClick()
{
    Memospara.put(noctarion::prefs::StartMinimizedLine, CheckStart->isChecked() ? "1" : "0");
}

void TForm1::Button2Click()
{
    HiddenToTray = true;
    HideApplication();
}

void TForm1::HideApplication()
{
    // Until the window has its tray icon, nothing could bring a hidden window back: it goes to the task
    // bar instead.
    showMinimized();
}
