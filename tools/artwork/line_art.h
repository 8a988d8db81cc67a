#pragma once

#include <QImage>

namespace quenlark::artwork {

constexpr int kLinePictureWidth = 68;
constexpr int kLinePictureHeight = 8;

// The picture of a cast line, 6 to 9, in brown on pure white (white is drawn
// see-through over the figure): 7 a whole bar, 8 a broken bar, 9 a whole bar
// pierced at the centre, 6 a broken bar holding a dark square in its gap.
QImage MakeLinePicture(int value, int scale = 1);

} // namespace quenlark::artwork
