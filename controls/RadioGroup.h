// SPDX-License-Identifier: GPL-3.0-or-later
// A radio group: a framed box with a caption on its top edge and one column of exclusive items. Click
// fires when the user selects another item (a click on the selected item fires nothing); setItemIndex
// fires nothing. The box measures no text until it is first shown and painted.
#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QRadioButton;

namespace noctarion {
class RadioGroup : public QWidget {
    Q_OBJECT

public:
    RadioGroup(const QString &objectName, const QString &caption, const QStringList &items,
               QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    // The selected item, 0-based.
    int ItemIndex() const { return itemIndex_; }
    // Selects an item without firing Click; an index outside the items is ignored.
    void setItemIndex(int index);
    QRadioButton *item(int index) const;
    int itemCount() const { return static_cast<int>(items_.size()); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutItems();

    QString caption_;
    std::vector<QRadioButton *> items_;
    int itemIndex_ = 0;
};

} // namespace noctarion
