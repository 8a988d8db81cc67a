#pragma once

#include <QImage>

namespace quenlark::tools {

// A 16 x 16 picture on the default mask colour (192, 192, 192): a red disc
// with a dark outline and a small blue square, so the mask, greyscale and
// dark-pixel drawing all show.
QImage SmallSamplePicture();

// A toolbar picture: the program's own when it is built in, else a drawn one.
QImage ToolbarPicture(int index);

} // namespace quenlark::tools
