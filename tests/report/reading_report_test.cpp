/*
 * Tests BuildReadingReport and BuildBrowseReport against fixture texts, as well as the plain-text
 * rendering, UTF-16 conversion and suggested file names built from their results. A reading report
 * holds the first hexagram, an optional final one, the moving lines, the guidance and an ordered
 * list of texts, each marked with whether guidance weighs it. TextsOf reduces that list to
 * comparable triples while checking each body. A last test loads the shipped text files and checks
 * that each of the 64 hexagrams gets non-empty bodies without carriage returns.
 */
#include "report/reading_report.h"

#include "core/reading.h"
#include "report/report_plain_text.h"
#include "report/report_wording.h"
#include "report/utf8_text.h"
#include "tests/report/expect_in_order.h"
#include "tests/report/fixture_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quenlark {
namespace {

constexpr int kFirst = Reading::kFirst;
constexpr int kFinal = Reading::kFinal;

// A report text without its body and heading, so that whole lists can be compared with operator==.
struct Shown {
    int which;
    int section;
    bool weighed;
    bool operator==(const Shown&) const = default;
};

// Checks each body against the fixture text for its hexagram and section, then keeps which,
// section and weighed in report order.
std::vector<Shown> TextsOf(const ReadingReport& report)
{
    std::vector<Shown> shown;
    for (const ReportText& text : report.texts) {
        // A final-hexagram text is looked up under the final number and any other under the first
        // number; final is only dereferenced for texts marked kFinal.
        const int number = text.which == kFinal ? report.final->number : report.first.number;
        EXPECT_EQ(text.body, FixtureTexts::Body(number, text.section)) << text.heading;
        shown.push_back({text.which, text.section, text.weighed});
    }
    return shown;
}

// Every reading built here shares one question, date and coin method, so the plain-text test can
// find them in its output.
ReadingReport Build(std::array<LineValue, kLineCount> lines, FixtureTexts& texts)
{
    const auto report = BuildReadingReport(
        {lines, "Will the shop open in spring?", "2026/12/16 13:42:10", LineMethod::Coins}, texts.Loader());
    // A failed build is reported here, and an empty report is returned so the caller's checks
    // still run and fail on their own.
    EXPECT_TRUE(report.has_value());
    return report.value_or(ReadingReport{});
}

TEST(ReadingReport, HoldsBothHexagramsTheRelatedOnesAndTheTextsOfAReading)
{
    FixtureTexts texts;
    // Biting Through with its top line moving becomes The Arousing.
    const ReadingReport report = Build({7, 8, 8, 7, 8, 9}, texts);
    EXPECT_FALSE(report.browsing);
    EXPECT_EQ(report.first.number, 21);
    EXPECT_EQ(report.first.Title(), "21. Shih Ho - Biting Through");
    EXPECT_EQ(report.first.above.image, "Fire");
    EXPECT_EQ(report.first.below.image, "Thunder");
    EXPECT_EQ(report.first.governingRulers, "5");
    EXPECT_EQ((std::array{report.first.nuclear, report.first.inverse, report.first.opposite}),
              (std::array{39, 22, 48}));
    ASSERT_TRUE(report.final.has_value());
    EXPECT_EQ(report.final->number, 51);
    EXPECT_EQ(report.movingLines, std::vector<int>{6});
    EXPECT_EQ(report.guidance.movingCount, 1);
    EXPECT_EQ(TextsOf(report),
              (std::vector<Shown>{{kFirst, 1, false},
                                  {kFirst, 2, false},
                                  {kFirst, 3, false},
                                  {kFirst, 9, true},
                                  {kFinal, 2, false},
                                  {kFinal, 3, false}}));
}

TEST(ReadingReport, WithoutMovingLinesHasNoFinalHexagramAndWeighsTheJudgment)
{
    FixtureTexts texts;
    const ReadingReport report = Build({7, 8, 7, 8, 7, 8}, texts);
    EXPECT_FALSE(report.final.has_value());
    EXPECT_TRUE(report.movingLines.empty());
    // With no final hexagram, only sections 1 to 3 of the first appear, and the judgment (section
    // 2) is the weighed one.
    EXPECT_EQ(TextsOf(report), (std::vector<Shown>{{kFirst, 1, false}, {kFirst, 2, true}, {kFirst, 3, false}}));
}

TEST(ReadingReport, TheCreativeWithEveryLineMovingAddsTheAllLinesText)
{
    FixtureTexts texts;
    const ReadingReport report = Build({9, 9, 9, 9, 9, 9}, texts);
    EXPECT_EQ(report.first.number, 1);
    EXPECT_EQ(report.final->number, 2);
    // All six lines move, so every line section 4 to 9 appears, and section 10 is added and
    // weighed for hexagram 1 only.
    EXPECT_EQ(TextsOf(report),
              (std::vector<Shown>{{kFirst, 1, false},
                                  {kFirst, 2, false},
                                  {kFirst, 3, false},
                                  {kFirst, 4, false},
                                  {kFirst, 5, false},
                                  {kFirst, 6, false},
                                  {kFirst, 7, false},
                                  {kFirst, 8, false},
                                  {kFirst, 9, false},
                                  {kFirst, 10, true},
                                  {kFinal, 2, false},
                                  {kFinal, 3, false}}));
}

TEST(ReadingReport, AnyOtherHexagramWithEveryLineMovingHasNoAllLinesText)
{
    FixtureTexts texts;
    const ReadingReport report = Build({6, 9, 6, 9, 6, 9}, texts);
    EXPECT_EQ(report.first.number, 64);
    for (const ReportText& text : report.texts)
        EXPECT_NE(text.section, 10);
    // No section 10 here; the weighed text is the final judgment, which sits in one of the last
    // two places, among the final hexagram's sections 2 and 3.
    EXPECT_TRUE(report.texts.back().weighed || report.texts[report.texts.size() - 2].weighed);
}

TEST(ReadingReport, FourMovingLinesBringTheWeighedLineOfTheFinalHexagram)
{
    FixtureTexts texts;
    const ReadingReport report = Build({9, 7, 6, 6, 8, 9}, texts);
    EXPECT_EQ(report.first.number, 41);
    EXPECT_EQ(report.final->number, 32);
    const std::vector<Shown> shown = TextsOf(report);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.back(), (Shown{kFinal, 5, true}));
}

