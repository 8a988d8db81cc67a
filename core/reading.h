#pragma once

#include "core/line_value.h"

#include <array>
#include <cstdint>

namespace quenlark {

// The one reading the main window holds: the lines as cast (row 0, the first
// hexagram) and as they stand once the moving lines have turned (row 1, the
// final hexagram). Positions run 1..6 from the bottom up.
class Reading {
public:
    static constexpr int kFirst = 0;
    static constexpr int kFinal = 1;

    // Row 0..63 of the lines in row `which`: yang lines weigh 2^(position-1).
    int HexRowOf(int which) const;

    // True when the line cast at `position` is an old line (6 or 9).
    bool IsMoving(int position) const;

    // Stores a cast line in both rows.
    void StoreLine(int position, LineValue value);

    // Derives both hexagrams once the sixth line is stored.
    void CompleteReading();

    // What AddLine did with a line.
    enum class Added { Nothing, Line, SixthLine };

    // Stores `value` at the next place. The sixth line completes the reading:
    // both hexagrams are derived then. A complete reading takes no more lines
    // until it is reset (Nothing, and nothing changes).
    [[nodiscard]] Added AddLine(LineValue value);

    // Takes the last line added back: its place is the next to fill, and its
    // values are overwritten then. False when no line is there.
    bool TakeBackLine();

    // Back to no line; the values stay until overwritten.
    void ResetReading() { nextLine_ = 1; }

    // Rebuilds the lines of a saved reading from its two hexagram numbers.
    // Numbers outside 1..64 change nothing and return false.
    bool RebuildFromNumbers(int first, int final);

    // Sets up row 0 for showing one hexagram alone; row 1 is left as it was.
    // A number outside 1..64 changes nothing and returns false.
    bool SetBrowseLines(int number);

    LineValue line(int which, int position) const { return lines_.at(Index(which)).at(Index(position - 1)); }
    int hexRow(int which) const { return hexRow_.at(Index(which)); }
    int nextLine() const { return nextLine_; }
    int lineCount() const { return nextLine_ - 1; }
    bool IsComplete() const { return nextLine_ > kLineCount; }

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    std::array<std::array<LineValue, kLineCount>, 2> lines_{};
    std::array<std::int32_t, 2> hexRow_{};
    std::int32_t nextLine_ = 1;
};

} // namespace quenlark
