// The yardstick of the command line: a bare QtCore program that prints one line.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    std::puts("Hexagram 1");
    return 0;
}
