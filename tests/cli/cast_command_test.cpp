/*
 * Tests the command-line cast command through CliRig, which feeds scripted values to the counter
 * and keeps settings in an in-memory store. The tests check the plain and JSON reports against the
 * hexagram tables and texts, independently of the casting code. They also check how the method is
 * chosen when none is given, the exact format a saved reading is appended in, and the exit status
 * and messages when the store cannot be opened or written.
 */
#include "tests/cli/cli_rig.h"

#include "core/hexagram_tables.h"
#include "core/settings_keys.h"
#include "platform/text_resources.h"
#include "store/saved_readings.h"
#include "text/hex_text.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <regex>

namespace quenlark::testing {
namespace {

// Counter values that the coin odds turn into 7, 8, 9, 6, 7, 7 (bottom first).
const std::deque<std::int32_t> kCoinsFor37To25 = {0, 8, 6, 14, 0, 0};
// The same lines by the yarrow odds.
const std::deque<std::int32_t> kYarrowFor37To25 = {0, 500322, 278311, 952233, 0, 0};

// The hexagram a row of line values makes, by the table, not by the program's casting.
int NumberOfLines(const QJsonArray& lines, bool final)
{
    // Builds one character per line, bottom first: odd values give '7' and even values '8'.
    std::string pattern;
    for (const auto& line : lines) {
        int value = line.toInt();
        if (final)
            value = value == 6 ? 7 : value == 9 ? 8 : value;
        pattern += value % 2 == 1 ? '7' : '8';
    }
    const auto row = RowOfPattern(pattern);
    EXPECT_TRUE(row.has_value()) << pattern;
    // A pattern missing from the table fails the test and returns 0, which matches no hexagram.
    return row ? HexByRow(*row).number : 0;
}

TEST(CastCommand, ScriptedCoinsGiveTheExpectedReadingAsJson)
{
    CliRig rig;
    rig.counter.values = kCoinsFor37To25;
    ASSERT_EQ(rig.Run({"cast", "--method", "coins", "--question", "Where now?", "--json"}), 0) << rig.context.err;
    const QJsonObject json = rig.Json();
    EXPECT_EQ(json[QStringLiteral("question")].toString(), QStringLiteral("Where now?"));
    EXPECT_EQ(json[QStringLiteral("method")].toString(), QStringLiteral("coins"));
    EXPECT_EQ(json[QStringLiteral("lines")].toArray(), (QJsonArray{7, 8, 9, 6, 7, 7}));
    // The 9 and the 6 stand third and fourth from the bottom, so those positions are the moving
    // ones.
    EXPECT_EQ(json[QStringLiteral("moving")].toArray(), (QJsonArray{3, 4}));
    const QJsonObject first = json[QStringLiteral("first")].toObject();
    EXPECT_EQ(first[QStringLiteral("number")].toInt(), 37);
    EXPECT_EQ(first[QStringLiteral("romanized")].toString(), QString::fromUtf8("Chia J\xC3\xAAn"));
    EXPECT_EQ(first[QStringLiteral("english")].toString().toStdString(), HexByNumber(37).englishName);
    EXPECT_EQ(json[QStringLiteral("final")].toObject()[QStringLiteral("number")].toInt(), 25);
    // First and final agree with the lines; the counter ran once around them.
    EXPECT_EQ(NumberOfLines(json[QStringLiteral("lines")].toArray(), false), 37);
    EXPECT_EQ(NumberOfLines(json[QStringLiteral("lines")].toArray(), true), 25);
    EXPECT_EQ(rig.counter.calls, "SRRRRRRE");
    // Without --save the cast writes nothing to the store.
    EXPECT_TRUE(rig.store.writes.empty());
}

// The section of a hexagram's text as the report gives it (LF line ends).
std::string Section(int number, int section)
{
    // Reads the text through the platform resource loader, then normalises line ends and trims, so
    // it matches how the report prints it.
    HexText text([](int resource) { return platform::LoadTextResource(resource); });
    text.LoadHexText(number);
    return QString::fromStdU16String(text.section(section))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .trimmed()
        .toStdString();
}

TEST(CastCommand, PrintsTheReadingWithItsLinesHexagramsAndTexts)
{
    CliRig rig;
    rig.counter.values = kCoinsFor37To25;
    ASSERT_EQ(rig.Run({"cast", "--method", "coins", "--question", "Where now?"}), 0) << rig.context.err;
    const std::string& out = rig.context.out;
    for (const std::string& expected :
         {std::string("Where now?"), std::string("37. Chia J\xC3\xAAn - ") + std::string(HexByNumber(37).englishName),
          "25. Wu Wang - " + std::string(HexByNumber(25).englishName), std::string("Coin odds")})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
    // The judgment and the moving lines' texts, whole (the first of their lines at least).
    for (const int section : {2, 6, 7}) {
        const std::string text = Section(37, section);
        const std::string firstLine = text.substr(0, text.find('\n'));
        EXPECT_NE(out.find(firstLine), std::string::npos) << section;
    }
    const std::string line5 = Section(37, 8);
    // The fifth line did not move, so its text must not appear.
    EXPECT_EQ(out.find(line5.substr(0, line5.find('\n'))), std::string::npos) << "a line that does not move";

    ASSERT_EQ(rig.Run({"cast", "--json"}), 0);
    // The run before this used no script, so the counter is refilled to cast 37 again for the JSON
    // run.
    rig.counter.values = kCoinsFor37To25;
    ASSERT_EQ(rig.Run({"cast", "--method", "coins", "--json"}), 0);
    QStringList sections;
    for (const auto& text : rig.Json()[QStringLiteral("texts")].toArray()) {
        const QJsonObject each = text.toObject();
        sections << QString::number(each[QStringLiteral("hexagram")].toInt()) + QLatin1Char(' ')
                + each[QStringLiteral("section")].toString();
        EXPECT_FALSE(each[QStringLiteral("text")].toString().isEmpty());
    }
    EXPECT_TRUE(sections.contains(QStringLiteral("37 judgment"))) << sections.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(sections.contains(QStringLiteral("37 line3")));
    EXPECT_TRUE(sections.contains(QStringLiteral("37 line4")));
    EXPECT_FALSE(sections.contains(QStringLiteral("37 line5")));
}

TEST(CastCommand, WithoutMovingLinesTheFinalIsTheFirst)
{
    CliRig rig;
    // Alternating 0 and 8 give no 6 or 9, so no line moves and the first and final hexagrams are
    // both 63.
    rig.counter.values = {0, 8, 0, 8, 0, 8};
    ASSERT_EQ(rig.Run({"cast", "--method", "coins", "--json"}), 0);
    const QJsonObject json = rig.Json();
    EXPECT_EQ(json[QStringLiteral("moving")].toArray(), QJsonArray());
    EXPECT_EQ(json[QStringLiteral("first")].toObject()[QStringLiteral("number")].toInt(), 63);
    EXPECT_EQ(json[QStringLiteral("final")].toObject()[QStringLiteral("number")].toInt(), 63);
}

TEST(CastCommand, JsonAgreesWithItsLinesForManyCasts)
{
    CliRig rig;
    std::uint32_t seed = 12345;
    for (int cast = 0; cast < 200; ++cast) {
        for (int line = 0; line < 6; ++line) {
            // A fixed-seed linear congruential sequence gives 200 repeatable casts that alternate
            // between yarrow and coins.
            seed = seed * 1664525u + 1013904223u;
            rig.counter.values.push_back(static_cast<std::int32_t>(seed));
        }
        ASSERT_EQ(rig.Run({"cast", "--method", cast % 2 == 0 ? "yarrow" : "coins", "--json"}), 0);
        const QJsonObject json = rig.Json();
        const QJsonArray lines = json[QStringLiteral("lines")].toArray();
        ASSERT_EQ(lines.size(), 6);
        QJsonArray moving;
        for (int position = 1; position <= 6; ++position) {
            const int value = lines.at(position - 1).toInt();
            // Every line must be between 6 and 9; moving positions are then recomputed from the 6s
            // and 9s alone.
            ASSERT_TRUE(value >= 6 && value <= 9);
            if (value == 6 || value == 9)
                moving.append(position);
        }
        EXPECT_EQ(json[QStringLiteral("moving")].toArray(), moving);
        EXPECT_EQ(json[QStringLiteral("first")].toObject()[QStringLiteral("number")].toInt(),
                  NumberOfLines(lines, false));
        EXPECT_EQ(json[QStringLiteral("final")].toObject()[QStringLiteral("number")].toInt(),
                  NumberOfLines(lines, true));
    }
}

TEST(CastCommand, WithoutAMethodTakesTheStoredOneAndCastsManualByYarrow)
{
    struct Case {
        const char* stored; // nullptr: no store at all
        const char* method;
        std::deque<std::int32_t> values;
    };
    const Case cases[] = {
        {nullptr, "yarrow", kYarrowFor37To25}, {"0", "yarrow", kYarrowFor37To25}, {"1", "coins", kCoinsFor37To25},
        {"2", "yarrow", kYarrowFor37To25},     {"7", "yarrow", kYarrowFor37To25},
    };
    for (const Case& c : cases) {
        CliRig rig;
        if (c.stored != nullptr) {
            rig.storeExists = true;
            rig.store.Save(keys::kApp, keys::kSectionApp, keys::kMethod, c.stored);
            // Saving the method itself was logged as a write, so the log is cleared to see only
            // what the cast writes.
            rig.store.writes.clear();
        }
        rig.counter.values = c.values;
        ASSERT_EQ(rig.Run({"cast", "--json"}), 0) << rig.context.err;
        const QJsonObject json = rig.Json();
        EXPECT_EQ(json[QStringLiteral("method")].toString().toStdString(), c.method) << (c.stored ? c.stored : "none");
        EXPECT_EQ(json[QStringLiteral("first")].toObject()[QStringLiteral("number")].toInt(), 37);
        EXPECT_TRUE(rig.store.writes.empty());
        // A cast without --save must not create a store where none existed.
        EXPECT_EQ(rig.storeExists, c.stored != nullptr) << "a cast without --save made a store";
    }
}

TEST(CastCommand, SaveAppendsExactlyOneRecordInTheStoredFormat)
{
    CliRig rig;
    rig.storeExists = true;
    // An earlier reading is appended first, so the test can check the new record goes after it and
    // leaves it intact.
    ASSERT_TRUE(AppendReading(rig.store, 1, 2, "earlier", "", std::chrono::system_clock::now()));
    const std::string before = rig.store.Get(keys::kApp, keys::kSectionApp, keys::kAnswers, "");
    rig.counter.values = kCoinsFor37To25;
    // The --method=coins form is accepted, the question keeps its surrounding spaces, and the
    // comment is trimmed.
    ASSERT_EQ(rig.Run({"cast", "--method=coins", "--question", " Which way? ", "--save", "--comment", "  noted  "}), 0)
        << rig.context.err;

    const std::string after = rig.store.Get(keys::kApp, keys::kSectionApp, keys::kAnswers, "");
    ASSERT_EQ(after.substr(0, before.size()), before);
    const std::string added = after.substr(before.size());
    // Date, first, final, the question untrimmed, the comment trimmed, as the Save button writes them.
    const std::regex record("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\xC3\xBF"
                            "37\xC3\xBF"
                            "25\xC3\xBF Which way\\? "
                            "\xC3\xBFnoted$");
    // Each record ends in a NUL byte, which is cut off before the fields are matched against the
    // pattern.
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added.back(), '\0');
    EXPECT_TRUE(std::regex_match(added.substr(0, added.size() - 1), record)) << added;
    // The store then parses as exactly two readings, the earlier one and this one.
    EXPECT_EQ(ParseAnswers(after).size(), 2u);
}

TEST(CastCommand, SaveMakesTheStoreWhenThereIsNoneYet)
{
    CliRig rig;
    // With no store yet, --save creates it and writes exactly one reading.
    ASSERT_EQ(rig.Run({"cast", "--method", "yarrow", "--save"}), 0) << rig.context.err;
    EXPECT_TRUE(rig.storeExists);
    EXPECT_EQ(ParseAnswers(rig.store.Get(keys::kApp, keys::kSectionApp, keys::kAnswers, "")).size(), 1u);
}

TEST(CastCommand, AStoreThatCannotBeOpenedOrWrittenFailsWithStatusOne)
{
    CliRig unreadable;
    unreadable.storeFailure = "cannot open the settings file /x/settings.sqlite3 (file is not a database)";
    EXPECT_EQ(unreadable.Run({"cast", "--save"}), 1);
    // The store's failure message is printed as given, after the program name and before a
    // newline.
    EXPECT_EQ(unreadable.context.err,
              "quenlark: cannot open the settings file /x/settings.sqlite3 (file is not a database)\n");
    EXPECT_TRUE(unreadable.context.out.empty());
    EXPECT_EQ(unreadable.counter.calls, "") << "nothing is cast when it cannot be kept";
    // Without --method the stored one is needed as well.
    EXPECT_EQ(unreadable.Run({"cast"}), 1);
    // With a method and nothing to save the store is not needed.
    EXPECT_EQ(unreadable.Run({"cast", "--method", "coins"}), 0);

    CliRig full;
    full.storeExists = true;
    // The store opens but every write fails, so only the save step goes wrong.
    full.store.failWrites = true;
    EXPECT_EQ(full.Run({"cast", "--method", "coins", "--save", "--json"}), 1);
    EXPECT_NE(full.context.err.find("could not be saved"), std::string::npos) << full.context.err;
    // The reading is still printed, so it is not lost.
    EXPECT_TRUE(full.Json().contains(QStringLiteral("first")));
    // The failed write leaves no readings in the store.
    EXPECT_EQ(full.store.Get(keys::kApp, keys::kSectionApp, keys::kAnswers, ""), "");
}

} // namespace
} // namespace quenlark::testing
