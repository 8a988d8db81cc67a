#pragma once

namespace quenlark {

// Loads the windows library from the program's private folder (found through
// the program's RUNPATH) and runs the windows with these arguments. A library
// that cannot be loaded is said on stderr and gives exit status 1.
int StartWindows(int argc, char* argv[]);

} // namespace quenlark
