/*
 * Tests the search through the hexagram texts: FindInSection within one section, SectionSearched
 * for the sections each tick box covers, TextSearch and FindText for the walk section by section
 * and hexagram by hexagram, and SelectionInBox for turning a match into a selection. FixtureBook
 * feeds fixture bytes through HexText one hexagram at a time and counts the loads. A TextMatch
 * reads as hexagram, section, 1-based position and length, and a SearchSpot as hexagram, section
 * and position.
 */
#include "text/text_search.h"

#include "tests/support/print_case.h"
#include "tests/text/text_file_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quenlark {
namespace {

// A book of 64 fixture texts; a hexagram not given sections has nine
// sections that contain nothing a test looks for.
class FixtureBook {
public:
    // Gives all 64 hexagrams filler sections, so every load a search makes finds bytes.
    FixtureBook()
    {
        for (int number = 1; number <= 64; ++number)
            Set(number, {});
    }

    // Sections 1.. of hexagram `number`, each written as its text without marker.
    void Set(int number, std::vector<std::string> sections)
    {
        // Pads to nine sections with filler that holds nothing a test searches for; a tenth
        // section, when given, is kept and gets the $A marker.
        sections.resize(std::max<std::size_t>(sections.size(), 9), "    zzz\r\n");
        std::string bytes;
        // Positions count from the first character after the marker, so "a Well here" puts "Well"
        // at 3.
        for (std::size_t k = 0; k < sections.size(); ++k)
            bytes += "$" + std::string(1, "123456789A"[k]) + sections[k];
        // Indexed by hexagram number; the reader in texts_ subtracts 100 from the resource it is
        // asked for to find this entry.
        bytes_[static_cast<std::size_t>(number)] = bytes;
    }

    // Each call refills the one shared texts_, so the returned reference shows whichever hexagram
    // was loaded last, and the loader captures this, so the book must outlive it.
    HexTextLoad Load()
    {
        return [this](int number) -> const HexText& {
            ++loads;
            texts_.LoadHexText(number);
            return texts_;
        };
    }

