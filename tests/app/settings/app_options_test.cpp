/*
 * Checks how app options, the answer font and window positions are read from a memory settings
 * store and written back at shutdown. Tests plant raw strings with Put, then call the read
 * functions with a fallback value and check that each unreadable or out-of-range key falls back on
 * its own, without disturbing the others. The last tests check the order of the shutdown writes,
 * that the written values read back unchanged, and how positions are rounded and clamped before
 * they are stored.
 */
#include "app/settings/app_options.h"

#include "tests/fakes/memory_settings_store.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

#include <limits>

namespace quenlark {
namespace {

using testing_support::MemorySettingsStore;

// Plants a raw string under the "Quenlark" name through MakeKey, the same key the read functions
// look up, so tests can store values no writer would produce.
void Put(MemorySettingsStore& store, const char* section, const char* key, const char* value)
{
    store.values[MemorySettingsStore::MakeKey("Quenlark", section, key)] = value;
}

TEST(AppOptions, AnEmptyStoreGivesTheDefaults)
{
    MemorySettingsStore store;
    // The true argument says window opacity can change, so Fade is free to take its default of on.
    const AppOptions options = ReadAppOptions(store, true);
    EXPECT_TRUE(options.Blank);
    EXPECT_TRUE(options.Fade);
    EXPECT_TRUE(options.ToolTips);
    EXPECT_EQ(options.Method, 0);
    EXPECT_EQ(ReadAnswerFont(store, AnswerFont{}), AnswerFont{});
}

TEST(AppOptions, StoredValuesAreReadAndUnreadableOnesFallBack)
{
    MemorySettingsStore store;
    Put(store, "App", "Blank", "False");
    // "maybe" is unreadable and falls back to true, while lowercase "false" is still read as
    // false.
    Put(store, "App", "Fade", "maybe");
    Put(store, "App", "ToolTips", "false");
    Put(store, "App", "Method", "1");
    AppOptions options = ReadAppOptions(store, true);
    EXPECT_FALSE(options.Blank);
    EXPECT_TRUE(options.Fade);
    EXPECT_FALSE(options.ToolTips);
    EXPECT_EQ(options.Method, 1);

    // 3, a negative, a non-integer and a word all fall back to 0; only 0, 1 and 2 are kept, as the
    // surrounding checks show.
    for (const char* method : {"3", "-1", "2.0", "coins"}) {
        Put(store, "App", "Method", method);
        EXPECT_EQ(ReadAppOptions(store, true).Method, 0) << method;
    }
    Put(store, "App", "Method", "2");
    EXPECT_EQ(ReadAppOptions(store, true).Method, 2);
}

TEST(AppOptions, FadeIsOffWhereWindowOpacityCannotChangeWhateverWasStored)
{
    MemorySettingsStore store;
    Put(store, "App", "Fade", "True");
    // Passing false forces Fade off even though "True" is stored.
    EXPECT_FALSE(ReadAppOptions(store, false).Fade);
    EXPECT_TRUE(ReadAppOptions(store, true).Fade);
}

TEST(AnswerFont, EachKeyFallsBackToTheCurrentValue)
{
    MemorySettingsStore store;
    const AnswerFont current{"Tahoma", 9, true, false, 255};
    Put(store, "App", "FontName", "DejaVu Sans");
    Put(store, "App", "FontSize", "ten");
    Put(store, "App", "FontItalic", "True");
    Put(store, "App", "FontColor", "8421504");
    // Traced field by field: FontName is read, "ten" falls back to 9, the absent FontBold keeps
    // true, FontItalic becomes true, 8421504 is read, and the colour stays unchosen.
    EXPECT_EQ(ReadAnswerFont(store, current), (AnswerFont{"DejaVu Sans", 9, true, true, 8421504, false}));
}

TEST(AnswerFont, TheColourCountsAsChosenOnlyWhenStoredSo)
{
    // FontColor is stored as "0" every time; only an exact "True" under FontColorChosen marks the
    // colour as chosen.
    for (const auto& [stored, chosen] :
         {std::pair{"<absent>", false}, {"False", false}, {"x", false}, {"True", true}}) {
        MemorySettingsStore store;
        Put(store, "App", "FontColor", "0");
        if (std::string_view(stored) != "<absent>")
            Put(store, "App", "FontColorChosen", stored);
        EXPECT_EQ(ReadAnswerFont(store, AnswerFont{}).colorChosen, chosen) << stored;
    }
}

struct FontValueCase {
    const char* name;
    const char* size;
    const char* color;
    double expectedSize;
    std::int32_t expectedColor;
};

void PrintTo(const FontValueCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("size", c.size)("color", c.color)("expectedSize", c.expectedSize)("expectedColor",
                                                                                                c.expectedColor);
}

class FontValues : public ::testing::TestWithParam<FontValueCase> {};

// Sizes a font can have and colours that are colours; everything else falls back.
TEST_P(FontValues, OutOfRangeSizesAndColoursFallBackToTheCurrentValue)
{
    MemorySettingsStore store;
    Put(store, "App", "FontSize", GetParam().size);
    Put(store, "App", "FontColor", GetParam().color);
    // Every rejected value shows up as this fallback: size 9.75, colour 255.
    const AnswerFont font = ReadAnswerFont(store, AnswerFont{"Verdana", 9.75, false, false, 255});
    EXPECT_EQ(font.size, GetParam().expectedSize);
    EXPECT_EQ(font.color, GetParam().expectedColor);
}

// Sizes 1 to 400 and colours 0 to 0xFFFFFF are kept. One past the colour range, negatives, sizes
// below one or above 400, nan and words all fall back.
INSTANTIATE_TEST_SUITE_P(Values, FontValues,
                         ::testing::Values(FontValueCase{"Smallest", "1", "0", 1, 0},
                                           FontValueCase{"Largest", "400", "16777215", 400, 0xFFFFFF},
                                           FontValueCase{"Infinite", "1e305", "16777216", 9.75, 255},
                                           FontValueCase{"RoundsToNothing", "0.00004", "-1", 9.75, 255},
                                           FontValueCase{"Huge", "1e9", "-2147483648", 9.75, 255},
                                           FontValueCase{"JustBelowOne", "0.9", "2147483647", 9.75, 255},
                                           FontValueCase{"NotANumber", "nan", "x", 9.75, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Shutdown, WritesTheMainWindowKeysInOrderAndTheyReadBack)
{
    MemorySettingsStore store;
    const AppOptions options{false, true, false, 2};
    const AnswerFont font{"Verdana", 12.5, true, false, 128, true};
    // The main window's position is saved as {1234.5, -15}.
    SaveMainSettings(store, options, {1234.5f, -15.0f}, font);
    // All twelve keys are written in this exact order, Left and Top between the options and the
    // font.
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{"App/Blank", "App/Fade", "App/ToolTips", "App/Method", "App/Left", "App/Top",
                                        "App/FontName", "App/FontSize", "App/FontBold", "App/FontItalic",
                                        "App/FontColor", "App/FontColorChosen"}));
    EXPECT_EQ(store.Get("Quenlark", "App", "Blank", ""), "False");
    // Left is stored with its fraction, so it reads back as exactly 1234.5.
    EXPECT_EQ(store.Get("Quenlark", "App", "Left", ""), "1234.5");
    EXPECT_EQ(ReadAppOptions(store, true), options);
    EXPECT_EQ(ReadAnswerFont(store, AnswerFont{}), font);
    EXPECT_EQ(ReadWindowPosition(store, "App", {}), (WindowPosition{1234.5f, -15.0f}));
}

TEST(WindowPosition, MissingOrUnreadableKeysGiveTheFallback)
{
    MemorySettingsStore store;
    EXPECT_EQ(ReadWindowPosition(store, "Find", {-4575, -810}), (WindowPosition{-4575, -810}));
    Put(store, "Look", "Left", "300");
    Put(store, "Look", "Top", "x");
    // Each key falls back by itself: Left reads 300, while the unreadable Top takes the fallback's
    // 0.
    EXPECT_EQ(ReadWindowPosition(store, "Look", {0, 0}), (WindowPosition{300, 0}));
}

TEST(WindowPosition, StoredTwipsAreWholeAndNeverWild)
{
    // Values round to the nearest whole number, halves away from zero. Infinity and NaN give the
    // fallback 7, and huge values are clamped to plus or minus 100000000.
    EXPECT_EQ(StoredTwips(1234.5f, 7), 1235);
    EXPECT_EQ(StoredTwips(-14.6f, 7), -15);
    EXPECT_EQ(StoredTwips(std::numeric_limits<float>::infinity(), 7), 7);
    EXPECT_EQ(StoredTwips(std::numeric_limits<float>::quiet_NaN(), 7), 7);
    EXPECT_EQ(StoredTwips(3.0e30f, 7), 100000000);
    EXPECT_EQ(StoredTwips(-3.0e30f, 7), -100000000);
}

} // namespace
} // namespace quenlark
