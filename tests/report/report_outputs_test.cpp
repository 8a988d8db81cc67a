#include "report/report_html.h"
#include "report/report_markdown.h"
#include "report/text_blocks.h"
#include "tests/report/expect_in_order.h"
#include "tests/report/fixture_texts.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

ReadingReport Scripted(std::string question)
{
    FixtureTexts texts;
    // Biting Through, lines 5 and 6 moving: the final hexagram is Following.
    return *BuildReadingReport({{7, 8, 8, 7, 6, 9}, std::move(question), "2026/12/16 13:42:10", LineMethod::Manual},
                               texts.Loader());
}

TEST(TextBlocks, TellsVersesFromProse)
{
    // Indented lines form verse blocks with their indent removed, a blank line ends a block, and
    // each prose line becomes its own block, giving four blocks here.
    const std::vector<TextBlock> blocks = TextBlocks(" \u00B0 Nine means:\n    first\n    second\n\nProse one.\n"
                                                     "Prose two.\n\n    Another verse");
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_TRUE(blocks[0].verse);
    EXPECT_EQ(blocks[0].lines, (std::vector<std::string>{"\u00B0 Nine means:", "first", "second"}));
    EXPECT_FALSE(blocks[1].verse);
    EXPECT_EQ(blocks[2].lines, std::vector<std::string>{"Prose two."});
    EXPECT_EQ(blocks[3].lines, std::vector<std::string>{"Another verse"});
}

TEST(ReportMarkdown, DrawsTheFigureTopLineFirstAndQuotesTheVerses)
{
    // The question's asterisks and brackets are escaped with backslashes, and the figure sits in a
    // text fence, top line first.
    const std::string markdown = ReportAsMarkdown(Scripted("Is *this* [the] way?"));
    ExpectInOrder(markdown,
                  {"# Quenlark reading\n\n", "- **Question:** Is \\*this\\* \\[the\\] way?\n",
                   "- **Method:** Manual entry\n",
                   "```text\n6  \u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501  9 moving\n"
                   "5  \u2501\u2501\u2501\u2501   \u2501\u2501\u2501\u2501  6 moving\n"
                   "4  \u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501  7\n"
                   "3  \u2501\u2501\u2501\u2501   \u2501\u2501\u2501\u2501  8\n"
                   "2  \u2501\u2501\u2501\u2501   \u2501\u2501\u2501\u2501  8\n"
                   "1  \u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501  7\n```\n",
                   "## First hexagram: 21. Shih Ho - Biting Through\n", "## Final hexagram: 17. Sui - Following\n",
                   "## Guidance\n\nTwo lines move.", "## Texts of 21. Shih Ho - Biting Through\n",
                   "### Judgment\n\n> Verse 21.2\n\nProse 21.2\n", "### Line 6 (weighed most)\n",
                   "## Texts of 17. Sui - Following\n"});
}

TEST(ReportMarkdown, KeepsEachLineOfAVerse)
{
    FixtureTexts texts;
    ReadingReport report = *BuildBrowseReport(1, texts.Loader());
    // Only the first text is kept, and its body is replaced, so the output holds exactly one known
    // verse.
    report.texts.resize(1);
    report.texts[0].body = "    The first line,\n    the second.\n\nProse.";
    // Each verse line but the last ends with two spaces, which Markdown renders as a line break
    // inside the quote.
    EXPECT_NE(ReportAsMarkdown(report).find("> The first line,  \n> the second.\n\nProse.\n"), std::string::npos);
}

TEST(ReportHtml, EscapesTheQuestionAndQuotesTheVerses)
{
    const ReadingReport report = Scripted("<b>Rock & roll</b>?");
    const std::string html = ReportAsHtml(report);
    // The question is HTML-escaped, and no raw tag from it survives.
    EXPECT_NE(html.find("&lt;b&gt;Rock &amp; roll&lt;/b&gt;?"), std::string::npos);
    EXPECT_EQ(html.find("<b>Rock"), std::string::npos);
    EXPECT_NE(html.find("<h3>Judgment</h3>\n<blockquote><p><i>Verse 21.2</i></p></blockquote>\n<p>Prose 21.2</p>"),
              std::string::npos);
    EXPECT_NE(html.find("<pre>6  "), std::string::npos);

    const HtmlFigure figure{"figure.png", 120, 96};
    // Given an HtmlFigure, the report shows the image with the given width and height in place of
    // the pre-formatted figure.
    const std::string withImage = ReportAsHtml(report, &figure);
    EXPECT_NE(withImage.find("<img src=\"figure.png\" width=\"120\" height=\"96\""), std::string::npos);
    EXPECT_EQ(withImage.find("<pre>"), std::string::npos);
}

} // namespace
} // namespace quenlark
