/*
 * Tests exporting saved readings to JSON or CSV and importing such files into an in-memory
 * settings store. Exports are taken from one store and imported into another, and the raw stored
 * text, reached through Answers, must match byte for byte. The import tests check which records
 * are added, which match stored readings, and which are skipped with their line or reading number
 * and reason. They also check that a file which is no journal leaves the store unwritten.
 * ImportSummary turns an import result into summary text.
 */
#include "report/journal_transfer.h"

#include "core/settings_keys.h"
#include "tests/fakes/memory_settings_store.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

using testing_support::MemorySettingsStore;
using namespace std::string_literals;

// Returns a reference to the raw text stored under the answers key, so tests can read it or
// overwrite it directly.
std::string& Answers(MemorySettingsStore& store)
{
    return store.values[MemorySettingsStore::MakeKey(keys::kApp, keys::kSectionApp, keys::kAnswers)];
}

// Texts that a careless file format would break: separators of both forms,
// quotes, line breaks, blanks at the ends, letters beyond ASCII.
std::vector<SavedReading> AwkwardJournal()
{
    // The first two readings are identical, and an import must add both copies rather than treat
    // the second as already there.
    return {{"2026/12/16 13:42:10", 21, 51, "Will the shop open, \"soon\"?", "First line\r\nsecond line"},
            {"2026/12/16 13:42:10", 21, 51, "Will the shop open, \"soon\"?", "First line\r\nsecond line"},
            {"2025/01/02 03:04:05", 1, 2, "  blanks around  ", ""},
            {"2024/02/29 23:59:59", 64, 9, "\u00DCber, caf\u00E9 \u4E2D\u6587 \"\"", "tab\there; semi;colon"},
            {"2023/07/08 00:00:00", 5, 5, "", "=SUM(A1)"}};
}

class JournalRoundTrip : public testing::TestWithParam<JournalFormat> {};

TEST_P(JournalRoundTrip, ExportThenImportIntoAnEmptyJournalGivesItBackByteForByte)
{
    MemorySettingsStore source;
    ASSERT_TRUE(SaveAnswers(source, AwkwardJournal()));
    const std::string file = ExportJournal(ReadAnswers(source), GetParam());

    MemorySettingsStore target;
    const JournalImport result = ImportJournal(target, file);
    EXPECT_EQ(result.status, JournalImport::Status::Done) << result.error;
    // All five readings are added, the identical pair included. The second import finds all five
    // already there and adds nothing.
    EXPECT_EQ(result.added, 5u);
    EXPECT_TRUE(result.skipped.empty());
    // Comparing the raw stored text shows that the round trip kept every byte, separators and
    // replaced characters included.
    EXPECT_EQ(Answers(target), Answers(source));

    const JournalImport again = ImportJournal(target, file);
    EXPECT_EQ(again.added, 0u);
    EXPECT_EQ(again.alreadyThere, 5u);
    EXPECT_EQ(Answers(target), Answers(source));
}

// The name generator makes the instances appear as Json and Csv in test names.
INSTANTIATE_TEST_SUITE_P(BothForms, JournalRoundTrip, testing::Values(JournalFormat::Json, JournalFormat::Csv),
                         [](const auto& info) { return info.param == JournalFormat::Json ? "Json" : "Csv"; });

TEST(JournalExport, WritesTheDocumentedForms)
{
    const std::vector<SavedReading> readings{{"2026/12/16 13:42:10", 21, 51, "Q, \"q\"", "c"}};
    // CSV ends lines with CRLF and quotes only the question, which holds a comma and quotes.
    EXPECT_EQ(ExportJournal(readings, JournalFormat::Csv),
              "date,first,final,question,comment\r\n2026/12/16 13:42:10,21,51,\"Q, \"\"q\"\"\",c\r\n");
    EXPECT_EQ(ExportJournal(readings, JournalFormat::Json),
              "{\n  \"format\": \"quenlark-journal\",\n  \"version\": 1,\n  \"readings\": [\n"
              "    {\"date\": \"2026/12/16 13:42:10\", \"first\": 21, \"final\": 51, \"question\": \"Q, \\\"q\\\"\", "
              "\"comment\": \"c\"}\n  ]\n}\n");
    // An empty journal still writes the format and version members, with an empty readings array.
    EXPECT_EQ(ExportJournal({}, JournalFormat::Json),
              "{\n  \"format\": \"quenlark-journal\",\n  \"version\": 1,\n  \"readings\": []\n}\n");
}

