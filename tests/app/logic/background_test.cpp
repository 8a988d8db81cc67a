/*
 * Tests the 24-bit bitmap Dib24, AverageColor, TintBackground and TileOrigins. SetPixel and
 * PixelAt write and read a pixel's blue, green and red bytes through RowFromTop, so tests address
 * rows from the top while storage runs bottom up. Texture makes seeded noise, so averages repeat
 * from run to run. The tests check row padding and order, rounding of the average, tinting that
 * moves the average onto a button face while clamping each channel, and the tile origins that
 * cover a client area.
 */
#include "app/logic/background_tiles.h"
#include "app/logic/background_tint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace quenlark {
namespace {

using platform::Rgb;

void SetPixel(Dib24& picture, int x, int y, platform::ColorRef c)
{
    // Each pixel takes three bytes, and RowFromTop maps a top-down y onto the bottom-up rows.
    std::uint8_t* p = picture.RowFromTop(y) + 3 * x;
    p[0] = static_cast<std::uint8_t>(platform::BlueOf(c));
    p[1] = static_cast<std::uint8_t>(platform::GreenOf(c));
    p[2] = static_cast<std::uint8_t>(platform::RedOf(c));
}

platform::ColorRef PixelAt(const Dib24& picture, int x, int y)
{
    const std::uint8_t* p = picture.RowFromTop(y) + 3 * x;
    return Rgb(p[2], p[1], p[0]);
}

// A light grey-beige texture: every channel within +-12 of its base.
Dib24 Texture(int width, int height)
{
    Dib24 picture(width, height);
    // Seed 7 makes every run draw the same grain, so the expected averages are fixed.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int g = grain(random);
            // Blue moves by half the grain; with a grain of -12 the pixel is (188, 184, 178).
            SetPixel(picture, x, y, Rgb(200 + g, 196 + g, 184 + g / 2));
        }
    return picture;
}

TEST(Dib24, RowsAreBottomUpAndPaddedToFourBytes)
{
    Dib24 picture(101, 3);
    EXPECT_EQ(picture.Header().headerSize, 40u);
    EXPECT_EQ(picture.Header().height, 3);
    EXPECT_EQ(picture.Header().bitCount, 24);
    // 101 pixels take 303 bytes, rounded up to a multiple of four: 304. Each of the 3 rows takes
    // 304, which gives imageSize 912.
    EXPECT_EQ(picture.Stride(), 304);
    EXPECT_EQ(picture.Header().imageSize, 304u * 3);
    EXPECT_EQ(Dib24(100, 1).Stride(), 300);

    SetPixel(picture, 0, 0, Rgb(1, 2, 3));     // top row: last in memory
    // Top row y = 0 is stored last, at offset 2 x 304; its first byte is blue (3) and its third is
    // red (1).
    EXPECT_EQ(picture.Bits()[2 * 304 + 0], 3); // blue first
    EXPECT_EQ(picture.Bits()[2 * 304 + 2], 1);
}

TEST(AverageColor, RoundsHalvesToEven)
{
    Dib24 picture(2, 1);
    SetPixel(picture, 0, 0, Rgb(0, 1, 10));
    SetPixel(picture, 1, 0, Rgb(1, 2, 13));
    EXPECT_EQ(AverageColor(picture), Rgb(0, 2, 12)); // 0.5 -> 0, 1.5 -> 2, 11.5 -> 12
}

class TintToFace : public ::testing::TestWithParam<platform::ColorRef> {};

TEST_P(TintToFace, AverageBecomesTheButtonFace)
{
    Dib24 picture = Texture(100, 100);
    TintBackground(picture, GetParam());
    const platform::ColorRef average = AverageColor(picture);
    // The average may differ from the face by one in each channel.
    EXPECT_NEAR(platform::RedOf(average), platform::RedOf(GetParam()), 1);
    EXPECT_NEAR(platform::GreenOf(average), platform::GreenOf(GetParam()), 1);
    EXPECT_NEAR(platform::BlueOf(average), platform::BlueOf(GetParam()), 1);
}

// Each instance is named after its colour, for example Rgb212_208_200.
INSTANTIATE_TEST_SUITE_P(Faces, TintToFace,
                         ::testing::Values(Rgb(212, 208, 200), Rgb(239, 239, 239), Rgb(60, 64, 72), Rgb(128, 100, 90),
                                           Rgb(200, 196, 184)),
                         [](const ::testing::TestParamInfo<platform::ColorRef>& info) {
                             return "Rgb" + std::to_string(platform::RedOf(info.param)) + "_"
                                 + std::to_string(platform::GreenOf(info.param)) + "_"
                                 + std::to_string(platform::BlueOf(info.param));
                         });

TEST(TintBackground, KeepsTheTextureAndClampsAtTheEnds)
{
    Dib24 picture(2, 2);
    SetPixel(picture, 0, 0, Rgb(100, 10, 250));
    SetPixel(picture, 1, 0, Rgb(120, 30, 230));
    SetPixel(picture, 0, 1, Rgb(100, 10, 250));
    SetPixel(picture, 1, 1, Rgb(120, 30, 230));
    // Averages (110, 20, 240); shifts (+10, -15, +10).
    TintBackground(picture, Rgb(120, 5, 250));
    // Pixel (0, 0): 100 + 10 = 110, 10 - 15 = -5 clamps to 0, and 250 + 10 = 260 clamps to 255.
    EXPECT_EQ(PixelAt(picture, 0, 0), Rgb(110, 0, 255));
    // Pixel (1, 1): 120 + 10 = 130, 30 - 15 = 15 and 230 + 10 = 240, none clamped.
    EXPECT_EQ(PixelAt(picture, 1, 1), Rgb(130, 15, 240));
}

TEST(TintBackground, TintingAgainStartsFromTheTintedPicture)
{
    Dib24 picture = Texture(10, 10);
    TintBackground(picture, Rgb(150, 150, 150));
    // The copy holds the first result; tinting again to the same colour must leave every byte as
    // it is.
    const Dib24 once = picture;
    TintBackground(picture, Rgb(150, 150, 150));
    EXPECT_EQ(picture.Bits(), once.Bits());
    TintBackground(picture, Rgb(212, 208, 200));
    // A new tint works from the tinted picture and lands exactly on the new face.
    EXPECT_EQ(AverageColor(picture), Rgb(212, 208, 200));
}

TEST(TileOrigins, CoverTheClientUpToAndIncludingItsEdges)
{
    const auto origins = TileOrigins({100, 100}, {533, 200});
    // With 100-pixel tiles, x takes 0 to 500, the six values below 533. y takes 0, 100 and 200,
    // where 200 is included because the edge counts.
    ASSERT_EQ(origins.size(), 6u * 3u); // x 0..500, y 0, 100, 200
    EXPECT_EQ(origins.front(), (platform::Point{0, 0}));
    EXPECT_EQ(origins.back(), (platform::Point{500, 200}));
}

TEST(TileOrigins, ATileWithoutSizeCoversNothing)
{
    // A tile of zero width or height gives no origins.
    EXPECT_TRUE(TileOrigins({0, 100}, {533, 200}).empty());
    EXPECT_TRUE(TileOrigins({100, 0}, {533, 200}).empty());
}

} // namespace
} // namespace quenlark
