// Checks every hexagram text in resources/text against the layout the program
// relies on when it cuts the texts into sections and shows them, and against
// the house style the 64 texts share. Failures name the file and the line at
// fault.
#include "core/hexagram_tables.h"
#include "tests/text/text_file_checks.h"
#include "text/cp1252.h"
#include "text/hex_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

namespace quenlark {
namespace {

using testing_support::CheckWording;
using testing_support::Faults;
using testing_support::ReadBytes;

const std::filesystem::path kTextDir = QUENLARK_TEXT_DIR;

// Hexagram n is read from "<100+n>.txt", so hexagram 7 is 107.txt. This is the same number HexText
// asks its loader for.
std::filesystem::path TextFile(int number) { return kTextDir / (std::to_string(100 + number) + ".txt"); }

// Counts runs of non-blank bytes, where only space, CR and LF separate words; a tab counts as part
// of a word. For "a  b\r\nc" it returns 3.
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

// A line is a ruler when its digit, '1' to '6', occurs in either ruler string of the record. For
// position 3 it looks for '3' in constitutingRulers or in governingRulers.
bool IsRulerLine(const HexRecord& rec, int position)
{
    const char digit = static_cast<char>('0' + position);
    return rec.constitutingRulers.find(digit) != std::string_view::npos
        || rec.governingRulers.find(digit) != std::string_view::npos;
}

// Expects position 1 to 6 and indexes pattern and kPlaces with position-1. A '7' in the pattern at
// that place is a yang line and gives "Nine", anything else gives "Six". For example, a pattern
// beginning with '7' gives "Nine at the beginning means:" for position 1.
std::string LineHeading(const HexRecord& rec, int position)
{
    static constexpr std::array<const char*, 6> kPlaces = {"at the beginning",   "in the second place",
                                                           "in the third place", "in the fourth place",
                                                           "in the fifth place", "at the top"};
    const bool yang = rec.pattern[static_cast<std::size_t>(position - 1)] == '7';
    return std::string(yang ? "Nine " : "Six ") + kPlaces[static_cast<std::size_t>(position - 1)] + " means:";
}

struct WordRange {
    std::size_t min;
    std::size_t max;
};

// Both bounds are inclusive. Section 1 is the commentary, 2 the judgment and 3 the image; every
// other section, lines and all-lines alike, takes 50 to 150 words.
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
    // Only hexagrams 1 and 2 have a tenth section, "$A"; the others must stop at "$9".
    const int sections = rec.number <= 2 ? 10 : 9;
    std::vector<std::size_t> offsets;
    // rfind from position 0 can only match at offset 0, so this is a prefix test.
    if (bytes.rfind("$1", 0) != 0)
        faults.Add(0, "the text must begin with \"$1\"");
    else if (bytes.size() > 2 && bytes[2] == ' ')
        faults.Add(0, "the first word must follow \"$1\" directly");
    // expected is the next section due. It advances only on an accepted marker, so a stray or
    // repeated "$" is reported and skipped without shifting the markers after it.
    int expected = 1;
    for (std::size_t at = bytes.find('$'); at != std::string::npos; at = bytes.find('$', at + 1)) {
        // A "$" as the very last byte reads as '?', which never matches.
        const char digit = at + 1 < bytes.size() ? bytes[at + 1] : '?';
        // Section 10 must be an upper-case 'A'. HexText also accepts "$a", but this check reports
        // it.
        const char wanted = static_cast<char>(expected < 10 ? '0' + expected : 'A' + expected - 10);
        // Past the last section, any marker is unexpected; for example, "$A" in hexagram 3.
        if (digit != wanted || expected > sections) {
            faults.Add(at, std::string("unexpected \"$") + digit + "\"");
            continue;
        }
        // Apart from offset 0, a marker must follow CR LF; the at < 2 test keeps compare from
        // starting before the text.
        if (at != 0 && (at < 2 || bytes.compare(at - 2, 2, "\r\n") != 0))
            faults.Add(at, std::string("\"$") + digit + "\" must start a line");
        offsets.push_back(at);
        ++expected;
    }
    // Only the first missing section is named, since the search stops advancing there.
    if (expected <= sections)
        faults.Add(bytes.size(), "marker for section " + std::to_string(expected) + " missing");
    // Only accepted markers are returned, so the later checks see section bounds drawn from them
    // alone.
    return offsets;
}

// The first line of each section: indentation, ruler sign, heading, words.
void CheckSections(const HexRecord& rec, const std::string& bytes, const std::vector<std::size_t>& offsets,
                   Faults& faults)
{
    for (std::size_t s = 0; s < offsets.size(); ++s) {
        const int section = static_cast<int>(s) + 1;
        const std::size_t start = offsets[s] + 2;
        // A section runs from just past its two-byte marker to the next accepted marker, or to the
        // end of the file for the last.
        const std::size_t end = s + 1 < offsets.size() ? offsets[s + 1] : bytes.size();
        const std::string_view body(bytes.data() + start, end - start);
        // Without any CR LF, find gives npos and substr takes the whole body as the first line.
        const std::string_view firstLine = body.substr(0, body.find("\r\n"));

        const WordRange range = WordsFor(section);
        const std::size_t words = WordCount(body);
        if (words < range.min || words > range.max)
            faults.Add(start,
                       "section " + std::to_string(section) + " has " + std::to_string(words) + " words, not "
                           + std::to_string(range.min) + " to " + std::to_string(range.max));
        // The commentary is checked for its word count only, with no indent or heading rule.
        if (section == 1)
            continue;

        const int position = section - 3;
        const bool lineSection = position >= 1 && position <= 6;
        const bool ruler = lineSection && IsRulerLine(rec, position);
        // A ruler line opens with the three-byte blank, degree sign, blank instead of four blanks.
        // A blank right after the indent is also a fault, so the indentation must be exact.
        const std::string_view indent = ruler ? " \xB0 " : "    ";
        if (firstLine.substr(0, indent.size()) != indent
            || (firstLine.size() > indent.size() && firstLine[indent.size()] == ' '))
            faults.Add(start,
                       ruler ? "a ruler line must begin with blank, degree sign, blank"
                             : "the first line must be indented by exactly four blanks");
        // The judgment and the image get no heading check. Section 10 must give the all-nines
        // heading for hexagram 1 and the all-sixes heading for hexagram 2.
        std::string heading;
        if (lineSection)
            heading = LineHeading(rec, position);
        else if (section == 10)
            heading = rec.number == 1 ? "When all the lines are nines, it means:"
                                      : "When all the lines are sixes, it means:";
        // The whole remainder of the first line is compared, so any text after "means:" fails.
        // std::min keeps substr in range when the line is shorter than the indent.
        if (!heading.empty() && firstLine.substr(std::min(indent.size(), firstLine.size())) != heading)
            faults.Add(start, "the heading must read \"" + heading + "\"");
    }
}

// Section 1 names both trigrams as the trigram table spells them.
void CheckTrigramNames(const HexRecord& rec, const std::string& bytes, const std::vector<std::size_t>& offsets,
                       Faults& faults)
{
    // Without an accepted "$2" the commentary has no known end, so the names are not checked.
    if (offsets.size() < 2)
        return;
    // Decoding lets the names from the table be compared character by character with the text.
    const std::u16string commentary = DecodeWindows1252(std::string_view(bytes).substr(0, offsets[1]));
    const int row = RowOfPattern(rec.pattern).value();
    // Each of the lower and upper trigrams of the hexagram's row must appear somewhere in section
    // 1.
    for (const int trigram : {LowerTrigram(row), UpperTrigram(row)}) {
        const std::string_view name = TrigramTable[static_cast<std::size_t>(trigram)].name;
        // The table is UTF-8; the text is Windows-1252. Only "ê" differs.
        std::u16string wanted;
        // Each byte becomes one char16_t, except the two-byte sequence, which becomes one unit;
        // the ++i skips its second byte.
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

// Files that are absent are skipped here; the parameterised suite below reports them.
std::vector<int> PresentTexts()
{
    std::vector<int> numbers;
    for (int number = 1; number <= kHexagramCount; ++number)
        if (std::filesystem::exists(TextFile(number)))
            numbers.push_back(number);
    return numbers;
}

// Where the markers "$1", "$2", ... stand, as far as they follow in order.
std::vector<std::size_t> SectionStarts(const std::string& bytes)
{
    // Unlike CheckMarkers, this reports nothing and ignores line starts. It stops at the first
    // marker not found after the previous one, so "$1$2$4" gives two offsets, and "$a" is never
    // found.
    std::vector<std::size_t> starts;
    std::size_t from = 0;
    for (const char digit : std::string_view("123456789A")) {
        const std::size_t at = bytes.find(std::string("$") + digit, from);
        if (at == std::string::npos)
            break;
        starts.push_back(at);
        from = at + 2;
    }
    return starts;
}

bool StartsLine(const std::string& bytes, std::size_t at)
{
    // Offset 0, or just after CR LF; a lone LF does not start a line here.
    return at == 0 || (at >= 2 && bytes.compare(at - 2, 2, "\r\n") == 0);
}

// One counsel paragraph per text: in the commentary, beginning "The counsel:".
void CheckCounsel(const std::string& bytes, const std::vector<std::size_t>& starts, Faults& faults)
{
    static constexpr std::string_view kCounsel = "The counsel:";
    // The commentary ends at "$2"; with no "$2" the whole file counts as commentary.
    const std::size_t commentaryEnd = starts.size() > 1 ? starts[1] : bytes.size();
    int found = 0;
    for (std::size_t at = bytes.find(kCounsel); at != std::string::npos; at = bytes.find(kCounsel, at + 1)) {
        // Every occurrence after the first is reported only as a second one, whatever its place;
        // only the first is checked for section and line start.
        if (++found > 1)
            faults.Add(at, "a second \"The counsel:\"");
        else if (at >= commentaryEnd)
            faults.Add(at, "\"The counsel:\" belongs in the commentary, section 1");
        else if (!StartsLine(bytes, at))
            faults.Add(at, "\"The counsel:\" must begin a paragraph");
    }
    if (found == 0)
        faults.Add(0, "the commentary has no paragraph beginning \"The counsel:\"");
    // A paragraph that opens on the counsel some other way ("The counsel is").
    for (std::size_t at = 0; at < bytes.size();) {
        // Takes the first twelve bytes of each line, fewer at the end, lower-cased through
        // unsigned char. "The Counsel is" then matches "the counsel" and is reported, while the
        // exact "The counsel:" is not.
        std::string opening = bytes.substr(at, kCounsel.size());
        std::transform(opening.begin(), opening.end(), opening.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (opening.starts_with("the counsel") && !std::string_view(bytes).substr(at).starts_with(kCounsel))
            faults.Add(at, "a counsel paragraph must begin \"The counsel:\"");
        // Stepping from one CR LF to the next visits every line start; the last line needs no CR
        // LF.
        const std::size_t lineEnd = bytes.find("\r\n", at);
        if (lineEnd == std::string::npos)
            break;
        at = lineEnd + 2;
    }
}

// The image: two verse lines indented by four blanks, one empty line, then the
// explanation, none of whose lines is indented. Reports the first deviation.
void CheckImageShape(const std::string& bytes, const std::vector<std::size_t>& starts, Faults& faults)
{
    // The image is found from "$3"; without it the shape is not checked.
    if (starts.size() < 3)
        return;
    // The image ends at "$4", or at the end of the file when there is none.
    const std::size_t end = starts.size() > 3 ? starts[3] : bytes.size();
    std::size_t at = starts[2] + 2;
    bool explained = false;
    // index numbers the lines of the image: 0 and 1 are verse, 2 is empty, 3 opens the
    // explanation, and later lines must be empty or prose.
    for (int index = 0; at < end; ++index) {
        std::size_t lineEnd = bytes.find("\r\n", at);
        // A last line without CR LF, or one whose CR LF lies past the image, is cut at end.
        if (lineEnd == std::string::npos || lineEnd > end)
            lineEnd = end;
        const std::string_view line(bytes.data() + at, lineEnd - at);
        // A verse line has exactly four blanks and then a non-blank; a prose line is non-empty and
        // starts with a non-blank.
        const bool verse = line.starts_with("    ") && line.size() > 4 && line[4] != ' ';
        const bool prose = !line.empty() && line.front() != ' ';
        std::string fault;
        if (index < 2 && !verse)
            fault = "verse line " + std::to_string(index + 1) + " of the image must be indented by four blanks";
        else if (index == 2 && !line.empty())
            fault = "the two verse lines of the image must be followed by one empty line";
        else if (index == 3 && !prose)
            fault = "the explanation must follow the verse after one empty line, not indented";
        else if (index > 3 && !line.empty() && !prose)
            fault = "the explanation must not be indented";
        // It stops at the first fault, because a missing or extra line would shift every later
        // index and repeat the report.
        if (!fault.empty()) {
            faults.Add(at, fault);
            return;
        }
        // Set true once index 3 has passed; an image with under four lines leaves it false.
        explained = index >= 3;
        // When lineEnd was clamped, at lands past end and the loop stops; the std::min below keeps
        // the reported offset at the image's end.
        at = lineEnd + 2;
    }
    if (!explained)
        faults.Add(std::min(at, end), "the image has no explanation after its verse");
}

TEST(HexagramTextFiles, FollowTheLayoutTheProgramCutsAndShows)
{
    const auto numbers = PresentTexts();
    for (int number : numbers) {
        const std::string bytes = ReadBytes(TextFile(number));
        const HexRecord& rec = HexByNumber(number);
        Faults faults(TextFile(number).filename().string(), bytes);
        CheckBytes(bytes, faults);
        // CheckSections and CheckTrigramNames see only the sections whose markers CheckMarkers
        // accepted.
        const auto offsets = CheckMarkers(rec, bytes, faults);
        CheckSections(rec, bytes, offsets, faults);
        CheckTrigramNames(rec, bytes, offsets, faults);
        EXPECT_EQ(faults.str(), "");
    }
}

TEST(HexagramTextFiles, LoadIntoTheirSectionsNoneEmpty)
{
    std::string bytes;
    // Each call overwrites bytes, so a view from an earlier load must not be kept.
    HexText text([&](int resource) {
        bytes = ReadBytes(kTextDir / (std::to_string(resource) + ".txt"));
        return std::string_view(bytes);
    });
    for (int number : PresentTexts()) {
        text.LoadHexText(number);
        // Sections up to the last present one must be non-empty and those after it empty. The last
        // section must end in CR LF, so hexagram 3 needs sections 1 to 9 filled, section 10 empty,
        // and section 9 ending in CR LF.
        const int sections = number <= 2 ? 10 : 9;
        for (int k = 1; k <= HexText::kSectionCount; ++k)
            EXPECT_EQ(text.section(k).empty(), k > sections) << number << " section " << k;
        EXPECT_EQ(text.section(sections).substr(text.section(sections).size() - 2), u"\r\n") << number;
    }
}

// The house style: the glossary's words, one counsel paragraph, one shape of
// the image. Every one of the 64 texts, so that a missing file fails too.
class HexagramHouseStyle : public testing::TestWithParam<int> {};

TEST_P(HexagramHouseStyle, KeepsTheGlossaryTheCounselAndTheImageShape)
{
    const std::filesystem::path file = TextFile(GetParam());
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::string bytes = ReadBytes(file);
    Faults faults(file.filename().string(), bytes);
    const auto starts = SectionStarts(bytes);
    CheckWording(bytes, faults);
    CheckCounsel(bytes, starts, faults);
    CheckImageShape(bytes, starts, faults);
    EXPECT_EQ(faults.str(), "");
}

// Range excludes its end, so the parameters are 1 to kHexagramCount; the names are zero-padded,
// Hexagram01 to Hexagram64.
INSTANTIATE_TEST_SUITE_P(AllTexts, HexagramHouseStyle, testing::Range(1, kHexagramCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Hexagram" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
                         });

// Replaces the first occurrence only. If from is absent, the case checks a message text that
// yields faults of its own, instead of checking the sound text again.
std::string With(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? "(\"" + std::string(from) + "\" not in the text)"
                                   : text.replace(at, from.size(), to);
}

TEST(HouseStyleChecks, NameTheLineOfEachRelapse)
{
    // Line 2 holds the counsel, lines 4 to 7 the image.
    const std::string sound = "$1Words.\r\nThe counsel: words.\r\n$2    Verse.\r\n"
                              "$3    The image.\r\n    The noble person.\r\n\r\nExplanation.\r\n\r\nMore.\r\n"
                              "$4    Six at the beginning means:\r\n";
    struct Case {
        const char* what;
        std::string text;
        std::string faults;
    };
    const Case cases[] = {
        {"the sound text", sound, ""},
        {"a retired phrase, any case", With(sound, "Words.", "No Blame."),
         "t.txt:1: \"No Blame\": write \"no fault\"\n"},
        {"a retired phrase broken over two lines", With(sound, "Words.", "the great\r\n    water"),
         "t.txt:1: \"great water\": write \"the great river\"\n"},
        {"only whole words", With(sound, "Words.", "a great many, the great manner, blameless"), ""},
        {"a UK spelling with an ending", With(sound, "More.", "The Centred neighbourhood."),
         "t.txt:9: \"Centre\": write \"center\"\nt.txt:9: \"neighbour\": write \"neighbor\"\n"},
        {"grey and realistic are fine", With(sound, "More.", "A grey, realistic view."), ""},
        {"no counsel", With(sound, "The counsel: words.", "Words."),
         "t.txt:1: the commentary has no paragraph beginning \"The counsel:\"\n"},
        {"a second counsel", With(sound, "More.", "The counsel: more."), "t.txt:9: a second \"The counsel:\"\n"},
        {"the counsel outside the commentary",
         With(With(sound, "The counsel: words.", "Words."), "Verse.", "The counsel:"),
         "t.txt:3: \"The counsel:\" belongs in the commentary, section 1\n"},
        {"the counsel inside a paragraph", With(sound, "Words.\r\nThe counsel:", "Words. The counsel:"),
         "t.txt:1: \"The counsel:\" must begin a paragraph\n"},
        {"a counsel paragraph of another form", With(sound, "More.", "The counsel is more."),
         "t.txt:9: a counsel paragraph must begin \"The counsel:\"\n"},
        {"one verse line", With(sound, "    The noble person.\r\n", ""),
         "t.txt:5: verse line 2 of the image must be indented by four blanks\n"},
        {"three verse lines", With(sound, "    The noble person.\r\n", "    The noble person.\r\n    And more.\r\n"),
         "t.txt:6: the two verse lines of the image must be followed by one empty line\n"},
        {"no empty line", With(sound, "person.\r\n\r\n", "person.\r\n"),
         "t.txt:6: the two verse lines of the image must be followed by one empty line\n"},
        {"two empty lines", With(sound, "person.\r\n\r\n", "person.\r\n\r\n\r\n"),
         "t.txt:7: the explanation must follow the verse after one empty line, not indented\n"},
        {"an indented explanation", With(sound, "\r\nExplanation.", "\r\n    Explanation."),
         "t.txt:7: the explanation must follow the verse after one empty line, not indented\n"},
        {"an indented later paragraph", With(sound, "More.", "    More."),
         "t.txt:9: the explanation must not be indented\n"},
        {"no explanation", With(sound, "Explanation.\r\n\r\nMore.\r\n", ""),
         "t.txt:7: the image has no explanation after its verse\n"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh Faults and runs the checks in the parameterised suite's order, so
        // expected messages list wording faults before counsel and image faults.
        Faults faults("t.txt", c.text);
        const auto starts = SectionStarts(c.text);
        CheckWording(c.text, faults);
        CheckCounsel(c.text, starts, faults);
        CheckImageShape(c.text, starts, faults);
        EXPECT_EQ(faults.str(), c.faults) << c.what;
    }
}

} // namespace
} // namespace quenlark
