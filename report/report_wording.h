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

// Characters, not bytes, of a UTF-8 text: what a line under a heading must match.
std::size_t CharacterCount(std::string_view utf8);

} // namespace quenlark
