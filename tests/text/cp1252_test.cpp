/*
 * Checks DecodeWindows1252, which turns Windows-1252 bytes into UTF-16: every byte range maps to
 * one code point each, and NUL bytes are dropped only when they form the trailing run.
 */
#include "text/cp1252.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

TEST(DecodeWindows1252, MapsEveryRangeOfTheCodePage)
{
    EXPECT_EQ(DecodeWindows1252("Ch\xEAn \xB0 A"), u"Ch\u00EAn \u00B0 A");
    // 0x80..0x9F are typographic characters, not C1 controls, except the five holes.
    EXPECT_EQ(DecodeWindows1252("\x80\x85\x91\x92\x93\x94\x96\x97\x9F"),
              u"\u20AC\u2026\u2018\u2019\u201C\u201D\u2013\u2014\u0178");
    // Bytes that the code page leaves undefined come out as the code point of the same value.
    EXPECT_EQ(DecodeWindows1252("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(DecodeWindows1252("\xFF\xA0"), u"\u00FF\u00A0");
}

TEST(DecodeWindows1252, DropsNulPaddingAtTheEndOnly)
{
    EXPECT_EQ(DecodeWindows1252(std::string_view("ab\0c\0\0\0", 7)), std::u16string(u"ab\0c", 4));
    EXPECT_EQ(DecodeWindows1252(std::string_view("\0\0", 2)), u"");
    EXPECT_EQ(DecodeWindows1252(""), u"");
}

} // namespace
} // namespace quenlark
