// The faces the loader finds through fontconfig, before Qt is loaded, are the
// ones Qt's own fallback picks: the windows then draw exactly as when Qt
// searched.
#include "app/startup/face_stand_ins.h"
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <ostream>

namespace quenlark {
namespace platform {
void PrintTo(const FaceStandIn& pair, std::ostream* out) { *out << pair.face << " -> " << pair.standIn; }
} // namespace platform

namespace {

void* OpenFontConfig()
{
    void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
    auto* init = fontconfig != nullptr ? reinterpret_cast<int (*)()>(dlsym(fontconfig, "FcInit")) : nullptr;
    return init != nullptr && init() != 0 ? fontconfig : nullptr;
}

TEST(FaceStandIns, FontconfigAgreesWithQtsFallback)
{
    void* fontconfig = OpenFontConfig();
    ASSERT_NE(fontconfig, nullptr);
    const std::optional<platform::FaceStandIns> found = FindFaceStandIns(fontconfig);
    ASSERT_TRUE(found.has_value());
    // A desktop without the designs' Windows faces: there is something to find.
    ASSERT_FALSE(found->empty());
    for (const platform::FaceStandIn& pair : *found)
        EXPECT_NE(pair.standIn, pair.face);

    EXPECT_EQ(*found, platform::SearchFaceStandIns());
}

TEST(FaceStandIns, NothingWithoutFontconfig)
{
    EXPECT_FALSE(FindFaceStandIns(nullptr).has_value());
    // A library that is not fontconfig lacks its functions.
    void* other = dlopen("libm.so.6", RTLD_LAZY | RTLD_LOCAL);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(FindFaceStandIns(other).has_value());
}

} // namespace
} // namespace quenlark