TEST(ReadingReport, RefusesWhatIsNoLineValue)
{
    FixtureTexts texts;
    // 5 and 10 lie just outside the accepted values 6 to 9, so no report is built; the question,
    // date and method may be empty.
    EXPECT_FALSE(BuildReadingReport({{7, 8, 5, 7, 8, 7}, "", "", std::nullopt}, texts.Loader()).has_value());
    EXPECT_FALSE(BuildReadingReport({{7, 8, 10, 7, 8, 7}, "", "", std::nullopt}, texts.Loader()).has_value());
}

TEST(ReadingReport, ABrowsedHexagramHasEveryLineButNoReading)
{
    FixtureTexts texts;
    const auto report = BuildBrowseReport(5, texts.Loader());
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->browsing);
    EXPECT_EQ(report->first.number, 5);
    EXPECT_FALSE(report->final.has_value());
    EXPECT_TRUE(report->movingLines.empty());
    EXPECT_TRUE(report->guidance.texts.empty());
    std::vector<int> sections;
    for (const ReportText& text : report->texts) {
        EXPECT_EQ(text.body, FixtureTexts::Body(5, text.section));
        sections.push_back(text.section);
    }
    // Browsing lists sections 1 to 9 in order; section 10 is added only for hexagram 2 below (and,
    // per the reading tests, 1).
    EXPECT_EQ(sections, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    EXPECT_EQ(BuildBrowseReport(2, texts.Loader())->texts.back().section, 10);
    // Numbers outside 1 to 64 give no report.
    EXPECT_FALSE(BuildBrowseReport(0, texts.Loader()).has_value());
    EXPECT_FALSE(BuildBrowseReport(65, texts.Loader()).has_value());
}

TEST(ReadingReport, TakesTheLinesOfACastReading)
{
    Reading reading;
    const std::array<LineValue, kLineCount> lines{6, 7, 8, 9, 7, 8};
    // StoreLine takes positions from 1 while the array starts at 0, so position 1 reads lines[0].
    for (int position = 1; position <= kLineCount; ++position)
        reading.StoreLine(position, lines[static_cast<std::size_t>(position - 1)]);
    reading.CompleteReading();
    // CastLines gives back the stored values in the same bottom-first order.
    EXPECT_EQ(CastLines(reading), lines);
}

