// Checks every hexagram text in resources/text against the layout the program
// relies on when it cuts the texts into sections and shows them. Failures name
// the file and the line at fault.
#include "core/hexagram_tables.h"
#include "text/cp1252.h"
#include "text/hex_text.h"
#include "tests/text/text_file_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quenlark {
namespace {

using testing_support::Faults;
using testing_support::ReadBytes;

const std::filesystem::path kTextDir = QUENLARK_TEXT_DIR;

std::filesystem::path TextFile(int number) { return kTextDir / (std::to_string(100 + number) + ".txt"); }

std::size_t WordCount(std::string_view text)
{
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\r' || c == '\n';
        words += !blank && !inWord;
        inWord = !blank;
    }
    return words;
}

bool IsRulerLine(const HexRecord& rec, int position)
{
    const char digit = static_cast<char>('0' + position);
    return rec.constitutingRulers.find(digit) != std::string_view::npos
        || rec.governingRulers.find(digit) != std::string_view::npos;
}

std::string LineHeading(const HexRecord& rec, int position)
{
    static constexpr std::array<const char*, 6> kPlaces = {"at the beginning", "in the second place",
                                                           "in the third place", "in the fourth place",
                                                           "in the fifth place", "at the top"};
    const bool yang = rec.pattern[static_cast<std::size_t>(position - 1)] == '7';
    return std::string(yang ? "Nine " : "Six ") + kPlaces[static_cast<std::size_t>(position - 1)] + " means:";
}

struct WordRange {
    std::size_t min;
    std::size_t max;
};

WordRange WordsFor(int section)
{
    switch (section) {
    case 1: return {150, 350};
    case 2: return {100, 250};
    case 3: return {80, 200};
    default: return {50, 150};
    }
}

// Every "$" is a marker in its place: "$1" first, the others at line starts,
// once each, ascending. Returns the offsets of the markers found.
std::vector<std::size_t> CheckMarkers(const HexRecord& rec, const std::string& bytes, Faults& faults)
{
    const int sections = rec.number <= 2 ? 10 : 9;
    std::vector<std::size_t> offsets;
    if (bytes.rfind("$1", 0) != 0)
        faults.Add(0, "the text must begin with \"$1\"");
    else if (bytes.size() > 2 && bytes[2] == ' ')
        faults.Add(0, "the first word must follow \"$1\" directly");
    int expected = 1;
    for (std::size_t at = bytes.find('$'); at != std::string::npos; at = bytes.find('$', at + 1)) {
        const char digit = at + 1 < bytes.size() ? bytes[at + 1] : '?';
        const char wanted = static_cast<char>(expected < 10 ? '0' + expected : 'A' + expected - 10);
        if (digit != wanted || expected > sections) {
            faults.Add(at, std::string("unexpected \"$") + digit + "\"");
            continue;
        }
        if (at != 0 && (at < 2 || bytes.compare(at - 2, 2, "\r\n") != 0))
            faults.Add(at, std::string("\"$") + digit + "\" must start a line");
        offsets.push_back(at);
        ++expected;
    }
    if (expected <= sections)
        faults.Add(bytes.size(), "marker for section " + std::to_string(expected) + " missing");
    return offsets;
}

