// TForm1: the program's one window. It owns every control, the preferences store and the window state
// that the handlers share, and carries every handler. Handlers are public and call one another directly,
// as the refresh chain runs:
//   a change of date      -> CalendarChange: RecalcDay, the six time labels, the phase display
//   a change of place     -> mapClick: Latitude/Longitude, RecalcDay, the six time labels
//   zone and option boxes -> ListBox3Click: ZoneOffsetHours, RecalcDay, then CalendarChange
// Controls, state and helpers are private: tests find a control by its objectName, which is its member's
// name, and read the state through WindowInsides (tests/support/WindowInsides.h).
//
// The handlers live in files by subject: main_window.cpp (controls, start-up), main_window_date.cpp,
// main_window_phase.cpp (phase display and pictures), main_window_zone.cpp, main_window_location.cpp
// (coordinate lists and the world map), main_window_prefs.cpp, main_window_tray.cpp (tray, life cycle,
// restart), main_window_buttons.cpp (image buttons), main_window_help.cpp (help panel),
// main_window_links.cpp (the bottom lines and their links) and main_window_export.cpp (the month grid's
// menu: the month to a calendar file, a PDF, a printer).
//
// The names that are not plain English (the program's own, kept as they are):
//   Button1Click         the phase display: the Moon's values, the month scan, the picture to show
//   Buttonweek           the week's first day, Sunday or Monday
//   Buttonsnurra         turns (mirrors) the moon pictures for the other hemisphere (snurra: spin)
//   ButtonSpara          saves the settings (spara: save)
//   Memospara            the preferences store, the twelve lines of ncpref.ini
//   uppgang, nedgang     the Moon's rise and set; hogstupp its transit (highest up)
//   soluppgang, solnedgang, solhogstupp   the same three for the Sun (sol)
//   ManFasVarde          the Moon's phase value (illuminated share); mandistans, mandistmiles its distance
//   newmoon, firstq, fullmoon, lastq      the month's principal phase days
//   Checksommar          summer time (sommar); Check05 the half hour; Checkfiske good fish days (fiske)
//   CheckStart           start the program minimized
//   ListBox1, ListBox2, ListBox3          years, months, time zones
//   ListLat1/2, ListLong1/2               latitude and longitude: degrees, hundredths
//   Listlatdeg, Listlongdeg              minutes of latitude and longitude
//   latlongdec, latlongdeg               the position in decimal degrees, in degrees and minutes
//   latlongmap           the map's readout under the pointer
//   prick                the position marker on the map (prick: dot); prickvanst/hoger/upp/ner its dashes
//                        left, right, up, down
//   vansterhoger, uppner the map's horizontal (left-right) and vertical (up-down) guides
//   Timerprickrorlig     moves the marker's dashes (rörlig: moving)
//   Timerstartaom        the four-hour restart (starta om: start again)
//   Traymoon             the icon in the notification area; TrayIcon[n] the phase icons it takes
//   knapp                an image button's click area (knapp: button): exitknapp, saveknapp, changeknapp,
//                        helpknapp, hideknapp; exitimg and exitimg2 its bar and hover bar
//   Imagestrack2, Imagedstrack, Image30  the ≈ markers before the phase and the two distances
//   Image29              the background; Image[1..28] the moon pictures; Panel1 holds them
#pragma once

#include "prefs/PreferencesStore.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QStyle;
class QTimer;

namespace noctarion {

class ListBox;
class MessageSink;
class RadioGroup;
class TImage;
class TSRCalendar;
class TTrayIcon;
class TUrlLabel;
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
    // Asked when needed (the query talks to the desktop).
    std::function<bool()> trayAvailable;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> saveFileName =
        AskSaveFileName;
    std::function<bool(QWidget *, QPrinter &)> choosePrinter = AskPrinter;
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

    // ---- The month grid's menu: the shown month to a calendar, a PDF, a printer (main_window_export.cpp)
    // ---- The month is the grid's, with the window's place, zone, start of the week and day rule.
    void SRCalendarContextMenu(QPoint globalPos);
    void ExportMonthIcsClick();
    void SaveMonthPdfClick();
    void PrintMonthClick();

