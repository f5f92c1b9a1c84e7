// TForm1: the tray icon, hiding and restoring, start minimized and the periodic restart; the image buttons,
// the help panel and the link labels.
#include "app/main_window.h"

#include "app/ChromeTexts.h"
#include "chrome/ResourceIcon.h"
#include "chrome/TTrayIcon.h"
#include "chrome/TUrlLabel.h"
#include "controls/PlainLabel.h"
#include "controls/TImage.h"
#include "phase/PhaseModel.h"
#include "prefs/PreferencesStore.h"
#include "resources/PictureNames.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Builds the parts around the window's content from tables and fixed positions, and answers their
// events. createChromeControls makes them in one pass and starts two timers; the handlers then
// work through member pointers that it has filled, without null checks. Hiding, restoring and
// leaving share two flags: HiddenToTray follows the window between Button2Click, Open1Click and
// changeEvent, and RestartPending carries a restart from TimerstartaomTimer through close() to
// FormClose. Text widths depend on the font, so the help lines are fitted when the panel first
// opens, and fitChromeTexts lays the links over their lines in a separate step.
constexpr int RestartIntervalMs = 14'400'000;  // four hours
constexpr int HoverResetIntervalMs = 300;

// A bar's object name is also its file name: "exitimg" gives ":/buttons/exitimg.png". Resource
// paths are case-sensitive, so "Helpimg" and "helpimg2" must keep their different capitals.
QString buttonPicture(const char *name)
{
    return QStringLiteral(":/buttons/%1.png").arg(QLatin1String(name));
}

const QString ApproximatelyPicture = QStringLiteral(":/markers/approx.png");

// The pictures on show in the first frame: the four bars and the markers.
const char *const BarsOnShow[] = {"exitimg", "saveimg", "changeimg", "Helpimg"};

// A click area: no picture, so it is transparent and only receives the mouse.
TImage *createClickArea(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *area = new TImage(parent);
    area->setObjectName(QLatin1String(name));
    area->setGeometry(geometry);
    return area;
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The help panel's lines, top to bottom.
enum class HelpStyle { Regular, Underlined, Heading };
// The member pointer lets createHelpPanel store each label in the window and fitHelpLines find it
// again. left and top count from PanelHelp's corner.
struct HelpLine {
    QLabel *TForm1::*label;
    const char *name;
    int left, top;
    HelpStyle style;
    const char *caption;
};
// Both createHelpPanel and fitHelpLines walk this table, so a line added here is made and fitted
// with the others. Lines of one paragraph lie 16 pixels apart; the last starts at 280 in a panel
// 305 high.
const HelpLine HelpLines[] = {
    {&TForm1::Label23, "Label23", 8, 8, HelpStyle::Heading, "Help"},
    {&TForm1::Label25, "Label25", 8, 32, HelpStyle::Underlined,
     "How to get correct Moon and Sun data about your location:"},
    {&TForm1::Label26, "Label26", 8, 56, HelpStyle::Regular,
     "1. Choose Time Zone (hint from the numbers under the map)"},
    {&TForm1::Label33, "Label33", 10, 72, HelpStyle::Regular,
     "Examples: New York:-4, Great Britain:0 Moscow:+3, Japan:+9"},
    {&TForm1::Label27, "Label27", 8, 88, HelpStyle::Regular, "2. Mark +0.5 h (+30 min) if you are in for example:"},
    {&TForm1::Label28, "Label28", 21, 104, HelpStyle::Regular,
     "Middle Australia, India, Burma, Afghanistan or Venezuela"},
    {&TForm1::Label29, "Label29", 8, 120, HelpStyle::Regular, "3. Mark Summer Time (added 1 h) if daylight saving time"},
    {&TForm1::Label24, "Label24", 8, 136, HelpStyle::Regular, "4. Click on map where you are located"},
    {&TForm1::Label30, "Label30", 8, 152, HelpStyle::Regular, "5. Look in map book or search the Internet and refine"},
    {&TForm1::Label31, "Label31", 20, 168, HelpStyle::Regular, "latitude and longitude to the left of the  map"},
    {&TForm1::Label32, "Label32", 8, 184, HelpStyle::Regular, "6. Click on \"Save settings\""},
    {&TForm1::Label12, "Label12", 8, 216, HelpStyle::Underlined, "Button \"Change start of week\":"},
    {&TForm1::Label20, "Label20", 8, 232, HelpStyle::Regular, " A week starts with Sunday or Monday in different countries"},
    {&TForm1::Label34, "Label34", 8, 264, HelpStyle::Underlined, "Mark \"Show Good Fish Days\":"},
    {&TForm1::Label35, "Label35", 8, 280, HelpStyle::Regular, "Shows a Fish Calendar (good fish days are marked green)"},
};

QLabel *createWhiteLabel(QWidget *parent, const char *name, const QString &caption, const QFont &font)
{
    auto *label = new PlainLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    // Plain text keeps QLabel from reading a caption as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    return label;
}

// The geometry given here is only a first place; fitChromeTexts later moves and sizes the link
// from the font.
TUrlLabel *createLink(QWidget *parent, const char *name, const char *caption, const char *url, const QRect &geometry)
{
    auto *link = new TUrlLabel(text(caption), parent);
    link->setObjectName(QLatin1String(name));
    link->setURL(text(url));
    link->setGeometry(geometry);
    return link;
}

} // namespace

