// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the window's nine lists (their row counts and sizes) as ListBox or as QListView with a lazy
// model and uniform row heights: made, shown and painted once, then gone. Prints the mean wall time of
// `runs` starts after one start that warms the fonts; "none" starts the window alone, the common part.
//
//   list_start listbox|listview|none [runs]
//   valgrind --tool=callgrind --toggle-collect='*startLists*' build/bench/lists/list_start listbox 1
#include "controls/ListBox.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using noctarion::ListBox;

struct ListShape {
    int rows;
    QRect geometry;
};
// The zone list, the year and month lists, and the place's six lists.
const ListShape WindowLists[] = {
    {25, {310, 24, 360, 61}},  {801, {311, 104, 50, 129}}, {12, {363, 104, 41, 129}},
    {180, {179, 310, 73, 52}}, {100, {253, 310, 56, 52}},  {362, {179, 362, 73, 52}},
    {100, {253, 362, 56, 52}}, {60, {253, 310, 56, 52}},   {60, {253, 362, 56, 52}},
};
constexpr int RowHeight = 13;

QString rowText(int row) {
    return QStringLiteral("%1°N").arg(row, 2, 10, QLatin1Char('0'));
}

// Rows formed when the view asks for them.
class LazyRows : public QAbstractListModel {
public:
    LazyRows(int count, QObject *parent) : QAbstractListModel(parent), count_(count) {}
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role == Qt::DisplayRole)
            return rowText(index.row());
        if (role == Qt::SizeHintRole)
            return QSize(0, RowHeight);
        return {};
    }

private:
    int count_;
};

QWidget *makeListBox(const ListShape &shape, QWidget *parent) {
    auto *box = new ListBox(QStringLiteral("list"), RowHeight, parent);
    box->setRows(shape.rows, rowText);
    box->setGeometry(shape.geometry);
    return box;
}

QWidget *makeNothing(const ListShape &, QWidget *) {
    return nullptr;
}

QWidget *makeListView(const ListShape &shape, QWidget *parent) {
    auto *view = new QListView(parent);
    view->setUniformItemSizes(true);
    view->setModel(new LazyRows(shape.rows, view));
    view->setGeometry(shape.geometry);
    return view;
}

// Kept out of line so that callgrind can count it alone.
[[gnu::noinline]] void startLists(const std::function<QWidget *(const ListShape &, QWidget *)> &make) {
    QWidget window;
    window.resize(799, 479);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    window.setFont(font);
    for (const ListShape &shape : WindowLists)
        make(shape, &window);
    window.show();
    QApplication::processEvents();
    (void)window.grab();
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const char *kind = argc > 1 ? argv[1] : "listbox";
    const int runs = argc > 2 ? std::atoi(argv[2]) : 50;
    const auto make = std::strcmp(kind, "listview") == 0 ? makeListView
                      : std::strcmp(kind, "none") == 0   ? makeNothing
                                                         : makeListBox;
    startLists(make); // fonts and styles warm
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < runs; ++i)
        startLists(make);
    std::printf("%s: %.3f ms a start (%d runs)\n", kind,
                static_cast<double>(clock.nsecsElapsed()) / 1e6 / runs, runs);
    return 0;
}