    // Checked after a search that finds nothing, which loads each hexagram exactly once.
    int loads = 0;

private:
    // 65 entries so that the hexagram number is the index.
    std::array<std::string, 65> bytes_;
    // at() throws for a resource outside 100 to 164 instead of reading past the array.
    HexText texts_{
        [this](int resource) { return std::string_view(bytes_.at(static_cast<std::size_t>(resource - 100))); }};
};

// Default SectionKinds searches every kind of section in these tests; letter case is ignored
// unless asked.
SearchRequest Everything(std::u16string_view what, LetterCase letterCase = LetterCase::Ignore)
{
    return SearchRequest{what, SectionKinds{}, letterCase};
}

// start and expected are 1-based; an expected 0 means no occurrence at or after start.
struct InSectionCase {
    const char* name;
    std::u16string section;
    std::u16string what;
    int start;
    LetterCase letterCase;
    int expected;
};

void PrintTo(const InSectionCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("section", c.section)("what", c.what)("start", c.start)("letterCase", c.letterCase)(
        "expected", c.expected);
}

class FindInSectionCases : public ::testing::TestWithParam<InSectionCase> {};

TEST_P(FindInSectionCases, GivesTheFirstOccurrenceAtOrAfterStart)
{
    const InSectionCase& c = GetParam();
    EXPECT_EQ(FindInSection(c.section, c.what, c.start, c.letterCase), c.expected);
}

// Worked case: in "the dragon and the well" a start of 2 skips "the" at 1 and finds the next one
// at 16. An empty search text, an empty section or a start past the end gives 0, and CR LF is
// matched like any other text.
INSTANTIATE_TEST_SUITE_P(
    Table, FindInSectionCases,
    ::testing::Values(InSectionCase{"FromTheStart", u"the dragon and the well", u"the", 1, LetterCase::Ignore, 1},
                      InSectionCase{"FromLaterOn", u"the dragon and the well", u"the", 2, LetterCase::Ignore, 16},
                      InSectionCase{"StartOnTheMatch", u"the dragon and the well", u"the", 16, LetterCase::Ignore, 16},
                      InSectionCase{"NoneAfterTheLast", u"the dragon and the well", u"the", 17, LetterCase::Ignore, 0},
                      InSectionCase{"EndsOnTheLastCharacter", u"abcdef", u"ef", 1, LetterCase::Match, 5},
                      InSectionCase{"OtherCaseIgnored", u"The Dragon", u"dRAGON", 1, LetterCase::Ignore, 5},
                      InSectionCase{"OtherCaseMatched", u"The Dragon", u"dragon", 1, LetterCase::Match, 0},
                      InSectionCase{"SameCaseMatched", u"The Dragon", u"Dragon", 1, LetterCase::Match, 5},
                      InSectionCase{"BeyondAsciiIgnored", u"the t\u00EAte", u"T\u00CATE", 1, LetterCase::Ignore, 5},
                      InSectionCase{"BeyondAsciiMatched", u"the t\u00EAte", u"T\u00CATE", 1, LetterCase::Match, 0},
                      InSectionCase{"KelvinSignFoldsToK", u"a kite", u"\u212Aite", 1, LetterCase::Ignore, 3},
                      InSectionCase{"PairsFoldAsOneLetter", u"x\U00010428y", u"\U00010400Y", 1, LetterCase::Ignore, 2},
                      InSectionCase{"AcrossALineEnd", u"one\r\ntwo", u"e\r\nt", 1, LetterCase::Match, 3},
                      InSectionCase{"BlanksCount", u"a  b", u"  ", 1, LetterCase::Match, 2},
                      InSectionCase{"EmptyTextOccursNowhere", u"abc", u"", 1, LetterCase::Ignore, 0},
                      InSectionCase{"EmptySection", u"", u"a", 1, LetterCase::Ignore, 0},
                      InSectionCase{"StartPastTheEnd", u"abc", u"c", 4, LetterCase::Ignore, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The fourth box covers sections 4 to 10 and each of the first three boxes covers one section in
// order, while sections 0 and 11 belong to no box.
TEST(SectionSearched, EachBoxCoversItsSections)
{
    const SectionKinds linesOnly{false, false, false, true};
    const SectionKinds allButLines{true, true, true, false};
    for (int section = 0; section <= 11; ++section) {
        const bool isLine = section >= 4 && section <= 10;
        EXPECT_EQ(SectionSearched(linesOnly, section), isLine) << section;
        EXPECT_EQ(SectionSearched(allButLines, section), section >= 1 && section <= 3) << section;
    }
    EXPECT_TRUE(SectionSearched(SectionKinds{false, true, false, false}, 2));
    EXPECT_FALSE(SectionSearched(SectionKinds{false, true, false, false}, 1));
}

// Presses Find once and then Find Next until nothing is found; every match in order.
std::vector<TextMatch> EveryMatch(FixtureBook& book, const SearchRequest& request)
{
    // The first press starts afresh and every later press continues from the last match; the first
    // empty result ends the list.
    std::vector<TextMatch> matches;
    TextSearch search;
    for (bool continuing = false;; continuing = true) {
        const auto match = search.Find(book.Load(), request, continuing);
        if (!match)
            return matches;
        matches.push_back(*match);
    }
}

// section becomes the second section of hexagram 7, and positions lists the 1-based starts
// expected in turn.
struct SequenceCase {
    const char* name;
    std::string section;
    std::u16string what;
    std::vector<int> positions;
};

void PrintTo(const SequenceCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("section", c.section)("what", c.what)("positions", c.positions);
}

class FindNextInOneSection : public ::testing::TestWithParam<SequenceCase> {};

// Find Next resumes one character after the last match, so overlapping
// occurrences are found too, up to one that ends on the last character.
TEST_P(FindNextInOneSection, FindsEveryOccurrenceInTurn)
{
    FixtureBook book;
    // Sections 1 and 3 and the filler hold no "a" or "b", so every match has to come from section
    // 2.
    book.Set(7, {"intro\r\n", GetParam().section, "    then\r\n"});
    std::vector<int> positions;
    for (const TextMatch& match : EveryMatch(book, SearchRequest{GetParam().what, SectionKinds{}, LetterCase::Match})) {
        EXPECT_EQ(match.hexagram, 7);
        EXPECT_EQ(match.section, 2);
        positions.push_back(match.position);
    }
    EXPECT_EQ(positions, GetParam().positions);
}

// For "aa" in "aaaa" the search resumes one character after each match, at 2 and then at 3; from 4
// only one character is left.
INSTANTIATE_TEST_SUITE_P(Table, FindNextInOneSection,
                         ::testing::Values(SequenceCase{"AaaaForAa", "aaaa", u"aa", {1, 2, 3}},
                                           SequenceCase{"AbabForAb", "abab", u"ab", {1, 3}},
                                           SequenceCase{"AaForA", "aa", u"a", {1, 2}},
                                           SequenceCase{"EndsOnTheLastCharacter", "xyzab", u"ab", {4}},
                                           SequenceCase{"WholeSection", "abc", u"abc", {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Order: "Well" at 3 in section 1 of hexagram 1, then 5 and 11 in section 3, then 9 in section 5
// of hexagram 48, then 10 in section 9 of hexagram 64, and nothing after 64. Set pads only past
// the given count, so the eight empty sections stay empty.
TEST(FindText, GoesThroughSectionsAndHexagramsInOrderAndNeverWraps)
{
    FixtureBook book;
    book.Set(1, {"a Well here\r\n", "    no\r\n", "    well, well\r\n"});
    book.Set(48, {"nothing\r\n", "    x\r\n", "    y\r\n", "    z\r\n", "    the well\r\n"});
    book.Set(64, {"", "", "", "", "", "", "", "", "    last well"});
    const std::vector<TextMatch> expected{{1, 1, 3, 4}, {1, 3, 5, 4}, {1, 3, 11, 4}, {48, 5, 9, 4}, {64, 9, 10, 4}};
    EXPECT_EQ(EveryMatch(book, Everything(u"well")), expected);
}

// A continuing press that finds nothing sets the spot back to {1, 1, 1}, so the next fresh Find
// reaches hexagram 30 again.
TEST(FindText, AfterTheLastMatchTheSearchStartsAgainFromTheFirstHexagram)
{
    FixtureBook book;
    book.Set(30, {"the fire\r\n"});
    TextSearch search;
    ASSERT_EQ(search.Find(book.Load(), Everything(u"fire"), false), (TextMatch{30, 1, 5, 4}));
    EXPECT_EQ(search.Spot(), (SearchSpot{30, 1, 5}));
    EXPECT_FALSE(search.Find(book.Load(), Everything(u"fire"), true));
    EXPECT_EQ(search.Spot(), (SearchSpot{1, 1, 1}));
    EXPECT_EQ(search.Find(book.Load(), Everything(u"fire"), false), (TextMatch{30, 1, 5, 4}));
}

TEST(FindText, AStringFoundNowhereLoadsEveryHexagramOnce)
{
    FixtureBook book;
    EXPECT_FALSE(FindText(book.Load(), Everything(u"absent"), SearchSpot{}, false));
    EXPECT_EQ(book.loads, 64);
}

// A fresh search from {9, 5, 3} ignores the section and the position and starts at section 1 of
// hexagram 9; it never goes back to hexagram 2.
TEST(FindText, AFirstSearchStartsAtSectionOneOfTheGivenHexagram)
{
    FixtureBook book;
    book.Set(2, {"target\r\n"});
    book.Set(9, {"target\r\n", "    target\r\n"});
    EXPECT_EQ(FindText(book.Load(), Everything(u"target"), SearchSpot{9, 5, 3}, false), (TextMatch{9, 1, 1, 6}));
}

// Continuing from the match at 9 in the tenth section of hexagram 1 goes on to hexagram 2 instead
// of finding the same "moving" again.
TEST(FindText, AContinuingSearchAfterSectionTenGoesOnWithTheNextHexagram)
{
    FixtureBook book;
    book.Set(1, {"x\r\n", "", "", "", "", "", "", "", "", "    all moving\r\n"});
    book.Set(2, {"moving on\r\n"});
    EXPECT_EQ(FindText(book.Load(), Everything(u"moving"), SearchSpot{1, 10, 9}, true), (TextMatch{2, 1, 1, 6}));
}

// Only the lines box: sections 1 to 3 are skipped, but the tenth section is searched, where
// "dragon" starts at 17.
TEST(FindText, OnlyLineTextFindsTheTextForAllLinesMoving)
{
    FixtureBook book;
    book.Set(
        1, {"a dragon\r\n", "    dragon\r\n", "    dragon\r\n", "", "", "", "", "", "", "    a flight of dragons\r\n"});
    const SearchRequest request{u"dragon", SectionKinds{false, false, false, true}, LetterCase::Ignore};
    EXPECT_EQ(FindText(book.Load(), request, SearchSpot{}, false), (TextMatch{1, 10, 17, 6}));
}

TEST(FindText, NoBoxTickedFindsNothing)
{
    FixtureBook book;
    book.Set(1, {"here\r\n", "    here\r\n"});
    EXPECT_FALSE(
        FindText(book.Load(), SearchRequest{u"here", SectionKinds{false, false, false, false}}, SearchSpot{}, false));
}

// The request is read at each press: after {4, 1, 1}, unticking hexagram and judgment skips the
// second "lake" of section 1 and all of section 2, landing on section 3 at 5.
TEST(FindText, ABoxUntickedBetweenTwoPressesIsSkippedFromThenOn)
{
    FixtureBook book;
    book.Set(4, {"lake lake\r\n", "    lake\r\n", "    lake\r\n"});
    TextSearch search;
    SearchRequest request = Everything(u"lake");
    ASSERT_EQ(search.Find(book.Load(), request, false), (TextMatch{4, 1, 1, 4}));
    request.kinds.hexagram = false; // the second occurrence in section 1 is no longer looked at
    request.kinds.judgment = false;
    EXPECT_EQ(search.Find(book.Load(), request, true), (TextMatch{4, 3, 5, 4}));
}

// Ignore finds "Standstill" in hexagram 12 first; Match passes it over for hexagram 40, and
// capitals under Match find nothing.
TEST(FindText, MatchCaseDecidesWhetherOtherLettersMatch)
{
    FixtureBook book;
    book.Set(12, {"Standstill\r\n"});
    book.Set(40, {"standstill\r\n"});
    EXPECT_EQ(FindText(book.Load(), Everything(u"STANDSTILL"), SearchSpot{}, false), (TextMatch{12, 1, 1, 10}));
    EXPECT_EQ(FindText(book.Load(), Everything(u"standstill", LetterCase::Match), SearchSpot{}, false),
              (TextMatch{40, 1, 1, 10}));
    EXPECT_FALSE(FindText(book.Load(), Everything(u"STANDSTILL", LetterCase::Match), SearchSpot{}, false));
}

// Find and Find Next over the shipped texts list exactly the occurrences a
// plain scan of every section finds, in the order of the book.
TEST(FindText, OverTheShippedTextsListsEveryOccurrenceInOrder)
{
    // Hexagram number reads file 100 + number, the same resource numbers HexText asks for.
    std::array<std::string, 65> files;
    for (int number = 1; number <= 64; ++number)
        files[static_cast<std::size_t>(number)] = testing_support::ReadBytes(std::filesystem::path(QUENLARK_TEXT_DIR)
                                                                             / (std::to_string(100 + number) + ".txt"));
    HexText texts([&](int resource) { return std::string_view(files[static_cast<std::size_t>(resource - 100)]); });
    const HexTextLoad load = [&](int number) -> const HexText& {
        texts.LoadHexText(number);
        return texts;
    };

    // The plain scan resumes at at + 1, so it also counts overlapping occurrences, as Find Next
    // does; searching "\r\n" checks that the loaded sections keep their line ends.
    for (const std::u16string what : {u"the", u"ee", u"\u00EA", u"\r\n"}) {
        std::vector<TextMatch> scanned;
        for (int number = 1; number <= 64; ++number) {
            texts.LoadHexText(number);
            for (int k = 1; k <= HexText::kSectionCount; ++k) {
                const std::u16string& section = texts.section(k);
                for (std::size_t at = section.find(what); at != std::u16string::npos; at = section.find(what, at + 1))
                    scanned.push_back(TextMatch{number, k, static_cast<int>(at) + 1, static_cast<int>(what.size())});
            }
        }
        std::vector<TextMatch> found;
        TextSearch search;
        for (bool continuing = false;; continuing = true) {
            const auto match = search.Find(load, SearchRequest{what, SectionKinds{}, LetterCase::Match}, continuing);
            if (!match)
                break;
            found.push_back(*match);
        }
        // Each string has to occur somewhere, or two equal empty lists would prove nothing.
        EXPECT_FALSE(scanned.empty());
        EXPECT_EQ(found, scanned);
    }
}

// Positions count CR and LF separately, but the box holds each line end as one break, so every CR
// LF before the match takes one off both ends of the selection.
TEST(SelectionInBox, CountsEachLineEndAsOneBreak)
{
    const std::u16string section = u"first line\r\nsecond line\r\nthird line\r\nfourth has the word\r\n";
    const int position = static_cast<int>(section.find(u"word")) + 1;
    // Three CR LF before the word: three characters fewer in the box.
    EXPECT_EQ(SelectionInBox(section, TextMatch{1, 1, position, 4}),
              (BoxSelection{position - 1 - 3, position + 3 - 3}));
    // With no line end before it, position 1 and length 5 give 0 to 5 (start plus length); a match
    // at 10 of length 4 spans "e\r\ns", which the box holds as 9 to 12.
    EXPECT_EQ(SelectionInBox(section, TextMatch{1, 1, 1, 5}), (BoxSelection{0, 5}));
    // A match across a line end covers the one break the box has there.
    EXPECT_EQ(SelectionInBox(section, TextMatch{1, 1, 10, 4}), (BoxSelection{9, 12}));
}

} // namespace
} // namespace quenlark
