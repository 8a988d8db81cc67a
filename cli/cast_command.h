#pragma once

#include "cli/subcommand.h"

namespace quenlark::cli {

// quenlark cast [--method yarrow|coins] [--question TEXT] [--save [--comment
// TEXT]] [--json]: six lines by the chosen odds, the reading printed and, on
// request, saved as the Save button saves it.
extern const Subcommand kCastCommand;

} // namespace quenlark::cli