TEST(JournalImport, AddsTheGoodRecordsAndNamesEachBadOne)
{
    const std::string csv = "date,first,final,question,comment\r\n"
                            "2026/12/16 13:42:10,21,51,good one,\r\n"
                            "2026/13/16 13:42:10,21,51,bad month,\r\n"
                            "2026/12/16 13:42:10,65,51,bad number,\r\n"
                            "2026/12/16 13:42:10,21,51,too few\r\n"
                            "\"2026/12/16 13:42:11\",3,04,\"spans\ntwo lines\",\r\n"
                            "16.12.2026 13:42,1,1,other date form,\r\n"
                            "2026/12/16 13:42:12,x,1,not a number,\r\n";
    MemorySettingsStore store;
    const JournalImport result = ImportJournal(store, csv);
    ASSERT_EQ(result.status, JournalImport::Status::Done);
    // Only the good record and the two-line record are added, and "04" is read as 4.
    EXPECT_EQ(result.added, 2u);
    std::vector<std::string> where;
    for (const SkippedRecord& skipped : result.skipped)
        where.push_back(skipped.where + ": " + skipped.reason);
    EXPECT_EQ(where,
              (std::vector<std::string>{"line 3: the date is not in the form YYYY/MM/DD hh:mm:ss",
                                        "line 4: a hexagram number is not a whole number from 1 to 64",
                                        "line 5: it holds 4 fields instead of 5",
                                        "line 8: the date is not in the form YYYY/MM/DD hh:mm:ss",
                                        "line 9: a hexagram number is not a whole number from 1 to 64"}));
    EXPECT_EQ(ReadAnswers(store),
              (std::vector<SavedReading>{{"2026/12/16 13:42:10", 21, 51, "good one", ""},
                                         {"2026/12/16 13:42:11", 3, 4, "spans\ntwo lines", ""}}));

    // Re-importing adds nothing: the two good records match stored readings, and the same five are
    // skipped again.
    const JournalImport again = ImportJournal(store, csv);
    EXPECT_EQ(again.added, 0u);
    EXPECT_EQ(again.alreadyThere, 2u);
    EXPECT_EQ(again.skipped.size(), 5u);
    EXPECT_EQ(ReadAnswers(store).size(), 2u);
}

TEST(JournalImport, ChecksEveryReadingOfAJsonJournal)
{
    // Readings are numbered from 1. Reading 2 has a fractional and a huge number, 3 has a date
    // with no time, 4 has a question that is not a string, and 5 is not an object. Reading 6's
    // unknown member is ignored, and its missing texts become empty.
    const std::string json = R"({"format": "quenlark-journal", "version": 1, "readings": [
        {"date": "2026/12/16 13:42:10", "first": 21, "final": 51, "question": "q\u00ff\u0000", "comment": "c"},
        {"date": "2026/12/16 13:42:10", "first": 21.5, "final": 1e300},
        {"date": "2026/12/16", "first": 21, "final": 51},
        {"date": "2026/12/16 13:42:10", "first": 2, "final": 1, "question": 7},
        "not an object",
        {"date": "2026/12/16 13:42:10", "first": 2, "final": 1, "extra": true}
    ]})";
    MemorySettingsStore store;
    const JournalImport result = ImportJournal(store, json);
    ASSERT_EQ(result.status, JournalImport::Status::Done);
    std::vector<std::string> where;
    for (const SkippedRecord& skipped : result.skipped)
        where.push_back(skipped.where);
    EXPECT_EQ(where, (std::vector<std::string>{"reading 2", "reading 3", "reading 4", "reading 5"}));
    // The separators that a text may not hold are replaced as the store replaces them.
    EXPECT_EQ(ReadAnswers(store),
              (std::vector<SavedReading>{{"2026/12/16 13:42:10", 21, 51, "qy\u0308", "c"},
                                         {"2026/12/16 13:42:10", 2, 1, "", ""}}));
}

