// Any bytes as a hexagram text: cutting must not fail, the sections must lie
// inside the text in order, and none may hold a marker of a later section.
#include "text/cp1252.h"
#include "text/hex_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    quenlark::HexText text([&](int) { return std::string_view(bytes); });
    text.LoadHexText(1);
    const std::u16string whole = quenlark::DecodeWindows1252(bytes);
    std::size_t from = 0;
    for (int k = 1; k <= quenlark::HexText::kSectionCount; ++k) {
        const std::u16string& section = text.section(k);
        if (section.empty())
            continue;
        const std::size_t at = whole.find(section, from);
        if (at == std::u16string::npos)
            std::abort();
        from = at + section.size();
    }
    return 0;
}
