#pragma once

#include "platform/device_context.h"
#include "platform/fonts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quenlark::ui {

// What a font is described by before it is made.
struct FontDescription {
    std::string name;
    double size = 8.25; // points, to four decimals
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::int32_t weight = platform::FW_NORMAL;
    std::int32_t charset = 0;
};

// A platform font made from a description, to be selected into device contexts.
class cLogFont {
public:
    cLogFont() = default;
    ~cLogFont() = default;
    cLogFont(const cLogFont&) = delete;
    cLogFont& operator=(const cLogFont&) = delete;

    // Replaces the font. The description is copied; without one there is no font.
    void CreateLogFont(std::optional<FontDescription> description);

    // Selects the font into `dc`; without a font the context keeps its own.
    void SelectFont(platform::DeviceContext& dc) const;

    const platform::Font* Font() const { return font_.get(); }
    const std::optional<FontDescription>& Description() const { return description_; }

    // The record a description makes at the given pixels per inch.
    static platform::LogFontRecord RecordFor(const FontDescription& description, int pixelsPerInch);

private:
    std::optional<FontDescription> description_;
    std::unique_ptr<platform::Font> font_;
};

} // namespace quenlark::ui
