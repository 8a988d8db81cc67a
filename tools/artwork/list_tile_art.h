#pragma once

#include <QImage>

namespace quenlark::artwork {

// The 64 x 64 tile behind the saved-readings and browse lists: white with
// faint bars forming a six-line figure in the middle and a second one that
// only comes together where four tiles meet.
QImage MakeListTile(int scale = 1);

} // namespace quenlark::artwork
