// TForm1: the program's one window. It owns every control, the preferences store and the window state
// that the handlers share, and carries every handler. Handlers are public and call one another directly,
// as the refresh chain runs:
//   a change of date      -> CalendarChange: RecalcDay, the six time labels, the phase display
//   a change of place     -> mapClick: Latitude/Longitude, RecalcDay, the six time labels
//   zone and option boxes -> ListBox3Click: ZoneOffsetHours, RecalcDay, then CalendarChange
// The handlers live in files by subject: main_window.cpp (controls, start-up), main_window_date.cpp,
// main_window_phase.cpp (phase display and pictures), main_window_zone.cpp, main_window_prefs.cpp,
// main_window_location.cpp (coordinate lists and the world map), main_window_chrome.cpp (tray, life cycle,
// image buttons, help panel, link labels).
#pragma once

#include "app/MessageSink.h"
#include "app/TSRCalendar.h"
#include "prefs/PreferencesStore.h"

#include <QDateTime>
#include <QSystemTrayIcon>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class ListBox;
class PictureBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QStyle;
class QTimer;

// Starts the program's own executable again (by its absolute path, no shell, no arguments, in the
// current working directory); the result is not examined.
void relaunchOwnExecutable();

// What the window takes from its surroundings; tests replace any of it.
struct WindowEnvironment {
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::shared_ptr<MessageSink> messages = std::make_shared<MessageBoxSink>();
    QString preferencesPath = QStringLiteral("ncpref.ini");  // in the working directory
    std::function<void()> relaunch = relaunchOwnExecutable;
    // Asked when needed (the query talks to the desktop).
    std::function<bool()> trayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
};

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(WindowEnvironment environment = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // ---- Start-up and the refresh chain (main_window.cpp, main_window_date.cpp) ----
    void FormCreate();
    void CalendarChange();
    void Timer4Timer();

    // ---- Date selection (main_window_date.cpp) ----
    void ListBox1Click();
    void ListBox2Click();
    void ButtonweekClick();

    // ---- Phase display and pictures (main_window_phase.cpp) ----
    void Button1Click();
    void CheckfiskeClick();
    void Timer1Timer();
    void ButtonsnurraClick();

    // ---- Time zone (main_window_zone.cpp) ----
    void ListBox3Click();
    void ChecksommarClick();
    void Check05Click();

    // ---- Preferences (main_window_prefs.cpp) ----
    void ButtonSparaClick();

    // ---- Location: coordinate lists, display format, world map (main_window_location.cpp) ----
    void ListLat1Click();
    void mapClick();
    void RadioGroup1Click();
    // ---- end of location ----

    // ---- Tray, window life cycle, image buttons, help panel, links (main_window_chrome.cpp) ----
    void CheckStartClick();
    void Button2Click();
    // ---- end of chrome ----

    // ---- Controls (member and objectName as named) ----
    PictureBox *Image29 = nullptr;  // the background
    QLabel *Label17 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLabel *newmoon = nullptr, *firstq = nullptr, *fullmoon = nullptr, *lastq = nullptr;
    PictureBox *newimg = nullptr, *firstimg = nullptr, *fullimg = nullptr, *lastimg = nullptr;
    QLabel *Label11 = nullptr, *uppgang = nullptr, *Label14 = nullptr, *hogstupp = nullptr;
    QLabel *Label13 = nullptr, *nedgang = nullptr;
    QLabel *Label19 = nullptr, *ManFasVarde = nullptr;
    QLabel *Label22 = nullptr, *mandistans = nullptr, *mandistmiles = nullptr;
    QLabel *Label16 = nullptr, *soluppgang = nullptr, *Label21 = nullptr, *solhogstupp = nullptr;
    QLabel *Label18 = nullptr, *solnedgang = nullptr;

    QWidget *Panel1 = nullptr;               // black, holds the moon pictures
    std::array<PictureBox *, 29> Image{};    // Image[1] .. Image[28], the moon pictures
    QLabel *Label9 = nullptr;                // "+/- 1 day"

    ListBox *ListBox1 = nullptr;  // years 1700 .. 2500
    ListBox *ListBox2 = nullptr;  // months 1 .. 12
    TSRCalendar *SRCalendar = nullptr;
    ListBox *ListBox3 = nullptr;  // the 25 time zones
    QCheckBox *Checksommar = nullptr, *Check05 = nullptr, *Checkfiske = nullptr, *CheckStart = nullptr;
    QPushButton *Button1 = nullptr, *ButtonSpara = nullptr, *Buttonweek = nullptr, *Buttonsnurra = nullptr;
    QTimer *Timer1 = nullptr;  // picture animation, 100 ms
    QTimer *Timer4 = nullptr;  // start-up duties, 1000 ms

    // ---- The preferences store (the twelve lines) ----
    noctarion::prefs::PreferencesStore Memospara;

    // ---- Window state ----
    bool StartupDone = false;
    bool HiddenToTray = false;
    bool StartMinimizedPending = false;
    bool RestartPending = false;
    bool MirrorPending = false;
    bool FromMap = false;
    int LastLatitudeRow = 1;
    int WholeLatitude = 0;   // degrees, north positive
    int WholeLongitude = 0;  // degrees, west positive
    double ZoneOffsetHours = 0;
    struct CalendarDate {
        std::uint16_t Year = 0, Month = 0, Day = 0;
    } DisplayDate;
    // Slots 1..31 of the picture table; each refers to one of the moon pictures (slot 0 unused).
    std::array<PictureBox *, 32> PictureTable{};
    int ShownPicture = 1;
    int TargetPicture = 1;

    // The tray icon holder (1..28, TrayIconN) whose icon the tray shows; 0 before the first display.
    int TrayIconHolderShown = 0;

private:
    // ---- Location (private part, main_window_location.cpp) ----
    void createLocationControls();
    // ---- end of location (private part) ----

    // ---- Chrome (private part, main_window_chrome.cpp) ----
    void createChromeControls();
    // ---- end of chrome (private part) ----

    void createControls();
    void createTimeZoneControls();
    void createDateControls();
    void createPictureControls();
    QLabel *createLabel(const char *name, const QString &text, int x, int y, bool bold, Qt::GlobalColor colour);
    QCheckBox *createCheckBox(const char *name, const QString &text, const QRect &geometry);
    QPushButton *createHiddenButton(const char *name, const QString &text);

    // Sets a label's text; the label grows with it.
    void SetCaption(QLabel *label, const QString &text);
    void FillPictureTable();
    void HideAllPictures();
    // Writes the six rise, set and transit labels from the calendar's record, with the "-" rules.
    void WriteTimeLabels();
    // Sets the tray icon to the phase icon of a PictureIndex.
    void UpdateTrayIcon(int pictureIndex);
    // Hides the program (the tray component's HideApplication).
    void HideApplication();
    void ShowMessage(const char *text);
    // What start-up must leave behind even when a step failed: the picture table and the start-up timer.
    void CompleteStartup();

    WindowEnvironment environment_;
    // The restored coordinate rows, held here until the coordinate lists exist: latitude row 0..179,
    // longitude row 0..361, hundredths rows 0..99; and the display format (0 decimal, 1 degrees/minutes).
    struct CoordinateRows {
        int latitude = 0, latitudeHundredths = 0, longitude = 0, longitudeHundredths = 0;
    } coordinateRows_;
    int coordinateFormat_ = 0;
    QStyle *checkBoxStyle_ = nullptr;
    // Labels take their sizes from the font when the window is first shown; until then no font is needed.
    bool labelsSized_ = false;

protected:
    void showEvent(QShowEvent *event) override;
};
