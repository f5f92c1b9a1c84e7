// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the fixed window, its controls, and start-up (FormCreate and the first tick of Timer4).
#include "app/main_window.h"

#include "app/BottomLines.h"
#include "app/DateControls.h"
#include "app/DayValues.h"
#include "app/HelpPanel.h"
#include "app/ImageButtons.h"
#include "app/LifeCycle.h"
#include "app/MessageSink.h"
#include "app/MoonPictures.h"
#include "app/NoctarionApplication.h"
#include "app/PlaceControls.h"
#include "app/Relaunch.h"
#include "app/SkyCalendar.h"
#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "app/WorldMap.h"
#include "app/ZoneControls.h"
#include "app/ZoneRowTexts.h"
#include "controls/Accessibility.h"
#include "controls/Colours.h"
#include "controls/TImage.h"
#include "location/ZoneChoice.h"
#include "location/ZoneRules.h"
#include "phase/PrincipalPhases.h"
#include "resources/PictureNames.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <vector>

namespace noctarion {

namespace {

constexpr int ClientWidth = 799;
constexpr int ClientHeight = 479;

const QString BackgroundPicture = QStringLiteral(":/background/Image29.png");
const QString ProgramIcon = QStringLiteral(":/icons/noctarion32.png");

// Centred on the available area; where the window does not fit, its top left corner stays on the area, so
// that the title bar and the controls at the left and top are reachable.
QPoint placementOnScreen(const QRect &available) {
    const QPoint centred = available.center() - QPoint(ClientWidth / 2, ClientHeight / 2);
    return {std::max(available.left(), centred.x()), std::max(available.top(), centred.y())};
}

} // namespace

WindowEnvironment::WindowEnvironment()
    : now([] { return QDateTime::currentDateTime(); }), messages(std::make_shared<MessageBoxSink>()),
      preferencesPath(fromStd(prefs::DefaultPreferencesFileName)), relaunch([] { relaunchOwnExecutable(); }),
      trayAvailable([] { return QSystemTrayIcon::isSystemTrayAvailable(); }) {}

TForm1::TForm1(WindowEnvironment environment, QWidget *parent)
    : QWidget(parent), environment_(std::move(environment)) {
    // A screen reader finds a window (given before anything asks for the window's interface).
    accessibility::installControlInterfaces();
    accessibility::setRole(this, QAccessible::Window);
    // The pictures of the first frame: at 1x taken from their raw forms, which need no decoding; at 2x
    // decoded meanwhile. The moon pictures appear later, one by one.
    QStringList firstFrame{ProgramIcon};
    firstFrame << DayValues::FirstFramePictures() << BackgroundPicture << WorldMap::MapPicture
               << ImageButtons::FirstFramePictures();
    // The window's pictures at the screen's pixel ratio: on a 2x screen their @2x pictures are the ones
    // shown (the program icon stays as it is: the desktop scales it).
    const QScreen *screen = QGuiApplication::primaryScreen();
    for (qsizetype i = 1; i < firstFrame.size(); ++i)
        firstFrame[i] = pictureAtPixelRatio(firstFrame[i], screen ? screen->devicePixelRatio() : 1.0);
    PicturePreloader::start(firstFrame);

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    // The window's own colours: it is drawn over its own background picture, whatever the desktop's theme.
    setPalette(designedPalette());
    QFont standard(QStringLiteral("DejaVu Sans"));
    standard.setPixelSize(11);
    setFont(standard);
    if (screen)
        move(placementOnScreen(screen->availableGeometry()));

    createControls();
    describeForScreenReaders();
    setReadingOrder();
    createShortcuts();
    try {
        FormCreate();
    } catch (const std::exception &failure) {
        environment_.messages->ShowMessage(QString::fromUtf8(failure.what()));
    }
    CompleteStartup();
}

TForm1::~TForm1() {
    PicturePreloader::finish();
}

// ---- Controls -------------------------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent *event) {
    if (!labelsSized(this)) {
        markLabelsSized(this);
        setWindowIcon(QIcon(QPixmap::fromImage(PicturePreloader::take(ProgramIcon))));
        // Only the labels on show now; a hidden one (the help panel's lines, the map's readout) is sized
        // when it is first shown.
        for (QLabel *label : findChildren<QLabel *>())
            if (label->isVisibleTo(this))
                label->adjustSize();
        values_->FitPhaseCaptions();
        links_->FitLinks();
    }
    RunViewTimers(true);
    QWidget::showEvent(event);
}

