/*
 * Tests HexText, which loads hexagram n's text as resource 100+n through a TextResourceLoader and
 * cuts it at "$1" to "$9" and "$A" into sections. Also tests its static GetSection, which reads
 * one section from a position that it advances. FixtureTexts keeps texts in a map and hands out a
 * loader over them.
 */
#include "text/hex_text.h"

#include <gtest/gtest.h>

#include <map>

using namespace std::string_literals;

namespace quenlark {
namespace {

// Serves fixture texts by resource number.
class FixtureTexts {
public:
    void Add(int number, std::string bytes) { texts_[100 + number] = std::move(bytes); }
    TextResourceLoader Loader()
    {
        // The loader captures this, so the FixtureTexts must outlive every HexText that is given
        // it.
        return [this](int resource) {
            const auto it = texts_.find(resource);
            return it == texts_.end() ? std::string_view() : std::string_view(it->second);
        };
    }

private:
    std::map<int, std::string> texts_;
};

TEST(HexText, CutsTenSectionsWhenAllLinesAreThere)
{
    FixtureTexts texts;
    // The s suffix keeps the trailing NULs; a plain literal would end at the first one.
    texts.Add(1,
              "$1Whole\r\n$2    Judgment\r\n$3    Image\r\n$4    L1\r\n$5 \xB0 L2\r\n$6    L3\r\n"
              "$7    L4\r\n$8    L5\r\n$9    L6\r\n$A    All lines\r\n\0\0\0"s);
    HexText text(texts.Loader());
    text.LoadHexText(1);
    EXPECT_EQ(text.section(1), u"Whole\r\n");
    EXPECT_EQ(text.section(2), u"    Judgment\r\n");
    EXPECT_EQ(text.section(5), u" \u00B0 L2\r\n");
    EXPECT_EQ(text.section(9), u"    L6\r\n");
    EXPECT_EQ(text.section(10), u"    All lines\r\n"); // runs to the end; padding gone
}

TEST(HexText, WithoutAllLinesTheLastLineRunsToTheEndAndKeepsItsLastCharacter)
{
    FixtureTexts texts;
    texts.Add(3, "$1a\r\n$2b\r\n$3c\r\n$4d\r\n$5e\r\n$6f\r\n$7g\r\n$8h\r\n$9last.");
    HexText text(texts.Loader());
    text.LoadHexText(3);
    // With no "$A", nothing stops section 9, so it takes the rest of the text.
    EXPECT_EQ(text.section(9), u"last.");
    EXPECT_EQ(text.section(10), u"");
}

TEST(HexText, MarkersAreFoundInEitherCase)
{
    FixtureTexts texts;
    texts.Add(2, "$1a$2b$3c$4d$5e$6f$7g$8h$9i$aall");
    HexText text(texts.Loader());
    text.LoadHexText(2);
    EXPECT_EQ(text.section(9), u"i");
    EXPECT_EQ(text.section(10), u"all");
}

TEST(HexText, AMissingSectionLeavesTheSearchWhereItWas)
{
    std::size_t position = 0;
    const std::u16string_view text = u"$1one$3three$4four";
    EXPECT_EQ(HexText::GetSection(text, 1, position), u"one$3three$4four"); // no "$2" ends it
    EXPECT_EQ(position, text.size());

    position = 0;
    const std::u16string_view gap = u"$1one$2two$4four";
    EXPECT_EQ(HexText::GetSection(gap, 1, position), u"one");
    // Because "$3" is missing, section 2 runs on to the end and section 3 is empty.
    EXPECT_EQ(HexText::GetSection(gap, 2, position), u"two$4four");
    EXPECT_EQ(HexText::GetSection(gap, 3, position), u"");
    EXPECT_EQ(position, gap.size());
}

TEST(HexText, AMissingResourceEmptiesEverySection)
{
    FixtureTexts texts;
    texts.Add(1, "$1a$2b$3c$4d$5e$6f$7g$8h$9i$Aj");
    HexText text(texts.Loader());
    text.LoadHexText(1);
    // No text is stored for 64, so this load must clear what hexagram 1 left in every section.
    text.LoadHexText(64);
    for (int k = 1; k <= HexText::kSectionCount; ++k)
        EXPECT_EQ(text.section(k), u"") << k;
}

} // namespace
} // namespace quenlark
