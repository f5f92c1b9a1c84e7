// TForm1: the fixed window, its controls, and start-up (FormCreate and the first tick of Timer4).
#include "app/main_window.h"

#include "app/MessageSink.h"
#include "app/NoctarionApplication.h"
#include "app/Relaunch.h"
#include "app/TSRCalendar.h"
#include "app/TimeText.h"
#include "app/WindowLayout.h"
#include "chrome/TUrlLabel.h"
#include "controls/Accessibility.h"
#include "controls/Colours.h"
#include "controls/FocusRing.h"
#include "controls/ListBox.h"
#include "controls/PlainLabel.h"
#include "controls/RadioGroup.h"
#include "controls/TImage.h"
#include "figures/YearRange.h"
#include "location/ZoneRules.h"
#include "phase/PrincipalPhases.h"
#include "resources/PictureNames.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <vector>

namespace noctarion {
namespace {

constexpr int ClientWidth = 799;
constexpr int ClientHeight = 479;

const QString BackgroundPicture = QStringLiteral(":/background/Image29.png");
const QString ProgramIcon = QStringLiteral(":/icons/noctarion32.png");

using phase::PrincipalPhase;
std::string_view phaseTitle(PrincipalPhase principal) {
    return phase::NamesOf(principal).title;
}
// "Full Moon:", the caption before a phase's days.
QString phaseCaption(PrincipalPhase principal) {
    return fromStd(phaseTitle(principal)) + QLatin1Char(':');
}

QString phasePicture(const char *name) {
    return QStringLiteral(":/phase/%1.png").arg(QLatin1String(name));
}
const char *const PhasePictureNames[] = {"newimg", "firstimg", "fullimg", "lastimg"};

} // namespace

namespace {

// The check boxes' compact indicator (13 pixels and a 4-pixel gap, as on the classic desktop), so that each
// caption fits the box's given width; the focus shows as the ring.
class CompactCheckBoxStyle : public FocusRingStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
            return 4;
        default:
            return FocusRingStyle::pixelMetric(metric, option, widget);
        }
    }
};

// Condenses the captions that would reach into the value labels beside them (the window's font is wider
// than the one the layout was drawn for) just enough that each ends a few pixels before its value. They are
// condensed alike, by the most any of them needs, so that they read as one column in one font.
void fitCaptionsBefore(std::initializer_list<QLabel *> captions, int valueLeft) {
    constexpr int Gap = 3;
    constexpr int NarrowestStretch = 75;
    int stretch = 100;
    std::vector<QLabel *> tooWide;
    for (QLabel *caption : captions) {
        const int available = valueLeft - Gap - caption->x();
        const int width = caption->fontMetrics().horizontalAdvance(caption->text());
        if (width <= available)
            continue;
        tooWide.push_back(caption);
        stretch = std::min(stretch, std::max(NarrowestStretch, 100 * available / width));
    }
    for (QLabel *caption : tooWide) {
        QFont condensed = caption->font();
        condensed.setStretch(stretch);
        caption->setFont(condensed);
        caption->adjustSize();
    }
}

// Centred on the available area; where the window does not fit, its top left corner stays on the area, so
// that the title bar and the controls at the left and top are reachable.
QPoint placementOnScreen(const QRect &available) {
    const QPoint centred = available.center() - QPoint(ClientWidth / 2, ClientHeight / 2);
    return {std::max(available.left(), centred.x()), std::max(available.top(), centred.y())};
}

} // namespace

WindowEnvironment::WindowEnvironment()
    : now([] { return QDateTime::currentDateTime(); }), messages(std::make_shared<MessageBoxSink>()),
      preferencesPath(fromStd(noctarion::prefs::DefaultPreferencesFileName)), relaunch(relaunchOwnExecutable),
      trayAvailable([] { return QSystemTrayIcon::isSystemTrayAvailable(); }) {}

