#include "core/cast_odds.h"

namespace quenlark {

LineMethod MethodFromInt(std::int32_t method)
{
    return method >= 0 && method <= 2 ? static_cast<LineMethod>(method) : LineMethod::Yarrow;
}

LineValue CastValue(LineMethod method, std::int32_t counter)
{
    const auto bits = static_cast<std::uint32_t>(counter);
    if (method == LineMethod::Coins) {
        const std::uint32_t r = bits & 15u;
        if (r <= 5) return 7;
        if (r <= 7) return 9;
        if (r <= 13) return 8;
        return 6;
    }
    const std::uint32_t r = (bits & 0x7FFFFFFFu) % 1000000u + 1u;
    if (r <= 278311) return 7;
    if (r <= 500322) return 9;
    if (r <= 952233) return 8;
    return 6;
}

} // namespace quenlark
