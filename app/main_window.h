// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the program's one window. It owns every control, the preferences store and the window state
// that the handlers share, and carries every handler. Handlers are public and call one another directly,
// as the refresh chain runs:
//   a change of date      -> CalendarChange: RecalcDay, the six time labels, the phase display
//   a change of place     -> mapClick: Latitude/Longitude, RecalcDay, the six time labels
//   zone and option boxes -> ListBox3Click: ZoneOffsetHours, RecalcDay, then CalendarChange
// The window's skeleton is here: the handlers, the refresh chain's state and the parts. Each subject's
// controls and state are a part of their own (app/MoonPictures.h, ZoneControls.h, DateControls.h,
// PlaceControls.h, WorldMap.h, LifeCycle.h, ImageButtons.h, HelpPanel.h, BottomLines.h, DayValues.h),
// made in the order the controls lie from bottom to top; a handler reads and writes its parts' controls.
// Parts and state are private: tests find a control by its objectName, which is its member's name, and
// read the state through WindowInsides (tests/support/WindowInsides.h).
//
// The handlers live in files by subject: main_window.cpp (the parts, start-up), main_window_date.cpp,
// main_window_phase.cpp (phase display and pictures), main_window_zone.cpp, main_window_location.cpp
// (coordinate lists and the world map), main_window_prefs.cpp, main_window_tray.cpp (tray, life cycle,
// restart), main_window_buttons.cpp (image buttons), main_window_help.cpp (help panel) and
// main_window_export.cpp (the month grid's menu: the month to a calendar file, a PDF, a printer).
//
// The names that are not plain English (the program's own, kept as they are):
//   Button1Click         the phase display: the Moon's values, the month scan, the picture to show
//   Buttonweek           the week's first day, Sunday or Monday
//   Buttonsnurra         turns (mirrors) the moon pictures for the other hemisphere (snurra: spin)
//   ButtonSpara          saves the settings (spara: save)
//   Memospara            the preferences store, the twelve lines of ncpref.ini
//   Checksommar          summer time (sommar); Check05 the half hour; Checkfiske good fish days (fiske)
//   CheckStart           start the program minimized
//   ListBox1, ListBox2, ListBox3          years, months, time zones
//   ListLat1/2, ListLong1/2               latitude and longitude: degrees, hundredths
//   Listlatdeg, Listlongdeg              minutes of latitude and longitude
//   map                  the world map; prick its position marker (prick: dot)
//   Timerprickrorlig     moves the marker's dashes (rörlig: moving)
//   Timerstartaom        the four-hour restart (starta om: start again)
//   knapp                an image button (knapp: button): exitknapp, saveknapp, changeknapp, helpknapp,
//                        hideknapp
// The parts name their controls in their own headers.
#pragma once

#include "prefs/PreferencesStore.h"
#include "prefs/RestartHandover.h"
#include "zones/SystemZone.h"
#include "zones/Zone.h"

#include <QDateTime>
#include <QDir>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPrinter;
class QTimer;

namespace noctarion {

class BottomLines;
class DateControls;
struct DayReport;
class MoonPathView;
class DayValues;
class HelpPanel;
class ImageButtons;
class LifeCycle;
class MessageSink;
class MoonPictures;
class PlaceControls;
class PlaceSearch;
class SkyCalendar;
struct ShownDay;
class TImage;
class WorldMap;
class ZoneControls;

// The dialogs of the month grid's menu (main_window_export.cpp): the file to save to (the suggested path
// first; an empty text when cancelled), and the printer (false when cancelled).
QString AskSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                        const QString &filter);
bool AskPrinter(QWidget *parent, QPrinter &printer);

// What the window takes from its surroundings; tests replace any of it. The defaults are the program's
// own: the clock, message boxes, "ncpref.ini" in the working directory, its own executable for the
// restart, the desktop's notification area, and the file and print dialogs.
struct WindowEnvironment {
    WindowEnvironment();

