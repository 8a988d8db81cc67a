/*
 * Builds every shipped picture and writes them to disk. MakeShippedPictures calls each generator
 * at scales 1 and 2, then passes every image through ToShippedRgb. WriteArtwork saves that list
 * into the picture folder, choosing JPEG or PNG from the file name. It then draws the program icon
 * at each listed size and saves it separately, outside the list and with its alpha kept.
 */
#include "artwork_set.h"

#include "art_image.h"
#include "background_art.h"
#include "line_art.h"
#include "list_tile_art.h"
#include "logo_art.h"
#include "program_icon_art.h"
#include "toolbar_art.h"
#include "zen_art.h"

#include <QDir>

#include <cstdio>

namespace quenlark::artwork {

namespace {

// A quality of -1 leaves Qt's default. On failure the path is reported, and the caller may go on
// with other files.
bool Save(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "make_artwork: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

QList<NamedPicture> MakeShippedPictures()
{
    QList<NamedPicture> pictures;
    // Each picture is kept in the form it is written in, so the contact sheet
    // shows exactly the shipped pixels (short of the JPEG's compression).
    // Pictures the program draws at the screen's pixel ratio come twice: as
    // designed, and drawn at twice the size ("@2x") for high-DPI screens.
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        pictures.append({QStringLiteral("BACKGROUND%1.png").arg(suffix), MakeBackground(scale)});
        pictures.append({QStringLiteral("QUENLARK%1.png").arg(suffix), MakeLogo(scale)});
        // Values 6 to 9 give LINE_6 to LINE_9, plus LINE_6@2x to LINE_9@2x on the second scale.
        for (int value = 6; value <= 9; ++value)
            pictures.append({QStringLiteral("LINE_%1%2.png").arg(value).arg(suffix), MakeLinePicture(value, scale)});
        for (int index = 0; index < kToolbarPictureCount; ++index)
            pictures.append({QStringLiteral("TLB_%1%2.png").arg(index).arg(suffix), MakeToolbarPicture(index, scale)});
        pictures.append({QStringLiteral("LIST%1.png").arg(suffix), MakeListTile(scale)});
        pictures.append({QStringLiteral("ZEN%1.jpg").arg(suffix), MakeZenPicture(scale)});
    }
    // The conversion runs once over the finished list, so every generator's output gets the 24-bit
    // form and the silver nudge.
    for (NamedPicture& picture : pictures)
        picture.image = ToShippedRgb(picture.image);
    return pictures;
}

bool WriteArtwork(const QString& pictureFolder, const QString& iconFolder)
{
    const QDir images(pictureFolder);
    const QDir icons(iconFolder);
    // mkpath(".") creates the folder and any missing parents. Both folders must exist before any
    // file is written, and the first failure stops everything.
    for (const QDir& folder : {images, icons}) {
        if (!folder.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "make_artwork: cannot create %s\n", qPrintable(folder.path()));
            return false;
        }
    }
    bool ok = true;
    for (const NamedPicture& picture : MakeShippedPictures()) {
        const QString path = images.filePath(picture.fileName);
        const bool photo = picture.fileName.endsWith(QLatin1String(".jpg"));
        // The call comes before `&& ok`, so every picture is still attempted after an earlier
        // failure, and ok ends false if any save failed.
        ok = (photo ? Save(picture.image, path, "JPEG", 92) : Save(picture.image, path, "PNG")) && ok;
    }
    for (int size : kProgramIconSizes) {
        const QString path = icons.filePath(QStringLiteral("quenlark-%1.png").arg(size));
        // Icons skip ToShippedRgb and are saved as ARGB32, so their transparency survives.
        ok = Save(MakeProgramIcon(size).convertToFormat(QImage::Format_ARGB32), path, "PNG") && ok;
    }
    return ok;
}

} // namespace quenlark::artwork
