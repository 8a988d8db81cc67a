// The yardstick for the program's start: a bare Qt window of the main
// window's size that shows and runs until it is closed.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(533, 638);
    window.show();
    return QApplication::exec();
}
