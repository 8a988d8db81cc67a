#pragma once

namespace quenlark {

// The hexagrams a reader of the classic sets beside one hexagram, by row
// (yang line at position p weighs 2^(p-1)).

// Lines 2-4 as the lower trigram and lines 3-5 as the upper one.
constexpr int NuclearRow(int row) { return ((row >> 1) & 7) | (((row >> 2) & 7) << 3); }

// The figure turned upside down: line p takes the place of line 7 - p.
constexpr int InverseRow(int row)
{
    int turned = 0;
    for (int bit = 0; bit < 6; ++bit)
        if ((row >> bit) & 1)
            turned |= 1 << (5 - bit);
    return turned;
}

// Every line changed into its opposite.
constexpr int OppositeRow(int row) { return row ^ 63; }

} // namespace quenlark
