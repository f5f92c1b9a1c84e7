// SPDX-License-Identifier: GPL-3.0-or-later
// The references for the start-up and memory figures, each a Qt window of the main window's size:
//   (no argument)  bare, with nothing in it;
//   --label        with one line of text in the main window's font, which shows what text alone costs a
//                  window: the style, the font database and a font loaded, a line shaped and drawn;
//   --plain        with about the main window's controls made the plain way: 60 labels in its four fonts,
//                  6 lists of 100 rows, a 7 x 6 grid of days, 4 pictures (its background, map, a Moon and a
//                  button, decoded from PNG), all standard widgets.
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTableWidget>
#include <QWidget>

#include <cstring>

namespace {

QFont windowFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void addPicture(QWidget *window, const char *resource, int x, int y) {
    auto *picture = new QLabel(window);
    picture->setPixmap(QPixmap(QString::fromLatin1(resource)));
    picture->move(x, y);
    picture->adjustSize();
}

void addPlainControls(QWidget *window) {
    addPicture(window, ":/plain/Image29.png", 0, 0);
    addPicture(window, ":/plain/Image13.png", 5, 5);
    addPicture(window, ":/plain/map.png", 311, 235);
    addPicture(window, ":/plain/exitimg.png", 690, 19);

    // The window's four fonts: 11 pixels, 11 bold, 13 bold and 16 bold.
    const QFont fonts[] = {windowFont(11, false), windowFont(11, true), windowFont(13, true),
                           windowFont(16, true)};
    const char *const texts[] = {"Moon Rise:",   "18:23:55",  "Time Zone:",      "First Quarter:",
                                 "Sun Transit:", "380364 km", "Decimal Degrees", "30°N.00 18°E.00",
                                 "Homepage:",    "100%"};
    // Where the main window has its labels: below the Moon, right of the lists, below the map.
    const auto placeOf = [](int i) {
        if (i < 30)
            return QPoint(8 + 100 * (i % 3), 310 + 16 * (i / 3));
        if (i < 40)
            return QPoint(690, 140 + 26 * (i - 30));
        return QPoint(311 + 92 * ((i - 40) % 4), 418 + 12 * ((i - 40) / 4));
    };
    for (int i = 0; i < 60; ++i) {
        auto *label = new QLabel(QString::fromUtf8(texts[i % std::size(texts)]), window);
        label->setFont(fonts[i % std::size(fonts)]);
        label->move(placeOf(i));
        label->adjustSize();
    }

    for (int list = 0; list < 6; ++list) {
        auto *rows = new QListWidget(window);
        rows->setFont(fonts[0]);
        for (int row = 0; row < 100; ++row)
            rows->addItem(QStringLiteral("%1°N").arg(row));
        rows->setGeometry(311 + 62 * list, 150, 56, 80);
    }

    auto *grid = new QTableWidget(6, 7, window);
    grid->setFont(fonts[0]);
    grid->verticalHeader()->hide();
    grid->setHorizontalHeaderLabels({QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                                     QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                                     QStringLiteral("Sat")});
    for (int day = 0; day < 42; ++day)
        grid->setItem(day / 7, day % 7, new QTableWidgetItem(QString::number(day % 31 + 1)));
    grid->horizontalHeader()->setDefaultSectionSize(38);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setGeometry(409, 5, 272, 140);
}

} // namespace

int main(int argc, char **argv) {
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    const bool plain = argc > 1 && std::strcmp(argv[1], "--plain") == 0;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(799, 479);
    if (withLabel) {
        auto *label = new QLabel(QStringLiteral("Moon Rise:"), &window);
        label->setFont(windowFont(11, true));
        label->move(698, 169);
    }
    if (plain)
        addPlainControls(&window);
    window.show();
    return application.exec();
}
