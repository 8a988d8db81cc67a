#pragma once

#include <QImage>

namespace quenlark::artwork {

constexpr int kZenWidth = 500;
constexpr int kZenHeight = 375;

// The picture that fills the text panel while no text is shown: ranges of
// mountains fading into mist, painted in ink washes on warm paper, with a
// pale sun, pines on the near cliff, a boat on the still water and a seal.
QImage MakeZenPicture(int scale = 1);

} // namespace quenlark::artwork
