// Every text and picture the program asks for by number or name is compiled in
// and has the size the windows are laid out for.
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <string>

namespace quenlark::platform {
namespace {

TEST(ShippedResources, EveryTextIsThere)
{
    for (int number = 101; number <= 164; ++number)
        EXPECT_GT(LoadTextResource(number).size(), 2000u) << number;
    for (const char* name : {"WELCOME", "INSTRCT", "EXPLAIN", "PREFACE", "CONTACT"})
        EXPECT_FALSE(LoadTextResource(name).empty()) << name;
    // The two long help texts are the foreword and the introduction.
    EXPECT_GT(LoadTextResource("EXPLAIN").size(), 12000u);
    EXPECT_GT(LoadTextResource("PREFACE").size(), 12000u);
}

TEST(ShippedResources, EveryPictureHasItsSize)
{
    struct Picture {
        std::string name;
        int width;
        int height;
    };
    std::vector<Picture> pictures = {
        {"BACKGROUND", 100, 100}, {"QUENLARK", 173, 46}, {"LIST", 64, 64}, {"ZEN", 500, 375}};
    for (int v = 6; v <= 9; ++v)
        pictures.push_back({"LINE_" + std::to_string(v), 68, 8});
    for (int i = 0; i <= 8; ++i)
        pictures.push_back({"TLB_" + std::to_string(i), 48, 48});
    for (const auto& picture : pictures) {
        const Bitmap bitmap = LoadBitmapResource(picture.name);
        ASSERT_FALSE(bitmap.isNull()) << picture.name;
        EXPECT_EQ(bitmap.width(), picture.width) << picture.name;
        EXPECT_EQ(bitmap.height(), picture.height) << picture.name;
    }
}

// The list tile: white with 2-pixel bars in F4F4F4, one figure of six 21-pixel
// bars in the middle and one of 11-pixel half bars at both edges that becomes
// whole where tiles meet.
TEST(ShippedResources, TheListTileIsExactlyTheTwoFigures)
{
    const Bitmap tile = LoadBitmapResource("LIST");
    ASSERT_EQ(tile.size(), QSize(64, 64));
    const auto inBar = [](int x, int y) {
        const auto onRows = [y](std::initializer_list<int> starts) {
            for (int start : starts)
                if (y == start || y == start + 1)
                    return true;
            return false;
        };
        if (x >= 21 && x < 42 && onRows({17, 22, 27, 32, 37, 42}))
            return true;
        return (x < 11 || x >= 53) && onRows({2, 7, 12, 50, 55, 60});
    };
    int wrong = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb expected = inBar(x, y) ? qRgb(0xF4, 0xF4, 0xF4) : qRgb(0xFF, 0xFF, 0xFF);
            if ((tile.pixel(x, y) & 0xFFFFFFu) != (expected & 0xFFFFFFu) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
        }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace quenlark::platform
