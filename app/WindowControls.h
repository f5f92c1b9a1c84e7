// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's parts make their controls: labels, pictures, check boxes, hidden push buttons, lists and
// timers, each with its objectName and in the window's look.
#pragma once

#include "app/WindowLayout.h"
#include "controls/TImage.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace noctarion {

// A one-line label in `font` and `colour` at `at`, transparent over what lies beneath.
QLabel *createLabel(QWidget *parent, const char *name, const QString &text, QPoint at, const QFont &font,
                    const QColor &colour);
// A label of the window in the window's font, bold or not.
QLabel *createLabel(QWidget *window, const char *name, const QString &text, int x, int y, bool bold,
                    Qt::GlobalColor colour);
// The window's font, bold, at pixelSize.
QFont boldFont(QFont font, int pixelSize);

// Labels take their sizes from the font once the window is first shown; until then no font is needed.
void markLabelsSized(QWidget *window);
bool labelsSized(const QWidget *window);
// Sets a label's text; the label grows with it once its window's labels are sized.
void setCaption(QLabel *label, const QString &text);

// A picture of the program's resources; most only show, the mouse reaching what lies beneath.
enum class PictureMouse { PassesThrough, Received };
TImage *createPicture(QWidget *parent, const char *name, const QString &resource, const QRect &geometry,
                      PictureMouse mouse = PictureMouse::PassesThrough);

// A check box of the window, white on black with the compact indicator (one style for all of them).
QCheckBox *createCheckBox(QWidget *window, const char *name, const QString &text, const QRect &geometry);

// A push button that is never shown; it carries a command handler.
QPushButton *createHiddenButton(QWidget *window, const char *name, const QString &text);

// A timer of the window that runs `tick` of `receiver` every intervalMs (stopped until started).
template <class Receiver>
QTimer *createTimer(QObject *owner, const char *name, int intervalMs, Receiver *receiver,
                    void (Receiver::*tick)()) {
    auto *timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, receiver, tick);
    return timer;
}

} // namespace noctarion
