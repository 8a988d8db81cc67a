/*
 * Checks NuclearRow, InverseRow and OppositeRow, which work on table rows, against related
 * hexagram numbers worked out by hand for seven hexagrams. Each check converts a number to its
 * row, applies the relation and converts back. A second test walks all rows. It checks that
 * inverse and opposite each undo themselves, and that nuclear stays inside the table.
 */
#include "report/related_hexagrams.h"

#include "core/hexagram_tables.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

struct RelatedCase {
    const char* name;
    int number;
    int nuclear;
    int inverse;
    int opposite;
};

void PrintTo(const RelatedCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("number", c.number)("nuclear", c.nuclear)("inverse", c.inverse)("opposite", c.opposite);
}

class RelatedHexagrams : public testing::TestWithParam<RelatedCase> {};

// Number to row through HexIndexByNumber, whose at() throws on a number outside the table, then
// row back to number through HexByRow.
int Related(int (*relate)(int), int number)
{
    return HexByRow(relate(HexIndexByNumber.at(static_cast<std::size_t>(number)))).number;
}

// Worked by hand from the figures: e.g. Biting Through is thunder under fire;
// lines 2-4 make Mountain and 3-5 Water, so its nuclear hexagram is Obstruction.
TEST_P(RelatedHexagrams, MatchTheWorkedExamples)
{
    const RelatedCase& c = GetParam();
    // Captureless lambdas convert to the plain function pointer that Related takes.
    EXPECT_EQ(Related([](int row) { return NuclearRow(row); }, c.number), c.nuclear);
    EXPECT_EQ(Related([](int row) { return InverseRow(row); }, c.number), c.inverse);
    EXPECT_EQ(Related([](int row) { return OppositeRow(row); }, c.number), c.opposite);
}

INSTANTIATE_TEST_SUITE_P(Worked, RelatedHexagrams,
                         testing::Values(RelatedCase{"Creative", 1, 1, 1, 2}, RelatedCase{"Receptive", 2, 2, 2, 1},
                                         RelatedCase{"DifficultyAtTheBeginning", 3, 23, 4, 50},
                                         RelatedCase{"Peace", 11, 54, 12, 12},
                                         RelatedCase{"BitingThrough", 21, 39, 22, 48},
                                         RelatedCase{"MarryingMaiden", 54, 63, 53, 53},
                                         RelatedCase{"AfterCompletion", 63, 64, 64, 64}),
                         [](const testing::TestParamInfo<RelatedCase>& info) { return info.param.name; });

// Applying inverse or opposite twice must give back the starting row; nuclear need not, as The
// Creative and Peace show.
TEST(RelatedHexagrams, InverseAndOppositeTurnBackOnThemselves)
{
    for (int row = 0; row < kHexagramCount; ++row) {
        EXPECT_EQ(InverseRow(InverseRow(row)), row);
        EXPECT_EQ(OppositeRow(OppositeRow(row)), row);
        EXPECT_LT(NuclearRow(row), kHexagramCount);
    }
}

} // namespace
} // namespace quenlark
