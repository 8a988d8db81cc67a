#pragma once

#include <string>

namespace quenlark {

// The caption tip of a manual line button: "Add a nine in the fifth place".
// Past the sixth place the tip is the word alone. "begining" is the program's
// own spelling.
std::string ManualLineTip(int value, int nextLine);

// The caption tip of the button that takes the last manual line back.
std::string DeleteLineTip(int nextLine);

} // namespace quenlark
