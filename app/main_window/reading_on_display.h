#pragma once

#include "core/cast_odds.h"

#include <optional>
#include <string>

namespace quenlark {

// What the main window shows, as far as a report of it needs to know beyond
// the lines: whether it is a reading or a hexagram browsed alone, when the
// reading was made and how.
struct ReadingOnDisplay {
    enum class Kind { None, Reading, Browse };
    Kind kind = Kind::None;
    std::string date;                 // as the journal writes it
    std::optional<LineMethod> method; // unknown for a reloaded reading
};

} // namespace quenlark