// The first line of each section: indentation, ruler sign, heading, words.
void CheckSections(const HexRecord& rec, const std::string& bytes, const std::vector<std::size_t>& offsets,
                   Faults& faults)
{
    for (std::size_t s = 0; s < offsets.size(); ++s) {
        const int section = static_cast<int>(s) + 1;
        const std::size_t start = offsets[s] + 2;
        const std::size_t end = s + 1 < offsets.size() ? offsets[s + 1] : bytes.size();
        const std::string_view body(bytes.data() + start, end - start);
        const std::string_view firstLine = body.substr(0, body.find("\r\n"));

        const WordRange range = WordsFor(section);
        const std::size_t words = WordCount(body);
        if (words < range.min || words > range.max)
            faults.Add(start, "section " + std::to_string(section) + " has " + std::to_string(words) + " words, not "
                                  + std::to_string(range.min) + " to " + std::to_string(range.max));
        if (section == 1)
            continue;

        const int position = section - 3;
        const bool lineSection = position >= 1 && position <= 6;
        const bool ruler = lineSection && IsRulerLine(rec, position);
        const std::string_view indent = ruler ? " \xB0 " : "    ";
        if (firstLine.substr(0, indent.size()) != indent
            || (firstLine.size() > indent.size() && firstLine[indent.size()] == ' '))
            faults.Add(start, ruler ? "a ruler line must begin with blank, degree sign, blank"
                                    : "the first line must be indented by exactly four blanks");
        std::string heading;
        if (lineSection)
            heading = LineHeading(rec, position);
        else if (section == 10)
            heading = rec.number == 1 ? "When all the lines are nines, it means:"
                                      : "When all the lines are sixes, it means:";
        if (!heading.empty() && firstLine.substr(std::min(indent.size(), firstLine.size())) != heading)
            faults.Add(start, "the heading must read \"" + heading + "\"");
    }
}

// Section 1 names both trigrams as the trigram table spells them.
void CheckTrigramNames(const HexRecord& rec, const std::string& bytes, const std::vector<std::size_t>& offsets,
                       Faults& faults)
{
    if (offsets.size() < 2)
        return;
    const std::u16string commentary = DecodeWindows1252(std::string_view(bytes).substr(0, offsets[1]));
    const int row = RowOfPattern(rec.pattern).value();
    for (const int trigram : {LowerTrigram(row), UpperTrigram(row)}) {
        const std::string_view name = TrigramTable[static_cast<std::size_t>(trigram)].name;
        // The table is UTF-8; the text is Windows-1252. Only "ê" differs.
        std::u16string wanted;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (name.compare(i, 2, "\xC3\xAA") == 0) {
                wanted += u'\u00EA';
                ++i;
            } else {
                wanted += static_cast<char16_t>(name[i]);
            }
        }
        if (commentary.find(wanted) == std::u16string::npos)
            faults.Add(0, "the commentary does not name the trigram " + std::string(name));
    }
}

std::vector<int> PresentTexts()
{
    std::vector<int> numbers;
    for (int number = 1; number <= kHexagramCount; ++number)
        if (std::filesystem::exists(TextFile(number)))
            numbers.push_back(number);
    return numbers;
}

TEST(HexagramTextFiles, FollowTheLayoutTheProgramCutsAndShows)
{
    const auto numbers = PresentTexts();
    for (int number : numbers) {
        const std::string bytes = ReadBytes(TextFile(number));
        const HexRecord& rec = HexByNumber(number);
        Faults faults(TextFile(number).filename().string(), bytes);
        CheckBytes(bytes, faults);
        const auto offsets = CheckMarkers(rec, bytes, faults);
        CheckSections(rec, bytes, offsets, faults);
        CheckTrigramNames(rec, bytes, offsets, faults);
        EXPECT_EQ(faults.str(), "");
    }
}

TEST(HexagramTextFiles, LoadIntoTheirSectionsNoneEmpty)
{
    std::string bytes;
    HexText text([&](int resource) {
        bytes = ReadBytes(kTextDir / (std::to_string(resource) + ".txt"));
        return std::string_view(bytes);
    });
    for (int number : PresentTexts()) {
        text.LoadHexText(number);
        const int sections = number <= 2 ? 10 : 9;
        for (int k = 1; k <= HexText::kSectionCount; ++k)
            EXPECT_EQ(text.section(k).empty(), k > sections) << number << " section " << k;
        EXPECT_EQ(text.section(sections).substr(text.section(sections).size() - 2), u"\r\n") << number;
    }
}

} // namespace
} // namespace quenlark
