// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowControls.h"

#include "controls/Accessibility.h"
#include "controls/Colours.h"
#include "controls/FocusRing.h"
#include "controls/PlainLabel.h"
#include "controls/TImage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace noctarion {

namespace {

// The check boxes' compact indicator (13 pixels and a 4-pixel gap, as on the classic desktop), so that each
// caption fits the box's given width; the focus shows as the ring.
class CompactCheckBoxStyle : public FocusRingStyle {
public:
    // Fixes only the metrics that decide how much width is left for the caption: indicator and gap
    // take 13 + 4 = 17 pixels. Other metrics come from the base style.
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

const QString CheckBoxStyleName = QStringLiteral("CompactCheckBoxStyle");

// The window's one check box style, made with its first check box.
QStyle *checkBoxStyleOf(QWidget *window) {
    // The window itself stores the style, found again by object name among its direct children.
    // Both the name and the parent set below are needed, or each check box would get a style of
    // its own.
    auto *style = window->findChild<QStyle *>(CheckBoxStyleName, Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new CompactCheckBoxStyle;
        style->setObjectName(CheckBoxStyleName);
        // QWidget::setStyle takes no ownership, so the window, as parent, is what deletes the
        // style.
        style->setParent(window);
    }
    return style;
}

} // namespace

QLabel *createLabel(QWidget *parent, const char *name, const QString &text, QPoint at, const QFont &font,
                    const QColor &colour) {
    auto *label = new PlainLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // QLabel would otherwise guess the format and show a text that looks like HTML as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColour(label, colour);
    // Sets only the position; the size is not fitted to the text here.
    label->move(at);
    return label;
}

QLabel *createLabel(QWidget *window, const char *name, const QString &text, int x, int y, bool bold,
                    Qt::GlobalColor colour) {
    QFont labelFont = window->font();
    labelFont.setBold(bold);
    return createLabel(window, name, text, {x, y}, labelFont, colour);
}

// Works on a copy, so the caller's font stays as it was. The pixel size replaces a size given in
// points.
QFont boldFont(QFont font, int pixelSize) {
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

namespace {
const char *const LabelsSizedProperty = "labelsSized";
} // namespace

void markLabelsSized(QWidget *window) {
    window->setProperty(LabelsSizedProperty, true);
}

bool labelsSized(const QWidget *window) {
    // Until markLabelsSized has run the property is unset, and the invalid QVariant read here
    // converts to false.
    return window->property(LabelsSizedProperty).toBool();
}

void setCaption(QLabel *label, const QString &text) {
    label->setText(text);
    // The mark is looked up on the label's top-level widget, so markLabelsSized must be given that
    // widget and not a panel inside it. Before the mark is set, only the text changes.
    if (labelsSized(label->window()))
        label->adjustSize(); // labels grow with their text
}

TImage *createPicture(QWidget *parent, const char *name, const QString &resource, const QRect &geometry,
                      PictureMouse mouse) {
    auto *picture = new TImage(QLatin1String(name), resource, parent);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents, mouse == PictureMouse::PassesThrough);
    picture->setGeometry(geometry);
    return picture;
}

QCheckBox *createCheckBox(QWidget *window, const char *name, const QString &text, const QRect &geometry) {
    QStyle *style = checkBoxStyleOf(window);
    auto *box = new QCheckBox(text, window);
    box->setObjectName(QLatin1String(name));
    box->setStyle(style);
    // White text on black.
    setTextColour(box, Qt::white);
    box->setBackgroundRole(QPalette::Window);
    fillBackground(box, Qt::black);
    box->setGeometry(geometry);
    return box;
}

QPushButton *createHiddenButton(QWidget *window, const char *name, const QString &text) {
    auto *button = new QPushButton(text, window);
    button->setObjectName(QLatin1String(name));
    // An explicit hide() is needed: a child that was never hidden would appear together with its
    // window. A hidden button can still be triggered from code through click().
    button->hide();
    accessibility::keepOffTheBus(button);
    return button;
}

} // namespace noctarion