// Panel1 must exist before this runs, because createHelpPanel makes it the parent of PanelHelp.
// The tray comes first and the timers last.
void TForm1::createChromeControls()
{
    createTray();
    createImageButtons();
    createHelpPanel();
    createLinkLabels();

    // These push buttons are a second way to the commands: their clicked signal and the image
    // buttons' click handlers end in the same three methods.
    Button2 = createHiddenButton("Button2", QStringLiteral("Hide"));
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Button3 = createHiddenButton("Button3", QStringLiteral("Exit"));
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    ButtonHelpknapp = createHiddenButton("ButtonHelpknapp", QStringLiteral("Help"));
    connect(ButtonHelpknapp, &QPushButton::clicked, this, &TForm1::ButtonHelpknappClick);

    Timerstartaom = new QTimer(this);
    Timerstartaom->setObjectName(QStringLiteral("Timerstartaom"));
    // The count starts with the program: 4 x 60 x 60 x 1000 = 14,400,000 ms. A new instance begins
    // its own.
    Timerstartaom->setInterval(RestartIntervalMs);
    Timerstartaom->setTimerType(Qt::VeryCoarseTimer);  // to the second is close enough for four hours
    connect(Timerstartaom, &QTimer::timeout, this, &TForm1::TimerstartaomTimer);
    Timerstartaom->start();

    Timer5 = new QTimer(this);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    // This timer runs without a stop, so a hover bar lasts until the next tick and not a full
    // interval: shown 200 ms after one tick, it goes about 100 ms later, unless another move shows
    // it again.
    Timer5->setInterval(HoverResetIntervalMs);
    connect(Timer5, &QTimer::timeout, this, &TForm1::Timer5Timer);
    Timer5->start();
}

// Gives five paths: the four bars, then the marker picture once, though three markers use it. The
// Hide bar is left out because createImageButtons starts it hidden, and the hover bars because
// they wait for a move.
QStringList TForm1::ChromeFirstFramePictures()
{
    QStringList pictures;
    for (const char *bar : BarsOnShow)
        pictures << buttonPicture(bar);
    return pictures << ApproximatelyPicture;
}

// ---- The tray icon and the window's life cycle ----------------------------------------------------------

void TForm1::createTray()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Open1 = PopupMenu1->addAction(QStringLiteral("Open"));
    Open1->setObjectName(QStringLiteral("Open1"));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Close1 = PopupMenu1->addAction(QStringLiteral("Exit"));
    Close1->setObjectName(QStringLiteral("Close1"));
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(Close1, &QAction::triggered, this, &TForm1::Close1Click);

    // The holders only carry the phase icons; they are never shown, so they ask nothing of the desktop.
    for (int n = 1; n <= noctarion::phase::TrayIconHolderCount; ++n) {
        // Numbered from 1, since UpdateTrayIcon takes holder 0 to mean that no icon belongs to the
        // picture. Entry 0 of TrayIcon is not filled here.
        TrayIcon[n] = new TTrayIcon(this, false);
        TrayIcon[n]->setObjectName(QStringLiteral("TrayIcon%1").arg(n));
        TrayIcon[n]->setIcon(resourceIcon(noctarion::trayIconResource(n)));
        TrayIcon[n]->setShowHint(false);
        TrayIcon[n]->setIconVisible(false);
    }

    // The answer holds only for this moment; UpdateTrayIcon and Button2Click ask again while it is
    // still no.
    Traymoon = new TTrayIcon(this, environment_.trayAvailable());
    Traymoon->setObjectName(QStringLiteral("Traymoon"));
    Traymoon->setIcon(resourceIcon(QStringLiteral(":/icons/noctarion32.png")));
    Traymoon->setHint(QStringLiteral("Noctarion"));
    Traymoon->setShowHint(true);
    Traymoon->setPopupMenu(PopupMenu1);
    Traymoon->setLeftPopup(true);
    // Shown last, when the icon, hint and menu are already in place.
    Traymoon->setIconVisible(true);
}