TForm1::TForm1(WindowEnvironment environment, QWidget *parent)
    : QWidget(parent), environment_(std::move(environment)) {
    // A screen reader finds a window (given before anything asks for the window's interface).
    accessibility::installControlInterfaces();
    accessibility::setRole(this, QAccessible::Window);
    // The pictures of the first frame are decoded meanwhile; the moon pictures appear later, one by one.
    QStringList firstFrame{ProgramIcon};
    for (const char *name : PhasePictureNames)
        firstFrame << phasePicture(name);
    firstFrame << BackgroundPicture << MapPicture << ButtonFirstFramePictures();
    // The window's pictures at the screen's pixel ratio: on a 2x screen their @2x pictures are the ones
    // shown (the program icon stays as it is: the desktop scales it).
    const QScreen *screen = QGuiApplication::primaryScreen();
    for (qsizetype i = 1; i < firstFrame.size(); ++i)
        firstFrame[i] =
            noctarion::pictureAtPixelRatio(firstFrame[i], screen ? screen->devicePixelRatio() : 1.0);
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

void TForm1::SetCaption(QLabel *label, const QString &text) {
    label->setText(text);
    if (labelsSized_)
        label->adjustSize(); // labels grow with their text
}

void TForm1::showEvent(QShowEvent *event) {
    if (!labelsSized_) {
        labelsSized_ = true;
        setWindowIcon(QIcon(QPixmap::fromImage(PicturePreloader::take(ProgramIcon))));
        // Only the labels on show now; a hidden one (the help panel's lines, the map's readout) is sized
        // when it is first shown.
        for (QLabel *label : findChildren<QLabel *>())
            if (label->isVisibleTo(this))
                label->adjustSize();
        fitCaptionsBefore({Label5, Label6, Label7, Label8}, newmoon->x());
        fitLinkLabels();
    }
    RunViewTimers(true);
    QWidget::showEvent(event);
}

QLabel *TForm1::createLabel(QWidget *parent, const char *name, const QString &text, QPoint at,
                            const QFont &font, const QColor &colour) {
    auto *label = new PlainLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColour(label, colour);
    label->move(at);
    return label;
}

QLabel *TForm1::createLabel(const char *name, const QString &text, int x, int y, bool bold,
                            Qt::GlobalColor colour) {
    QFont labelFont = font();
    labelFont.setBold(bold);
    return createLabel(this, name, text, {x, y}, labelFont, colour);
}

QTimer *TForm1::createTimer(const char *name, int intervalMs, void (TForm1::*tick)()) {
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, tick);
    return timer;
}

TImage *TForm1::createPicture(QWidget *parent, const char *name, const QString &resource,
                              const QRect &geometry, PictureMouse mouse) {
    auto *picture = new TImage(QLatin1String(name), resource, parent);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents, mouse == PictureMouse::PassesThrough);
    picture->setGeometry(geometry);
    return picture;
}

QCheckBox *TForm1::createCheckBox(const char *name, const QString &text, const QRect &geometry) {
    if (!checkBoxStyle_) {
        checkBoxStyle_ = new CompactCheckBoxStyle;
        checkBoxStyle_->setParent(this);
    }
    auto *box = new QCheckBox(text, this);
    box->setObjectName(QLatin1String(name));
    box->setStyle(checkBoxStyle_);
    // White text on black.
    setTextColour(box, Qt::white);
    box->setBackgroundRole(QPalette::Window);
    fillBackground(box, Qt::black);
    box->setGeometry(geometry);
    return box;
}

QPushButton *TForm1::createHiddenButton(const char *name, const QString &text) {
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->hide();
    return button;
}

