/*
 * Tests the CSV reader and field quoter, the JSON reader and quoter, and the whole-file reading
 * and writing used for journals. The CSV tests check record line numbers and the line of an
 * unclosed quote. The JSON tests pair a round trip through JsonQuoted with inputs that must be
 * refused. The WholeFile fixture gives each test an empty temporary folder and counts its entries
 * to show that no temporary file is left.
 */
#include "report/csv_table.h"
#include "report/json_value.h"
#include "report/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace quenlark {
namespace {

TEST(Csv, ReadsQuotedFieldsAcrossLinesAndCountsLines)
{
    const CsvTable table = ParseCsv("\xEF\xBB\xBF"
                                    "a,\"b,\"\"c\"\"\"\r\n\r\n\"x\r\ny\",,z\nlast");
    ASSERT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.records[0].fields, (std::vector<std::string>{"a", "b,\"c\""}));
    EXPECT_EQ(table.records[1].line, 3u);
    EXPECT_EQ(table.records[1].fields, (std::vector<std::string>{"x\r\ny", "", "z"}));
    EXPECT_EQ(table.records[2].line, 5u);
    EXPECT_EQ(table.unclosedQuoteLine, 0u);

    const CsvTable open = ParseCsv("a,b\n\"never\nclosed,c\n");
    EXPECT_EQ(open.records.size(), 1u);
    // A quote still open at the end drops that record and reports the line where it opened, here
    // 2; 0 means every quote was closed.
    EXPECT_EQ(open.unclosedQuoteLine, 2u);
}

TEST(Csv, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(CsvField("plain text"), "plain text");
    EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
    EXPECT_EQ(CsvField(" padded"), "\" padded\"");
}

TEST(Json, ReadsWhatItWritesAndRefusesBrokenText)
{
    // The string is built in pieces so that it holds a NUL byte, control characters and multi-byte
    // letters.
    const std::string awkward = std::string("quote \" back \\ line\n tab\t nul ", 29) + std::string(1, '\0')
        + " \x01 caf\xC3\xA9";
    const auto parsed = ParseJson("{\"t\": " + JsonQuoted(awkward) + ", \"n\": [1, -2.5e1, true, null]}");
    ASSERT_TRUE(std::holds_alternative<JsonValue>(parsed));
    const JsonValue& value = std::get<JsonValue>(parsed);
    EXPECT_EQ(*value.Member("t")->AsString(), awkward);
    EXPECT_EQ(*value.Member("n")->AsArray()->at(1).AsNumber(), -25.0);
    // A JSON surrogate-pair escape must combine into one code point, written out as UTF-8.
    EXPECT_EQ(*std::get<JsonValue>(ParseJson("\"\\ud83d\\ude00 \\u00e9\"")).AsString(), "\U0001F600 \u00E9");

    // Each input has one fault: empty text, an unclosed object, a missing colon, a trailing comma,
    // an unclosed string, a malformed number, two top-level values, an unknown escape, or a raw
    // control character.
    for (const char* broken : {"", "{", "{\"a\" 1}", "[1,]", "\"open", "01x", "{} {}", "\"\\q\"", "[\"\x01\"]"})
        EXPECT_TRUE(std::holds_alternative<JsonError>(ParseJson(broken))) << broken;
    const auto error = ParseJson("{\n\"a\":\n}");
    // The error names the line where the value was expected, the third.
    EXPECT_EQ(std::get<JsonError>(error).line, 3u);
    // Nesting 100 arrays deep is refused.
    EXPECT_TRUE(std::holds_alternative<JsonError>(ParseJson(std::string(100, '[') + std::string(100, ']'))));
}

class WholeFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenlark-file-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the new folder's name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::size_t EntryCount() const
    {
        // Counting entries shows whether a temporary file was left beside the target.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
    }

    std::filesystem::path folder_;
};

TEST_F(WholeFile, ReplacesTheFileWholeAndLeavesNothingElse)
{
    const std::string path = (folder_ / "journal.json").string();
    ASSERT_FALSE(WriteWholeFile(path, "old").has_value());
    // The second write replaces the first, and the explicit length keeps the embedded NUL.
    ASSERT_FALSE(WriteWholeFile(path, std::string("new\0bytes", 9)).has_value());
    const FileContent content = ReadWholeFile(path);
    EXPECT_TRUE(content.error.empty());
    EXPECT_EQ(content.bytes, std::string("new\0bytes", 9));
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(WholeFile, AFailedWriteLeavesNoHalfFile)
{
    std::filesystem::create_directory(folder_ / "in the way");
    const auto error = WriteWholeFile((folder_ / "in the way").string(), "bytes");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "A folder of that name is in the way.");
    EXPECT_EQ(EntryCount(), 1u); // the temporary file is gone again

    EXPECT_EQ(WriteWholeFile((folder_ / "missing" / "x.csv").string(), "bytes"), "The folder does not exist.");
}

TEST_F(WholeFile, RefusesMissingAndOversizedFiles)
{
    EXPECT_EQ(ReadWholeFile((folder_ / "absent").string()).error, "The file does not exist.");
    const std::string path = (folder_ / "big").string();
    ASSERT_FALSE(WriteWholeFile(path, std::string(1000, 'x')).has_value());
    // A limit of 999 bytes refuses the 1000-byte file and returns no bytes.
    const FileContent content = ReadWholeFile(path, 999);
    EXPECT_EQ(content.error, "The file is too large to be a journal.");
    EXPECT_TRUE(content.bytes.empty());
}

} // namespace
} // namespace quenlark
