#pragma once

#include "platform/bitmap.h"
#include "platform/text_resources.h"

#include <QIcon>

#include <string_view>
#include <vector>

namespace quenlark::platform {

// A bitmap resource by name; a null image when there is none. On a screen
// whose device pixel ratio is above 1 the picture drawn at twice the size
// ("<name>@2x") is taken where there is one, carrying a ratio of 2, so it
// keeps its logical size and stays sharp.
Bitmap LoadBitmapResource(std::string_view name);
// The same at a given ratio, as a screen of that ratio would get it.
Bitmap LoadBitmapResource(std::string_view name, double devicePixelRatio);
// The icon resource "<name>-<size>" in each of `sizes` pixels.
QIcon LoadIconResource(std::string_view name, const std::vector<int>& sizes);
// Each picture is decoded once and then shared. The pictures named here, and
// the sizes of the icon `icon` (none when empty), are decoded on worker
// threads from now on, taken in turn: the icon first, then the pictures in
// their order; asking for one waits for it where it is not ready yet. Once per
// run; needs the application object.
void PrepareBitmapResources(const std::vector<std::string_view>& names, std::string_view icon = {},
                            const std::vector<int>& iconSizes = {});

} // namespace quenlark::platform
