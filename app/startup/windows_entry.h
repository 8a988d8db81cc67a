#pragma once

#include "platform/design_faces.h"

// The one symbol the windows library exports: the program loads the library
// and calls it with its own arguments, unchanged, to start the windows. The
// program reads the font configuration meanwhile; the windows call
// `fontsReady` once, before their first font, which waits for that and
// answers the installed faces that stand in for the designs' missing ones,
// or a null pointer when it could not tell. (The program and its library are
// built and shipped together, so the answer is the shared C++ type.)
#define QUENLARK_WINDOWS_ENTRY "quenlark_windows_main"

extern "C" {
using QuenlarkFontsReady = const quenlark::platform::FaceStandIns* (*)();
using QuenlarkWindowsEntry = int (*)(int argc, char* argv[], QuenlarkFontsReady fontsReady);
}
