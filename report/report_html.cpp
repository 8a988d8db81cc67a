/*
 * Renders a ReadingReport as one HTML page by handing HtmlWriter to WriteReport, which calls its
 * methods in the report's order while the writer appends markup to `out`. Title opens the
 * document, and ReportAsHtml closes it after the last text, so the output is a whole page only
 * when both run. All report text passes through HtmlEscaped. The figure is either preformatted
 * text rows or one <img> described by the caller.
 */
#include "report/report_html.h"

#include "report/report_wording.h"
#include "report/text_blocks.h"

namespace quenlark {

namespace {

class HtmlWriter final : public ReportWriter {
public:
    // Only the pointer is stored, so the figure it points to must stay valid until WriteReport
    // returns.
    explicit HtmlWriter(const HtmlFigure* figureImage) : figureImage_(figureImage) {}

    std::string out;

    void Title(const std::string& title) override
    {
        out += "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + HtmlEscaped(title)
            + "</title></head><body>\n<h1>" + HtmlEscaped(title) + "</h1>\n";
    }
    void ReadingFacts(const std::vector<ReportFact>& facts) override
    {
        // A browsed hexagram has no reading facts; skipping them leaves out an empty table.
        if (!facts.empty())
            AddFacts(facts);
    }
    void Figure(const std::vector<std::string>& rows) override
    {
        // When an image is given, the text rows are ignored, and the image's source, width and
        // height go into the tag as they are.
        if (figureImage_) {
            out += "<p><img src=\"" + HtmlEscaped(figureImage_->source) + "\" width=\""
                + std::to_string(figureImage_->width) + "\" height=\"" + std::to_string(figureImage_->height)
                + "\" alt=\"The figure\"></p>\n";
            return;
        }
        out += "<pre>";
        for (const std::string& row : rows)
            out += HtmlEscaped(row) + "\n";
        out += "</pre>\n";
    }
    void Hexagram(const std::string& heading, const std::vector<ReportFact>& facts) override
    {
        out += "<h2>" + HtmlEscaped(heading) + "</h2>\n";
        AddFacts(facts);
    }
    void Guidance(const std::string& paragraph) override
    {
        out += "<h2>Guidance</h2>\n<p>" + HtmlEscaped(paragraph) + "</p>\n";
    }
    void TextGroup(const std::string& heading) override { out += "<h2>" + HtmlEscaped(heading) + "</h2>\n"; }
    void Text(const std::string& heading, const std::string& body) override
    {
        out += "<h3>" + HtmlEscaped(heading) + "</h3>\n";
        for (const TextBlock& block : TextBlocks(body)) {
            // A prose block holds one line, so only its front line is written.
            if (!block.verse) {
                out += "<p>" + HtmlEscaped(block.lines.front()) + "</p>\n";
                continue;
            }
            out += "<blockquote><p><i>";
            // Verse lines are joined by <br>, so the poem keeps its line breaks inside a single
            // paragraph.
            for (std::size_t i = 0; i < block.lines.size(); ++i)
                out += (i > 0 ? "<br>" : "") + HtmlEscaped(block.lines[i]);
            out += "</i></p></blockquote>\n";
        }
    }

private:
    void AddFacts(const std::vector<ReportFact>& facts)
    {
        out += "<table cellspacing=\"0\" cellpadding=\"2\">\n";
        for (const ReportFact& fact : facts)
            out += "<tr><td><b>" + HtmlEscaped(fact.label) + ":</b></td><td>" + HtmlEscaped(fact.value)
                + "</td></tr>\n";
        out += "</table>\n";
    }

    const HtmlFigure* figureImage_;
};

} // namespace

std::string HtmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string ReportAsHtml(const ReadingReport& report, const HtmlFigure* figureImage)
{
    HtmlWriter writer(figureImage);
    WriteReport(report, writer);
    writer.out += "</body></html>\n";
    return std::move(writer.out);
}

} // namespace quenlark
