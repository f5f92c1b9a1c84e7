/*
 * Turns the raw mouse and key events of a QListWidget into one Click signal for a user's choice. A
 * press remembers its row and the release emits Click; a key press compares the selection before
 * and after the base class has handled it. Receivers then read the choice through selectedRow or
 * selectedNumber, while selectRow changes it silently.
 */
#include "app/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <stdexcept>

namespace {

// Every row has the same fixed height.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

} // namespace

ListBox::ListBox(const QString &objectName, int itemHeight, QWidget *parent) : QListWidget(parent)
{
    setObjectName(objectName);
    // The view does not take ownership of a delegate, so the list is made its parent to have it
    // deleted.
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void ListBox::setRows(const QStringList &texts)
{
    // Clearing also drops the selection, so selectedRow() gives -1 until a row is selected again.
    clear();
    addItems(texts);
}

int ListBox::selectedRow() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

void ListBox::selectRow(int row)
{
    // Holds back the list's inherited signals too, such as currentRowChanged, until the function
    // returns.
    const QSignalBlocker blocker(this);
    if (row < 0 || row >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(row);  // the view scrolls to it (also when it is shown later)
}

int ListBox::selectedNumber() const
{
    const int row = selectedRow();
    const QString text = row >= 0 ? item(row)->text() : QString();
    bool ok = false;
    // toInt() would accept spaces around the digits; comparing with the trimmed text turns " 5"
    // away. An empty text passes the comparison but fails in toInt(), so a missing selection ends
    // in the same exception.
    const int number = text.trimmed() == text ? text.toInt(&ok) : 0;
    if (!ok)
        throw std::runtime_error("'" + text.toStdString() + "' is not a valid integer value");
    return number;
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    const QListWidgetItem *pressed = itemAt(event->position().toPoint());
    // Stays -1 for another button or a press below the last row, so the release that follows emits
    // nothing.
    pressedRow_ = event->button() == Qt::LeftButton && pressed ? row(pressed) : -1;
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // A left press on a row chooses the row under the pointer when the button is released.
    if (event->button() == Qt::LeftButton && pressedRow_ >= 0 && selectedRow() >= 0)
        emit Click();
    pressedRow_ = -1;
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = selectedRow();
    QListWidget::keyPressEvent(event);
    // A key that leaves the selection where it was, such as Down on the last row, emits nothing.
    if (selectedRow() != before && selectedRow() >= 0)
        emit Click();
}
