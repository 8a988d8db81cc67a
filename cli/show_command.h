#pragma once

#include "cli/subcommand.h"

namespace quenlark::cli {

// quenlark show N [--section SECTION] [--json]: a hexagram's text.
extern const Subcommand kShowCommand;

// "Hexagram 24: Fu, Return", the heading of a hexagram in text output.
std::string HexagramTitle(int number);

} // namespace quenlark::cli