    // ---- The phase display and the pictures (main_window_phase.cpp) ----
    void Button1Click();
    void CheckfiskeClick();
    void Timer1Timer(); // the picture animation's step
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
    void Timer3Timer();           // hides the readout and the guides
    void TimerprickrorligTimer(); // moves the marker's four dashes one pixel outward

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

    // ---- Making the controls (main_window.cpp) ----
    void createControls();
    void createPictureControls();
    void createTimeZoneControls();
    void createDateControls();
    // Tab in reading order; Ctrl+S, F1 and Ctrl+Q for SAVE SETTINGS, HELP and EXIT.
    void setReadingOrder();
    // Names, roles and caption relations for screen readers.
    void describeForScreenReaders();
    // The Moon picture's name for screen readers: the day, the illuminated percent, waxing or waning.
    void DescribeMoonPicture();
    void createShortcuts();
    QLabel *createLabel(QWidget *parent, const char *name, const QString &text, QPoint at, const QFont &font,
                        const QColor &colour);
    // A label of the window in its font, bold or not.
    QLabel *createLabel(const char *name, const QString &text, int x, int y, bool bold,
                        Qt::GlobalColor colour);
    // A picture of the program's resources; most only show, the mouse reaching what lies beneath.
    enum class PictureMouse { PassesThrough, Received };
    TImage *createPicture(QWidget *parent, const char *name, const QString &resource, const QRect &geometry,
                          PictureMouse mouse = PictureMouse::PassesThrough);
    QCheckBox *createCheckBox(const char *name, const QString &text, const QRect &geometry);
    QPushButton *createHiddenButton(const char *name, const QString &text);
    QTimer *createTimer(const char *name, int intervalMs, void (TForm1::*tick)());

    // ---- Start-up and the refresh chain's helpers ----
    void ShowMessage(const char *text);
    // What start-up must leave behind even when a step failed: the picture table and the start-up timer.
    void CompleteStartup();
    // Sets a label's text; the label grows with it.
    void SetCaption(QLabel *label, const QString &text);
    // Writes the six rise, set and transit labels from the calendar's record, with the "-" rules.
    void WriteTimeLabels();
    // The year and month lists select the grid's year and month.
    void ListGridDate();
    // The grid on a year and month in one write, its day lowered to lastDay where it is later.
    void ShowYearAndMonth(int year, int month, int lastDay);
    // A grid outside the years the program shows goes to the nearest day in range; true when it moved.
    bool BringGridIntoRange();
    void FillPictureTable();
    void HideAllPictures();

    // ---- The month menu's helpers (main_window_export.cpp) ----
    void createMonthMenu();
    // Writes the shown month as a calendar or a PDF to a file the user chooses; a failed write is told.
    void SaveShownMonth(bool pdf);
    // ---- The local day's helpers (main_window_zone.cpp) ----
    void createLocalDayControl();

    // ---- The place's helpers (main_window_location.cpp) ----
    void createLocationControls();
    void createMapControls();
    // The four rows of the location; a list found without a selected row gets its last valid row back.
    struct CoordinateRows {
        int latitude, latitudeHundredths, longitude, longitudeHundredths;
    };
    static CoordinateRows DefaultCoordinateRows(); // the rows of the default preferences
    CoordinateRows SelectedCoordinateRows();
    // WholeLatitude and WholeLongitude from the degree lists (the list handlers' common start).
    void FormWholeDegreesFromLists();
    void PlaceMarker();
    void StartDashes();
    void SetBlinkInterval(int milliseconds);
    // The marker half of Timer4Timer: shown 1 s, hidden 2 s; the dashes start again when it shows.
    void BlinkMarker();
    // The chosen format's text and caption white, the other's silver.
    void SetPositionTextColours(bool degreesMinutes);