TEST(JournalImport, MatchesStoredReadingsWhateverFormTheirNumbersHave)
{
    MemorySettingsStore store;
    // The stored reading writes its numbers as plain 2, and the stored text ends with a piece that
    // no record end closes.
    const std::string stored = "2026/12/16 13:42:10\xC3\xBF"
                               "2\xC3\xBF"
                               "2\xC3\xBFq\xC3\xBF\0unterminated"s;
    Answers(store) = stored;
    const JournalImport result = ImportJournal(
        store, "date,first,final,question,comment\n2026/12/16 13:42:10,02,2,q,\n2026/12/16 13:42:10,3,3,q,\n");
    // The 02,2 record matches the stored 2,2 by value and is not added; the 3,3 record is new.
    EXPECT_EQ(result.added, 1u);
    EXPECT_EQ(result.alreadyThere, 1u);
    // What the store held is kept as it was, the piece after the last record end included.
    EXPECT_EQ(Answers(store),
              stored + "\0"s
                  + "2026/12/16 13:42:10\xC3\xBF"
                    "03\xC3\xBF"
                    "03\xC3\xBFq\xC3\xBF\0"s);
}

TEST(JournalImport, RefusesWhatIsNoJournalAndChangesNothing)
{
    // Plain text, empty text, another format, version 2, a missing readings member and unclosed
    // JSON are all refused before any write.
    for (const std::string& file :
         {std::string("hello"), std::string(""), std::string("{\"format\": \"other\"}"),
          std::string("{\"format\": \"quenlark-journal\", \"version\": 2, \"readings\": []}"),
          std::string("{\"format\": \"quenlark-journal\", \"version\": 1}"),
          std::string("{\"format\": \"quenlark-journal\", \"version\": 1, \"readings\": [")}) {
        MemorySettingsStore store;
        const JournalImport result = ImportJournal(store, file);
        EXPECT_EQ(result.status, JournalImport::Status::NotAJournal) << file;
        EXPECT_FALSE(result.error.empty());
        // For a refused file, the summary is the error text itself.
        EXPECT_EQ(ImportSummary(result), result.error);
        EXPECT_TRUE(store.writes.empty());
    }
}

TEST(JournalImport, ReportsAStoreThatCannotBeWritten)
{
    MemorySettingsStore store;
    store.failWrites = true;
    // The file holds one valid reading, so the failure comes only from the store.
    const JournalImport result = ImportJournal(store, "date,first,final,question,comment\n2026/12/16 13:42:10,1,1,,\n");
    EXPECT_EQ(result.status, JournalImport::Status::WriteFailed);
    EXPECT_EQ(result.added, 0u);
    EXPECT_EQ(ImportSummary(result), "The journal could not be written, so no reading was added.");
}

TEST(JournalImport, SummaryCountsAndListsTheSkippedRecords)
{
    JournalImport result;
    result.added = 1;
    result.alreadyThere = 3;
    for (int line = 2; line <= 5; ++line)
        result.skipped.push_back({"line " + std::to_string(line), "why"});
    // A limit of 2 lists the first two skipped records and folds the other two into "... and 2
    // more". One added reading takes the singular wording and three take the plural.
    EXPECT_EQ(ImportSummary(result, 2),
              "1 reading was added to the journal. 3 readings were already in it.\n\n"
              "4 records were skipped:\nline 2: why\nline 3: why\n... and 2 more");
}

} // namespace

// Found beside the type, where gtest looks for it.
void PrintTo(JournalFormat format, std::ostream* out) { *out << (format == JournalFormat::Json ? "Json" : "Csv"); }

} // namespace quenlark
