// The reference for the start-up figure: a bare Qt window of the main window's size, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(799, 479);
    window.show();
    return application.exec();
}
