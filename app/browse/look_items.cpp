/*
 * Builds a browse item's caption and tip from the table entry for its hexagram number.
 */
#include "app/browse/look_items.h"

#include "core/hexagram_tables.h"

namespace quenlark {

std::string LookItemText(int number)
{
    return std::to_string(number) + ". " + std::string(HexByNumber(number).romanName);
}

std::string_view LookItemTip(int number) { return HexByNumber(number).englishName; }

} // namespace quenlark