// Maps a moon picture to one of the icon holders and copies that holder's icon to Traymoon. When
// the picture has no holder, TrayIconHolderShown becomes 0 and the tray keeps the icon it had.
void TForm1::UpdateTrayIcon(int pictureIndex)
{
    TrayIconHolderShown = noctarion::phase::TrayIconHolder(pictureIndex);
    if (TrayIconHolderShown == 0)
        return;
    // A notification area that came up after the program (a desktop still starting) takes the icon now.
    if (!Traymoon->trayAvailable())
        Traymoon->setTrayAvailable(environment_.trayAvailable());
    Traymoon->setIcon(TrayIcon[TrayIconHolderShown]->Icon());
    // Whatever the state before, the icon ends visible, with the new picture.
    Traymoon->setIconVisible(false);
    Traymoon->setIconVisible(true);
}

void TForm1::HideApplication()
{
    // Without a notification area the tray component minimizes the window to the task bar instead.
    Traymoon->HideApplication(this);
}

// Sets the flag before hiding, because hiding may minimize the window and so reach changeEvent,
// which must already find HiddenToTray true. Availability is asked again first, as it decides
// between the tray and the task bar.
void TForm1::Button2Click()
{
    HiddenToTray = true;
    if (!Traymoon->trayAvailable())
        Traymoon->setTrayAvailable(environment_.trayAvailable());
    HideApplication();
}

void TForm1::Open1Click()
{
    // The tray component restores a window it did not hide as well, so a window on show is not hidden
    // first (it would blink).
    Traymoon->RestoreApplication(this);
    // Clears just these three state bits and leaves the others. A window that was maximized when
    // hidden therefore comes back at its normal size.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // Cleared here as well as in changeEvent, since a window coming back from the tray need not
    // change its minimized state and may raise no such event.
    HiddenToTray = false;
}

void TForm1::Close1Click()
{
    close();
}

void TForm1::Button3Click()
{
    close();
}

// The flag must be set before close(), which delivers the close event at once, so FormClose reads
// it before this method returns. Qt sends that event to a hidden window too, so a restart also
// works from the tray.
void TForm1::TimerstartaomTimer()
{
    RestartPending = true;
    close();
}

// Exit and the close box come through here as well, but with RestartPending false, and then
// nothing is started. The flag is cleared before the call, so a second close event finds nothing
// left to do.
void TForm1::FormClose()
{
    if (RestartPending) {
        RestartPending = false;  // one restart, one new instance
        environment_.relaunch();
    }
}

// FormClose must come before the signal, because the program ends on closed and the new instance
// has to be started by then. The event is accepted without a condition, so no step here keeps the
// window open.
void TForm1::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
    emit closed();
}

// Tells a real return from the steps of hiding. While the window is minimized or hidden the flag
// stays; when the user brings it back from the task bar, the state changes with both tests false
// and the flag is dropped. The base class still gets each event.
void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && HiddenToTray && !isMinimized() && !isHidden())
        HiddenToTray = false;
    QWidget::changeEvent(event);
}

// Puts the choice in the preferences store as "1" or "0"; this handler does not save it.
void TForm1::CheckStartClick()
{
    Memospara.put(noctarion::prefs::StartMinimizedLine, CheckStart->isChecked() ? "1" : "0");
}

// ---- Image buttons --------------------------------------------------------------------------------------

