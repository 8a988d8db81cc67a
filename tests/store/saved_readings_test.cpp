/*
 * Checks how readings are kept as one text value in the settings store, as records of five fields
 * split by FS and closed by RS. ParseAnswers and ReadAnswers read only well-formed records, and
 * AppendReading adds one record with plain numbers. SaveAnswers and FormatAnswers rewrite a whole
 * list with two-digit numbers, while DeleteReadings and ChangeComment edit the stored value in
 * place and leave every other byte as it was. StorableText prepares question and comment text so
 * that neither separator can occur inside a field. MemorySettingsStore keeps the value in a map
 * and can be told to fail writes.
 */
#include "store/saved_readings.h"

#include "core/settings_keys.h"
#include "tests/fakes/memory_settings_store.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

using testing_support::MemorySettingsStore;
using namespace std::string_literals;

const std::string FS = "\xC3\xBF";
// Built with a length because a string literal would end at the NUL; the record end is a single
// zero byte.
const std::string RS("\0", 1);

std::string& Answers(MemorySettingsStore& store)
{
    // Returns a reference into the store's map, so assigning to it seeds the stored value
    // directly.
    return store.values[MemorySettingsStore::MakeKey(keys::kApp, keys::kSectionApp, keys::kAnswers)];
}

std::chrono::system_clock::time_point SomeMoment()
{
    return std::chrono::system_clock::time_point(std::chrono::seconds(1036850733)); // Nov 2002
}

// The readings' fields, which gtest prints as text.
using ReadingFields = std::tuple<std::string, int, int, std::string, std::string>;
std::vector<ReadingFields> FieldsOf(const std::vector<SavedReading>& readings)
{
    std::vector<ReadingFields> fields;
    for (const SavedReading& r : readings)
        fields.emplace_back(r.date, r.first, r.final, r.question, r.comment);
    return fields;
}

struct ParseCase {
    const char* name;
    std::string value;
    std::vector<SavedReading> expected;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("value", c.value)("expected", FieldsOf(c.expected));
}

class Parse : public testing::TestWithParam<ParseCase> {};

TEST_P(Parse, ReadsEveryWellFormedRecordAndSkipsTheRest)
{
    EXPECT_EQ(ParseAnswers(GetParam().value), GetParam().expected);
}

const SavedReading kA{"2002/11/09 14:05:33", 24, 2, "Q", ""};
const SavedReading kB{"2002/11/10 08:00:00", 1, 1, " spaced ", "line one\r\nline two"};

