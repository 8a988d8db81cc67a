#pragma once

// The one symbol the windows library exports: the program loads the library
// and calls it with its own arguments, unchanged, to start the windows. The
// program reads the font configuration meanwhile; the windows call
// `fontsReady` once, before their first font, which waits for that and
// answers the installed faces that stand in for the designs' missing ones,
// as names in pairs (face, then its stand-in) ending in a null pointer, or a
// null pointer when it could not tell.
#define QUENLARK_WINDOWS_ENTRY "quenlark_windows_main"

extern "C" {
using QuenlarkFontsReady = const char* const* (*)();
using QuenlarkWindowsEntry = int (*)(int argc, char* argv[], QuenlarkFontsReady fontsReady);
}
