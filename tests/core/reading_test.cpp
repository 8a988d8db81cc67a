/*
 * Tests Reading, which takes lines bottom to top through AddLine and, on the sixth, derives the
 * rows of a first and a final hexagram. Other tests rebuild a reading from two hexagram numbers,
 * browse a hexagram, take lines back and reset. CastReading builds finished readings directly from
 * six values. Row collects either row of a reading into the same bottom-first array, so that
 * results compare against literal expectations.
 */
#include "core/hexagram_tables.h"
#include "core/reading.h"

#include "tests/fakes/cast_reading.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace quenlark {
namespace {

using testing_support::CastReading;
using testing_support::Lines;

Lines Row(const Reading& reading, int which)
{
    Lines lines{};
    for (int i = 1; i <= 6; ++i)
        lines[static_cast<std::size_t>(i - 1)] = reading.line(which, i);
    return lines;
}

// One cast, bottom line first, with the hexagram numbers it must give before and after its moving
// lines change.
struct CastCase {
    const char* name;
    Lines cast;
    int firstNumber;
    int finalNumber;
};

// Lets gtest print a failing case by its name and fields instead of as raw bytes.
void PrintTo(const CastCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("cast", c.cast)("firstNumber", c.firstNumber)("finalNumber", c.finalNumber);
}

class CastLines : public testing::TestWithParam<CastCase> {};

TEST_P(CastLines, DerivesBothHexagramsAndTheFinalRow)
{
    const CastCase& c = GetParam();
    const Reading reading = CastReading(c.cast);
    EXPECT_EQ(HexByRow(reading.hexRow(Reading::kFirst)).number, c.firstNumber);
    EXPECT_EQ(HexByRow(reading.hexRow(Reading::kFinal)).number, c.finalNumber);
    for (int i = 1; i <= 6; ++i) {
        const LineValue cast = c.cast[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(reading.line(Reading::kFirst, i), cast);
        // In the final row an old yin 6 becomes a young yang 7 and an old yang 9 becomes a young
        // yin 8; 7 and 8 stay as they are.
        EXPECT_EQ(reading.line(Reading::kFinal, i), cast == 6 ? 7 : cast == 9 ? 8 : cast);
        EXPECT_EQ(reading.IsMoving(i), cast == 6 || cast == 9);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, CastLines,
                         testing::Values(CastCase{"AllOldYin", {6, 6, 6, 6, 6, 6}, 2, 1},
                                         CastCase{"AllOldYang", {9, 9, 9, 9, 9, 9}, 1, 2},
                                         CastCase{"NoMovingLine", {7, 8, 8, 8, 8, 8}, 24, 24},
                                         CastCase{"Alternating", {6, 9, 6, 9, 6, 9}, 64, 63},
                                         CastCase{"LinesTwoAndFive", {7, 9, 8, 8, 6, 7}, 41, 42}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two hexagram numbers and the rows a rebuild must produce from them, bottom line first.
struct RebuildCase {
    const char* name;
    int first;
    int final;
    Lines firstRow;
    Lines finalRow;
};

void PrintTo(const RebuildCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("first", c.first)("final", c.final)("firstRow", c.firstRow)("finalRow", c.finalRow);
}

class Rebuild : public testing::TestWithParam<RebuildCase> {};

TEST_P(Rebuild, RestoresTheLinesAsIfTheyHadBeenCast)
{
    const RebuildCase& c = GetParam();
    Reading reading;
    ASSERT_TRUE(reading.RebuildFromNumbers(c.first, c.final));
    EXPECT_EQ(Row(reading, Reading::kFirst), c.firstRow);
    EXPECT_EQ(Row(reading, Reading::kFinal), c.finalRow);
    EXPECT_EQ(reading.hexRow(Reading::kFirst), HexIndexByNumber[static_cast<std::size_t>(c.first)]);
    EXPECT_EQ(reading.hexRow(Reading::kFinal), HexIndexByNumber[static_cast<std::size_t>(c.final)]);
    // Casting the rebuilt first row gives the same reading back.
    const Reading recast = CastReading(Row(reading, Reading::kFirst));
    EXPECT_EQ(recast.hexRow(Reading::kFinal), reading.hexRow(Reading::kFinal));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, Rebuild,
    testing::Values(RebuildCase{"CreativeToReceptive", 1, 2, {9, 9, 9, 9, 9, 9}, {8, 8, 8, 8, 8, 8}},
                    RebuildCase{"OnlyLineOneMoves", 24, 2, {9, 8, 8, 8, 8, 8}, {8, 8, 8, 8, 8, 8}},
                    RebuildCase{"YinTurnsYang", 2, 24, {6, 8, 8, 8, 8, 8}, {7, 8, 8, 8, 8, 8}},
                    RebuildCase{"Unchanged", 63, 63, {7, 8, 7, 8, 7, 8}, {7, 8, 7, 8, 7, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each refused pair has at least one number outside 1 to 64. The earlier rebuild from 24 to 2 must
// survive every refusal: its first row stays {9,8,8,8,8,8} and its final row stays 0, hexagram 2's
// row.
TEST(Reading, RebuildRefusesNumbersOutsideTheTableAndChangesNothing)
{
    Reading reading;
    ASSERT_TRUE(reading.RebuildFromNumbers(24, 2));
    for (auto [first, final] : {std::pair{0, 2}, {2, 65}, {-1, -1}, {65, 1}}) {
        EXPECT_FALSE(reading.RebuildFromNumbers(first, final));
        EXPECT_EQ(Row(reading, Reading::kFirst), (Lines{9, 8, 8, 8, 8, 8}));
        EXPECT_EQ(reading.hexRow(Reading::kFinal), 0);
    }
}

// Casting all 6s gives a final row of all 7s. Browsing hexagram 1 then sets the first row to all
// 7s as well, so both rows read 63, and browsing 0 or 65 is refused without change.
TEST(Reading, BrowseLinesSetOnlyTheFirstRow)
{
    Reading reading = CastReading({6, 6, 6, 6, 6, 6});
    ASSERT_TRUE(reading.SetBrowseLines(1));
    EXPECT_EQ(Row(reading, Reading::kFirst), (Lines{7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(reading.hexRow(Reading::kFirst), 63);
    EXPECT_EQ(Row(reading, Reading::kFinal), (Lines{7, 7, 7, 7, 7, 7})); // from the cast, untouched
    EXPECT_EQ(reading.hexRow(Reading::kFinal), 63);
    EXPECT_FALSE(reading.SetBrowseLines(0));
    EXPECT_FALSE(reading.SetBrowseLines(65));
    EXPECT_EQ(reading.hexRow(Reading::kFirst), 63);
}

// Adds the lines one by one, each expected to be taken without completing
// the reading.
void AddUnfinished(Reading& reading, std::initializer_list<LineValue> lines)
{
    for (const LineValue value : lines)
        ASSERT_EQ(reading.AddLine(value), Reading::Added::Line);
}

TEST(Reading, ResetOnlyRewindsTheNextLine)
{
    Reading reading;
    AddUnfinished(reading, {9, 8, 7, 6, 7});
    ASSERT_EQ(reading.AddLine(8), Reading::Added::SixthLine);
    reading.ResetReading();
    EXPECT_EQ(reading.nextLine(), 1);
    EXPECT_FALSE(reading.IsComplete());
    EXPECT_EQ(reading.line(Reading::kFirst, 1), 9);
    // The next reading starts at the bottom again.
    EXPECT_EQ(reading.AddLine(6), Reading::Added::Line);
    EXPECT_EQ(reading.line(Reading::kFirst, 1), 6);
    EXPECT_EQ(reading.lineCount(), 1);
}

TEST(Reading, TheSixthLineCompletesOnceAndTheReadingThenTakesNoMore)
{
    const Lines cast{7, 9, 8, 8, 6, 7};
    Reading reading;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(reading.AddLine(cast[static_cast<std::size_t>(i)]), Reading::Added::Line) << i;
        EXPECT_EQ(reading.lineCount(), i + 1);
        EXPECT_EQ(reading.nextLine(), i + 2);
        EXPECT_FALSE(reading.IsComplete());
    }
    EXPECT_EQ(reading.hexRow(Reading::kFirst), 0); // not derived before the sixth
    // Only the sixth line returns SixthLine, and only at that point are both hexagram rows
    // derived.
    EXPECT_EQ(reading.AddLine(cast[5]), Reading::Added::SixthLine);
    EXPECT_TRUE(reading.IsComplete());
    EXPECT_EQ(HexByRow(reading.hexRow(Reading::kFirst)).number, 41);
    EXPECT_EQ(HexByRow(reading.hexRow(Reading::kFinal)).number, 42);
    EXPECT_EQ(Row(reading, Reading::kFirst), cast);

    // After completion, AddLine returns Nothing and leaves the lines, the count and both hexagrams
    // as they were.
    for (const LineValue extra : {6, 9}) {
        EXPECT_EQ(reading.AddLine(extra), Reading::Added::Nothing);
        EXPECT_EQ(reading.lineCount(), 6);
        EXPECT_EQ(Row(reading, Reading::kFirst), cast);
        EXPECT_EQ(HexByRow(reading.hexRow(Reading::kFinal)).number, 42);
    }
}

// TakeBackLine fails when no line has been added, including right after ResetReading.
TEST(Reading, TakeBackNeedsALine)
{
    Reading reading;
    EXPECT_FALSE(reading.TakeBackLine());
    EXPECT_EQ(reading.nextLine(), 1);
    AddUnfinished(reading, {9, 9});
    EXPECT_TRUE(reading.TakeBackLine());
    EXPECT_TRUE(reading.TakeBackLine());
    EXPECT_FALSE(reading.TakeBackLine());
    EXPECT_EQ(reading.lineCount(), 0);
    AddUnfinished(reading, {9});
    reading.ResetReading();
    EXPECT_FALSE(reading.TakeBackLine());
}

// A line that is taken back and then added again rewrites its slot in both rows: 6 in the first
// row and 7 in the final row.
TEST(Reading, ALineTakenBackIsOverwrittenInBothRows)
{
    Reading reading;
    AddUnfinished(reading, {9, 9});
    ASSERT_TRUE(reading.TakeBackLine());
    EXPECT_EQ(reading.nextLine(), 2);
    AddUnfinished(reading, {6});
    EXPECT_EQ(reading.line(Reading::kFirst, 2), 6);
    EXPECT_EQ(reading.line(Reading::kFinal, 2), 7);
    EXPECT_EQ(reading.line(Reading::kFirst, 1), 9); // below it, untouched
}

// Five 7s with a 9 on top give hexagram 1 in the first row, since 7 and 9 are both yang; the final
// row {7,7,7,7,7,8} gives hexagram 43.
TEST(Reading, TakingBackTheSixthReopensTheReading)
{
    Reading reading;
    AddUnfinished(reading, {7, 7, 7, 7, 7});
    ASSERT_EQ(reading.AddLine(7), Reading::Added::SixthLine);
    ASSERT_TRUE(reading.TakeBackLine());
    EXPECT_FALSE(reading.IsComplete());
    EXPECT_EQ(reading.lineCount(), 5);
    // A different sixth line completes it again, with both hexagrams derived anew.
    EXPECT_EQ(reading.AddLine(9), Reading::Added::SixthLine);
    EXPECT_EQ(HexByRow(reading.hexRow(Reading::kFirst)).number, 1);
    EXPECT_EQ(HexByRow(reading.hexRow(Reading::kFinal)).number, 43);
}

} // namespace
} // namespace quenlark
