/*
 * Renders a ReadingReport as Markdown through the same WriteReport sequence as the other formats,
 * with MarkdownWriter appending to `out`. Report text passes through Escaped before it enters a
 * heading, list item or paragraph. The figure rows are the exception: they sit in a fenced block,
 * where Markdown shows characters as they are.
 */
#include "report/report_markdown.h"

#include "report/report_wording.h"
#include "report/text_blocks.h"

namespace quenlark {

namespace {

// Characters that Markdown would take as markup, escaped; so are a leading
// list marker and the point after a leading number.
std::string Escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        if (std::string_view("\\`*_[]<>|~#").find(c) != std::string_view::npos)
            out += '\\';
        // A line end becomes a blank, so a value cannot break out of its list item or heading
        // line.
        out += c == '\n' ? ' ' : c;
    }
    if (!out.empty() && (out.front() == '-' || out.front() == '+'))
        out.insert(0, "\\");
    const std::size_t digits = out.find_first_not_of("0123456789");
    // Only a run of digits at the very start counts: "12. x" becomes "12\. x", while "x 12." is
    // left alone.
    if (digits != std::string::npos && digits > 0 && (out[digits] == '.' || out[digits] == ')'))
        out.insert(digits, "\\");
    return out;
}

class MarkdownWriter final : public ReportWriter {
public:
    std::string out;

    void Title(const std::string& title) override { out += "# " + Escaped(title) + "\n\n"; }
    void ReadingFacts(const std::vector<ReportFact>& facts) override
    {
        if (!facts.empty()) {
            // The extra line end closes the fact list before the figure's fence opens.
            AddFacts(facts);
            out += "\n";
        }
    }
    void Figure(const std::vector<std::string>& rows) override
    {
        out += "```text\n";
        for (const std::string& row : rows)
            out += row + "\n";
        out += "```\n";
    }
    void Hexagram(const std::string& heading, const std::vector<ReportFact>& facts) override
    {
        // Headings begin with a line end so they stand apart from the list or paragraph before
        // them.
        out += "\n## " + Escaped(heading) + "\n\n";
        AddFacts(facts);
    }
    void Guidance(const std::string& paragraph) override { out += "\n## Guidance\n\n" + Escaped(paragraph) + "\n"; }
    void TextGroup(const std::string& heading) override { out += "\n## " + Escaped(heading) + "\n"; }
    void Text(const std::string& heading, const std::string& body) override
    {
        out += "\n### " + Escaped(heading) + "\n";
        for (const TextBlock& block : TextBlocks(body)) {
            // A blank line before each block keeps paragraphs and quotes from running together.
            out += "\n";
            if (!block.verse) {
                out += Escaped(block.lines.front()) + "\n";
                continue;
            }
            // Two blanks end a line within the quote, so the verse keeps its lines.
            for (std::size_t i = 0; i < block.lines.size(); ++i)
                out += "> " + Escaped(block.lines[i]) + (i + 1 < block.lines.size() ? "  \n" : "\n");
        }
    }

private:
    void AddFacts(const std::vector<ReportFact>& facts)
    {
        for (const ReportFact& fact : facts)
            out += "- **" + Escaped(fact.label) + ":** " + Escaped(fact.value) + "\n";
    }
};

} // namespace

std::string ReportAsMarkdown(const ReadingReport& report)
{
    MarkdownWriter writer;
    WriteReport(report, writer);
    return std::move(writer.out);
}

} // namespace quenlark