void TForm1::createControls() {
    // The 800 x 480 background shows 1:1 over the 799 x 479 client area (a stretch of one pixel would
    // not be seen, and would cost a scaled drawing on every paint).
    Image29 = createPicture(this, "Image29", BackgroundPicture, {0, 0, 800, 480});

    createPictureControls();
    createTimeZoneControls();
    createDateControls();
    createLocationControls();
    createTray();
    createImageButtons();
    createHelpPanel();
    createLinkLabels();

    // Phase days, with their small pictures.
    Label5 = createLabel("Label5", phaseCaption(PrincipalPhase::NewMoon), 40, 320, true, Qt::white);
    Label6 = createLabel("Label6", phaseCaption(PrincipalPhase::FirstQuarter), 40, 360, true, Qt::white);
    Label7 = createLabel("Label7", phaseCaption(PrincipalPhase::FullMoon), 40, 400, true, Qt::white);
    Label8 = createLabel("Label8", phaseCaption(PrincipalPhase::LastQuarter), 40, 440, true, Qt::white);
    newmoon = createLabel("newmoon", QString(), 114, 320, true, Qt::white);
    firstq = createLabel("firstq", QString(), 114, 360, true, Qt::white);
    fullmoon = createLabel("fullmoon", QString(), 114, 400, true, Qt::white);
    lastq = createLabel("lastq", QString(), 114, 440, true, Qt::white);
    TImage *TForm1::*const phasePictures[] = {&TForm1::newimg, &TForm1::firstimg, &TForm1::fullimg,
                                              &TForm1::lastimg};
    for (int i = 0; i < 4; ++i) {
        const char *name = PhasePictureNames[i];
        this->*phasePictures[i] = createPicture(this, name, phasePicture(name), {8, 311 + 40 * i, 30, 30});
    }

    // The Moon's and the Sun's values at the right-hand edge.
    const QString placeholder = QStringLiteral("1-");
    Label11 = createLabel("Label11", QStringLiteral("Moon Rise:"), 698, 169, true, Qt::white);
    uppgang = createLabel("uppgang", placeholder, 698, 182, true, Qt::white);
    Label14 = createLabel("Label14", QStringLiteral("Moon Transit:"), 698, 201, true, Qt::white);
    hogstupp = createLabel("hogstupp", placeholder, 698, 214, true, Qt::white);
    Label13 = createLabel("Label13", QStringLiteral("Moon Set:"), 698, 233, true, Qt::white);
    nedgang = createLabel("nedgang", placeholder, 698, 246, true, Qt::white);
    Label19 = createLabel("Label19", QStringLiteral("Moon Phase:"), 698, 265, true, Qt::white);
    ManFasVarde = createLabel("ManFasVarde", placeholder, 711, 278, true, Qt::white);
    Label22 = createLabel("Label22", QStringLiteral("Moon Distance:"), 698, 296, true, Qt::white);
    mandistans = createLabel("mandistans", placeholder, 711, 309, true, Qt::white);
    mandistmiles = createLabel("mandistmiles", placeholder, 711, 320, true, Qt::white);
    Label16 = createLabel("Label16", QStringLiteral("Sun Rise:"), 698, 343, true, Qt::black);
    soluppgang = createLabel("soluppgang", placeholder, 698, 356, true, Qt::black);
    Label21 = createLabel("Label21", QStringLiteral("Sun Transit:"), 698, 374, true, Qt::black);
    solhogstupp = createLabel("solhogstupp", placeholder, 698, 387, true, Qt::black);
    Label18 = createLabel("Label18", QStringLiteral("Sun Set:"), 698, 406, true, Qt::black);
    solnedgang = createLabel("solnedgang", placeholder, 698, 419, true, Qt::black);

    Checkfiske = createCheckBox("Checkfiske", QStringLiteral("Show Good Fish Days"), QRect(520, 88, 150, 14));
    connect(Checkfiske, &QCheckBox::toggled, this, &TForm1::CheckfiskeClick);
    CheckStart =
        createCheckBox("CheckStart", QStringLiteral("Start Program Minimized"), QRect(516, 88, 156, 14));
    CheckStart->hide();
    connect(CheckStart, &QCheckBox::toggled, this, &TForm1::CheckStartClick);

    // Push buttons are never shown; they carry their handlers.
    Button1 = createHiddenButton("Button1", QStringLiteral("Show noctarion"));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    ButtonSpara = createHiddenButton("ButtonSpara", QStringLiteral("Save"));
    connect(ButtonSpara, &QPushButton::clicked, this, &TForm1::ButtonSparaClick);
    Buttonweek = createHiddenButton("Buttonweek", QStringLiteral("Change start of week"));
    connect(Buttonweek, &QPushButton::clicked, this, &TForm1::ButtonweekClick);
    Buttonsnurra = createHiddenButton("Buttonsnurra", QStringLiteral("Buttonsnurra"));
    connect(Buttonsnurra, &QPushButton::clicked, this, &TForm1::ButtonsnurraClick);

    Timer4 = createTimer("Timer4", 1000, &TForm1::Timer4Timer);
}

void TForm1::createTimeZoneControls() {
    Label17 = createLabel("Label17", QStringLiteral("Time Zone:"), 313, 7, true, Qt::white);
    ListBox3 = new ListBox(QStringLiteral("ListBox3"), ListItemHeight, this);
    ListBox3->setRows(noctarion::location::ZoneRowCount,
                      [](int row) { return fromStd(noctarion::location::ZoneRowText(row)); });
    ListBox3->setGeometry(310, 24, 360, 61);
    connect(ListBox3, &ListBox::Click, this, &TForm1::ListBox3Click);
    Check05 = createCheckBox("Check05", QStringLiteral("+0.5h (+30 min)"), QRect(388, 8, 110, 14));
    connect(Check05, &QCheckBox::toggled, this, &TForm1::Check05Click);
    Checksommar = createCheckBox("Checksommar", QStringLiteral("Summer Time"), QRect(516, 8, 100, 14));
    connect(Checksommar, &QCheckBox::toggled, this, &TForm1::ChecksommarClick);
    createLocalDayControl();
}