    // ---- The tray's, the buttons', the help panel's and the links' helpers ----
    void createTray();
    // Starts the four-hour restart; run once start-up has finished.
    void ArmRestart();
    // Sets the tray icon to the phase icon of a PictureIndex.
    void UpdateTrayIcon(int pictureIndex);
    // Hides the program (the tray component's HideApplication).
    void HideApplication();
    // The marker's blink (Timer4) and its dashes (Timerprickrorlig) run only while the window is seen:
    // stopped when it is hidden or minimized, started again when it is shown.
    void RunViewTimers(bool inView);
    void createImageButtons();
    // The image buttons' pictures on show in the first frame, for the picture preloader.
    static QStringList ButtonFirstFramePictures();
    // An image button's move: the hover picture shows while the base picture does, and Timer5 runs.
    void ShowHover(TImage *base, TImage *hover);
    void createHelpPanel();
    // Condenses the help panel's lines, all alike, just enough that each ends inside the panel. Run when
    // the panel is first shown.
    void fitHelpLines();
    struct HelpLine;
    static const HelpLine HelpLines[];
    void createLinkLabels();
    // Lays each link over its address in the white line beneath it, in the font they are shown in. Run when
    // the window is first shown.
    void fitLinkLabels();

    // ---- The controls (member and objectName as named), from the start-up's to the links' ----
    TImage *Image29 = nullptr;        // the background
    QWidget *Panel1 = nullptr;        // black, holds the moon pictures
    std::array<TImage *, 29> Image{}; // Image[1] .. Image[28], the moon pictures
    QLabel *Label9 = nullptr;         // "+/- 1 day"
    QTimer *Timer1 = nullptr;         // picture animation, 100 ms
    QTimer *Timer4 = nullptr;         // start-up duties and the marker's blink, 1000 ms
    QLabel *Label17 = nullptr;        // "Time Zone:"
    ListBox *ListBox3 = nullptr;      // the 25 time zones
    QCheckBox *Checksommar = nullptr, *Check05 = nullptr;
    QCheckBox *CheckLocalDay = nullptr;                             // "Local day"
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr; // "Year:", "Month:", "Day:"
    ListBox *ListBox1 = nullptr;                                    // years 1700 .. 2500
    ListBox *ListBox2 = nullptr;                                    // months 1 .. 12
    TSRCalendar *SRCalendar = nullptr;
    // The grid's menu and its entries.
    QMenu *MonthMenu = nullptr;
    QAction *ExportMonthIcs = nullptr, *SaveMonthPdf = nullptr, *PrintMonth = nullptr;
    // The place.
    ListBox *ListLat1 = nullptr;    // "89°N" … "00°N", "00°S" … "89°S"
    ListBox *ListLat2 = nullptr;    // hundredths "00" … "99"
    ListBox *ListLong1 = nullptr;   // "180°W" … "00°W", "00°E" … "180°E"
    ListBox *ListLong2 = nullptr;   // hundredths "00" … "99"
    ListBox *Listlatdeg = nullptr;  // minutes "00" … "59", over ListLat2
    ListBox *Listlongdeg = nullptr; // minutes "00" … "59", over ListLong2
    TImage *Imagelat = nullptr, *Imagelong = nullptr;
    RadioGroup *RadioGroup1 = nullptr;
    QLabel *latlongdec = nullptr, *Labeldec = nullptr, *latlongdeg = nullptr, *Labeldeg = nullptr;
    // The world map and what lies over it, from bottom to top.
    QWidget *Panelmap = nullptr;
    TImage *map = nullptr;
    QLabel *latlongmap = nullptr;
    TImage *prick = nullptr;
    QWidget *vansterhoger1 = nullptr, *vansterhoger2 = nullptr; // horizontal guides
    QWidget *uppner1 = nullptr, *uppner2 = nullptr;             // vertical guides
    QWidget *prickvanst = nullptr, *prickhoger = nullptr, *prickupp = nullptr, *prickner = nullptr; // dashes
    QTimer *Timer3 = nullptr;           // hides the hover items, 10 s
    QTimer *Timerprickrorlig = nullptr; // the dashes, 100 ms
    // The world map picture, decoded ahead while the window is built.
    static inline const QString MapPicture = QStringLiteral(":/map/map.png");
    // The tray.
    QMenu *PopupMenu1 = nullptr;
    QAction *Open1 = nullptr, *N1 = nullptr, *Close1 = nullptr;
    std::array<TTrayIcon *, 29> TrayIcon{}; // TrayIcon[1] .. TrayIcon[28], the phase icons (never shown)
    TTrayIcon *Traymoon = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr;
    QTimer *Timerstartaom = nullptr; // 4 hours, from the end of start-up
    // Each image button: base picture, hover picture, click area (the hide button's three are never shown).
    TImage *exitimg = nullptr, *exitimg2 = nullptr, *exitknapp = nullptr;
    TImage *saveimg = nullptr, *saveimg2 = nullptr, *saveknapp = nullptr;
    TImage *changeimg = nullptr, *changeimg2 = nullptr, *changeknapp = nullptr;
    TImage *Helpimg = nullptr, *helpimg2 = nullptr, *helpknapp = nullptr;
    TImage *hideimg = nullptr, *hideimg2 = nullptr, *hideknapp = nullptr;
    QTimer *Timer5 = nullptr; // the hover reset, 300 ms, while a hover picture shows
    TImage *Imagestrack2 = nullptr, *Imagedstrack = nullptr, *Image30 = nullptr;
    // The help panel, inside Panel1 over the Moon picture, and its lines.
    QWidget *PanelHelp = nullptr;
    QPushButton *ButtonHelpknapp = nullptr;
    QLabel *Label23 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label33 = nullptr, *Label27 = nullptr;
    QLabel *Label28 = nullptr, *Label29 = nullptr, *Label24 = nullptr, *Label30 = nullptr, *Label31 = nullptr;
    QLabel *Label32 = nullptr, *Label12 = nullptr, *Label20 = nullptr, *Label34 = nullptr, *Label35 = nullptr;
    QLabel *LabelLocalDayHelp = nullptr;
    // The bottom lines: the title line, and the white lines with the links laid over their addresses.
    QLabel *Label10 = nullptr, *Label3 = nullptr, *Label15 = nullptr;
    TUrlLabel *UrlLabel1 = nullptr, *UrlLabel3 = nullptr, *UrlLabel2 = nullptr;
    // The phase days, with their small pictures, and the Moon's and the Sun's values at the right.
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLabel *newmoon = nullptr, *firstq = nullptr, *fullmoon = nullptr, *lastq = nullptr;
    TImage *newimg = nullptr, *firstimg = nullptr, *fullimg = nullptr, *lastimg = nullptr;
    QLabel *Label11 = nullptr, *uppgang = nullptr, *Label14 = nullptr, *hogstupp = nullptr;
    QLabel *Label13 = nullptr, *nedgang = nullptr;
    QLabel *Label19 = nullptr, *ManFasVarde = nullptr;
    QLabel *Label22 = nullptr, *mandistans = nullptr, *mandistmiles = nullptr;
    QLabel *Label16 = nullptr, *soluppgang = nullptr, *Label21 = nullptr, *solhogstupp = nullptr;
    QLabel *Label18 = nullptr, *solnedgang = nullptr;
    QCheckBox *Checkfiske = nullptr, *CheckStart = nullptr;
    QPushButton *Button1 = nullptr, *ButtonSpara = nullptr, *Buttonweek = nullptr, *Buttonsnurra = nullptr;

