#pragma once

#include <QImage>
#include <array>

namespace quenlark::artwork {

inline constexpr std::array<int, 6> kProgramIconSizes = {16, 32, 48, 64, 128, 256};

// The program's icon at one size: a hexagram of brown bars on a rounded
// golden tile, with a transparent surround. Each size is laid out on whole
// pixels of its own, so the bars stay sharp where scaling would blur them.
QImage MakeProgramIcon(int size);

} // namespace quenlark::artwork
