/*
 * Builds the tips of the manual line buttons from a line value and the number of the next line.
 */
#include "app/casting/manual_tips.h"

#include "core/line_places.h"

#include <array>

namespace quenlark {

std::string ManualLineTip(int value, int nextLine)
{
    static constexpr std::array<const char*, 4> kWords = {"six", "seven", "eight", "nine"};
    // value must be 6..9, since at() throws std::out_of_range otherwise.
    std::string tip = std::string("Add a ") + kWords.at(static_cast<std::size_t>(value - 6));
    if (nextLine >= 1 && nextLine <= 6)
        tip += kLinePlacePhrases[static_cast<std::size_t>(nextLine - 1)];
    return tip;
}

std::string DeleteLineTip(int nextLine) { return "Delete line " + std::to_string(nextLine - 1); }

} // namespace quenlark
