// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlaceSearch.h"

#include "app/TimeText.h"
#include "places/PlaceFinder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <cmath>
#include <utility>

namespace noctarion {

namespace {

// Lets the user find a place by name and reports its number in the built-in table. Typing refills
// the suggestion model, which the completer shows in its popup. A picked row goes straight to
// choose, while Return goes to findTyped, which looks the text up and either chooses the match or
// puts close names into the same popup. Whether the frame is hidden serves as the state that stops
// one key press from choosing twice.
QString Degrees(double value, char positive, char negative) {
    return QString::number(std::fabs(value), 'f', 2) + QChar(0x00B0) +
           QLatin1Char(value < 0 ? negative : positive);
}

} // namespace

PlaceSuggestions::PlaceSuggestions(QObject *parent) : QAbstractListModel(parent) {}

void PlaceSuggestions::setTyped(const QString &text) {
    beginResetModel();
    const QString trimmed = text.trimmed();
    // Blank text never reaches BuiltIn(), so open(), which passes an empty string, does not touch
    // the table.
    places_ = trimmed.isEmpty() ? std::vector<std::size_t>{}
                                : places::PlaceTable::BuiltIn().suggestions(trimmed.toStdString(), Shown);
    endResetModel();
}

// The numbers must come from PlaceTable::BuiltIn(), because data() looks them up there.
void PlaceSuggestions::setPlaces(std::vector<std::size_t> places) {
    beginResetModel();
    places_ = std::move(places);
    endResetModel();
}

int PlaceSuggestions::rowCount(const QModelIndex &parent) const {
    // A flat list: rows exist only under the invalid root index, and a row has no children.
    return parent.isValid() ? 0 : static_cast<int>(places_.size());
}

QVariant PlaceSuggestions::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t number = places_[static_cast<std::size_t>(index.row())];
    const places::Place place = places::PlaceTable::BuiltIn().place(number);
    const QString title = fromStd(places::PlaceTitle(place));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // The sign becomes a letter: latitude -33.87 reads 33.87°S, and exactly 0 counts as N or
        // E.
        return title + QStringLiteral(" (") + Degrees(place.latitude, 'N', 'S') + QLatin1Char(' ') +
               Degrees(place.eastLongitude, 'E', 'W') + QLatin1Char(')');
    case Qt::EditRole:
        // The completer's completion role, so a picked row puts the title into the field without
        // the coordinates.
        return title;
    case Qt::UserRole:
        return QVariant::fromValue<qulonglong>(number);
    default:
        return {};
    }
}

QString PlaceSearch::fieldDescription() {
    return tr("Type a place's name, or the name, a comma and its country code; Return takes it, "
              "Escape closes");
}

PlaceSearch::PlaceSearch(QWidget *window) : QFrame(window) {
    setObjectName(QStringLiteral("PlaceSearch"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    caption_ = new QLabel(tr("Find a place:"), this);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("PlaceSearchField"));
    field_->setAccessibleName(tr("Find a place"));
    field_->setAccessibleDescription(fieldDescription());
    field_->setPlaceholderText(tr("Name, or Name, CC"));
    caption_->setBuddy(field_);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("PlaceSearchNote"));
    layout->addWidget(caption_);
    layout->addWidget(field_, 1);
    layout->addWidget(note_);

    suggestions_ = new PlaceSuggestions(this);
    completer_ = new QCompleter(suggestions_, this);
    // The model already holds just the rows to show. Filtering by the field's text would drop
    // close names, which need not begin with what was typed.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setCompletionRole(Qt::EditRole);
    completer_->setMaxVisibleItems(PlaceSuggestions::Shown);
    completer_->popup()->setObjectName(QStringLiteral("PlaceSearchList"));
    completer_->popup()->setAccessibleName(tr("Places"));
    field_->setCompleter(completer_);
    field_->installEventFilter(this);

    // textEdited reports the user's edits only, so the clear() in open() starts no search. Each
    // edit also removes the message of an earlier failed search.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString &text) {
        note_->clear();
        field_->setAccessibleDescription(fieldDescription());
        suggestions_->setTyped(text);
        if (suggestions_->rowCount() > 0)
            completer_->complete();
        else
            completer_->popup()->hide();
    });
    // The index overload delivers the place's number through Qt::UserRole, so the title is not
    // looked up again.
    connect(completer_, qOverload<const QModelIndex &>(&QCompleter::activated), this,
            [this](const QModelIndex &index) { choose(index.data(Qt::UserRole).value<qulonglong>()); });
    connect(field_, &QLineEdit::returnPressed, this, &PlaceSearch::findTyped);
    hide();
}

// Focus is remembered only while the frame is hidden. A second open() would otherwise record the
// search field itself, and closing would have nowhere useful to return to.
void PlaceSearch::open() {
    if (isHidden())
        focusBefore_ = QApplication::focusWidget();
    note_->clear();
    field_->clear();
    suggestions_->setTyped({});
    show();
    raise();
    field_->setFocus(Qt::ShortcutFocusReason);
}

void PlaceSearch::cancel() {
    completer_->popup()->hide();
    hide();
    if (focusBefore_)
        focusBefore_->setFocus(Qt::OtherFocusReason);
}

// Return on a highlighted row can arrive both as an activation and as returnPressed; whichever
// comes second finds the frame hidden and does nothing. The field closes before the signal, so
// receivers run with the focus already given back.
void PlaceSearch::choose(std::size_t place) {
    if (isHidden())
        return;
    cancel();
    emit placeChosen(place);
}

void PlaceSearch::findTyped() {
    if (isHidden()) // the list's choice came first and closed the field
        return;
    const QString typed = field_->text().trimmed();
    if (typed.isEmpty())
        return;
    const places::PlaceTable &table = places::PlaceTable::BuiltIn();
    if (!table.error().empty()) { // the installed places.bin is missing or damaged: say so, find nothing
        note_->setText(tr("The table of places cannot be read"));
        // The visible note stays short; the table's own error text goes only into the accessible
        // description.
        field_->setAccessibleDescription(note_->text() + QStringLiteral(": ") + fromStd(table.error()));
        completer_->popup()->hide();
        return;
    }
    const places::FoundPlace found = places::FindPlace(table, typed.toStdString());
    if (!found.place) {
        // The close names, as the command offers them, in the list to choose from.
        note_->setText(tr("No place of that name"));
        // Set before the test for emptiness, so suggestions left from typing vanish even when
        // there are no close names.
        suggestions_->setPlaces(found.closeNames);
        if (found.closeNames.empty()) {
            field_->setAccessibleDescription(tr("No place of that name"));
            completer_->popup()->hide();
            return;
        }
        field_->setAccessibleDescription(tr("No place of that name; close names: %1")
                                             .arg(fromStd(places::PlaceTitles(table, found.closeNames))));
        completer_->complete();
        return;
    }
    choose(*found.place);
}

// Escape cancels only when the popup is closed; while it is open the key passes on, so the list
// can close first and the field stays. Returning true keeps the key from the field.
bool PlaceSearch::eventFilter(QObject *watched, QEvent *event) {
    if (watched == field_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !completer_->popup()->isVisible()) {
        cancel();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace noctarion