// A record counts only once RS follows it, and numbers may carry a leading zero; blanks in a
// question and line breaks in a comment survive, and fields past the fifth are dropped; records
// with four fields, empty records, and records whose first number is out of 1 to 64, not digits,
// fractional or signed are skipped.
INSTANTIATE_TEST_SUITE_P(
    Values, Parse,
    testing::Values(ParseCase{"Empty", "", {}},
                    ParseCase{"TextWithoutRecordEnd", "2002/11/09 14:05:33" + FS + "24" + FS + "2" + FS + "Q" + FS, {}},
                    ParseCase{"PlainAndTwoDigitNumbers",
                              "2002/11/09 14:05:33" + FS + "24" + FS + "02" + FS + "Q" + FS + RS + "2002/11/10 08:00:00"
                                  + FS + "1" + FS + "01" + FS + " spaced " + FS + "line one\r\nline two" + RS,
                              {kA, kB}},
                    ParseCase{"TextAfterLastRecordIgnored",
                              "2002/11/09 14:05:33" + FS + "24" + FS + "2" + FS + "Q" + FS + RS + "junk",
                              {kA}},
                    ParseCase{"ExtraFieldsDropped",
                              "2002/11/09 14:05:33" + FS + "24" + FS + "2" + FS + "Q" + FS + FS + "extra" + FS + "more"
                                  + RS,
                              {kA}},
                    ParseCase{"UnreadableRecordsSkipped",
                              RS + "d" + FS + "1" + FS + "2" + FS + "q" + RS         // four fields
                                  + "d" + FS + "0" + FS + "2" + FS + "q" + FS + RS   // number out of range
                                  + "d" + FS + "65" + FS + "2" + FS + "q" + FS + RS  //
                                  + "d" + FS + "x" + FS + "2" + FS + "q" + FS + RS   // not a number
                                  + "d" + FS + "2.5" + FS + "2" + FS + "q" + FS + RS //
                                  + "d" + FS + "-3" + FS + "2" + FS + "q" + FS + RS  //
                                  + "2002/11/09 14:05:33" + FS + "24" + FS + "2" + FS + "Q" + FS + RS,
                              {kA}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppendReading, AppendsOneRecordInTheStoredLayout)
{
    MemorySettingsStore store;
    // Appended records write numbers without padding and an empty fifth field.
    ASSERT_TRUE(AppendReading(store, 24, 2, "Q", "", SomeMoment()));
    const std::string date = FormatSavedDate(SomeMoment());
    EXPECT_EQ(Answers(store), date + FS + "24" + FS + "2" + FS + "Q" + FS + RS);
    ASSERT_TRUE(AppendReading(store, 5, 5, "  question  ", "  a\r\nb  ", SomeMoment()));
    // The comment loses the blanks at its ends, while the question keeps them.
    EXPECT_EQ(ReadAnswers(store).back(), (SavedReading{date, 5, 5, "  question  ", "a\r\nb"}));
    EXPECT_EQ(ReadAnswers(store).size(), 2u);
}

TEST(AppendReading, KeepsAYDiaeresisAsYAndACombiningDiaeresisAndDropsOnlyNul)
{
    const std::string yDiaeresis = "y\xCC\x88"; // shows as the letter it replaces
    MemorySettingsStore store;
    // FS inside the question or comment becomes yDiaeresis and RS is removed, so neither can end a
    // field early.
    ASSERT_TRUE(AppendReading(store, 3, 4, "Na" + FS + "ve" + RS + "?", "no" + RS + "te " + FS, SomeMoment()));
    ASSERT_TRUE(AppendReading(store, 5, 6, "next", "", SomeMoment()));
    const auto readings = ReadAnswers(store);
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].question, "Na" + yDiaeresis + "ve?");
    EXPECT_EQ(readings[0].comment, "note " + yDiaeresis);
    EXPECT_EQ(readings[1].first, 5);

    // A rewrite keeps them as read, and maps a separator that reached the list.
    ASSERT_TRUE(SaveAnswers(store, readings));
    EXPECT_EQ(ReadAnswers(store)[0].question, readings[0].question);
    EXPECT_EQ(ReadAnswers(store)[0].comment, readings[0].comment);
    // FormatAnswers applies the same mapping, so a list that came from elsewhere still cannot
    // break the layout.
    EXPECT_EQ(FormatAnswers({{"d", 1, 2, "a" + FS, "b" + RS}}),
              "d" + FS + "01" + FS + "02" + FS + "a" + yDiaeresis + FS + "b" + RS);
    // Other characters from the same range stay as they are.
    EXPECT_EQ(StorableText("\xC3\xBE\xC3\xBF\xC4\xBF"), "\xC3\xBEy\xCC\x88\xC4\xBF");
}

TEST(AppendReading, RefusesNumbersOutsideTheTableAndReportsAFailedWrite)
{
    MemorySettingsStore store;
    // Out-of-range numbers are refused before anything is written, so the store stays empty.
    EXPECT_FALSE(AppendReading(store, 0, 2, "q", "", SomeMoment()));
    EXPECT_FALSE(AppendReading(store, 2, 65, "q", "", SomeMoment()));
    EXPECT_TRUE(store.values.empty());
    store.failWrites = true;
    EXPECT_FALSE(AppendReading(store, 2, 2, "q", "", SomeMoment()));
}

