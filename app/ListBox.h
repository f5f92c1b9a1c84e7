// A list box of fixed-height rows whose Click signal fires as a user's choice does: on a mouse click on a
// row (also the row already selected) and on a keyboard move to another row. Selecting a row in code
// (setCurrentRow) fires nothing.
#pragma once

#include <QListWidget>

class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(const QString &objectName, int itemHeight, QWidget *parent = nullptr);

    // Replaces the rows with the given texts.
    void setRows(const QStringList &texts);
    // The selected row, or -1 when none is selected.
    int selectedRow() const;
    // Selects a row (-1 or a row outside the list: no selection) without firing Click.
    void selectRow(int row);
    // The selected row's text read as a whole number; throws std::runtime_error with the toolkit's
    // invalid-integer message when there is no selection or the text is no whole number.
    int selectedNumber() const;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int pressedRow_ = -1;
};
