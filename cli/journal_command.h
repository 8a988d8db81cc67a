#pragma once

#include "cli/subcommand.h"

namespace quenlark::cli {

// quenlark journal ACTION [FILE] [--json]: the saved readings, as the
// saved-readings window keeps them.
extern const Subcommand kJournalCommand;

} // namespace quenlark::cli
