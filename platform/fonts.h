#pragma once

#include "platform/design_faces.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QFont;

namespace quenlark::platform {

// The installed family that stands in for a face name of the program's
// designs; most names pass through to fontconfig unchanged.
std::string_view InstalledFaceFor(std::string_view faceName);

// Begins, on a worker thread, the search for the installed faces that stand
// in for the ones the designs name; the first font asked for by name waits for
// it. Once the application object exists; without it the first font searches.
void PrepareFaceTable();
// The faces that stand in, found before the application object existed (by
// fontconfig directly): the search is then left out. Before the first font.
void UseFaceStandIns(FaceStandIns table);
// Qt's own answer: what its fallback takes for each missing face.
FaceStandIns SearchFaceStandIns();

constexpr std::uint8_t DEFAULT_QUALITY = 0;
constexpr std::uint8_t DRAFT_QUALITY = 1;
constexpr std::uint8_t PROOF_QUALITY = 2;
constexpr std::uint8_t NONANTIALIASED_QUALITY = 3;
constexpr std::uint8_t ANTIALIASED_QUALITY = 4;
constexpr std::uint8_t CLEARTYPE_QUALITY = 5;

constexpr std::int32_t FW_NORMAL = 400;
constexpr std::int32_t FW_BOLD = 700;

// The logical-font record a font is made from. A negative height is the
// character height in pixels; the face name holds at most 31 characters.
struct LogFontRecord {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<char, 32> faceName{};

    void SetFaceName(std::string_view name);
    std::string_view FaceName() const;
};

// A font made from a record. Face names resolve to installed families through
// fontconfig; symbol faces draw their characters as Unicode glyphs. Only the
// quality values that ask for antialiasing get it, so drawn text is exact.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const LogFontRecord& Record() const { return record_; }
    bool IsSymbolFace() const { return symbolFace_; }
    // The family actually used for drawing.
    std::string ResolvedFamily() const;
    const QFont& QtFont() const { return *font_; }

    // Fonts alive in the process, so owners can be checked for leaks.
    static int LiveCount();

private:
    friend std::unique_ptr<Font> CreateFontIndirect(const LogFontRecord& record);
    explicit Font(const LogFontRecord& record);

    LogFontRecord record_;
    bool symbolFace_ = false;
    std::unique_ptr<QFont> font_;
};

std::unique_ptr<Font> CreateFontIndirect(const LogFontRecord& record);

} // namespace quenlark::platform