void TForm1::createControls() {
    // The 800 x 480 background shows 1:1 over the 799 x 479 client area (a stretch of one pixel would
    // not be seen, and would cost a scaled drawing on every paint).
    Image29 = createPicture(this, "Image29", BackgroundPicture, {0, 0, 800, 480});

    createPictureControls();
    createTimeZoneControls();
    sky_ = std::make_unique<SkyCalendar>(this); // before the grid's menu, which holds its notice choice
    createDateControls();
    createLocationControls();
    createTray();
    createImageButtons();
    createHelpPanel();
    links_ = std::make_unique<BottomLines>(this);
    createDayValues();

    // Push buttons are never shown; they carry their handlers.
    connect(createHiddenButton(this, "Button1", QStringLiteral("Show noctarion")), &QPushButton::clicked,
            this, &TForm1::Button1Click);
    connect(createHiddenButton(this, "ButtonSpara", QStringLiteral("Save")), &QPushButton::clicked, this,
            &TForm1::ButtonSparaClick);
    connect(createHiddenButton(this, "Buttonweek", QStringLiteral("Change start of week")),
            &QPushButton::clicked, this, &TForm1::ButtonweekClick);
    connect(createHiddenButton(this, "Buttonsnurra", QStringLiteral("Buttonsnurra")), &QPushButton::clicked,
            this, &TForm1::ButtonsnurraClick);

    Timer4 = createTimer(this, "Timer4", 1000, this, &TForm1::Timer4Timer);
    map_->Timer4 = Timer4;
}

// ---- The keyboard -----------------------------------------------------------------------------------------

void TForm1::setReadingOrder() {
    // Tab follows the window's lines top to bottom, each line left to right (a hidden control is passed
    // over: the minutes lists take the hundredths lists' turn when they are shown).
    QWidget *const order[] = {
        // One line of the window a row, kept as a table by hand.
        // clang-format off
        zone_->HalfHourBox(), zone_->SummerTimeBox(), zone_->LocalDayBox(), buttons_->exitknapp, // options, EXIT
        zone_->ZoneList(),                                               // the zone list
        buttons_->saveknapp,                                             // SAVE SETTINGS
        values_->FishDaysBox(),                                          // "Show Good Fish Days"
        date_->YearList(), date_->MonthList(), date_->SRCalendar,        // year, month, day
        buttons_->changeknapp,                                           // CHANGE START OF WEEK
        buttons_->helpknapp,                                             // HELP
        sky_->CheckTruePhases,                                           // "True phases"
        map_->map,                                                       // the world map
        // clang-format on
    };
    std::vector<QWidget *> chain(std::begin(order), std::end(order));
    for (QWidget *list : place_->ReadingOrder()) // latitude, longitude, the display format
        chain.push_back(list);
    for (QWidget *link : {links_->UrlLabel1, links_->UrlLabel3, links_->UrlLabel2}) // the bottom lines
        chain.push_back(link);
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // The window opens with the zone list focused, the first step of the help's instructions.
    zone_->ZoneList()->setFocus(Qt::OtherFocusReason);
}

void TForm1::describeForScreenReaders() {
    using phase::PrincipalPhase;
    const auto phaseTitle = [](PrincipalPhase principal) {
        return tr(std::string(phase::NamesOf(principal).title).c_str());
    };
    // The phase library's titles, for the translation files.
    [[maybe_unused]] static const char *const phaseTitles[] = {
        QT_TR_NOOP("New Moon"), QT_TR_NOOP("First Quarter"), QT_TR_NOOP("Full Moon"),
        QT_TR_NOOP("Last Quarter")};
    // Each part names its controls and lets each caption label the value beside or below it.
    zone_->DescribeForScreenReaders(tr("Time zone"));
    date_->DescribeForScreenReaders(tr("Year"), tr("Month"), tr("Day"));
    place_->DescribeForScreenReaders(
        {tr("Latitude degrees"), tr("Latitude hundredths"), tr("Latitude minutes"), tr("Longitude degrees"),
         tr("Longitude hundredths"), tr("Longitude minutes"), tr("Latitude"), tr("Longitude")});
    values_->DescribeForScreenReaders(
        {phaseTitle(PrincipalPhase::NewMoon), phaseTitle(PrincipalPhase::FirstQuarter),
         phaseTitle(PrincipalPhase::FullMoon), phaseTitle(PrincipalPhase::LastQuarter)});
    const std::pair<QWidget *, const char *> names[] = {
        {buttons_->exitknapp, QT_TR_NOOP("Exit")},
        {buttons_->saveknapp, QT_TR_NOOP("Save settings")},
        {buttons_->changeknapp, QT_TR_NOOP("Change start of week")},
        {buttons_->helpknapp, QT_TR_NOOP("Help")},
        {map_->map, QT_TR_NOOP("World map")},
        {help_->PanelHelp, QT_TR_NOOP("Help")},
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(tr(name));
    accessibility::setRole(help_->PanelHelp, QAccessible::Pane);
    // The Moon picture: its name is set by every phase display.
    accessibility::setRole(pictures_->Panel1, QAccessible::Graphic);
    date_->SRCalendar->SetMarkDescription(tr("good fish day"));

    // A picture that carries nothing of its own (the background, the button bars and markers, the moon
    // pictures that the Moon picture's panel speaks for) is no object for a screen reader.
    for (TImage *picture : findChildren<TImage *>())
        if (picture->accessibleName().isEmpty() && !(picture->focusPolicy() & Qt::TabFocus))
            accessibility::keepOffTheBus(picture);
}

void TForm1::createShortcuts() {
    const auto shortcut = [this](QKeySequence keys, void (TForm1::*command)()) {
        auto *action = new QShortcut(keys, this);
        action->setContext(Qt::WindowShortcut);
        connect(action, &QShortcut::activated, this, command);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::ButtonSparaClick);
    shortcut(QKeySequence(Qt::Key_F1), &TForm1::ButtonHelpknappClick);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &TForm1::Button3Click);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &TForm1::FindPlaceClick);
    shortcut(QKeySequence(Qt::Key_F3), &TForm1::MoonPathClick);
}

