/*
 * Weighs a reading by how many of its six lines move. GuidanceFor sorts the positions into moving
 * and still lists, both in ascending order. It uses the count to choose which sections of the
 * first or final hexagram matter most. It also builds a paragraph naming those sections by
 * hexagram title. Section numbers follow the hexagram texts: 2 is the judgment, line n is 3 + n,
 * and 10 is the all-lines text.
 */
#include "report/reading_guidance.h"

#include "core/hexagram_tables.h"
#include "core/reading.h"

namespace quenlark {

namespace {

constexpr int kJudgment = 2;
constexpr int kAllLines = 10;

// Maps a line position to its section number: position 1 gives section 4 and position 6 gives
// section 9.
constexpr int LineSection(int position) { return 3 + position; }

std::string Title(int number)
{
    const HexRecord& record = HexByNumber(number);
    return std::to_string(number) + ". " + std::string(record.romanName) + " - " + std::string(record.englishName);
}

std::string NumberWord(std::size_t count)
{
    static constexpr const char* kWords[] = {"No", "One", "Two", "Three", "Four", "Five", "All six"};
    // `count` indexes the table directly, so only 0..6 is valid. GuidanceFor never passes more
    // than six.
    return kWords[count];
}

} // namespace

ReadingGuidance GuidanceFor(const std::array<LineValue, kLineCount>& lines, int firstNumber, int finalNumber)
{
    std::vector<int> moving;
    std::vector<int> still;
    for (int position = 1; position <= kLineCount; ++position)
        (IsMovingValue(lines[static_cast<std::size_t>(position - 1)]) ? moving : still).push_back(position);

    ReadingGuidance guidance;
    guidance.movingCount = static_cast<int>(moving.size());
    const std::string first = Title(firstNumber);
    const std::string final = Title(finalNumber);
    std::string& text = guidance.paragraph;
    // For example, one moving line starts the paragraph with "One line moves. " and three give
    // "Three lines move. ".
    text = NumberWord(moving.size()) + (moving.size() == 1 ? " line moves. " : " lines move. ");
    switch (moving.size()) {
    case 0:
        guidance.texts = {{Reading::kFirst, kJudgment}};
        text += "The situation stands still, and the judgment of " + first + " is the answer.";
        break;
    case 1:
        guidance.texts = {{Reading::kFirst, LineSection(moving[0])}};
        text += "Its text, line " + std::to_string(moving[0]) + " of " + first + ", carries the answer.";
        break;
    case 2:
        guidance.texts = {{Reading::kFirst, LineSection(moving[1])}};
        text += "Of the two, the upper one counts for more: line " + std::to_string(moving[1]) + " of " + first + ".";
        break;
    case 3:
        guidance.texts = {{Reading::kFirst, kJudgment}, {Reading::kFinal, kJudgment}};
        text += "The judgments of both hexagrams answer together: " + first + " for where things stand, " + final
            + " for where they lead.";
        break;
    case 4:
        guidance.texts = {{Reading::kFinal, LineSection(still[0])}};
        text += "The weight passes to the final hexagram, to the lower of the two lines that stayed still: line "
            + std::to_string(still[0]) + " of " + final + ".";
        break;
    case 5:
        guidance.texts = {{Reading::kFinal, LineSection(still[0])}};
        text += "The one line that stayed still speaks, read in the final hexagram: line " + std::to_string(still[0])
            + " of " + final + ".";
        break;
    default:
        // All six lines move. Only hexagrams 1 and 2 have the all-lines section 10.
        if (firstNumber == 1 || firstNumber == 2) {
            guidance.texts = {{Reading::kFirst, kAllLines}};
            text += first + " has a text of its own for this case, and that text is the answer.";
        } else {
            guidance.texts = {{Reading::kFinal, kJudgment}};
            text += "The whole figure has turned, and the judgment of " + final + " is the answer.";
        }
        break;
    }
    text += " These are the rules handed down under the name of Zhu Xi; the introduction in the help explains them.";
    return guidance;
}

} // namespace quenlark
