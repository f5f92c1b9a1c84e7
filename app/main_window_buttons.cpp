// TForm1: the image buttons (base picture, hover picture and click area each) and the ≈ markers beside the
// Moon's values, which are parts of the change-start-of-week button.
#include "app/main_window.h"

#include "controls/Colours.h"
#include "controls/TImage.h"

#include <QTimer>

namespace noctarion {
namespace {

constexpr int HoverResetIntervalMs = 300;

QString buttonPicture(const char *name) {
    return QStringLiteral(":/buttons/%1.png").arg(QLatin1String(name));
}

const QString ApproximatelyPicture = QStringLiteral(":/markers/approx.png");

// The pictures on show in the first frame: the four bars and the markers.
const char *const BarsOnShow[] = {"exitimg", "saveimg", "changeimg", "Helpimg"};

// A click area: no picture, so it is transparent and only receives the mouse; it takes the focus as a
// push button does (Tab, Enter, Space) and wears the focus ring in white over the dark background.
TImage *createClickArea(QWidget *parent, const char *name, const QRect &geometry) {
    auto *area = new TImage(parent);
    area->setObjectName(QLatin1String(name));
    area->setGeometry(geometry);
    area->setFocusPolicy(Qt::TabFocus);
    setTextColour(area, Qt::white);
    return area;
}

} // namespace

QStringList TForm1::ButtonFirstFramePictures() {
    QStringList pictures;
    for (const char *bar : BarsOnShow)
        pictures << buttonPicture(bar);
    return pictures << ApproximatelyPicture;
}

void TForm1::createImageButtons() {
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
        // One row a case, kept as a table by hand.
        // clang-format off
        {&TForm1::exitimg, &TForm1::exitimg2, &TForm1::exitknapp, "exitimg", "exitimg2", "exitknapp",
         {690, 16, 99, 16}, {688, 15, 105, 19}, &TForm1::exitknappClick, &TForm1::exitknappMouseDown,
         &TForm1::exitknappMouseUp, &TForm1::exitknappMouseMove, true},
        {&TForm1::saveimg, &TForm1::saveimg2, &TForm1::saveknapp, "saveimg", "saveimg2", "saveknapp",
         {690, 74, 99, 16}, {688, 72, 105, 20}, &TForm1::saveknappClick, &TForm1::saveknappMouseDown,
         &TForm1::saveknappMouseUp, &TForm1::saveknappMouseMove, true},
        {&TForm1::changeimg, &TForm1::changeimg2, &TForm1::changeknapp, "changeimg", "changeimg2",
         "changeknapp",
         {690, 101, 98, 18}, {688, 100, 105, 20}, &TForm1::changeknappClick, &TForm1::changeknappMouseDown,
         &TForm1::changeknappMouseUp, &TForm1::changeknappMouseMove, true},
        {&TForm1::Helpimg, &TForm1::helpimg2, &TForm1::helpknapp, "Helpimg", "helpimg2", "helpknapp",
         {690, 130, 99, 16}, {688, 129, 105, 20}, &TForm1::helpknappClick, &TForm1::helpknappMouseDown,
         &TForm1::helpknappMouseUp, &TForm1::helpknappMouseMove, true},
        {&TForm1::hideimg, &TForm1::hideimg2, &TForm1::hideknapp, "hideimg", "hideimg2", "hideknapp",
         {690, 45, 99, 16}, {688, 44, 105, 19}, &TForm1::hideknappClick, &TForm1::hideknappMouseDown,
         &TForm1::hideknappMouseUp, &TForm1::hideknappMouseMove, false},
        // clang-format on
    };
    for (const Button &b : buttons) {
        TImage *base =
            createPicture(this, b.baseName, buttonPicture(b.baseName), b.bar, PictureMouse::Received);
        TImage *hover =
            createPicture(this, b.hoverName, buttonPicture(b.hoverName), b.bar, PictureMouse::Received);
        TImage *area = createClickArea(this, b.areaName, b.clickArea); // on top of both
        hover->hide();
        if (!b.shown) {
            base->hide();
            area->hide();
        }
        connect(area, &TImage::OnClick, this, b.click);
        connect(area, &TImage::OnMouseDown, this, b.down);
        connect(area, &TImage::OnMouseUp, this, b.up);
        connect(area, &TImage::OnMouseMove, this, b.move);
        this->*b.base = base;
        this->*b.hover = hover;
        this->*b.area = area;
    }

