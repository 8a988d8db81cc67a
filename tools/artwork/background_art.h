#pragma once

#include <QImage>

namespace quenlark::artwork {

// 100 x 100 light grey-beige paper texture. Every window tiles it and tints
// it to the button face, so it must repeat without a visible seam and its
// grain must stay quiet enough to sit behind controls.
QImage MakeBackground(int scale = 1);

} // namespace quenlark::artwork
