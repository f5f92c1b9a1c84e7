// SPDX-License-Identifier: GPL-3.0-or-later
// "Find a place": a search field over the window that completes the place's name as it is typed, from the
// place finder (whose table is read on the first search, never at start-up). Return or a choice of the list
// tells the place found; Escape closes the field and changes nothing.
#pragma once

#include <QAbstractListModel>
#include <QFrame>

#include <cstddef>
#include <vector>

class QCompleter;
class QLabel;
class QLineEdit;

namespace noctarion {

// The places whose names begin with what is typed, most populous first, as "Tromsø, NO (69.65°N 18.96°E)";
// Qt::EditRole gives "Tromsø, NO", Qt::UserRole the place's number in the finder's table.
class PlaceSuggestions : public QAbstractListModel {
public:
    static constexpr int Shown = 12;
    explicit PlaceSuggestions(QObject *parent);
    void setTyped(const QString &text);
    void setPlaces(std::vector<std::size_t> places); // the close names of a name found nowhere
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<std::size_t> places_;
};

class PlaceSearch : public QFrame {
    Q_OBJECT
public:
    explicit PlaceSearch(QWidget *window);

    // Shows the field, empty and focused; the focus goes back where it was when the field closes.
    void open();
    // Closes the field; nothing changes.
    void cancel();
    QLineEdit *field() const { return field_; }
    QCompleter *completer() const { return completer_; }

    // A place was chosen: its number in places::PlaceTable::BuiltIn().
    Q_SIGNAL void placeChosen(std::size_t place);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString fieldDescription();
    void choose(std::size_t place);
    void findTyped(); // Return without a row of the list: the place of that name, the most populous

    QLabel *caption_ = nullptr;
    QLineEdit *field_ = nullptr;
    QLabel *note_ = nullptr; // "No place of that name", with the close names in the list
    QCompleter *completer_ = nullptr;
    PlaceSuggestions *suggestions_ = nullptr;
    QWidget *focusBefore_ = nullptr;
};

} // namespace noctarion
