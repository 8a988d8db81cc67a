#pragma once

#include <cstdint>
#include <vector>

namespace quenlark {

// The header of a 24-bit device-independent picture.
struct Dib24Header {
    std::uint32_t headerSize = 40;
    std::int32_t width = 0;
    std::int32_t height = 0; // positive: rows are stored bottom-up
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0; // stride x height
};

// A 24-bit picture: rows stored bottom-up, each padded to a multiple of four
// bytes, each pixel blue, green, red.
class Dib24 {
public:
    Dib24() = default;
    // A picture of this size, black; an empty one when either side is not positive.
    Dib24(int width, int height);

    static int StrideFor(int width) { return (width * 3 + 3) / 4 * 4; }

    const Dib24Header& Header() const { return header_; }
    int Width() const { return header_.width; }
    int Height() const { return header_.height; }
    int Stride() const { return StrideFor(header_.width); }
    bool IsEmpty() const { return bits_.empty(); }

    // Row y counted from the top, as the screen shows it.
    std::uint8_t* RowFromTop(int y) { return bits_.data() + static_cast<std::size_t>(Height() - 1 - y) * Stride(); }
    const std::uint8_t* RowFromTop(int y) const
    {
        return bits_.data() + static_cast<std::size_t>(Height() - 1 - y) * Stride();
    }

    std::vector<std::uint8_t>& Bits() { return bits_; }
    const std::vector<std::uint8_t>& Bits() const { return bits_; }

private:
    Dib24Header header_;
    std::vector<std::uint8_t> bits_;
};

} // namespace quenlark
