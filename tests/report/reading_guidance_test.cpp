/*
 * Tests GuidanceFor, which takes six cast line values and the first and final hexagram numbers,
 * then returns the weighed texts and a guidance paragraph. One parameterized test runs every
 * GuidanceCase. It compares the weighed texts exactly and looks for a fragment in the paragraph.
 * The cases cover each count of moving lines, from none to six.
 */
#include "report/reading_guidance.h"

#include "core/reading.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

// Which reading and section each text is, which gtest prints as pairs.
std::vector<std::pair<int, int>> FieldsOf(const std::vector<WeighedText>& texts)
{
    std::vector<std::pair<int, int>> fields;
    for (const WeighedText& text : texts)
        fields.emplace_back(text.which, text.section);
    return fields;
}

// One row of the table below: the test compares texts with operator== and searches the paragraph
// for named.
struct GuidanceCase {
    const char* name;
    std::array<LineValue, kLineCount> lines; // bottom first
    // Numbers of the cast and changed hexagrams; with no moving line both are the same, as in the
    // None case.
    int first;
    int final;
    std::vector<WeighedText> texts;
    const char* named; // what the paragraph must name
};

// gtest finds this overload by argument-dependent lookup and uses it to print a failing parameter,
// with texts reduced to pairs by FieldsOf.
void PrintTo(const GuidanceCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("lines", c.lines)("first", c.first)("final", c.final)("texts", FieldsOf(c.texts))(
        "named", c.named);
}

class Guidance : public testing::TestWithParam<GuidanceCase> {};

constexpr int kFirst = Reading::kFirst;
constexpr int kFinal = Reading::kFinal;

TEST_P(Guidance, WeighsTheTextsOfTheRules)
{
    const GuidanceCase& c = GetParam();
    const ReadingGuidance guidance = GuidanceFor(c.lines, c.first, c.final);
    EXPECT_EQ(guidance.texts, c.texts);
    // Only a fragment must appear, so the wording around it can change; a failure prints the whole
    // paragraph.
    EXPECT_NE(guidance.paragraph.find(c.named), std::string::npos) << guidance.paragraph;
}

// Sections: 2 judgment, 3 + p line p, 10 all lines moving.
INSTANTIATE_TEST_SUITE_P(
    MovingLines, Guidance,
    testing::Values(
        GuidanceCase{"None", {7, 8, 7, 8, 7, 8}, 63, 63, {{kFirst, 2}}, "judgment of 63. Chi Chi"},
        GuidanceCase{"OneTakesThatLine", {7, 8, 9, 8, 7, 8}, 63, 3, {{kFirst, 6}}, "line 3 of 63."},
        GuidanceCase{"TwoTakeTheUpper", {6, 8, 7, 8, 9, 8}, 39, 36, {{kFirst, 8}}, "line 5 of 39."},
        GuidanceCase{"ThreeTakeBothJudgments", {9, 6, 9, 7, 8, 7}, 30, 64, {{kFirst, 2}, {kFinal, 2}}, "64. Wei Chi"},
        GuidanceCase{"FourTakeTheLowerStillLineOfTheFinal", {9, 7, 6, 6, 8, 9}, 41, 32, {{kFinal, 5}}, "line 2 of 32."},
        GuidanceCase{"FiveTakeTheStillLineOfTheFinal", {9, 6, 6, 7, 9, 6}, 17, 50, {{kFinal, 7}}, "line 4 of 50."},
        GuidanceCase{"SixOfTheCreativeTakeAllLines", {9, 9, 9, 9, 9, 9}, 1, 2, {{kFirst, 10}}, "1. Ch'ien"},
        GuidanceCase{"SixOfTheReceptiveTakeAllLines", {6, 6, 6, 6, 6, 6}, 2, 1, {{kFirst, 10}}, "2. K'un"},
        GuidanceCase{
            "SixOfAnyOtherTakeTheFinalJudgment", {6, 9, 6, 9, 6, 9}, 64, 63, {{kFinal, 2}}, "judgment of 63."}),
    [](const testing::TestParamInfo<GuidanceCase>& info) { return info.param.name; });

} // namespace
} // namespace quenlark
