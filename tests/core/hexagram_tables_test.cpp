/*
 * Checks the hexagram and trigram tables against each other: every one of the 64 rows holds a
 * pattern that RowOfPattern maps back to that row, and HexIndexByNumber and HexByNumber agree on
 * it. The numbers 1 to 64 each appear once, ruler strings are ascending digits, and numbers
 * outside 1 to 64 throw. Trigrams are reached by passing a row through LowerTrigram or
 * UpperTrigram. Malformed patterns give no row.
 */
#include "core/hexagram_tables.h"

#include <gtest/gtest.h>

#include <set>

namespace quenlark {
namespace {

TEST(HexagramTables, EveryRowHoldsThePatternThatWeighsItAndEveryNumberOnce)
{
    std::set<int> numbers;
    for (int row = 0; row < kHexagramCount; ++row) {
        const HexRecord& rec = HexByRow(row);
        EXPECT_EQ(RowOfPattern(rec.pattern), row) << rec.number;
        EXPECT_EQ(HexIndexByNumber[static_cast<std::size_t>(rec.number)], row);
        // Equal addresses require HexByNumber to return the very record that HexByRow returns.
        EXPECT_EQ(&HexByNumber(rec.number), &rec);
        numbers.insert(rec.number);
        // Governing rulers are never empty, but constituting rulers may be; hexagram 1 has "".
        EXPECT_FALSE(rec.governingRulers.empty()) << rec.number;
        for (std::string_view rulers : {rec.constitutingRulers, rec.governingRulers})
            for (std::size_t i = 0; i < rulers.size(); ++i) {
                // Digits 1 to 6 in strictly rising order mean no line is named twice.
                EXPECT_TRUE(rulers[i] >= '1' && rulers[i] <= '6') << rec.number;
                if (i > 0) {
                    EXPECT_LT(rulers[i - 1], rulers[i]) << rec.number;
                }
            }
    }
    // Sixty-four distinct numbers with a least of 1 and a greatest of 64 are exactly 1 to 64.
    EXPECT_EQ(numbers.size(), 64u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 64);
}

TEST(HexagramTables, KnownRowsNamesAndRulers)
{
    // Hexagram 2 sits at row 0, hexagram 24 at row 1, and hexagram 1 ("777777") at row 63.
    EXPECT_EQ(HexIndexByNumber[1], 63);
    EXPECT_EQ(HexIndexByNumber[2], 0);
    EXPECT_EQ(HexIndexByNumber[24], 1);
    EXPECT_EQ(HexByNumber(1).pattern, "777777");
    EXPECT_EQ(HexByNumber(46).romanName, "Sh\u00eang");
    EXPECT_EQ(HexByNumber(3).englishName, "Difficulty in the Begining");
    EXPECT_EQ(HexByNumber(54).constitutingRulers, "36");
    EXPECT_EQ(HexByNumber(54).governingRulers, "5");
    EXPECT_EQ(HexByNumber(1).constitutingRulers, "");
    EXPECT_EQ(HexByNumber(27).englishName, "The Corners of the Mouth (Providing Nourishment)");
    // Names repeat; only numbers identify a hexagram.
    EXPECT_EQ(HexByNumber(6).romanName, HexByNumber(57).romanName);
    EXPECT_THROW(HexByNumber(0), std::out_of_range);
    EXPECT_THROW(HexByNumber(65), std::out_of_range);
}

TEST(HexagramTables, TrigramsFollowTheRowWeighting)
{
    EXPECT_EQ(TrigramTable[4].name, "Ken"); // the trigram, unlike hexagram 52 "Kên"
    EXPECT_EQ(TrigramTable[1].name, "Ch\u00ean");
    EXPECT_EQ(TrigramTable[6].image, "Wind, wood");
    EXPECT_EQ(TrigramTable[7].family, "Father");
    // Hexagram 11, Peace: Heaven below, Earth above.
    const int row = HexIndexByNumber[11];
    EXPECT_EQ(TrigramTable[static_cast<std::size_t>(LowerTrigram(row))].image, "Heaven");
    EXPECT_EQ(TrigramTable[static_cast<std::size_t>(UpperTrigram(row))].image, "Earth");
}

TEST(HexagramTables, RowOfPatternRefusesMalformedPatterns)
{
    // "666666" is refused, so a row that holds moving lines has no pattern until 6 and 9 are
    // replaced.
    for (std::string_view bad : {"", "77777", "7777777", "777787x", "777 77", "666666"})
        EXPECT_FALSE(RowOfPattern(bad).has_value()) << bad;
}

} // namespace
} // namespace quenlark