void TForm1::createImageButtons()
{
    // One row makes three widgets: the normal bar, the hover bar in the same rectangle, and a
    // slightly larger area that takes the mouse. For Exit the bar covers x 690 to 788 and the area
    // 688 to 792. The row also names the members that receive the pointers.
    struct Button {
        TImage *TForm1::*base;
        TImage *TForm1::*hover;
        TImage *TForm1::*area;
        const char *baseName, *hoverName, *areaName;
        QRect bar, clickArea;
        void (TForm1::*click)();
        void (TForm1::*down)(Qt::MouseButton, int, int);
        void (TForm1::*up)(Qt::MouseButton, int, int);
        void (TForm1::*move)(int, int);
        bool shown;
    };
    const Button buttons[] = {
        {&TForm1::exitimg, &TForm1::exitimg2, &TForm1::exitknapp, "exitimg", "exitimg2", "exitknapp",
         {690, 16, 99, 16}, {688, 15, 105, 19}, &TForm1::exitknappClick, &TForm1::exitknappMouseDown,
         &TForm1::exitknappMouseUp, &TForm1::exitknappMouseMove, true},
        {&TForm1::saveimg, &TForm1::saveimg2, &TForm1::saveknapp, "saveimg", "saveimg2", "saveknapp",
         {690, 74, 99, 16}, {688, 72, 105, 20}, &TForm1::saveknappClick, &TForm1::saveknappMouseDown,
         &TForm1::saveknappMouseUp, &TForm1::saveknappMouseMove, true},
        {&TForm1::changeimg, &TForm1::changeimg2, &TForm1::changeknapp, "changeimg", "changeimg2", "changeknapp",
         {690, 101, 98, 18}, {688, 100, 105, 20}, &TForm1::changeknappClick, &TForm1::changeknappMouseDown,
         &TForm1::changeknappMouseUp, &TForm1::changeknappMouseMove, true},
        {&TForm1::Helpimg, &TForm1::helpimg2, &TForm1::helpknapp, "Helpimg", "helpimg2", "helpknapp",
         {690, 130, 99, 16}, {688, 129, 105, 20}, &TForm1::helpknappClick, &TForm1::helpknappMouseDown,
         &TForm1::helpknappMouseUp, &TForm1::helpknappMouseMove, true},
        {&TForm1::hideimg, &TForm1::hideimg2, &TForm1::hideknapp, "hideimg", "hideimg2", "hideknapp",
         {690, 45, 99, 16}, {688, 44, 105, 19}, &TForm1::hideknappClick, &TForm1::hideknappMouseDown,
         &TForm1::hideknappMouseUp, &TForm1::hideknappMouseMove, false},
    };
    for (const Button &b : buttons) {
        // Siblings made later lie above earlier ones, so this order puts the hover bar over the
        // normal bar and the area over both. Made in another order, a picture would cover the area
        // and take its mouse events.
        TImage *base = createPicture(this, b.baseName, buttonPicture(b.baseName), b.bar, PictureMouse::Received);
        TImage *hover = createPicture(this, b.hoverName, buttonPicture(b.hoverName), b.bar, PictureMouse::Received);
        TImage *area = createClickArea(this, b.areaName, b.clickArea);  // on top of both
        hover->hide();
        // Hide starts out of sight. Its area is hidden too, or an invisible button would still
        // take clicks. Its signals are connected all the same, so showing the bar and the area is
        // enough to put it to work.
        if (!b.shown) {
            base->hide();
            area->hide();
        }
        connect(area, &TImage::OnClick, this, b.click);
        connect(area, &TImage::OnMouseDown, this, b.down);
        connect(area, &TImage::OnMouseUp, this, b.up);
        connect(area, &TImage::OnMouseMove, this, b.move);
        // Fills the members through the row's pointers, exitimg, exitimg2 and exitknapp for the
        // first row. The handlers and Timer5Timer depend on it.
        this->*b.base = base;
        this->*b.hover = hover;
        this->*b.area = area;
    }

    // The ≈ markers before the Moon's phase, its distance in kilometres and in miles: parts of the
    // change-start-of-week button, without its hover.
    TImage *TForm1::*const markers[] = {&TForm1::Imagestrack2, &TForm1::Imagedstrack, &TForm1::Image30};
    // Runs parallel to markers and markerTops, so the three must keep the same order: index 1 is
    // Imagedstrack at (699, 313), 10 by 7 pixels. With no click area above them, the markers take
    // the mouse themselves.
    const char *const markerNames[] = {"Imagestrack2", "Imagedstrack", "Image30"};
    const int markerTops[] = {281, 313, 324};
    for (int i = 0; i < 3; ++i) {
        TImage *marker = createPicture(this, markerNames[i], ApproximatelyPicture, {699, markerTops[i], 10, 7},
                                       PictureMouse::Received);
        connect(marker, &TImage::OnClick, this, &TForm1::changeknappClick);
        connect(marker, &TImage::OnMouseDown, this, &TForm1::changeknappMouseDown);
        connect(marker, &TImage::OnMouseUp, this, &TForm1::changeknappMouseUp);
        this->*markers[i] = marker;
    }
}

