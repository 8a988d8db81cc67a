/*
 * Builds the plain-text report directly, in the same order as WriteReport uses for the other
 * formats and with the same wording helpers, so every form says the same things.
 */
#include "report/report_plain_text.h"

#include "core/reading.h"
#include "report/report_wording.h"

namespace quenlark {

namespace {

void AddHexagram(std::string& out, std::string_view label, const ReportHexagram& hexagram)
{
    out += std::string(label) + ": " + hexagram.Title() + "\n";
    for (const ReportFact& fact : HexagramFacts(hexagram))
        out += "  " + fact.label + ": " + fact.value + "\n";
}

} // namespace

std::string ReportAsPlainText(const ReadingReport& report)
{
    std::string out = ReportTitle(report) + "\n";
    for (const ReportFact& fact : ReadingFactsOf(report))
        out += fact.label + ": " + fact.value + "\n";
    out += "\n";
    if (!report.browsing)
        out += "Figure, top line first:\n";
    for (const std::string& row : FigureRows(report))
        out += "  " + row + "\n";
    out += "\n";
    AddHexagram(out, report.browsing ? "Hexagram" : "First hexagram", report.first);
    if (report.final) {
        out += "\n";
        AddHexagram(out, "Final hexagram", *report.final);
    }
    if (!report.browsing)
        out += "\nGuidance\n" + report.guidance.paragraph + "\n";

    // Starting at -1 makes the first text always open a group. A new group begins each time
    // `which` changes, so each hexagram's texts must follow one another.
    int group = -1;
    for (const ReportText& text : report.texts) {
        if (text.which != group) {
            group = text.which;
            const ReportHexagram& hexagram = group == Reading::kFinal ? *report.final : report.first;
            const std::string title = "Texts of " + hexagram.Title();
            // The underline has one '=' per character, not per byte, so a title with non-ASCII
            // letters lines up.
            out += "\n" + title + "\n" + std::string(CharacterCount(title), '=') + "\n";
        }
        out += "\n" + TextHeading(text) + "\n\n" + text.body + "\n";
    }
    return out;
}

} // namespace quenlark
