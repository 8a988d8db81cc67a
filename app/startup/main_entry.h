#pragma once

#include "platform/design_faces.h"

#include <functional>

namespace quenlark {

// Waits, where given, for the font configuration read beside the start, and
// answers the installed faces that stand in for the designs' missing ones
// (null when unknown).
using FontsReady = std::function<const platform::FaceStandIns*()>;

// The program: checks the screen, prepares what every window shares, shows
// the main window and runs until it has been closed.
int Main(int argc, char* argv[], const FontsReady& fontsReady = {});

} // namespace quenlark
