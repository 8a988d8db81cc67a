#include "report/report_plain_text.h"

#include "report/report_wording.h"

namespace quenlark {

namespace {

class PlainTextWriter final : public ReportWriter {
public:
    std::string out;

    void Title(const std::string& title) override { out += title + "\n"; }
    void ReadingFacts(const std::vector<ReportFact>& facts) override
    {
        for (const ReportFact& fact : facts)
            out += fact.label + ": " + fact.value + "\n";
        out += facts.empty() ? "\n" : "\nFigure, top line first:\n";
    }
    void Figure(const std::vector<std::string>& rows) override
    {
        for (const std::string& row : rows)
            out += "  " + row + "\n";
    }
    void Hexagram(const std::string& heading, const std::vector<ReportFact>& facts) override
    {
        out += "\n" + heading + "\n";
        for (const ReportFact& fact : facts)
            out += "  " + fact.label + ": " + fact.value + "\n";
    }
    void Guidance(const std::string& paragraph) override { out += "\nGuidance\n" + paragraph + "\n"; }
    void TextGroup(const std::string& heading) override
    {
        out += "\n" + heading + "\n" + std::string(CharacterCount(heading), '=') + "\n";
    }
    void Text(const std::string& heading, const std::string& body) override
    {
        out += "\n" + heading + "\n\n" + body + "\n";
    }
};

} // namespace

std::string ReportAsPlainText(const ReadingReport& report)
{
    PlainTextWriter writer;
    WriteReport(report, writer);
    return std::move(writer.out);
}

} // namespace quenlark
