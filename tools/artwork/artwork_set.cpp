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
    pictures.append({QStringLiteral("BACKGROUND.png"), MakeBackground()});
    pictures.append({QStringLiteral("QUENLARK.png"), MakeLogo()});
    for (int value = 6; value <= 9; ++value)
        pictures.append({QStringLiteral("LINE_%1.png").arg(value), MakeLinePicture(value)});
    for (int index = 0; index < kToolbarPictureCount; ++index)
        pictures.append({QStringLiteral("TLB_%1.png").arg(index), MakeToolbarPicture(index)});
    pictures.append({QStringLiteral("LIST.png"), MakeListTile()});
    pictures.append({QStringLiteral("ZEN.jpg"), MakeZenPicture()});
    for (NamedPicture& picture : pictures)
        picture.image = ToShippedRgb(picture.image);
    return pictures;
}

bool WriteArtwork(const QString& pictureFolder, const QString& iconFolder)
{
    const QDir images(pictureFolder);
    const QDir icons(iconFolder);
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
        ok = (photo ? Save(picture.image, path, "JPEG", 92) : Save(picture.image, path, "PNG")) && ok;
    }
    for (int size : kProgramIconSizes) {
        const QString path = icons.filePath(QStringLiteral("quenlark-%1.png").arg(size));
        ok = Save(MakeProgramIcon(size).convertToFormat(QImage::Format_ARGB32), path, "PNG") && ok;
    }
    return ok;
}

} // namespace quenlark::artwork
