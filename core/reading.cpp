/*
 * Keeps Reading's two rows of lines: row 0 holds the lines as cast, and row 1 holds them with
 * moving lines turned over. Both hexagram rows are derived only when the sixth line arrives. Saved
 * readings and browsing skip casting and fill the rows from hexagram numbers through the tables.
 */
#include "core/reading.h"

#include "core/hexagram_tables.h"

namespace quenlark {

namespace {

// Meant only for table patterns, which hold nothing but '7' and '8'; any other character would
// read as 8.
LineValue DigitValue(char digit) { return digit == '7' ? 7 : 8; }

} // namespace

// Values 7,8,8,9,8,8 have odd (yang) values at positions 1 and 4, giving row 1 + 8 = 9, which is
// Chên.
int Reading::HexRowOf(int which) const
{
    int row = 0;
    const auto& values = lines_.at(Index(which));
    for (int i = 0; i < kLineCount; ++i)
        if (IsYang(values[Index(i)]))
            row += 1 << i;
    return row;
}

bool Reading::IsMoving(int position) const { return IsMovingValue(line(kFirst, position)); }

void Reading::StoreLine(int position, LineValue value)
{
    lines_.at(Index(kFirst)).at(Index(position - 1)) = value;
    lines_.at(Index(kFinal)).at(Index(position - 1)) = FinalValue(value);
}

void Reading::CompleteReading()
{
    hexRow_[Index(kFirst)] = HexRowOf(kFirst);
    hexRow_[Index(kFinal)] = HexRowOf(kFinal);
}

Reading::Added Reading::AddLine(LineValue value)
{
    if (IsComplete())
        return Added::Nothing;
    // Uses the 1-based place before it advances, because StoreLine subtracts one itself.
    StoreLine(nextLine_, value);
    ++nextLine_;
    if (!IsComplete())
        return Added::Line;
    CompleteReading();
    return Added::SixthLine;
}

bool Reading::TakeBackLine()
{
    // A complete reading can also be taken back, which reopens place 6. Its hexRow_ values stay
    // stale until a sixth line completes the reading again.
    if (nextLine_ <= 1)
        return false;
    --nextLine_;
    return true;
}

bool Reading::RebuildFromNumbers(int first, int final)
{
    if (!IsHexagramNumber(first) || !IsHexagramNumber(final))
        return false;
    // Read straight from the index: both numbers were checked just above, so neither entry read
    // here is -1.
    hexRow_[Index(kFirst)] = HexIndexByNumber[Index(first)];
    hexRow_[Index(kFinal)] = HexIndexByNumber[Index(final)];
    const std::string_view from = HexByNumber(first).pattern;
    const std::string_view to = HexByNumber(final).pattern;
    // For first 1 ("777777") and final 2 ("888888"), every line differs and becomes 8, so row 0
    // ends up as six 9s.
    for (int i = 0; i < kLineCount; ++i) {
        const LineValue now = DigitValue(from[Index(i)]);
        const LineValue then = DigitValue(to[Index(i)]);
        // A line that differs moved: yin that became yang was a 6, yang that became yin a 9.
        lines_[Index(kFirst)][Index(i)] = now == then ? now : (then == 7 ? 6 : 9);
        lines_[Index(kFinal)][Index(i)] = then;
    }
    return true;
}

bool Reading::SetBrowseLines(int number)
{
    if (!IsHexagramNumber(number))
        return false;
    hexRow_[Index(kFirst)] = HexIndexByNumber[Index(number)];
    const std::string_view pattern = HexByNumber(number).pattern;
    for (int i = 0; i < kLineCount; ++i)
        lines_[Index(kFirst)][Index(i)] = DigitValue(pattern[Index(i)]);
    return true;
}

} // namespace quenlark
