/*
 * Checks the settings text conversions in pairs. Each From function must give a text that its To
 * function reads back, and each To function must return an empty optional for a text it refuses.
 */
#include "app/settings/value_text.h"

#include <gtest/gtest.h>

namespace quenlark::value_text {
namespace {

TEST(ValueText, BooleansReadBackAndRefuseOtherTexts)
{
    EXPECT_EQ(FromBool(true), "True");
    EXPECT_EQ(FromBool(false), "False");
    EXPECT_EQ(ToBool("True"), true);
    EXPECT_EQ(ToBool("false"), false);
    // Lower case "false" reads back above, yet a bare prefix such as "T" or a longer word such as
    // "Truee" must be refused.
    for (const char* bad : {"", "1", "yes", "Truee", "T"})
        EXPECT_FALSE(ToBool(bad).has_value()) << bad;
}

TEST(ValueText, IntegersAreWholeDecimalNumbers)
{
    EXPECT_EQ(FromInt(16777215), "16777215");
    EXPECT_EQ(ToInt("2"), 2);
    EXPECT_EQ(ToInt("-7"), -7);
    for (const char* bad : {"", "2.5", "x", "0x10", "99999999999", "1 2"})
        EXPECT_FALSE(ToInt(bad).has_value()) << bad;
}

TEST(ValueText, SinglesUseTheShortestTextThatReadsBackTheSame)
{
    struct Case {
        float value;
        const char* text;
    } cases[] = {{4560.0f, "4560"}, {-4575.0f, "-4575"}, {0.1f, "0.1"}, {1234.5f, "1234.5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FromSingle(c.value), c.text);
        EXPECT_EQ(ToSingle(c.text), c.value);
    }
    for (const char* bad : {"", "abc", "1e99", "nan", "inf", "12px"})
        EXPECT_FALSE(ToSingle(bad).has_value()) << bad;
}

TEST(ValueText, FontSizesKeepFourDecimals)
{
    EXPECT_EQ(FromFontSize(9.75), "9.75");
    // Writing rounds to four decimals, so 10.123456 becomes 10.1235; reading rounds too, so
    // 8.123449 reads back as 8.1234.
    EXPECT_EQ(FromFontSize(10.123456), "10.1235");
    EXPECT_EQ(ToFontSize("9.75"), 9.75);
    EXPECT_EQ(ToFontSize("8.123449"), 8.1234);
    // Zero and negative sizes are refused along with texts that are not numbers.
    for (const char* bad : {"", "0", "-3", "big"})
        EXPECT_FALSE(ToFontSize(bad).has_value()) << bad;
}

} // namespace
} // namespace quenlark::value_text
