/*
 * Tests Trim and TrimEnd, which strip the characters named in blanks from both ends, or from the
 * end only, and return a view into the text they were given.
 */
#include "core/trim.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quenlark {
namespace {

struct TrimCase {
    std::string_view text;
    std::string_view blanks;
    std::string_view both; // Trim
    std::string_view end;  // TrimEnd
};

// Only the listed characters count as blanks. A tab survives when blanks is " ", "\r\n" survives "
// \t", and an empty blanks string strips nothing.
constexpr TrimCase kCases[] = {
    {"", " ", "", ""},
    {"   ", " ", "", ""},
    {"word", " ", "word", "word"},
    {"  two words  ", " ", "two words", "  two words"},
    {"\tword\t", " ", "\tword\t", "\tword\t"},
    {"\t word \t", " \t", "word", "\t word"},
    {" \t\r", " \t\r", "", ""},
    {"line\r\n", " \t", "line\r\n", "line\r\n"},
    {"body \n\t\n", " \t\n", "body", "body"},
    {" x ", "", " x ", " x "},
};

TEST(Trim, BothEndsAndTheEndOnly)
{
    for (const TrimCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "text \"" << c.text << "\", blanks \"" << c.blanks << '"');
        EXPECT_EQ(Trim(c.text, c.blanks), c.both);
        EXPECT_EQ(TrimEnd(c.text, c.blanks), c.end);
    }
}

TEST(Trim, ResultLiesWithinTheText)
{
    // Callers tell an indented line by where the trimmed text starts.
    constexpr std::string_view line = "  verse";
    // The result must point two characters into the same buffer, not at a copy.
    EXPECT_EQ(Trim(line, kSpaces).data(), line.data() + 2);
    EXPECT_EQ(TrimEnd(line, kSpaces).data(), line.data());
}

} // namespace
} // namespace quenlark
