#pragma once

#include <string>
#include <string_view>

namespace quenlark {

// The browse list holds one item per hexagram, in number order, so that an
// item's place is its number. Both take a number 1..64.

// The number, ". " and the romanized name: "1. Ch'ien".
std::string LookItemText(int number);
// The English name, shown as the item's tip.
std::string_view LookItemTip(int number);

} // namespace quenlark