TEST(SaveAnswers, RewritesInTheGivenOrderWithTwoDigitNumbers)
{
    MemorySettingsStore store;
    ASSERT_TRUE(SaveAnswers(store, {kB, kA}));
    EXPECT_EQ(Answers(store),
              kB.date + FS + "01" + FS + "01" + FS + kB.question + FS + kB.comment + RS + kA.date + FS + "24" + FS
                  + "02" + FS + "Q" + FS + RS);
    EXPECT_EQ(ReadAnswers(store), (std::vector<SavedReading>{kB, kA}));
    // An empty list writes an empty value instead of leaving the old records.
    ASSERT_TRUE(SaveAnswers(store, {}));
    EXPECT_EQ(Answers(store), "");
}

TEST(AppendReading, EndsAnUnterminatedLastRecordBeforeAddingItsOwn)
{
    MemorySettingsStore store;
    const std::string fragment = "2002/11/08 10:00:00" + FS + "7" + FS + "8" + FS + "cut off";
    Answers(store) = fragment;
    ASSERT_TRUE(AppendReading(store, 24, 2, "Q", "", SomeMoment()));
    // RS is added after the fragment so the new record starts on its own; the fragment then reads
    // as a four-field record and is skipped.
    EXPECT_EQ(Answers(store),
              fragment + RS + FormatSavedDate(SomeMoment()) + FS + "24" + FS + "2" + FS + "Q" + FS + RS);
    EXPECT_EQ(ReadAnswers(store).size(), 1u);
}

