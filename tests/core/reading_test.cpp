#include "core/hexagram_tables.h"
#include "core/reading.h"

#include "tests/fakes/cast_reading.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

#include <array>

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


struct CastCase {
    const char* name;
    Lines cast;
    int firstNumber;
    int finalNumber;
};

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

INSTANTIATE_TEST_SUITE_P(Numbers, Rebuild,
                         testing::Values(RebuildCase{"CreativeToReceptive", 1, 2, {9, 9, 9, 9, 9, 9}, {8, 8, 8, 8, 8, 8}},
                                         RebuildCase{"OnlyLineOneMoves", 24, 2, {9, 8, 8, 8, 8, 8}, {8, 8, 8, 8, 8, 8}},
                                         RebuildCase{"YinTurnsYang", 2, 24, {6, 8, 8, 8, 8, 8}, {7, 8, 8, 8, 8, 8}},
                                         RebuildCase{"Unchanged", 63, 63, {7, 8, 7, 8, 7, 8}, {7, 8, 7, 8, 7, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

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

TEST(Reading, ResetOnlyRewindsTheNextLine)
{
    Reading reading = CastReading({9, 8, 7, 6, 7, 8});
    reading.setNextLine(7);
    reading.ResetReading();
    EXPECT_EQ(reading.nextLine(), 1);
    EXPECT_EQ(reading.line(Reading::kFirst, 1), 9);
}

} // namespace
} // namespace quenlark
