#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quenlark::platform {

// The faces the program's designs name. Few are installed on a Linux
// desktop, and the font system's search for what stands in for a missing one
// is slow, so it is made once per face, before the windows need a font.
inline constexpr std::array<std::string_view, 5> kDesignFaces{"Tahoma", "Verdana", "DejaVu Sans Condensed", "Wingdings",
                                                              "Webdings"};

// A face the designs name that is not installed, and the installed family
// that stands in for it.
struct FaceStandIn {
    std::string face;
    std::string standIn;
    bool operator==(const FaceStandIn&) const = default;
};
using FaceStandIns = std::vector<FaceStandIn>;

} // namespace quenlark::platform
