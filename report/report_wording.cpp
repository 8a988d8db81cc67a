/*
 * Turns a ReadingReport into the labels, headings and facts that every output format shares, and
 * drives a ReportWriter through a report in one fixed order. The plain-text form calls these
 * helpers directly. The HTML and Markdown writers receive the same words through WriteReport.
 */
#include "report/report_wording.h"

#include "core/hexagram_tables.h"
#include "core/reading.h"

namespace quenlark {

namespace {

std::string TrigramText(const ReportTrigram& trigram)
{
    return trigram.name + ", " + trigram.englishName + " (" + trigram.image + "; " + trigram.attribute + "; "
        + trigram.family + ")";
}

std::string PositionList(std::string_view digits)
{
    // The digits come as one string, such as "25", and each becomes one item: "2, 5".
    std::string list;
    for (const char digit : digits) {
        if (!list.empty())
            list += ", ";
        list += digit;
    }
    return list;
}

std::string RelatedTitle(int number)
{
    const HexRecord& record = HexByNumber(number);
    return std::to_string(number) + ". " + std::string(record.romanName) + " - " + std::string(record.englishName);
}

} // namespace

std::string ReportTitle(const ReadingReport& report)
{
    return report.browsing ? "Quenlark hexagram" : "Quenlark reading";
}

std::vector<ReportFact> ReadingFactsOf(const ReadingReport& report)
{
    std::vector<ReportFact> facts;
    // A browsed hexagram has no date, question, method or moving lines, so the list stays empty.
    if (report.browsing)
        return facts;
    if (!report.date.empty())
        facts.push_back({"Date", report.date});
    if (!report.question.empty())
        facts.push_back({"Question", report.question});
    // Method and moving lines are always listed; with no moving line, the value reads "none".
    facts.push_back({"Method", MethodName(report.method)});
    std::string moving;
    for (const int position : report.movingLines)
        moving += (moving.empty() ? "" : ", ") + std::to_string(position);
    facts.push_back({"Moving lines", moving.empty() ? std::string("none") : moving});
    return facts;
}

std::vector<ReportFact> HexagramFacts(const ReportHexagram& hexagram)
{
    std::vector<ReportFact> facts{{"Above", TrigramText(hexagram.above)}, {"Below", TrigramText(hexagram.below)}};
    // One digit means one ruler, so the label is singular; "14" gets the plural label and reads
    // "1, 4".
    if (!hexagram.governingRulers.empty())
        facts.push_back({hexagram.governingRulers.size() == 1 ? "Governing ruler, line" : "Governing rulers, lines",
                         PositionList(hexagram.governingRulers)});
    if (!hexagram.constitutingRulers.empty())
        facts.push_back(
            {hexagram.constitutingRulers.size() == 1 ? "Constituting ruler, line" : "Constituting rulers, lines",
             PositionList(hexagram.constitutingRulers)});
    facts.push_back({"Nuclear hexagram (lines 2-4 and 3-5)", RelatedTitle(hexagram.nuclear)});
    facts.push_back({"Inverse hexagram (turned upside down)", RelatedTitle(hexagram.inverse)});
    facts.push_back({"Opposite hexagram (every line changed)", RelatedTitle(hexagram.opposite)});
    return facts;
}

std::string TextHeading(const ReportText& text)
{
    return text.weighed ? text.heading + " (weighed most)" : text.heading;
}

std::size_t CharacterCount(std::string_view utf8)
{
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter counts
    // once.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string SuggestedFileName(const ReadingReport& report)
{
    // The 16 characters taken below are "YYYY/MM/DD hh:nn". A shorter date, or a browsed hexagram,
    // falls back to a name without a time.
    if (report.browsing || report.date.size() < 16)
        return report.browsing ? "Quenlark hexagram " + std::to_string(report.first.number) : "Quenlark reading";
    // Slashes and colons are no characters for a file name everywhere, and a
    // point would read as the start of an extension.
    std::string when = report.date.substr(0, 16);
    // "YYYY/MM/DD hh:nn" becomes "YYYY-MM-DD hh-nn".
    for (char& c : when)
        c = c == '/' || c == ':' ? '-' : c;
    return "Quenlark reading " + when;
}

void WriteReport(const ReadingReport& report, ReportWriter& writer)
{
    // Each writer relies on this order: title, reading facts, figure, first and final hexagram,
    // guidance, and then the texts grouped by hexagram.
    writer.Title(ReportTitle(report));
    writer.ReadingFacts(ReadingFactsOf(report));
    writer.Figure(FigureRows(report));
    writer.Hexagram((report.browsing ? "Hexagram: " : "First hexagram: ") + report.first.Title(),
                    HexagramFacts(report.first));
    if (report.final)
        writer.Hexagram("Final hexagram: " + report.final->Title(), HexagramFacts(*report.final));
    if (!report.browsing)
        writer.Guidance(report.guidance.paragraph);
    int group = -1;
    for (const ReportText& text : report.texts) {
        if (text.which != group) {
            group = text.which;
            // A text of the final hexagram needs report.final to be set. Texts of one hexagram
            // must follow each other to share one group heading.
            writer.TextGroup("Texts of " + (group == Reading::kFinal ? *report.final : report.first).Title());
        }
        writer.Text(TextHeading(text), text.body);
    }
}

} // namespace quenlark
