/*
 * Checks AccessKeyOf and CaptionWithoutAccessMark against tables of button captions. The cases
 * expect the key to be the letter after the first single '&', lower-cased, and expect "&&" to
 * stand for a literal ampersand that marks nothing. They expect an empty key for no marker, for a
 * marker at the end, and for an empty caption. Stripping is expected to drop every single '&' and
 * turn each "&&" into "&".
 */
#include "tests/support/print_case.h"
#include "ui/button/access_key.h"

#include <gtest/gtest.h>

namespace quenlark::ui::button {
namespace {

// `name` becomes the test's suffix through the name generator below, so every case needs a
// distinct name made of letters.
struct KeyCase {
    const char* name;
    const char* caption;
    const char* key;
};

// Lets gtest print a failing case field by field instead of as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { cases::Print(out, c.name)("caption", c.caption)("key", c.key); }

class AccessKeyCases : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AccessKeyCases, DerivesTheKey) { EXPECT_EQ(AccessKeyOf(GetParam().caption), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(
    Button, AccessKeyCases,
    ::testing::Values(KeyCase{"Marked", "&Save", "s"}, KeyCase{"MarkedInside", "Sa&ve", "v"},
                      KeyCase{"StoredLowerCase", "Save &As", "a"}, KeyCase{"Empty", "", ""},
                      KeyCase{"OneCharacter", "&", ""}, KeyCase{"NoMarker", "Save", ""},
                      KeyCase{"MarkerLast", "Save&", ""}, KeyCase{"FirstMarkerDecides", "&Save &As", "s"},
                      KeyCase{"DoubledThenMarked", "Fish && &Chips", "c"}, KeyCase{"DoubledOnly", "Fish && Chips", ""},
                      KeyCase{"DoubledThenMarkerLast", "Fish && Chips&", ""},
                      KeyCase{"DoubledTwice", "A && B && C", ""}, KeyCase{"DoubledAtStart", "&&&x", "x"},
                      KeyCase{"LatinCapital", "&\xC3\x89t\xC3\xA9", "\xC3\xA9"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

} // namespace
} // namespace quenlark::ui::button

namespace quenlark::ui::button {
namespace {

// Each pair is a caption and the text expected once its access marks are dropped.
TEST(CaptionRead, DropsTheMarksAndKeepsDoubledAmpersands)
{
    const std::pair<const char*, const char*> cases[] = {
        {"&Save", "Save"}, {"Sa&ve", "Save"},  {"Save&", "Save"}, {"Fish && &Chips", "Fish & Chips"},
        {"&&&x", "&x"},    {"Plain", "Plain"}, {"", ""},          {"&\xC3\x89t\xC3\xA9", "\xC3\x89t\xC3\xA9"},
    };
    for (const auto& [caption, read] : cases)
        EXPECT_EQ(CaptionWithoutAccessMark(caption), read) << caption;
}

} // namespace
} // namespace quenlark::ui::button
