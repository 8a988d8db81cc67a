// The yardsticks for the program's start: a bare Qt window of the main
// window's size that shows and runs until it is closed; with --text-box it
// holds one text box, the least any program with a question box can do.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool withTextBox = argc > 1 && std::strcmp(argv[1], "--text-box") == 0;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(533, 638);
    if (withTextBox) {
        auto* box = new QLineEdit(&window);
        box->setGeometry(10, 70, 513, 21);
        box->setFocus();
    }
    window.show();
    return QApplication::exec();
}