    // ---- The preferences store (the twelve lines) ----
    noctarion::prefs::PreferencesStore Memospara;

    // ---- The window state ----
    bool StartupDone = false;
    bool HiddenToTray = false;
    bool StartMinimizedPending = false;
    bool RestartPending = false;
    bool MirrorPending = false;
    bool FromMap = false;
    int LastLatitudeRow = 1;
    int WholeLatitude = 0;  // degrees, north positive
    int WholeLongitude = 0; // degrees, west positive
    double ZoneOffsetHours = 0;
    struct CalendarDate {
        std::uint16_t Year = 0, Month = 0, Day = 0;
    } DisplayDate;
    // Slots 1..31 of the picture table; each refers to one of the moon pictures (slot 0 unused).
    std::array<TImage *, 32> PictureTable{};
    int ShownPicture = 1;
    int TargetPicture = 1;
    // The tray icon holder (1..28, TrayIconN) whose icon the tray shows; 0 before the first display.
    int TrayIconHolderShown = 0;
    CoordinateRows lastValidRows_ = DefaultCoordinateRows(); // the rows of the last location step

    WindowEnvironment environment_;
    QStyle *checkBoxStyle_ = nullptr;
    // Labels take their sizes from the font when the window is first shown; until then no font is needed.
    bool labelsSized_ = false;
    bool helpLinesFitted_ = false;
    bool closed_ = false;
    bool outOfView_ = false; // hidden or minimized since the last show
};

} // namespace noctarion
