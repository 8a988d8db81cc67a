#pragma once

#include "core/hexagram_tables.h"
#include "core/reading.h"

#include <string>
#include <string_view>

namespace quenlark {

// The words the figure draws, in one place, so that what a screen reader
// hears is what the figure shows.

// "27. I - The Corners of the Mouth (Providing Nourishment)".
std::string HexagramTitle(const HexRecord& record);
// The first cell of a trigram's row: "Ken, keeping still".
std::string TrigramSymbolAndName(const TrigramRecord& trigram);

// The two kinds of ruling line, each with its legend for one line and for
// several.
struct RulerLegend {
    std::string_view label;    // "Governing ruler"
    std::string_view labels;   // "Governing rulers"
    std::string_view meaning;  // what one such line does
    std::string_view meanings; // what several do
};
extern const RulerLegend kGoverningRuler;
extern const RulerLegend kConstitutingRuler;
// The legend as drawn beside the table, for `count` ruling lines (1 or more).
std::string RulerLegendText(const RulerLegend& legend, std::size_t count);

// What the figure shows when lines 1..count of row `which` are drawn: a short
// name and a whole description.
struct FigureWords {
    std::string name;
    std::string description;
};
FigureWords DescribeFigure(const Reading& reading, int which, int count);
// The same while casting blind: the lines are there, their values covered.
FigureWords DescribeCoveredFigure(int count);

} // namespace quenlark
