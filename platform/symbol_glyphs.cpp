/*
 * Maps the characters of the symbol faces to Unicode glyphs, comparing face names without regard
 * to ASCII case.
 */
#include "platform/symbol_glyphs.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quenlark::platform {

namespace {

struct GlyphMapping {
    std::string_view face;
    char32_t code;
    char32_t glyph;
};

constexpr std::array kMappings{
    GlyphMapping{"wingdings", 0xA1, 0x25CB}, // ruler mark: white circle
    GlyphMapping{"wingdings", 0x70, 0x25A1}, // ruler mark: white square
    GlyphMapping{"webdings", 0x72, 0x2715},  // delete button: multiplication x
};

constexpr std::array<std::string_view, 4> kSymbolFaces{"wingdings", "webdings", "marlett", "symbol"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative
               // values.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool IsSymbolFace(std::string_view faceName)
{
    return std::any_of(kSymbolFaces.begin(), kSymbolFaces.end(),
                       [&](std::string_view face) { return EqualsIgnoringCase(face, faceName); });
}

char32_t MapSymbolGlyph(std::string_view faceName, char32_t code)
{
    // Both code and face must match. MapSymbolGlyph("WINGDINGS", 0x70) gives 0x25A1, while 0x70 in
    // webdings or any other face comes back unchanged.
    for (const GlyphMapping& mapping : kMappings) {
        if (mapping.code == code && EqualsIgnoringCase(mapping.face, faceName))
            return mapping.glyph;
    }
    return code;
}

} // namespace quenlark::platform