// ---- Start-up -------------------------------------------------------------------------------------------

void TForm1::ShowMessage(const QString &text) {
    environment_.messages->ShowMessage(text);
}

void TForm1::FormCreate() {
    using namespace prefs;
    pictures_->MirrorPending = life_->RestartPending = place_->FromMap = StartupDone =
        life_->StartMinimizedPending = false;
    place_->LastLatitudeRow = 1;

    // The restart's new instance goes on with the old one's settings, saved or not; it tells of the file only
    // where it has become unreadable since (the first start told of one that was unreadable then).
    const std::string preferencesFile = QFile::encodeName(environment_.preferencesPath).toStdString();
    if (environment_.handedOver) {
        PreferencesStore fromFile;
        preferencesFileReadable_ = loadPreferencesFile(fromFile, preferencesFile);
        Memospara.loadText(environment_.handedOver->settings);
        if (!preferencesFileReadable_ && environment_.handedOver->fileWasReadable)
            ShowMessage(tr("An error occurred while loading preferences"));
    } else {
        preferencesFileReadable_ = loadPreferencesFile(Memospara, preferencesFile);
        if (!preferencesFileReadable_)
            ShowMessage(tr("An error occurred while loading preferences"));
    }
    // A line that holds no valid value for its control falls back to its default (and is rewritten).
    const RestoredPreferences restored = restorePreferences(Memospara);

    place_->SelectRows({restored.latitudeRow, restored.latitudeHundredths, restored.longitudeRow,
                        restored.longitudeHundredths});
    // The zone the saved lines stand for; the boxes restored below form the hour rows' offset again.
    const location::SavedZone saved = location::ZoneOfSavedLines(restored, Memospara);
    ZoneOffsetHours = restored.initialZoneOffsetHours();
    CurrentZone = saved.named ? saved.inForce.zone : zones::Zone::FixedOffset(ZoneOffsetHours);
    // The zone list's first row: the saved named zone, else the system's; a saved name the tz database
    // does not know leaves the hour rows in force (its line is kept).
    const std::optional<std::string> systemZone = environment_.systemZoneName();
    // A found place's zone is named after the place again; another saved zone is marked as saved.
    if (saved.named && restored.zoneName != systemZone)
        zone_->SetNamedZone(restored.zoneName,
                            restored.zonePlace.empty() ? SavedZoneMark() : restored.zonePlace,
                            restored.zonePlace);
    else if (systemZone)
        zone_->SetNamedZone(*systemZone, SystemZoneMark());
    else
        zone_->SetNamedZone("UTC", ""); // a system's zone the tz database does not name
    if (saved.named)
        zone_->SelectNamedZone();
    else
        zone_->SelectHourRow(restored.zoneRow);
    zone_->ShowZoneInForce(CurrentZone);
    // A box restored as checked runs its click handler at once.
    zone_->SetSummerTime(restored.summerTime);
    values_->ShowFishDays(restored.showFishDays);
    sky_->CheckTruePhases->setChecked(restored.truePhases);
    sky_->NotifySky->setChecked(restored.skyNotification);
    zone_->SetHalfHour(restored.halfHour);
    zone_->SetLocalDay(restored.localDay);
    life_->CheckStart->setChecked(restored.startMinimized);
    if (restored.startMinimized)
        life_->StartMinimizedPending = true;
    date_->SRCalendar->SetStartOfWeek(restored.weekStartsMonday ? TSRCalendar::dowMonday
                                                                : TSRCalendar::dowSunday);
    life_->HiddenToTray = false;

    pictures_->FillPictureTable();
    pictures_->ShownPicture = 1;
    pictures_->HideAllPictures();
    if (place_->SelectedLatitudeRow() > 90)
        pictures_->MirrorPending = true;

    Button1Click();
    ListLat1Click(); // the location step turns the pictures to a southern view
    if (restored.degreesMinutes) {
        place_->SetDisplayFormat(1);
        RadioGroup1Click();
    }
    Timer4->start();
}

void TForm1::CompleteStartup() {
    if (!pictures_->PictureTable[1])
        pictures_->FillPictureTable();
    if (!Timer4->isActive())
        Timer4->start();
}

void TForm1::Timer4Timer() {
    map_->BlinkMarker();
    if (life_->StartMinimizedPending) {
        life_->StartMinimizedPending = false;
        if (!pictures_->Timer1->isActive())
            pictures_->Timer1->start();
        Button2Click();
    }
    if (!StartupDone) {
        StartupDone = true;
        CalendarChange();
        life_->Timerstartaom->start(LifeCycle::RestartIntervalMs);
        RunViewTimers(!outOfView_); // started hidden: the blink rests until the window is shown
    }
}

} // namespace noctarion
