/*
 * Maps a section name to its index by scanning kSectionNames from 1, so the empty entry 0 never
 * matches.
 */
#include "cli/section_names.h"

namespace quenlark::cli {

std::optional<int> SectionByName(std::string_view name)
{
    for (int index = 1; index < static_cast<int>(kSectionNames.size()); ++index) {
        if (kSectionNames[static_cast<std::size_t>(index)] == name)
            return index;
    }
    return std::nullopt;
}

} // namespace quenlark::cli