// A pressed bar is hidden, so moving the mouse while pressing brings up no hover bar. isHidden
// looks at the bar's own state, not at whether the window is on show.
void TForm1::ShowHover(TImage *base, TImage *hover)
{
    if (!base->isHidden())
        hover->show();
}

// Clears all five without asking which is showing; hiding a hidden bar changes nothing.
void TForm1::Timer5Timer()
{
    for (TImage *hover : {exitimg2, saveimg2, changeimg2, helpimg2, hideimg2})
        hover->hide();
}

// Press hides the bar, release brings it back, a click runs the command, a move shows the hover bar.
void TForm1::exitknappClick() { Button3Click(); }
void TForm1::exitknappMouseDown(Qt::MouseButton, int, int) { exitimg->hide(); }
// Needed after each press: without it the bar would stay hidden and ShowHover would refuse its
// hover bar.
void TForm1::exitknappMouseUp(Qt::MouseButton, int, int) { exitimg->show(); }
void TForm1::exitknappMouseMove(int, int) { ShowHover(exitimg, exitimg2); }

void TForm1::saveknappClick() { ButtonSparaClick(); }
void TForm1::saveknappMouseDown(Qt::MouseButton, int, int) { saveimg->hide(); }
void TForm1::saveknappMouseUp(Qt::MouseButton, int, int) { saveimg->show(); }
void TForm1::saveknappMouseMove(int, int) { ShowHover(saveimg, saveimg2); }

void TForm1::changeknappClick() { ButtonweekClick(); }
// The ≈ markers come here too, so the bar can vanish while the pointer is on a marker.
void TForm1::changeknappMouseDown(Qt::MouseButton, int, int) { changeimg->hide(); }
void TForm1::changeknappMouseUp(Qt::MouseButton, int, int) { changeimg->show(); }
void TForm1::changeknappMouseMove(int, int) { ShowHover(changeimg, changeimg2); }

void TForm1::helpknappClick() { ButtonHelpknappClick(); }
void TForm1::helpknappMouseDown(Qt::MouseButton, int, int) { Helpimg->hide(); }
void TForm1::helpknappMouseUp(Qt::MouseButton, int, int) { Helpimg->show(); }
void TForm1::helpknappMouseMove(int, int) { ShowHover(Helpimg, helpimg2); }

void TForm1::hideknappClick() { Button2Click(); }
void TForm1::hideknappMouseDown(Qt::MouseButton, int, int) { hideimg->hide(); }
void TForm1::hideknappMouseUp(Qt::MouseButton, int, int) { hideimg->show(); }
void TForm1::hideknappMouseMove(int, int) { ShowHover(hideimg, hideimg2); }

// ---- The help panel -------------------------------------------------------------------------------------

void TForm1::createHelpPanel()
{
    PanelHelp = new QWidget(Panel1);
    PanelHelp->setObjectName(QStringLiteral("PanelHelp"));
    PanelHelp->setGeometry(2, 3, 307, 305);
    QPalette black = PanelHelp->palette();
    black.setColor(QPalette::Window, Qt::black);
    PanelHelp->setPalette(black);
    // A child widget does not paint its palette's background by itself; without this line the
    // white text would stand on whatever Panel1 shows beneath.
    PanelHelp->setAutoFillBackground(true);
    // Hidden explicitly, or the panel would appear together with its parent.
    PanelHelp->hide();

    for (const HelpLine &line : HelpLines) {
        // Each line starts from a fresh copy of the window's font, so the heading's bold and size
        // do not carry over to the next.
        QFont lineFont = font();
        if (line.style == HelpStyle::Heading) {
            lineFont.setBold(true);
            lineFont.setPixelSize(13);
        }
        lineFont.setUnderline(line.style == HelpStyle::Underlined);
        QLabel *label = createWhiteLabel(PanelHelp, line.name, text(line.caption), lineFont);
        label->move(line.left, line.top);
        this->*line.label = label;
    }
}

// Each click turns the panel over. The first opening fits the lines before the panel is shown, so
// they are not seen changing width.
void TForm1::ButtonHelpknappClick()
{
    if (!PanelHelp->isHidden()) {
        PanelHelp->hide();
        return;
    }
    if (!helpLinesFitted_)
        fitHelpLines();
    PanelHelp->show();
}

