// SPDX-License-Identifier: GPL-3.0-or-later
// The references for the start-up and memory figures: a bare Qt window of the main window's size with
// nothing in it, or (given --label) with one line of text in the main window's font, which shows what
// text alone costs a window: the style, the font database and a font loaded, a line shaped and drawn.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv) {
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(799, 479);
    if (withLabel) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        font.setBold(true);
        auto *label = new QLabel(QStringLiteral("Moon Rise:"), &window);
        label->setFont(font);
        label->move(698, 169);
    }
    window.show();
    return application.exec();
}
