/*
 * Loads texts, pictures and the program icon through the resource functions and compares them with
 * the files under QUENLARK_RESOURCES_DIR. Texts must match byte for byte, and a view must stay
 * valid after further lookups. A picture must have its file's size, be decoded only once, and use
 * the @2x file only at ratio 2.0. Prepared pictures and each icon size must have their file's
 * pixels.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quenlark::platform {
namespace {

const std::filesystem::path kResources = QUENLARK_RESOURCES_DIR;

// Reads in binary mode so no line-end translation happens, and the comparison sees the file's raw
// bytes.
std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Resources, TextByNumberIsTheFileUnchanged)
{
    const std::filesystem::path file = kResources / "text" / "101.txt";
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string_view text = LoadTextResource(101);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, FileBytes(file));
}

TEST(Resources, TextByNameIsTheFileUnchanged)
{
    for (const char* name : {"WELCOME", "INSTRCT", "EXPLAIN", "PREFACE", "CONTACT"}) {
        const std::filesystem::path file = kResources / "text" / (std::string(name) + ".txt");
        // Names without a file in this checkout are skipped rather than failed.
        if (!std::filesystem::exists(file))
            continue;
        EXPECT_EQ(LoadTextResource(name), FileBytes(file)) << name;
    }
}

TEST(Resources, AViewStaysValidAfterLaterLookups)
{
    const std::string_view first = LoadTextResource(101);
    const std::string copy(first);
    for (int number = 102; number <= 164; ++number)
        LoadTextResource(number);
    // Loading texts 102 to 164 must neither move nor change the text first returned, so the same
    // address comes back.
    EXPECT_EQ(LoadTextResource(101).data(), first.data());
    EXPECT_EQ(std::string(first), copy);
}

TEST(Resources, MissingOnesAreEmpty)
{
    EXPECT_TRUE(LoadTextResource(99).empty());
    EXPECT_TRUE(LoadTextResource("NOSUCHTEXT").empty());
    // Missing resources give an empty view or a null image, not an error.
    EXPECT_TRUE(LoadBitmapResource("NOSUCHPICTURE").isNull());
}

TEST(Resources, BitmapsLoadAtTheSizeOfTheirFiles)
{
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kResources / "images")) {
        // Each file is looked up by its name without the extension.
        const std::string name = entry.path().stem().string();
        const QImage fromFile(QString::fromStdString(entry.path().string()));
        const QImage fromResource = LoadBitmapResource(name);
        ASSERT_FALSE(fromResource.isNull()) << name;
        EXPECT_EQ(fromResource.size(), fromFile.size()) << name;
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "no pictures in resources/images yet";
}

TEST(Resources, APictureIsDecodedOnceAndShared)
{
    const QImage first = LoadBitmapResource("TLB_0", 1.0);
    ASSERT_FALSE(first.isNull());
    // Equal constBits means both images share one decoded buffer.
    EXPECT_EQ(LoadBitmapResource("TLB_0", 1.0).constBits(), first.constBits());
}

TEST(Resources, TheTwiceSizedPictureIsTakenOnlyForAFinerScreen)
{
    const QImage plain = LoadBitmapResource("LINE_6", 1.0);
    const QImage fine = LoadBitmapResource("LINE_6", 2.0);
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);
    EXPECT_EQ(fine.devicePixelRatio(), 2.0);
    // The @2x file has twice the pixels and carries device pixel ratio 2.0, so its logical size
    // matches the plain picture.
    EXPECT_EQ(fine.size(), plain.size() * 2);
    // Asked for by its own name it is a picture like any other.
    EXPECT_EQ(LoadBitmapResource("LINE_6@2x", 1.0).devicePixelRatio(), 1.0);
}

// Decoded on the worker thread, they are the pixels of the files.
TEST(Resources, PreparedPicturesAreThoseOfTheirFiles)
{
    PrepareBitmapResources({"ZEN", "QUENLARK"});
    for (const char* file : {"ZEN.jpg", "QUENLARK.png"}) {
        const std::filesystem::path path = kResources / "images" / file;
        const QImage fromFile(QString::fromStdString(path.string()));
        const QImage prepared = LoadBitmapResource(path.stem().string());
        ASSERT_FALSE(prepared.isNull()) << file;
        // Both images are converted to ARGB32 so that only the pixels are compared, not the
        // formats they were stored in.
        EXPECT_EQ(prepared.convertToFormat(QImage::Format_ARGB32), fromFile.convertToFormat(QImage::Format_ARGB32))
            << file;
    }
}

TEST(Resources, TheProgramIconHoldsEachSizeWithThePixelsOfItsFile)
{
    const std::vector<int> sizes{16, 32, 48, 64};
    const QIcon icon = LoadIconResource("quenlark", sizes);
    // The icon must hold exactly one image for each size requested, each read from quenlark-N.png.
    ASSERT_EQ(icon.availableSizes().size(), static_cast<qsizetype>(sizes.size()));
    for (const int size : sizes) {
        const std::filesystem::path path = kResources / "icons" / ("quenlark-" + std::to_string(size) + ".png");
        const QImage fromFile(QString::fromStdString(path.string()));
        ASSERT_FALSE(fromFile.isNull()) << size;
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                  fromFile.convertToFormat(QImage::Format_ARGB32))
            << size;
    }
}

} // namespace
} // namespace quenlark::platform
