#pragma once

namespace quenlark {

// The program: checks the screen, prepares what every window shares, shows
// the main window and runs until it has been closed.
int Main(int argc, char* argv[]);

} // namespace quenlark
