#pragma once

// The one symbol the windows library exports: the program loads the library
// and calls it with its own arguments, unchanged, to start the windows.
#define QUENLARK_WINDOWS_ENTRY "quenlark_windows_main"

extern "C" {
using QuenlarkWindowsEntry = int (*)(int argc, char* argv[]);
}
