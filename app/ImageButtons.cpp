// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImageButtons.h"

#include "app/WindowControls.h"

namespace noctarion {

namespace {

// Turns a bare picture name into its resource path: "exitimg" becomes ":/buttons/exitimg.png".
QString buttonPicture(const char *name) {
    return QStringLiteral(":/buttons/%1.png").arg(QLatin1String(name));
}

const QString ApproximatelyPicture = QStringLiteral(":/markers/approx.png");

// The bars on show in the first frame.
const char *const BarsOnShow[] = {"exitimg", "saveimg", "changeimg", "Helpimg"};

// The names for the bar and the hover bar also choose their pictures, so renaming either one means
// renaming its PNG resource too.
ImageButton *createButton(QWidget *window, const ImageButton::Names &names, const QRect &bar,
                          const QRect &clickArea) {
    return new ImageButton(names, buttonPicture(names.bar), buttonPicture(names.hoverBar), bar, clickArea,
                           window);
}

} // namespace

ImageButtons::ImageButtons(QWidget *window) {
    exitknapp =
        createButton(window, {"exitimg", "exitimg2", "exitknapp"}, {690, 16, 99, 16}, {688, 15, 105, 19});
    saveknapp =
        createButton(window, {"saveimg", "saveimg2", "saveknapp"}, {690, 74, 99, 16}, {688, 72, 105, 20});
    changeknapp = createButton(window, {"changeimg", "changeimg2", "changeknapp"}, {690, 101, 98, 18},
                               {688, 100, 105, 20});
    helpknapp =
        createButton(window, {"Helpimg", "helpimg2", "helpknapp"}, {690, 130, 99, 16}, {688, 129, 105, 20});
    hideknapp =
        createButton(window, {"hideimg", "hideimg2", "hideknapp"}, {690, 45, 99, 16}, {688, 44, 105, 19});
    // Its bar starts out hidden, which is why "hideimg" is absent from BarsOnShow.
    hideknapp->setButtonVisible(false);

    // Names and tops are read by the same index as Markers, so the three must keep equal lengths.
    const char *const markerNames[] = {"Imagestrack2", "Imagedstrack", "Image30"};
    const int markerTops[] = {281, 313, 324};
    for (std::size_t i = 0; i < Markers.size(); ++i)
        Markers[i] = createPicture(window, markerNames[i], ApproximatelyPicture, {699, markerTops[i], 10, 7},
                                   PictureMouse::Received);
}

QStringList ImageButtons::FirstFramePictures() {
    QStringList pictures;
    for (const char *bar : BarsOnShow)
        pictures << buttonPicture(bar);
    return pictures << ApproximatelyPicture;
}

// Timer5 is not created in the constructor and must be assigned before this or HideHovers runs.
// The isActive() test matters because starting a running QTimer begins its interval again, and
// steady pointer moves would then put off the reset for as long as they last.
void ImageButtons::ShowHover(ImageButton *button) {
    if (button->ShowHover() && !Timer5->isActive())
        Timer5->start();
}

// Goes through all five buttons without asking which one shows its hover bar, so the caller need
// not know.
void ImageButtons::HideHovers() {
    for (ImageButton *button : {exitknapp, saveknapp, changeknapp, helpknapp, hideknapp})
        button->HideHover();
    Timer5->stop();
}

} // namespace noctarion
