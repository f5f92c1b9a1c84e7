// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/RadioGroup.h"

#include "controls/FocusRing.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace noctarion {
namespace {

constexpr int CaptionHeight = 14; // the caption's band at the top
constexpr int CaptionIndent = 8;
constexpr int ItemIndent = 8;
constexpr int MaxItemHeight = 17;

} // namespace

RadioGroup::RadioGroup(const QString &objectName, const QString &caption, const QStringList &items,
                       QWidget *parent)
    : QWidget(parent), caption_(caption) {
    setObjectName(objectName);
    auto *exclusive = new QButtonGroup(this);
    auto *focusStyle = new FocusRingStyle; // the items show the focus as the ring
    focusStyle->setParent(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setStyle(focusStyle);
        button->setObjectName(objectName + QStringLiteral("Item%1").arg(i));
        exclusive->addButton(button, i);
        items_.push_back(button);
    }
    if (!items_.empty())
        items_.front()->setChecked(true);
    connect(exclusive, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || id == itemIndex_)
            return;
        itemIndex_ = id;
        emit Click();
    });
}

void RadioGroup::setItemIndex(int index) {
    if (index < 0 || index >= itemCount())
        return;
    itemIndex_ = index;
    items_[static_cast<std::size_t>(index)]->setChecked(true); // the toggle finds the index already taken
}

QRadioButton *RadioGroup::item(int index) const {
    return index >= 0 && index < itemCount() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

void RadioGroup::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // An etched frame from the middle of the caption's band down, the caption standing in a gap of it.
    const int frameTop = CaptionHeight / 2;
    const QRect frame(0, frameTop, width() - 2, height() - frameTop - 2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(CaptionIndent, 0, metrics.horizontalAdvance(caption_) + 4, CaptionHeight);
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, caption_);
}

void RadioGroup::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layOutItems();
}

// The items share the height below the caption evenly, each centred in its share.
void RadioGroup::layOutItems() {
    if (items_.empty())
        return;
    const int share = (height() - CaptionHeight - 2) / itemCount();
    const int itemHeight = std::min(share, MaxItemHeight);
    for (int i = 0; i < itemCount(); ++i)
        items_[static_cast<std::size_t>(i)]->setGeometry(ItemIndent,
                                                         CaptionHeight + i * share + (share - itemHeight) / 2,
                                                         width() - 2 * ItemIndent, itemHeight);
}

} // namespace noctarion
