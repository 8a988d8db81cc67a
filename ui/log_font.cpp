#include "ui/log_font.h"

#include "platform/display.h"

#include <algorithm>
#include <cmath>

namespace quenlark::ui {

namespace {

// Sizes are fixed-point with four decimals; rounding is done on that scale
// so that a size like 7.5 rounds the way the stored value says.
std::int32_t HeightFor(double points, int pixelsPerInch)
{
    const auto tenThousandths = static_cast<std::int64_t>(std::llround(points * 10000.0));
    const double pixels = static_cast<double>(tenThousandths) * pixelsPerInch / (72.0 * 10000.0);
    const double nearest = std::nearbyint(pixels);
    return -static_cast<std::int32_t>(nearest);
}

} // namespace

platform::LogFontRecord cLogFont::RecordFor(const FontDescription& description, int pixelsPerInch)
{
    platform::LogFontRecord record;
    record.height = HeightFor(description.size, pixelsPerInch);
    // A description that says bold is at least bold, whatever its weight says.
    record.weight = description.bold ? std::max(description.weight, platform::FW_BOLD) : description.weight;
    record.italic = description.italic ? 1 : 0;
    record.underline = description.underline ? 1 : 0;
    record.strikeOut = description.strikethrough ? 1 : 0;
    record.charSet = static_cast<std::uint8_t>(description.charset);
    record.quality = platform::PROOF_QUALITY;
    record.SetFaceName(description.name);
    return record;
}

void cLogFont::CreateLogFont(std::optional<FontDescription> description)
{
    font_.reset();
    description_.reset();
    if (!description)
        return;
    description_ = std::move(description);
    font_ = platform::CreateFontIndirect(RecordFor(*description_, platform::LogicalPixelsPerInchY()));
}

void cLogFont::SelectFont(platform::DeviceContext& dc) const
{
    if (font_)
        dc.SelectFont(font_.get());
}

} // namespace quenlark::ui