TEST(StorableText, CleansBrokenUtf8BeforeRemovingSoNoSeparatorIsJoined)
{
    // C3 then NUL then BF: removing the NUL alone would make U+00FF.
    EXPECT_EQ(StorableText(std::string("a\xC3\0\xBF", 4)), "a\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(StorableText("\xE2\x82\xAC \xF0\x9F\x98\x80"), "\xE2\x82\xAC \xF0\x9F\x98\x80");
    // An overlong form and a surrogate are no UTF-8 either: each byte is replaced.
    std::string fiveReplacements;
    for (int i = 0; i < 5; ++i)
        fiveReplacements += "\xEF\xBF\xBD";
    // Two overlong bytes and three surrogate bytes give five replacements.
    EXPECT_EQ(StorableText("\xC0\xAF\xED\xA0\x80"), fiveReplacements);
}

// A value with everything a rewrite must carry through untouched.
std::string MixedValue()
{
    // Mixes both number widths, records the parser rejects, a duplicate of the first record and a
    // tail without RS.
    return "d1" + FS + "1" + FS + "2" + FS + "a" + FS + RS        // appended form
        + "d2" + FS + " 5" + FS + "6" + FS + "bad" + FS + RS      // unreadable: blank in a number
        + "d3" + FS + "03" + FS + "04" + FS + "b" + FS + "x" + RS // rewritten form
        + "d4" + FS + "+5" + FS + "6" + FS + "q" + FS + RS        // unreadable: sign
        + "d5" + FS + "1" + FS + "2" + FS + "q" + RS              // four fields
        + "d1" + FS + "1" + FS + "2" + FS + "a" + FS + RS         // the first again
        + "tail without end";
}

struct RewriteCase {
    const char* name;
    std::vector<SavedReading> deleted;
    std::string expected;
};

void PrintTo(const RewriteCase& c, std::ostream* out)
{
    cases::Print(out, c.name)("deleted", FieldsOf(c.deleted))("expected", c.expected);
}

class DeleteReadingsCase : public testing::TestWithParam<RewriteCase> {};

TEST_P(DeleteReadingsCase, RemovesOnlyTheChosenAndCarriesEverythingElseByteForByte)
{
    MemorySettingsStore store;
    Answers(store) = MixedValue();
    EXPECT_EQ(DeleteReadings(store, GetParam().deleted), RewriteResult::Done);
    EXPECT_EQ(Answers(store), GetParam().expected);
}

const SavedReading kD1{"d1", 1, 2, "a", ""};
const SavedReading kD3{"d3", 3, 4, "b", "x"};

// Records are matched by their parsed fields, so kD3 finds the record stored as 03 and 04; each
// entry removes the first match still present, so naming kD1 twice removes both copies while
// naming it once removes only the first.
INSTANTIATE_TEST_SUITE_P(
    Values, DeleteReadingsCase,
    testing::Values(RewriteCase{"Nothing", {}, MixedValue()},
                    RewriteCase{"OneOfTwoIdentical",
                                {kD1},
                                "d2" + FS + " 5" + FS + "6" + FS + "bad" + FS + RS + "d3" + FS + "03" + FS + "04" + FS
                                    + "b" + FS + "x" + RS + "d4" + FS + "+5" + FS + "6" + FS + "q" + FS + RS + "d5" + FS
                                    + "1" + FS + "2" + FS + "q" + RS + "d1" + FS + "1" + FS + "2" + FS + "a" + FS + RS
                                    + "tail without end"},
                    RewriteCase{"BothIdenticalAndAnother",
                                {kD1, kD3, kD1},
                                "d2" + FS + " 5" + FS + "6" + FS + "bad" + FS + RS + "d4" + FS + "+5" + FS + "6" + FS
                                    + "q" + FS + RS + "d5" + FS + "1" + FS + "2" + FS + "q" + RS + "tail without end"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeleteReadings, AReadingThatIsGoneWritesNothing)
{
    MemorySettingsStore store;
    Answers(store) = MixedValue();
    // Cleared so that only writes made by DeleteReadings are seen.
    store.writes.clear();
    // When any chosen reading is absent nothing is removed, not even the readings that were found.
    EXPECT_EQ(DeleteReadings(store, {kD3, SavedReading{"d9", 1, 1, "", ""}}), RewriteResult::Missing);
    // Three deletions of kD1 need three copies, but the value holds two.
    EXPECT_EQ(DeleteReadings(store, {kD1, kD1, kD1}), RewriteResult::Missing);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(Answers(store), MixedValue());
    store.failWrites = true;
    EXPECT_EQ(DeleteReadings(store, {kD3}), RewriteResult::WriteFailed);
}

TEST(ChangeComment, RewritesTheChosenRecordInPlaceAndNothingElse)
{
    MemorySettingsStore store;
    Answers(store) = MixedValue();
    // The RS in the new comment is dropped, giving newer.
    ASSERT_EQ(ChangeComment(store, kD1, "new" + RS + "er\r\nline"), RewriteResult::Done);
    std::string expected = MixedValue();
    const std::string firstRecord = "d1" + FS + "1" + FS + "2" + FS + "a" + FS + RS;
    // Only the first of the two identical records changes, and it comes back in the two-digit form
    // with its new comment.
    expected.replace(0, firstRecord.size(), "d1" + FS + "01" + FS + "02" + FS + "a" + FS + "newer\r\nline" + RS);
    EXPECT_EQ(Answers(store), expected);
    // The match includes the comment, so a record whose comment differs from the stored one is
    // Missing and the value stays as it was.
    EXPECT_EQ(ChangeComment(store, SavedReading{"d3", 3, 4, "b", "changed meanwhile"}, "y"), RewriteResult::Missing);
    EXPECT_EQ(Answers(store), expected);
}

TEST(FormatSavedDate, RunsFromYearToSecond)
{
    const std::string date = FormatSavedDate(SomeMoment());
    ASSERT_EQ(date.size(), 19u);
    // For this moment only the year, the month, the separators and the seconds are the same in
    // every time zone, so only they are checked.
    EXPECT_EQ(date.substr(0, 8), "2002/11/");
    EXPECT_EQ(date[10], ' ');
    EXPECT_EQ(date[13], ':');
    EXPECT_EQ(date[16], ':');
    EXPECT_EQ(date.substr(17), "33");
}

} // namespace
} // namespace quenlark
