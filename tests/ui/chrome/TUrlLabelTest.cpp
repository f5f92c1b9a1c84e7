// SPDX-License-Identifier: GPL-3.0-or-later
// The link label: its look, its colour while pressed, what a click opens, and "Copy".
#include "chrome/TUrlLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace noctarion;

namespace {

// Exercises a link label without starting a browser or mail program. Tests that click wrap the
// label in RecordingLabel, whose opener callback collects the URLs it is given, and feed it
// synthetic events through sendMouse. Those events are handled before sendEvent returns, so the
// colour and the list of opened URLs can be checked at once. The two colours here are the expected
// text colours at rest and while pressed.
const QColor yellow(0xFF, 0xFF, 0x00);
const QColor purple(0x80, 0x00, 0x80);

// The held buttons follow Qt's convention: a press already counts its own button as held, and a
// release no longer does.
void sendMouse(QWidget &widget, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Reads the palette role a label draws its text with, so no painting and no pixel search is
// needed.
QColor textColorOf(const TUrlLabel &label) {
    return label.palette().color(QPalette::WindowText);
}

// The opener captures this, so the object has to stay where it was built. The label is a QWidget,
// which cannot be copied, and that keeps the struct from being copied too. Returning true reports
// the URL as opened.
struct RecordingLabel {
    TUrlLabel label;
    std::vector<QUrl> opened;

    RecordingLabel(const QString &caption, const QString &url) : label(caption) {
        label.setURL(url);
        // The size decides what counts as inside: (5,5) lies on the label, while (200,5) is past
        // its right edge at 80.
        label.setGeometry(0, 0, 80, 13);
        label.setOpener([this](const QUrl &target) {
            opened.push_back(target);
            return true;
        });
    }
};

TEST(ChromeUrlLabel, YellowUnderlinedWithAHandPointerAndKeepsTheUnderlineUnderANewFont) {
    TUrlLabel label("www.example.org");
    EXPECT_EQ(textColorOf(label), yellow);
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    // A fresh QFont has no underline, so the label must add it again by itself. The pixel size
    // shows that the rest of the new font was taken over.
    QFont plain("DejaVu Sans");
    plain.setPixelSize(11);
    label.setFont(plain);
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.font().pixelSize(), 11);
}

TEST(ChromeUrlLabel, PurpleOnlyWhileTheLeftButtonIsHeld) {
    struct Case {
        Qt::MouseButton button;
        QColor whilePressed;
    } cases[] = {{Qt::LeftButton, purple}, {Qt::RightButton, yellow}, {Qt::MiddleButton, yellow}};
    for (const Case &c : cases) {
        // The URL is empty, in which case a click would open the caption. An empty list at the end
        // therefore means that no click was taken, not that there was nothing to open.
        RecordingLabel link("www.example.org", "");
        sendMouse(link.label, QEvent::MouseButtonPress, c.button, {5, 5});
        EXPECT_EQ(textColorOf(link.label), c.whilePressed) << c.button;
        sendMouse(link.label, QEvent::MouseButtonRelease, c.button, {200, 5}); // released outside
        EXPECT_EQ(textColorOf(link.label), yellow) << c.button;
        EXPECT_TRUE(link.opened.empty()) << c.button;
    }
}

TEST(ChromeUrlLabel, AClickOpensTheUrlOrTheCaptionWhenTheUrlIsBlank) {
    struct Case {
        QString caption;
        QString url;
        QString opened;
    } cases[] = {
        {"www.example.org", "https://www.example.org/noctarion", "https://www.example.org/noctarion"},
        {"noctarion@example.org", "mailto:noctarion@example.org", "mailto:noctarion@example.org"},
        {"https://astrogeology.usgs.gov", "", "https://astrogeology.usgs.gov"},
        {"www.example.org", "   ", "http://www.example.org"},
    };
    for (const Case &c : cases) {
        RecordingLabel link(c.caption, c.url);
        sendMouse(link.label, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
        sendMouse(link.label, QEvent::MouseButtonRelease, Qt::LeftButton, {6, 6});
        ASSERT_EQ(link.opened.size(), 1u) << c.caption.toStdString();
        EXPECT_EQ(link.opened[0], QUrl(c.opened)) << c.caption.toStdString();
    }
}

TEST(ChromeUrlLabel, RightClickOffersCopyWhichPutsTheCaptionOnTheClipboard) {
    RecordingLabel link("noctarion@example.org", "mailto:noctarion@example.org");
    link.label.show();
    // A known text first, so that leftovers on the clipboard cannot satisfy the check at the end.
    QApplication::clipboard()->setText("before");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), link.label.mapToGlobal(QPoint(5, 5)));
    // sendEvent returns only when the handler is done, so the menu has to open without blocking. A
    // handler that waited for the menu to close would stall the test here.
    QApplication::sendEvent(&link.label, &event);
    QMenu *menu = link.label.contextMenu();
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Copy");
    menu->actions()[0]->trigger();
    // Triggering an action from code does not close the menu it belongs to.
    menu->close();
    // The caption is copied, not the URL with its "mailto:" in front.
    EXPECT_EQ(QApplication::clipboard()->text(), "noctarion@example.org");
    EXPECT_TRUE(link.opened.empty());
}

TEST(ChromeUrlLabel, AScreenReaderFindsALinkWhoseActionOpensIt) {
    RecordingLabel link(QStringLiteral("www.example.org"), QStringLiteral("https://www.example.org"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&link.label);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Link);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("www.example.org"));
    EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("https://www.example.org"));
    QAccessibleActionInterface *actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    EXPECT_EQ(actions->actionNames().front(), QAccessibleActionInterface::pressAction());
    // The press action goes through the same opener as a mouse click, so it ends up in the same
    // list.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(link.opened, std::vector<QUrl>{QUrl(QStringLiteral("https://www.example.org"))});
}

} // namespace

// Tab reaches the link, yet showing it lays out no rich-text document (the toolkit's label would build one
// for a label that takes focus, at a cost to the window's start-up): plain text until it takes focus.
TEST(ChromeUrlLabel, ShownItKeepsTabFocusAndBuildsNoTextDocument) {
    QWidget window;
    QWidget first(&window);
    // Made before the label and so ahead of it in the tab order. Focus given to the window as it
    // becomes active lands here and not on the link, which must stay unfocused for this check.
    first.setFocusPolicy(Qt::TabFocus);
    TUrlLabel label("www.example.org", &window);
    label.setGeometry(0, 20, 80, 13);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(label.focusPolicy(), Qt::TabFocus);
    const QObjectList children = label.children();
    // QWidgetTextControl is a private Qt class, so it is recognized by its class name. QLabel
    // makes it a child of the label, which is why looking through the children is enough.
    EXPECT_TRUE(std::none_of(children.begin(), children.end(),
                             [](const QObject *child) { return child->inherits("QWidgetTextControl"); }));
}
