#pragma once

#include "platform/design_faces.h"

#include <optional>

namespace quenlark {

// Asks fontconfig, through the library the caller has opened (`fontconfig`,
// from dlopen) and after its FcInit, which installed family stands in for
// each face of the designs that is not installed: the family of its best
// match, as Qt's own fallback would take. Nothing when the library lacks a
// function this needs.
std::optional<platform::FaceStandIns> FindFaceStandIns(void* fontconfig);

} // namespace quenlark
