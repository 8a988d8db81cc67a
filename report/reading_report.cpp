/*
 * Assembles a ReadingReport from a cast reading or for browsing one hexagram. The first hexagram
 * comes from the yin or yang of each line. When any line moves, the final hexagram comes from the
 * changed values. GuidanceFor then marks the weighed sections, and AddText collects each text
 * section through SectionReader, flagging the weighed ones. CastLines, MethodName and FigureRows
 * read a Reading or lay out a finished report.
 */
#include "report/reading_report.h"

#include "core/hexagram_tables.h"
#include "core/reading.h"
#include "report/related_hexagrams.h"
#include "report/utf8_text.h"

namespace quenlark {

namespace {

constexpr int kCommentary = 1;
constexpr int kJudgment = 2;
constexpr int kImage = 3;
constexpr int kAllLines = 10;

// Section number of a line: position 4 gives section 7.
constexpr int LineSection(int position) { return 3 + position; }

ReportTrigram TrigramOf(int index)
{
    const TrigramRecord& record = TrigramTable.at(static_cast<std::size_t>(index));
    return {std::string(record.name), std::string(record.englishName), std::string(record.image),
            std::string(record.attribute), std::string(record.family)};
}

ReportHexagram HexagramOfRow(int row)
{
    // `row` is the bit pattern of the six lines. The nuclear, inverse and opposite hexagrams are
    // found by transforming that row and are kept only by number.
    const HexRecord& record = HexByRow(row);
    ReportHexagram hexagram;
    hexagram.number = record.number;
    hexagram.romanName = record.romanName;
    hexagram.englishName = record.englishName;
    hexagram.above = TrigramOf(UpperTrigram(row));
    hexagram.below = TrigramOf(LowerTrigram(row));
    hexagram.governingRulers = record.governingRulers;
    hexagram.constitutingRulers = record.constitutingRulers;
    hexagram.nuclear = HexByRow(NuclearRow(row)).number;
    hexagram.inverse = HexByRow(InverseRow(row)).number;
    hexagram.opposite = HexByRow(OppositeRow(row)).number;
    return hexagram;
}

// Bit position - 1 is set for each yang line. Yang only at the bottom and the top gives 1 + 32 =
// 33. With `final` set, each line is taken after FinalValue has changed it.
int RowOfLines(const std::array<LineValue, kLineCount>& lines, bool final)
{
    int row = 0;
    for (int position = 1; position <= kLineCount; ++position) {
        const LineValue value = lines[static_cast<std::size_t>(position - 1)];
        if (IsYang(final ? FinalValue(value) : value))
            row |= 1 << (position - 1);
    }
    return row;
}

std::string SectionHeading(int section)
{
    switch (section) {
    case kCommentary: return "The hexagram";
    case kJudgment: return "Judgment";
    case kImage: return "Image";
    case kAllLines: return "All lines moving";
    default: return "Line " + std::to_string(section - 3);
    }
}

// Loads each hexagram's texts once, however many sections are taken from it.
class SectionReader {
public:
    explicit SectionReader(const TextResourceLoader& loader) : text_(loader) {}