void TForm1::createDateControls() {
    Label1 = createLabel("Label1", QStringLiteral("Year:"), 311, 87, true, Qt::white);
    Label2 = createLabel("Label2", QStringLiteral("Month:"), 363, 87, true, Qt::white);
    Label4 = createLabel("Label4", QStringLiteral("Day:"), 409, 87, true, Qt::white);

    ListBox1 = new ListBox(QStringLiteral("ListBox1"), ListItemHeight, this);
    using noctarion::figures::FirstYear, noctarion::figures::LastYear;
    ListBox1->setRows(LastYear - FirstYear + 1, [](int row) { return QString::number(FirstYear + row); });
    ListBox1->setGeometry(311, 104, 50, 129);
    connect(ListBox1, &ListBox::Click, this, &TForm1::ListBox1Click);

    ListBox2 = new ListBox(QStringLiteral("ListBox2"), ListItemHeight, this);
    ListBox2->setRows(12, [](int row) { return QString::number(row + 1); });
    ListBox2->setGeometry(363, 104, 41, 129);
    connect(ListBox2, &ListBox::Click, this, &TForm1::ListBox2Click);

    SRCalendar = new TSRCalendar(environment_.now, this);
    SRCalendar->setGeometry(406, 104, 265, 129);
    BringGridIntoRange(); // a clock outside the years shown starts on the nearest day in range
    // The form's placeholder place until start-up applies the stored one.
    SRCalendar->SetLocation(150, 150, 0); // one record for both, as a location step forms it
    connect(SRCalendar, &TSRCalendar::OnChange, this, &TForm1::CalendarChange);
    connect(SRCalendar, &TSRCalendar::OnClick, this, &TForm1::SRCalendarClick);
    createMonthMenu();
}

void TForm1::createPictureControls() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 310, 310);
    fillBackground(Panel1, Qt::black);
    for (int n = 1; n <= 28; ++n) {
        const QByteArray name = QByteArrayLiteral("Image") + QByteArray::number(n);
        const int top = n == 25 ? 8 : n == 28 ? 2 : 5;
        Image[n] =
            createPicture(Panel1, name.constData(), QStringLiteral(":/moon/%1.png").arg(QLatin1String(name)),
                          {5, top, 300, 300});
        Image[n]->hide();
    }
    Label9 = createLabel(Panel1, "Label9", QStringLiteral("+/- 1 day"), {2, 294}, font(), Qt::white);
    Label9->raise();

    Timer1 = createTimer("Timer1", 100, &TForm1::Timer1Timer);
}

// ---- The keyboard -----------------------------------------------------------------------------------------

void TForm1::setReadingOrder() {
    // Tab follows the window's lines top to bottom, each line left to right (a hidden control is passed
    // over: the minutes lists take the hundredths lists' turn when they are shown).
    QWidget *const order[] = {
        // One line of the window a row, kept as a table by hand.
        // clang-format off
        Check05, Checksommar, CheckLocalDay, exitknapp,  // the zone's options, EXIT
        ListBox3,                                        // the zone list
        saveknapp,                                       // SAVE SETTINGS
        Checkfiske,                                      // "Show Good Fish Days"
        ListBox1, ListBox2, SRCalendar, changeknapp,     // year, month, day; CHANGE START OF WEEK
        helpknapp,                                       // HELP
        ListLat1, ListLat2, Listlatdeg,                  // latitude
        ListLong1, ListLong2, Listlongdeg,               // longitude
        RadioGroup1->item(0), RadioGroup1->item(1),      // the display format
        UrlLabel1, UrlLabel3, UrlLabel2,                 // the links of the bottom lines
        // clang-format on
    };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window opens with the zone list focused, the first step of the help's instructions.
    ListBox3->setFocus(Qt::OtherFocusReason);
}