TEST(ReportPlainText, ReadsTopDownWithTheReadingFirstAndTheTextsAfter)
{
    FixtureTexts texts;
    const std::string text = ReportAsPlainText(Build({7, 8, 8, 7, 8, 9}, texts));
    // Line breaks are bare line feeds, and the text ends with one.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    ExpectInOrder(
        text,
        {"Quenlark reading\n", "Date: 2026/12/16 13:42:10\n", "Question: Will the shop open in spring?\n",
         "Method: Coin odds\n", "Moving lines: 6\n",
         "6  \u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501  9 moving\n",
         "5  \u2501\u2501\u2501\u2501   \u2501\u2501\u2501\u2501  8\n",
         "1  \u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501  7\n",
         "First hexagram: 21. Shih Ho - Biting Through\n",
         "  Above: Li, the clinging (Fire; Light-giving; Second daughter)\n",
         "  Nuclear hexagram (lines 2-4 and 3-5): 39. Chien - Obstruction\n",
         "Final hexagram: 51. Ch\u00EAn - The Arousing (Shock, Thunder)\n", "Guidance\nOne line moves.",
         "Texts of 21. Shih Ho - Biting Through\n", "Line 6 (weighed most)\n\n    Verse 21.9\nProse 21.9\n",
         "Texts of 51. Ch\u00EAn - The Arousing (Shock, Thunder)\n=================================================\n",
         "Image\n\n    Verse 51.3\nProse 51.3\n"});
}

TEST(ReportPlainText, ABrowsedHexagramShowsNoReadingFacts)
{
    FixtureTexts texts;
    const std::string text = ReportAsPlainText(*BuildBrowseReport(1, texts.Loader()));
    // rfind with position 0 tests that the text starts with the browse title.
    EXPECT_EQ(text.rfind("Quenlark hexagram\n\n", 0), 0u) << text;
    // A browsed figure line is indented and has no value column after it.
    EXPECT_NE(text.find("\n  6  \u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\n"),
              std::string::npos);
    for (const char* absent : {"Question", "Method", "Guidance", "Moving lines", "Final hexagram"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST(Utf8Text, ConvertsTextSectionsToUtf8WithLineFeeds)
{
    EXPECT_EQ(Utf16ToUtf8(u"a\u00B0\u2501\U0001F600"), "a\u00B0\u2501\U0001F600");
    // A lone high surrogate cannot be converted, so it becomes U+FFFD and the following character
    // is kept.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\uFFFDx");
    // CRLF becomes LF, and trailing blank lines are dropped; the leading space of the first line
    // stays.
    EXPECT_EQ(SectionBody(u" \u00B0 Nine means:\r\n    verse\r\n\r\nprose\r\n\r\n"),
              " \u00B0 Nine means:\n    verse\n\nprose");
    // Input holding only line breaks and spaces gives an empty body.
    EXPECT_EQ(SectionBody(u"\r\n \r\n"), "");
}

// The shipped texts give every hexagram a report with every section filled.
TEST(ReadingReport, EveryShippedHexagramHasItsTexts)
{
    std::map<int, std::string> files;
    // Each resource is read once and kept in the map; map nodes do not move, so the returned
    // string_view stays valid while files lives.
    const TextResourceLoader loader = [&files](int resource) -> std::string_view {
        auto [it, added] = files.try_emplace(resource);
        if (added) {
            // The file is read in binary mode so that carriage returns reach the report code,
            // which must remove them for the check below to pass.
            std::ifstream in(std::string(QUENLARK_TEXT_DIR) + "/" + std::to_string(resource) + ".txt",
                             std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            it->second = bytes.str();
        }
        return it->second;
    };
    for (int number = 1; number <= 64; ++number) {
        const auto report = BuildBrowseReport(number, loader);
        ASSERT_TRUE(report.has_value());
        for (const ReportText& text : report->texts) {
            EXPECT_FALSE(text.body.empty()) << number << " " << text.heading;
            EXPECT_EQ(text.body.find('\r'), std::string::npos);
        }
    }
}

} // namespace
} // namespace quenlark

namespace quenlark {
namespace {

TEST(ReportFileName, NamesTheDateWithoutPointsOrSeparators)
{
    FixtureTexts texts;
    const auto reading = BuildReadingReport({{7, 8, 7, 8, 7, 8}, "", "2026/12/16 13:42:10", std::nullopt},
                                            texts.Loader());
    // Slashes and colons become dashes and the seconds are dropped: 2026/12/16 13:42:10 gives
    // 2026-12-16 13-42; a browse report is named by its hexagram number.
    EXPECT_EQ(SuggestedFileName(*reading), "Quenlark reading 2026-12-16 13-42");
    EXPECT_EQ(SuggestedFileName(*BuildBrowseReport(5, texts.Loader())), "Quenlark hexagram 5");
}

} // namespace
} // namespace quenlark