    // The texts are reloaded only when the number differs from the last call. Alternating
    // hexagrams would reload every time, which is why the builders add all first-hexagram sections
    // before any final ones.
    std::string Body(int number, int section)
    {
        if (number != loaded_) {
            text_.LoadHexText(number);
            loaded_ = number;
        }
        return SectionBody(text_.section(section));
    }

private:
    HexText text_;
    int loaded_ = 0;
};

void AddText(ReadingReport& report, SectionReader& reader, int which, int section)
{
    // Dereferences `final` for kFinal, so that is only valid once the report has a final hexagram.
    const ReportHexagram& hexagram = which == Reading::kFinal ? *report.final : report.first;
    ReportText text{which, section, SectionHeading(section), reader.Body(hexagram.number, section), false};
    // A text is flagged when any guidance entry names the same hexagram and section.
    for (const WeighedText& weighed : report.guidance.texts)
        text.weighed = text.weighed || (weighed.which == which && weighed.section == section);
    report.texts.push_back(std::move(text));
}

} // namespace

std::string ReportHexagram::Title() const { return std::to_string(number) + ". " + romanName + " - " + englishName; }

std::optional<ReadingReport> BuildReadingReport(const ReadingFacts& facts, const TextResourceLoader& texts)
{
    // Any line outside the valid values refuses the whole report.
    for (const LineValue value : facts.lines)
        if (!IsLineValue(value))
            return std::nullopt;

    ReadingReport report;
    report.date = facts.date;
    report.question = facts.question;
    report.method = facts.method;
    report.lines = facts.lines;
    for (int position = 1; position <= kLineCount; ++position)
        if (IsMovingValue(facts.lines[static_cast<std::size_t>(position - 1)]))
            report.movingLines.push_back(position);
    report.first = HexagramOfRow(RowOfLines(facts.lines, false));
    // With no moving lines there is no final hexagram. Guidance is then given the first number for
    // both.
    if (!report.movingLines.empty())
        report.final = HexagramOfRow(RowOfLines(facts.lines, true));
    const int finalNumber = report.final ? report.final->number : report.first.number;
    report.guidance = GuidanceFor(facts.lines, report.first.number, finalNumber);

    SectionReader reader(texts);
    // Commentary, judgment and image come first, then the moving lines bottom up, then section 10
    // when all six lines of hexagram 1 or 2 move. Together with the final judgment and the loop
    // below, every guidance text appears in the report.
    for (const int section : {kCommentary, kJudgment, kImage})
        AddText(report, reader, Reading::kFirst, section);
    for (const int position : report.movingLines)
        AddText(report, reader, Reading::kFirst, LineSection(position));
    if (report.movingLines.size() == kLineCount && (report.first.number == 1 || report.first.number == 2))
        AddText(report, reader, Reading::kFirst, kAllLines);
    if (report.final) {
        AddText(report, reader, Reading::kFinal, kJudgment);
        AddText(report, reader, Reading::kFinal, kImage);
        // With four or five moving lines the weight lies on a line of the final
        // hexagram, which the reader should find in the report too.
        for (const WeighedText& weighed : report.guidance.texts)
            if (weighed.which == Reading::kFinal && weighed.section != kJudgment)
                AddText(report, reader, Reading::kFinal, weighed.section);
    }
    return report;
}

std::optional<ReadingReport> BuildBrowseReport(int number, const TextResourceLoader& texts)
{
    if (!IsHexagramNumber(number))
        return std::nullopt;
    ReadingReport report;
    report.browsing = true;
    // Values 7 and 8 stand for still yang and still yin. No line moves, so no final hexagram or
    // guidance is made, and `browsing` hides the values in FigureRows.
    const int row = HexIndexByNumber.at(static_cast<std::size_t>(number));
    for (int position = 1; position <= kLineCount; ++position)
        report.lines[static_cast<std::size_t>(position - 1)] = ((row >> (position - 1)) & 1) ? 7 : 8;
    report.first = HexagramOfRow(row);
    SectionReader reader(texts);
    for (int section = kCommentary; section <= LineSection(kLineCount); ++section)
        AddText(report, reader, Reading::kFirst, section);
    if (number == 1 || number == 2)
        AddText(report, reader, Reading::kFirst, kAllLines);
    return report;
}

// The first hexagram's lines, bottom first, in the same order BuildReadingReport expects.
std::array<LineValue, kLineCount> CastLines(const Reading& reading)
{
    std::array<LineValue, kLineCount> lines{};
    for (int position = 1; position <= kLineCount; ++position)
        lines[static_cast<std::size_t>(position - 1)] = reading.line(Reading::kFirst, position);
    return lines;
}

std::string MethodName(std::optional<LineMethod> method)
{
    if (!method)
        return "Not recorded";
    switch (*method) {
    case LineMethod::Coins: return "Coin odds";
    case LineMethod::Manual: return "Manual entry";
    // Any method other than coins or manual entry is reported as yarrow stalks.
    default: return "Yarrow stalk odds";
    }
}

std::vector<std::string> FigureRows(const ReadingReport& report)
{
    static constexpr std::string_view kYang = "\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501";
    static constexpr std::string_view kYin = "\u2501\u2501\u2501\u2501   \u2501\u2501\u2501\u2501";
    std::vector<std::string> rows;
    for (int position = kLineCount; position >= 1; --position) {
        const LineValue value = report.lines[static_cast<std::size_t>(position - 1)];
        std::string row = std::to_string(position) + "  " + std::string(IsYang(value) ? kYang : kYin);
        // Outside browsing, each row also shows its line value and marks a moving line.
        if (!report.browsing) {
            row += "  " + std::to_string(value);
            if (IsMovingValue(value))
                row += " moving";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace quenlark
