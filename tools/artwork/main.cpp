// make_artwork: draws every picture Quenlark ships.
//   make_artwork <picture-folder> [<icon-folder>]   write the pictures (and the icon sizes)
//   make_artwork --contact-sheet <png>              lay them all out on one sheet for review
#include "artwork_set.h"
#include "contact_sheet.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Fonts need a GUI application, but nothing is shown: run headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);

    if (args.size() == 2 && args[0] == QLatin1String("--contact-sheet")) {
        if (quenlark::artwork::MakeContactSheet().save(args[1], "PNG"))
            return 0;
        std::fprintf(stderr, "make_artwork: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    if ((args.size() == 1 || args.size() == 2) && !args[0].startsWith(QLatin1Char('-')))
        return quenlark::artwork::WriteArtwork(args[0], args.value(1, args[0])) ? 0 : 1;

    std::fprintf(stderr,
                 "usage: make_artwork <picture-folder> [<icon-folder>]\n"
                 "       make_artwork --contact-sheet <png>\n");
    return 2;
}
