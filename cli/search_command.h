#pragma once

#include "cli/subcommand.h"

namespace quenlark::cli {

// quenlark search TEXT [--case] [--in KINDS] [--json]: every match, in the
// order in which the search window's Find and Find Next show them.
extern const Subcommand kSearchCommand;

} // namespace quenlark::cli
