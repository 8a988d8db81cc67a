#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace quenlark::artwork {

struct NamedPicture {
    QString fileName; // as shipped in resources/images, e.g. "TLB_0.png"
    QImage image;
};

// Every picture the program ships, in the order the contact sheet shows them.
QList<NamedPicture> MakeShippedPictures();

// Writes the pictures into `pictureFolder` and the program icon, one file
// quenlark-<size>.png per size, into `iconFolder`; both are created when
// missing. Returns false, after reporting on stderr, when a file cannot be
// written.
bool WriteArtwork(const QString& pictureFolder, const QString& iconFolder);

} // namespace quenlark::artwork