void TForm1::describeForScreenReaders() {
    using accessibility::setLabelFor;
    accessibility::installControlInterfaces();
    const std::pair<QWidget *, std::string_view> names[] = {
        {ListBox3, "Time zone"},
        {ListBox1, "Year"},
        {ListBox2, "Month"},
        {SRCalendar, "Day"},
        {ListLat1, "Latitude degrees"},
        {ListLat2, "Latitude hundredths"},
        {Listlatdeg, "Latitude minutes"},
        {ListLong1, "Longitude degrees"},
        {ListLong2, "Longitude hundredths"},
        {Listlongdeg, "Longitude minutes"},
        {exitknapp, "Exit"},
        {saveknapp, "Save settings"},
        {changeknapp, "Change start of week"},
        {helpknapp, "Help"},
        {map, "World map"},
        {PanelHelp, "Help"},
        // The pictures that carry words or meaning: the vertical words beside the lists, the phase signs.
        {Imagelat, "Latitude"},
        {Imagelong, "Longitude"},
        {newimg, phaseTitle(PrincipalPhase::NewMoon)},
        {firstimg, phaseTitle(PrincipalPhase::FirstQuarter)},
        {fullimg, phaseTitle(PrincipalPhase::FullMoon)},
        {lastimg, phaseTitle(PrincipalPhase::LastQuarter)},
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(fromStd(name));
    accessibility::setRole(PanelHelp, QAccessible::Pane);
    // The Moon picture: its name is set by every phase display.
    accessibility::setRole(Panel1, QAccessible::Graphic);
    SRCalendar->SetMarkDescription(QStringLiteral("good fish day"));

    // Each caption labels the value beside or below it.
    const std::pair<QWidget *, QWidget *> captions[] = {
        {Label17, ListBox3},   {Label1, ListBox1},      {Label2, ListBox2},     {Label4, SRCalendar},
        {Label5, newmoon},     {Label6, firstq},        {Label7, fullmoon},     {Label8, lastq},
        {Label11, uppgang},    {Label14, hogstupp},     {Label13, nedgang},     {Label19, ManFasVarde},
        {Label22, mandistans}, {Label22, mandistmiles}, {Label16, soluppgang},  {Label21, solhogstupp},
        {Label18, solnedgang}, {Labeldec, latlongdec},  {Labeldeg, latlongdeg},
    };
    for (const auto &[caption, value] : captions)
        setLabelFor(caption, value);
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
}

// ---- Start-up -------------------------------------------------------------------------------------------

void TForm1::ShowMessage(const char *text) {
    environment_.messages->ShowMessage(QString::fromUtf8(text));
}

void TForm1::FormCreate() {
    using namespace noctarion::prefs;
    MirrorPending = RestartPending = FromMap = StartupDone = StartMinimizedPending = false;
    LastLatitudeRow = 1;

    if (!loadPreferencesFile(Memospara, QFile::encodeName(environment_.preferencesPath).toStdString()))
        ShowMessage("An error occurred while loading preferences");
    // A line that holds no valid value for its control falls back to its default (and is rewritten).
    const RestoredPreferences restored = restorePreferences(Memospara);

    ListLat1->selectRow(restored.latitudeRow);
    ListLong1->selectRow(restored.longitudeRow);
    ListLat2->selectRow(restored.latitudeHundredths);
    ListLong2->selectRow(restored.longitudeHundredths);
    ZoneOffsetHours = restored.initialZoneOffsetHours();
    ListBox3->selectRow(restored.zoneRow);
    // A box restored as checked runs its click handler at once.
    Checksommar->setChecked(restored.summerTime);
    Checkfiske->setChecked(restored.showFishDays);
    Check05->setChecked(restored.halfHour);
    CheckLocalDay->setChecked(restored.localDay);
    CheckStart->setChecked(restored.startMinimized);
    if (restored.startMinimized)
        StartMinimizedPending = true;
    SRCalendar->SetStartOfWeek(restored.weekStartsMonday ? TSRCalendar::dowMonday : TSRCalendar::dowSunday);
    HiddenToTray = false;

    FillPictureTable();
    ShownPicture = 1;
    HideAllPictures();
    if (ListLat1->selectedRow() > 90)
        MirrorPending = true;

    Button1Click();
    ListLat1Click(); // the location step turns the pictures to a southern view
    if (restored.degreesMinutes) {
        RadioGroup1->setItemIndex(1);
        RadioGroup1Click();
    }
    Timer4->start();
}

void TForm1::CompleteStartup() {
    if (!PictureTable[1])
        FillPictureTable();
    if (!Timer4->isActive())
        Timer4->start();
}

void TForm1::Timer4Timer() {
    BlinkMarker();
    if (StartMinimizedPending) {
        StartMinimizedPending = false;
        if (!Timer1->isActive())
            Timer1->start();
        Button2Click();
    }
    if (!StartupDone) {
        StartupDone = true;
        CalendarChange();
        ArmRestart();
        RunViewTimers(!outOfView_); // started hidden: the blink rests until the window is shown
    }
}

} // namespace noctarion
