#pragma once

#include "report/reading_report.h"

#include <string>
#include <vector>

namespace quenlark {

// The words every output of a report shares, so that the text, Markdown and
// printed forms say the same things.

struct ReportFact {
    std::string label;
    std::string value;
};

// "Quenlark reading", or "Quenlark hexagram" for one browsed alone.
std::string ReportTitle(const ReadingReport& report);

// Date, question, method and moving lines; what is empty is left out.
std::vector<ReportFact> ReadingFactsOf(const ReadingReport& report);

// The trigrams, rulers and related hexagrams of one hexagram.
std::vector<ReportFact> HexagramFacts(const ReportHexagram& hexagram);

// The text's heading, marked when the guidance points at it.
std::string TextHeading(const ReportText& text);

// A file name for the report, without its extension: "Quenlark reading
// 2026-12-16 13-42" or "Quenlark hexagram 21".
std::string SuggestedFileName(const ReadingReport& report);

// Every output walks the report in one order through this interface.
class ReportWriter {
public:
    virtual ~ReportWriter() = default;
    virtual void Title(const std::string& title) = 0;
    virtual void ReadingFacts(const std::vector<ReportFact>& facts) = 0; // empty when browsing
    virtual void Figure(const std::vector<std::string>& rows) = 0;
    virtual void Hexagram(const std::string& heading, const std::vector<ReportFact>& facts) = 0;
    virtual void Guidance(const std::string& paragraph) = 0; // not when browsing
    virtual void TextGroup(const std::string& heading) = 0;  // before the texts of each hexagram
    virtual void Text(const std::string& heading, const std::string& body) = 0;
};
void WriteReport(const ReadingReport& report, ReportWriter& writer);

// Characters, not bytes, of a UTF-8 text: what a line under a heading must match.
std::size_t CharacterCount(std::string_view utf8);

} // namespace quenlark
