// Draws the button gallery to the PNG named on the command line.

#include "tools/button_gallery/gallery_sheet.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: button_gallery <output.png>\n");
        return 2;
    }
    const QImage sheet = quenlark::tools::DrawButtonGallery();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "button_gallery: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
