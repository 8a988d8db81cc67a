/*
 * Checks how font records are built and turned into fonts: the face name is truncated to a fixed
 * buffer, the size and style are carried over, live fonts are counted, and characters are mapped
 * for symbol faces.
 */
#include "platform/fonts.h"
#include "platform/symbol_glyphs.h"

#include <QFont>

#include <gtest/gtest.h>

namespace quenlark::platform {
namespace {

TEST(LogFontRecord, KeepsAtMost31CharactersOfTheFaceName)
{
    LogFontRecord record;
    record.SetFaceName(std::string(40, 'x'));
    // 40 characters keep only the first 31, and index 31 holds the terminator.
    EXPECT_EQ(record.FaceName(), std::string(31, 'x'));
    EXPECT_EQ(record.faceName[31], '\0');
    record.SetFaceName("Verdana");
    EXPECT_EQ(record.FaceName(), "Verdana");
}

TEST(Font, TakesItsPixelSizeAndStyleFromTheRecord)
{
    LogFontRecord record;
    record.height = -13;
    record.weight = FW_BOLD;
    record.italic = 1;
    record.SetFaceName("Verdana");
    const auto font = CreateFontIndirect(record);
    // The negative height -13 becomes a pixel size of 13. FW_BOLD and a nonzero italic become bold
    // and italic.
    EXPECT_EQ(font->QtFont().pixelSize(), 13);
    EXPECT_TRUE(font->QtFont().bold());
    EXPECT_TRUE(font->QtFont().italic());
    EXPECT_FALSE(font->IsSymbolFace());
    // Faces the system lacks are substituted, never left without a family.
    EXPECT_FALSE(font->ResolvedFamily().empty());
}

TEST(Font, CountsTheFontsAlive)
{
    // Counting relative to before keeps the result independent of any other fonts still alive.
    // Both fonts are destroyed at the end of the block.
    const int before = Font::LiveCount();
    {
        const auto first = CreateFontIndirect(LogFontRecord{});
        const auto second = CreateFontIndirect(LogFontRecord{});
        EXPECT_EQ(Font::LiveCount(), before + 2);
    }
    EXPECT_EQ(Font::LiveCount(), before);
}

TEST(SymbolGlyphs, MapsTheMarksAndTheDeleteGlyph)
{
    EXPECT_TRUE(IsSymbolFace("Wingdings"));
    // Face names match whatever their case.
    EXPECT_TRUE(IsSymbolFace("WEBDINGS"));
    EXPECT_FALSE(IsSymbolFace("Verdana"));
    EXPECT_EQ(MapSymbolGlyph("Wingdings", 0xA1), U'\u25CB');
    EXPECT_EQ(MapSymbolGlyph("wingdings", U'p'), U'\u25A1');
    EXPECT_EQ(MapSymbolGlyph("Webdings", U'r'), U'\u2715');
    // A character with no mapping in a symbol face, and any character in an ordinary face, comes
    // back unchanged.
    EXPECT_EQ(MapSymbolGlyph("Webdings", U'p'), U'p');
    EXPECT_EQ(MapSymbolGlyph("Verdana", 0xA1), char32_t{0xA1});
}

} // namespace
} // namespace quenlark::platform