    std::function<QDateTime()> now;
    std::shared_ptr<MessageSink> messages;
    QString preferencesPath;
    std::function<void()> relaunch;
    // Given to the restart's new instance by the old one: the settings it goes on with (place, zone,
    // options, saved or not), and whether the old instance could read the file.
    std::optional<prefs::RestartHandover> handedOver;
    // Asked when needed (the query talks to the desktop).
    std::function<bool()> trayAvailable;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> saveFileName =
        AskSaveFileName;
    std::function<bool(QWidget *, QPrinter &)> choosePrinter = AskPrinter;
    // The system's zone as a tz database name (TZ, else /etc/localtime), for the zone list's first row.
    std::function<std::optional<std::string>()> systemZoneName = zones::SystemZoneName;
};

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(WindowEnvironment environment = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // ---- Start-up (main_window.cpp) ----
    void FormCreate();
    void Timer4Timer(); // each second: the marker's blink; the first tick ends start-up

    // ---- A change of date (main_window_date.cpp) ----
    void CalendarChange(); // the calendar's change: RecalcDay, the six time labels, the phase display
    // A day chosen in the grid, before the grid takes it: the phase display runs once for it.
    void SRCalendarClick(int day);
    void ListBox1Click();
    void ListBox2Click();
    void ButtonweekClick();

    // "Moon's path…" (the grid's menu, F3): the shown day's sky in its own view (main_window_path.cpp)
    void MoonPathClick();

    // ---- The month grid's menu: the shown month to a calendar, a PDF, a printer (main_window_export.cpp)
    // ---- The month is the grid's, with the window's place, zone, start of the week and day rule.
    void SRCalendarContextMenu(QPoint globalPos);
    void TodayClick(); // today's date in the grid, the lists with it
    void ExportMonthIcsClick();
    void SaveMonthPdfClick();
    void PrintMonthClick();

    // ---- The phase display and the pictures (main_window_phase.cpp) ----
    void Button1Click();
    void CheckfiskeClick();
    // "True phases": the phase days, the picture and the fish days of the true phases and the Moon's true
    // elongation instead of the phase model; preference line 15.
    void CheckTruePhasesClick();
    // The grid's menu: a notice through the tray icon on the morning of a full moon, a new moon or an
    // eclipse seen from the place; preference line 16.
    void NotifySkyClick();
    void SkyNoticeTimerTimer(); // the morning's notice, then the next morning's armed
    void Timer1Timer();         // the picture animation's step
    void ButtonsnurraClick();

    // ---- The time zone (main_window_zone.cpp) ----
    void ListBox3Click();
    void ChecksommarClick();
    void Check05Click();
    // "Local day": the six times are the events of the date's local day (midnight to midnight on the zone's
    // clock) instead of its universal-time day; preference line 13.
    void CheckLocalDayClick();

    // ---- The place: coordinate lists, display format, world map (main_window_location.cpp) ----
    // A row chosen in one of the coordinate lists: the whole degrees from the lists, then the location step.
    void ListLat1Click();
    void ListLong1Click();
    void ListLat2Click();
    void ListLong2Click();
    // A minutes row chosen: the hundredths row nearest to it, then that list's handler.
    void ListlatdegClick();
    void ListlongdegClick();
    // The display format: which position text is bright and which second lists are on top; line 11.
    void RadioGroup1Click();
    // The location step (also the map's click): rows, lines 0, 1, 7, 8, marker, Location, both texts,
    // minutes rows, RecalcDay and the six time labels.
    void mapClick();
    // The pointer over the map pixel (X, Y): the readout and the four guide lines.
    void mapMouseMove(int X, int Y);
    // The map by keyboard: the arrows move a cross over it by a degree (with Shift by ten) as the pointer
    // would, Enter or Space choose the place under it as a click does. True for a key the map takes.
    bool mapKeyPress(int key, Qt::KeyboardModifiers modifiers);
    void Timer3Timer();           // hides the readout and the guides
    void TimerprickrorligTimer(); // moves the marker's four dashes one pixel outward
    // "Find a place" (Ctrl+F, the month grid's menu): the search field over the map.
    void FindPlaceClick();
    // A place found (its number in the place finder's table): the coordinate lists' nearest rows, the
    // location step, and the place's zone as the zone list's named row, selected.
    void PlaceFound(std::size_t place);

    // ---- The preferences (main_window_prefs.cpp) ----
    void ButtonSparaClick();

    // ---- The tray, hiding and restoring, leaving, the restart (main_window_tray.cpp) ----
    void Open1Click();   // "Open": the window shown in normal state
    void Close1Click();  // "Exit"
    void Button2Click(); // Hide: only the tray icon remains
    void Button3Click(); // Exit: the window closes and the program ends
    void FormClose();    // the window is closing: starts the new instance when a restart asked for it
    // The restart: RestartPending, then the window closes; while a message box is open, once it has closed.
    void TimerstartaomTimer();
    void CheckStartClick(); // "Start Program Minimized": line 10
    // The window has closed (its close box, Exit, or the restart): the program ends on it.
    Q_SIGNAL void closed();
    // What the restart hands the new instance: the settings as they stand and whether the file was readable.
    prefs::RestartHandover RestartHandover() const;
    // Whether `closed` has been emitted (it may come while start-up shows a message box).
    bool HasClosed() const { return closed_; }

    // ---- The image buttons (main_window_buttons.cpp) ----
    // Click, press, release and move on each click area. The three markers beside the Moon's values run
    // changeknapp's click, press and release.
    void exitknappClick();
    void exitknappMouseDown(Qt::MouseButton Button, int X, int Y);
    void exitknappMouseUp(Qt::MouseButton Button, int X, int Y);
    void exitknappMouseMove(int X, int Y);
    void saveknappClick();
    void saveknappMouseDown(Qt::MouseButton Button, int X, int Y);
    void saveknappMouseUp(Qt::MouseButton Button, int X, int Y);
    void saveknappMouseMove(int X, int Y);
    void changeknappClick();
    void changeknappMouseDown(Qt::MouseButton Button, int X, int Y);
    void changeknappMouseUp(Qt::MouseButton Button, int X, int Y);
    void changeknappMouseMove(int X, int Y);
    void helpknappClick();
    void helpknappMouseDown(Qt::MouseButton Button, int X, int Y);
    void helpknappMouseUp(Qt::MouseButton Button, int X, int Y);
    void helpknappMouseMove(int X, int Y);
    void hideknappClick();
    void hideknappMouseDown(Qt::MouseButton Button, int X, int Y);
    void hideknappMouseUp(Qt::MouseButton Button, int X, int Y);
    void hideknappMouseMove(int X, int Y);
    void Timer5Timer(); // hides every hover picture

    // ---- The help panel (main_window_help.cpp) ----
    void ButtonHelpknappClick(); // shows or hides the help panel

protected:
    // The first show sizes the labels on show, condenses the phase captions and lays the links.
    void showEvent(QShowEvent *event) override;
    // The window goes: FormClose, then `closed`.
    void closeEvent(QCloseEvent *event) override;
    // A window restored from the task bar is no longer hidden (without a tray, Hide minimizes it).
    void changeEvent(QEvent *event) override;
    // Hidden (to the tray) or minimized: the timers of what only a seen window shows rest.
    void hideEvent(QHideEvent *event) override;

private:
    friend struct WindowInsides; // the tests' view of the state

    // ---- Making the parts, in the order they lie from bottom to top, and connecting their handlers ----
    void createControls();
    void createPictureControls();
    void createTimeZoneControls();
    void createDateControls();
    void createMonthMenu();
    void createLocationControls();
    void createTray();
    void createImageButtons();
    void createHelpPanel();
    void createDayValues();
    // Tab in reading order; names, roles and caption relations for screen readers; Ctrl+S, F1 and Ctrl+Q.
    void setReadingOrder();
    void describeForScreenReaders();
    void createShortcuts();

    // ---- The refresh chain's helpers ----
    void ShowMessage(const QString &text);
    // What start-up must leave behind even when a step failed: the picture table and the start-up timer.
    void CompleteStartup();
    // The phase display of a day's report: the Moon's values, the month scan, the picture to show.
    void PhaseDisplay(const DayReport &report);
    // Writes the shown month as a calendar or a PDF to a file the user chooses; a failed write is told.
    void SaveShownMonth(bool pdf);
    // The folder the month's files are suggested in (monthFolder_, else the working folder).
    QDir MonthFolder() const;
    // The marker's blink (Timer4) and its dashes (Timerprickrorlig) run only while the window is seen:
    // stopped when it is hidden or minimized, started again when it is shown.
    void RunViewTimers(bool inView);
    // Arms the morning's notice for the next NoticeHour on the zone's clock, or stops it when it is off.
    void ArmSkyNotice();
    // Now as a universal SerialDateTime.
    double NowUniversal() const;
    // What the window shows: the grid's date and place, the zone in force, the day rule, the phase source.
    ShownDay Shown() const;

    // ---- The parts: each subject's controls and state ----
    std::unique_ptr<MoonPictures> pictures_; // Panel1, the moon pictures, Timer1
    std::unique_ptr<ZoneControls> zone_;     // ListBox3 and its options
    std::unique_ptr<DateControls> date_;     // ListBox1, ListBox2, SRCalendar and its menu
    std::unique_ptr<PlaceControls> place_;   // the coordinate lists and texts
    std::unique_ptr<WorldMap> map_;          // Panelmap, its readout, guides and marker
    std::unique_ptr<LifeCycle> life_;        // the tray, start minimized, the restart
    std::unique_ptr<ImageButtons> buttons_;  // the image buttons, the markers, Timer5
    std::unique_ptr<HelpPanel> help_;        // PanelHelp
    std::unique_ptr<BottomLines> links_;     // the bottom lines and their links
    std::unique_ptr<DayValues> values_;      // the phase days, the Moon's and the Sun's values
    std::unique_ptr<SkyCalendar> sky_;       // "True phases", the month's sky and its texts

    // ---- The window's own ----
    TImage *Image29 = nullptr;         // the background
    QTimer *Timer4 = nullptr;          // start-up duties and the marker's blink, 1000 ms
    prefs::PreferencesStore Memospara; // the twelve lines of ncpref.ini
    bool StartupDone = false;
    double ZoneOffsetHours = 0; // the hour rows' offset
    zones::Zone CurrentZone;    // what the times follow: those hours, or the named zone of the first row
    PlaceSearch *placeSearch_ = nullptr; // "Find a place", made on first use
    MoonPathView *moonPath_ = nullptr;   // "Moon's path", made on first use
    struct CalendarDate {
        std::uint16_t Year = 0, Month = 0, Day = 0;
    } DisplayDate;

    WindowEnvironment environment_;
    bool closed_ = false;
    // Where the month's files go: the folder the last export or printout to a file went to; at first the
    // working folder. And whether the last printout went to a file (else to a printer).
    QString monthFolder_;
    bool printedToFile_ = false;
    // The settings file could be read at start (or was written since): a restart that then cannot read it
    // tells of it.
    bool preferencesFileReadable_ = false;
    bool outOfView_ = false; // hidden or minimized since the last show
    // The map pixel the map's keys point at; (-1, -1) until they first move from the chosen place.
    QPoint mapKeyCursor_{-1, -1};
};

} // namespace noctarion