    // Runs only while a hover picture is shown (ShowHover starts it, its tick stops it).
    Timer5 = createTimer("Timer5", HoverResetIntervalMs, &TForm1::Timer5Timer);

    // The ≈ markers before the Moon's phase, its distance in kilometres and in miles: parts of the
    // change-start-of-week button, without its hover.
    TImage *TForm1::*const markers[] = {&TForm1::Imagestrack2, &TForm1::Imagedstrack, &TForm1::Image30};
    const char *const markerNames[] = {"Imagestrack2", "Imagedstrack", "Image30"};
    const int markerTops[] = {281, 313, 324};
    for (int i = 0; i < 3; ++i) {
        TImage *marker = createPicture(this, markerNames[i], ApproximatelyPicture,
                                       {699, markerTops[i], 10, 7}, PictureMouse::Received);
        connect(marker, &TImage::OnClick, this, &TForm1::changeknappClick);
        connect(marker, &TImage::OnMouseDown, this, &TForm1::changeknappMouseDown);
        connect(marker, &TImage::OnMouseUp, this, &TForm1::changeknappMouseUp);
        this->*markers[i] = marker;
    }
}

void TForm1::ShowHover(TImage *base, TImage *hover) {
    if (base->isHidden())
        return;
    hover->show();
    if (!Timer5->isActive())
        Timer5->start(); // a running timer keeps its time
}

void TForm1::Timer5Timer() {
    for (TImage *hover : {exitimg2, saveimg2, changeimg2, helpimg2, hideimg2})
        hover->hide();
    Timer5->stop();
}

// Press hides the bar, release brings it back, a click runs the command, a move shows the hover bar.
void TForm1::exitknappClick() {
    Button3Click();
}
void TForm1::exitknappMouseDown(Qt::MouseButton, int, int) {
    exitimg->hide();
}
void TForm1::exitknappMouseUp(Qt::MouseButton, int, int) {
    exitimg->show();
}
void TForm1::exitknappMouseMove(int, int) {
    ShowHover(exitimg, exitimg2);
}

void TForm1::saveknappClick() {
    ButtonSparaClick();
}
void TForm1::saveknappMouseDown(Qt::MouseButton, int, int) {
    saveimg->hide();
}
void TForm1::saveknappMouseUp(Qt::MouseButton, int, int) {
    saveimg->show();
}
void TForm1::saveknappMouseMove(int, int) {
    ShowHover(saveimg, saveimg2);
}

void TForm1::changeknappClick() {
    ButtonweekClick();
}
void TForm1::changeknappMouseDown(Qt::MouseButton, int, int) {
    changeimg->hide();
}
void TForm1::changeknappMouseUp(Qt::MouseButton, int, int) {
    changeimg->show();
}
void TForm1::changeknappMouseMove(int, int) {
    ShowHover(changeimg, changeimg2);
}

void TForm1::helpknappClick() {
    ButtonHelpknappClick();
}
void TForm1::helpknappMouseDown(Qt::MouseButton, int, int) {
    Helpimg->hide();
}
void TForm1::helpknappMouseUp(Qt::MouseButton, int, int) {
    Helpimg->show();
}
void TForm1::helpknappMouseMove(int, int) {
    ShowHover(Helpimg, helpimg2);
}

void TForm1::hideknappClick() {
    Button2Click();
}
void TForm1::hideknappMouseDown(Qt::MouseButton, int, int) {
    hideimg->hide();
}
void TForm1::hideknappMouseUp(Qt::MouseButton, int, int) {
    hideimg->show();
}
void TForm1::hideknappMouseMove(int, int) {
    ShowHover(hideimg, hideimg2);
}

} // namespace noctarion