// Finds one stretch for all lines but the heading, so that they stay alike, and applies it. The
// flag makes this run once; a later change of font does not fit them again.
void TForm1::fitHelpLines()
{
    helpLinesFitted_ = true;
    constexpr int RightMargin = 2;
    constexpr int NarrowestStretch = 75;
    QList<QLabel *> lines;
    for (const HelpLine &line : HelpLines)
        if (line.style != HelpStyle::Heading)
            lines << this->*line.label;
    // Tells whether all lines fit at a stretch. Given widthRatio, it also lowers that to the
    // smallest share of room to width, which is why it goes on after the first line that is too
    // wide. The room runs from the label's left edge to the margin: for Label28, 307 - 2 - 21 =
    // 284 pixels.
    const auto fitsAt = [&](int stretch, double *widthRatio = nullptr) {
        bool all = true;
        for (const QLabel *label : lines) {
            QFont condensed = label->font();
            condensed.setStretch(stretch);
            const int width = QFontMetrics(condensed).horizontalAdvance(label->text());
            const int available = PanelHelp->width() - RightMargin - label->x();
            if (width > available) {
                all = false;
                if (widthRatio)
                    *widthRatio = std::min(*widthRatio, double(available) / width);
            }
        }
        return all;
    };
    // The narrowing the widest line asks for, then narrower in steps while a line still sticks out.
    double ratio = 1.0;
    int stretch = 100;
    if (!fitsAt(stretch, &ratio)) {
        stretch = std::max(NarrowestStretch, static_cast<int>(std::floor(100 * ratio)));
        // Width need not shrink exactly with the stretch, so the result is measured again and
        // lowered by one until the lines fit. At 75 it stops, even if a line still sticks out.
        while (stretch > NarrowestStretch && !fitsAt(stretch))
            --stretch;
    }
    for (QLabel *label : lines) {
        QFont condensed = label->font();
        condensed.setStretch(stretch);
        label->setFont(condensed);
        // No layout manages these labels, so each must take its new size here.
        label->adjustSize();
    }
}

// ---- The bottom lines and their links -------------------------------------------------------------------

void TForm1::createLinkLabels()
{
    namespace texts = noctarion::chrome_texts;
    QFont bold = font();
    bold.setBold(true);
    Label10 = createWhiteLabel(this, "Label10", text(texts::TitleLine), bold);
    Label10->move(314, 448);
    // The white line holds the addresses as well as the words before them; UrlLabel1 and UrlLabel3
    // lie over its second and fourth pieces.
    Label3 = createWhiteLabel(
        this, "Label3",
        text(texts::HomePageLead) + text(texts::HomePageCaption) + text(texts::MailLead) + text(texts::MailCaption),
        font());
    Label3->move(314, 461);
    Label15 = createWhiteLabel(this, "Label15", text(texts::CreditLead) + text(texts::CreditCaption), font());
    Label15->move(678, 454);
    Label15->setToolTip(text(texts::ImageryCredit));

    // Made after the white labels so that they lie above them and get the clicks.
    UrlLabel1 = createLink(this, "UrlLabel1", texts::HomePageCaption, texts::HomePageUrl, {372, 461, 79, 13});
    UrlLabel3 = createLink(this, "UrlLabel3", texts::MailCaption, texts::MailUrl, {494, 461, 144, 13});
    UrlLabel2 = createLink(this, "UrlLabel2", texts::CreditCaption, texts::CreditUrl, {711, 454, 71, 13});
    // The link covers part of Label15, so it needs the same tip or none would show there.
    UrlLabel2->setToolTip(text(texts::ImageryCredit));
}

// Needs the labels in their final font, as it measures text. The text passed as before must be
// exactly what precedes the address in the white line, or the two will not coincide. If the lead
// of Label3 measures 58 pixels, UrlLabel1 starts at 314 + 58 = 372.
void TForm1::fitChromeTexts()
{
    namespace texts = noctarion::chrome_texts;
    // Each link starts where its address starts in the white line and is as wide as the address, so the
    // yellow text lies exactly over the white.
    const auto layOver = [](TUrlLabel *link, const QLabel *line, const QString &before) {
        // The white line's font is used, not the link's, because the words before the address are
        // drawn in it.
        const QFontMetrics metrics(line->font());
        link->adjustSize();
        link->move(line->x() + metrics.horizontalAdvance(before), line->y());
    };
    layOver(UrlLabel1, Label3, text(texts::HomePageLead));
    layOver(UrlLabel3, Label3, text(texts::HomePageLead) + text(texts::HomePageCaption) + text(texts::MailLead));
    layOver(UrlLabel2, Label15, text(texts::CreditLead));
}
