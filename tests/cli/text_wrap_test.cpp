/*
 * Table-driven tests of WrapText, plus checks of PrintableSection and the section-name lookups.
 * Each WrapCase names itself; PrintTo renders a failing case's fields, and the naming lambda turns
 * each case's name into its test suffix.
 */
#include "cli/section_names.h"
#include "cli/text_wrap.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

namespace quenlark::cli {
namespace {

struct WrapCase {
    const char* name;
    std::string_view text;
    int width;
    std::string_view wrapped;
};

// GoogleTest finds this printer by argument-dependent lookup in this namespace.
void PrintTo(const WrapCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("text", c.text)("width", c.width)("wrapped", c.wrapped);
}

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksAtBlanksKeepingTheIndentation)
{
    EXPECT_EQ(WrapText(GetParam().text, GetParam().width), GetParam().wrapped);
}

// Width 0 turns wrapping off. Continuation lines keep the line's leading indentation, or hang
// under the first word when the line opens with a marker. A word longer than the width stays whole
// on its own line.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    ::testing::Values(
        WrapCase{"NoWidthLeavesItAlone", "one two three four", 0, "one two three four"},
        WrapCase{"ShortLinesStay", "one two\nthree\n", 20, "one two\nthree\n"},
        WrapCase{"LongLineBreaks", "one two three four", 9, "one two\nthree\nfour"},
        WrapCase{"ExactFit", "one two", 7, "one two"},
        WrapCase{"IndentedVerseHangs", "    aaa bbb ccc", 11, "    aaa bbb\n    ccc"},
        WrapCase{"RulingLineHangsUnderItsFirstWord", " \xC2\xB0 Nine at the top", 12, " \xC2\xB0 Nine at\n   the top"},
        WrapCase{"AccentsCountAsOneColumn", "J\xC3\xAAn J\xC3\xAAn J\xC3\xAAn", 7, "J\xC3\xAAn J\xC3\xAAn\nJ\xC3\xAAn"},
        WrapCase{"ALongWordStaysWhole", "a abcdefghij b", 5, "a\nabcdefghij\nb"},
        WrapCase{"EmptyLinesStay", "\n\n", 4, "\n\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintableSection, TurnsCrLfIntoLineFeedsAndEncodesUtf8)
{
    // Only CRLF pairs become LF; a lone carriage return is kept.
    EXPECT_EQ(PrintableSection(u"    Nine\r\n \u00B0 J\u00EAn\r\n\u2014\r"),
              "    Nine\n \xC2\xB0 J\xC3\xAAn\n\xE2\x80\x94\r");
}

TEST(SectionNames, NameEveryIndexAndOnlyThose)
{
    for (int index = 1; index <= 10; ++index)
        EXPECT_EQ(SectionByName(kSectionNames[static_cast<std::size_t>(index)]), index);
    // Empty names, out-of-range lines and capitalised names are all rejected.
    EXPECT_EQ(SectionByName(""), std::nullopt);
    EXPECT_EQ(SectionByName("line7"), std::nullopt);
    EXPECT_EQ(SectionByName("Judgment"), std::nullopt);
    EXPECT_TRUE(HasSection(1, 10));
    EXPECT_TRUE(HasSection(2, 10));
    EXPECT_FALSE(HasSection(3, 10));
    EXPECT_TRUE(HasSection(64, 9));
}

} // namespace
} // namespace quenlark::cli
