/*
 * Exercises the show, search and journal commands and their usage handling through CliRig,
 * checking output against what the library functions give for the same data. Expected section text
 * comes from HexText with CRLF turned into LF, and search matches are traced back into that same
 * text. Journal tests seed rig.store with SaveAnswers, read it back with ReadAnswers, and clear or
 * inspect store.writes to prove that reading commands write nothing. Most tests build a fresh rig
 * so that store state cannot leak from one case into the next.
 */
#include "tests/cli/cli_rig.h"

#include "cli/section_names.h"
#include "core/hexagram_tables.h"
#include "core/settings_keys.h"
#include "platform/text_resources.h"
#include "report/journal_transfer.h"
#include "store/reading_text.h"
#include "store/saved_readings.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quenlark::testing {
namespace {

// Builds the reference text: the section loaded through the same resource loader the rig uses,
// converted from UTF-16, with each CRLF replaced by LF, which is the form the commands print.
QString SectionWithLineFeeds(int number, int section)
{
    HexText text([](int resource) { return platform::LoadTextResource(resource); });
    text.LoadHexText(number);
    return QString::fromStdU16String(text.section(section)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

TEST(ShowCommand, JsonHoldsEverySectionOfEveryHexagramWithLineFeeds)
{
    CliRig rig;
    for (int number = 1; number <= 64; ++number) {
        ASSERT_EQ(rig.Run({"show", std::to_string(number).c_str(), "--json"}), 0);
        const QJsonObject json = rig.Json();
        EXPECT_EQ(json[QStringLiteral("number")].toInt(), number);
        EXPECT_EQ(json[QStringLiteral("romanized")].toString().toStdString(), HexByNumber(number).romanName);
        EXPECT_EQ(json[QStringLiteral("english")].toString().toStdString(), HexByNumber(number).englishName);
        const QJsonObject sections = json[QStringLiteral("sections")].toObject();
        // Only hexagrams 1 and 2 have a tenth section, so they have ten sections and every other
        // hexagram has nine.
        EXPECT_EQ(sections.size(), number <= 2 ? 10 : 9) << number;
        for (int section = 1; section <= 10; ++section) {
            // kSectionNames is indexed by section number from 1 to 10.
            const QString name = QString::fromUtf8(cli::kSectionNames[static_cast<std::size_t>(section)].data());
            // Absent sections are skipped, so the tenth section is never looked up for hexagrams 3
            // to 64.
            if (!cli::HasSection(number, section))
                continue;
            EXPECT_EQ(sections[name].toString(), SectionWithLineFeeds(number, section))
                << number << " " << name.toStdString();
        }
    }
}

TEST(ShowCommand, OneSectionIsItsTextAloneAndTheWholeTextHasHeadings)
{
    CliRig rig;
    ASSERT_EQ(rig.Run({"show", "24", "--section", "line3"}), 0);
    EXPECT_EQ(QString::fromStdString(rig.context.out), SectionWithLineFeeds(24, 6));
    // The --section=value spelling is accepted too, and JSON output then holds that one key alone.
    ASSERT_EQ(rig.Run({"show", "2", "--section=all-lines", "--json"}), 0);
    EXPECT_EQ(rig.Json()[QStringLiteral("sections")].toObject().keys(), QStringList{QStringLiteral("all-lines")});

    ASSERT_EQ(rig.Run({"show", "24"}), 0);
    const std::string& out = rig.context.out;
    // Without --section, the output opens with the title line, a blank line and the Commentary
    // heading. The loop below advances at so that the headings must appear in this order. All
    // Lines must be missing, because hexagram 24 has no tenth section.
    EXPECT_EQ(out.rfind("Hexagram 24: Fu, " + std::string(HexByNumber(24).englishName) + "\n\nCommentary\n", 0), 0u)
        << out.substr(0, 80);
    std::size_t at = 0;
    for (const char* heading : {"\nJudgment\n", "\nImage\n", "\nLine 1\n", "\nLine 6\n"}) {
        const std::size_t next = out.find(heading, at);
        ASSERT_NE(next, std::string::npos) << heading;
        at = next;
    }
    EXPECT_EQ(out.find("All Lines"), std::string::npos);
}

TEST(ShowCommand, WrapsForATerminalOnly)
{
    CliRig rig;
    ASSERT_EQ(rig.Run({"show", "1", "--section", "commentary"}), 0);
    const std::string piped = rig.context.out;
    // The first run uses the rig's default width; this run sets a terminal width of 60 columns.
    rig.context.terminalWidth = 60;
    ASSERT_EQ(rig.Run({"show", "1", "--section", "commentary"}), 0);
    const std::string wrapped = rig.context.out;
    EXPECT_GT(std::count(wrapped.begin(), wrapped.end(), '\n'), std::count(piped.begin(), piped.end(), '\n'));
    std::size_t start = 0;
    while (start < wrapped.size()) {
        // The std::min call handles a last line that has no newline after it.
        const std::size_t end = std::min(wrapped.find('\n', start), wrapped.size());
        // The length is counted in QString UTF-16 units, so an accented letter counts once and not
        // as its UTF-8 bytes.
        EXPECT_LE(QString::fromStdString(wrapped.substr(start, end - start)).size(), 60);
        start = end + 1;
    }
    // The same words, only broken at other blanks.
    std::string unwrapped = wrapped;
    std::string flat = piped;
    // Turning every newline into a space in both outputs and comparing them proves that wrapping
    // only moved line breaks onto other blanks.
    std::replace(unwrapped.begin(), unwrapped.end(), '\n', ' ');
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    EXPECT_EQ(unwrapped, flat);
}

TEST(SearchCommand, ListsEveryMatchWithItsPlaceAndLine)
{
    CliRig rig;
    // Restricting the search to judgment and lines means no match may come from commentary
    // (section 1) or image (section 3). Matches must also come in ascending hexagram order.
    ASSERT_EQ(rig.Run({"search", "dragon", "--in", "judgment,lines", "--json"}), 0);
    const QJsonObject json = rig.Json();
    EXPECT_EQ(json[QStringLiteral("text")].toString(), QStringLiteral("dragon"));
    const QJsonArray matches = json[QStringLiteral("matches")].toArray();
    ASSERT_FALSE(matches.isEmpty());
    int lastHexagram = 0;
    for (const auto& value : matches) {
        const QJsonObject match = value.toObject();
        const int hexagram = match[QStringLiteral("hexagram")].toInt();
        const QString section = match[QStringLiteral("section")].toString();
        const auto index = cli::SectionByName(section.toStdString());
        ASSERT_TRUE(index.has_value()) << section.toStdString();
        EXPECT_NE(*index, 1);
        EXPECT_NE(*index, 3);
        EXPECT_GE(hexagram, lastHexagram);
        lastHexagram = hexagram;
        // The position points into the section as show prints it, and the
        // context is the line there.
        const QString text = SectionWithLineFeeds(hexagram, *index);
        const int position = match[QStringLiteral("position")].toInt();
        // The position is 1-based, so the six characters starting at position - 1 must spell the
        // term once lowercased, because case is ignored by default.
        EXPECT_EQ(text.mid(position - 1, 6).toLower(), QStringLiteral("dragon"));
        const QString context = match[QStringLiteral("context")].toString();
        // lastIndexOf looks backwards from the match for the preceding newline. With none it
        // returns -1, so lineStart becomes 0 and the context must be a prefix of that line.
        const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), position - 1) + 1;
        EXPECT_EQ(text.mid(lineStart, context.size()), context);
        EXPECT_FALSE(context.contains(QLatin1Char('\n')));
    }
}

TEST(SearchCommand, LetterCaseAndNothingFound)
{
    CliRig rig;
    ASSERT_EQ(rig.Run({"search", "DRAGON", "--json"}), 0);
    const auto ignoringCase = rig.Json()[QStringLiteral("matches")].toArray().size();
    EXPECT_GT(ignoringCase, 0);
    // With --case an all-capital term finds nothing, while the same term without --case found
    // matches.
    ASSERT_EQ(rig.Run({"search", "DRAGON", "--case", "--json"}), 0);
    EXPECT_EQ(rig.Json()[QStringLiteral("matches")].toArray().size(), 0);
    // No match is no error: nothing printed, or an empty list.
    EXPECT_EQ(rig.Run({"search", "zzqx"}), 0);
    EXPECT_EQ(rig.context.out, "");
    EXPECT_EQ(rig.context.err, "");
    ASSERT_EQ(rig.Run({"search", "zzqx", "--json"}), 0);
    EXPECT_EQ(rig.Json()[QStringLiteral("matches")].toArray(), QJsonArray());
}

TEST(SearchCommand, TextLinesNameThePlaceAndFitATerminal)
{
    CliRig rig;
    ASSERT_EQ(rig.Run({"search", "Chia J\xC3\xAAn"}), 0);
    ASSERT_FALSE(rig.context.out.empty());
    // Plain output lines begin with the hexagram number and a space, so the first match here lies
    // in hexagram 37.
    EXPECT_EQ(rig.context.out.find("37 "), 0u) << rig.context.out;
    rig.context.terminalWidth = 50;
    ASSERT_EQ(rig.Run({"search", "the"}), 0);
    std::size_t start = 0;
    const std::string& out = rig.context.out;
    while (start < out.size()) {
        // Every plain output line, including the last one, must end with a newline, and each must
        // fit within 50 columns.
        const std::size_t end = out.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(QString::fromStdString(out.substr(start, end - start)).size(), 50);
        start = end + 1;
    }
}

TEST(JournalCommand, ListsTheStoredReadingsInStoredOrder)
{
    CliRig rig;
    // With no store at all, listing prints nothing, succeeds, and must not create a store.
    EXPECT_EQ(rig.Run({"journal", "list"}), 0);
    EXPECT_EQ(rig.context.out, "");
    EXPECT_FALSE(rig.storeExists) << "listing made a store";

    rig.storeExists = true;
    const SavedReading first{"2026/01/02 03:04:05", 24, 2, "Q one", "a\r\nb"};
    const SavedReading second{"2026/02/03 04:05:06", 1, 1, "Q two", ""};
    ASSERT_TRUE(SaveAnswers(rig.store, {first, second}));
    // Clearing the write log leaves only writes made by the command, and a listing must make none.
    rig.store.writes.clear();
    ASSERT_EQ(rig.Run({"journal", "list"}), 0);
    // Readings are joined by a single newline in the order they were stored.
    EXPECT_EQ(rig.context.out, ReadingAsText(first) + "\n" + ReadingAsText(second));
    EXPECT_TRUE(rig.store.writes.empty());

    // The failure text from openStore is printed after the program-name prefix, and the command
    // exits with 1.
    rig.storeFailure = "cannot open the settings file /x (locked)";
    EXPECT_EQ(rig.Run({"journal", "list"}), 1);
    EXPECT_EQ(rig.context.err, "quenlark: cannot open the settings file /x (locked)\n");
}

TEST(JournalCommand, ListAsJsonIsTheExportFormat)
{
    CliRig rig;
    rig.storeExists = true;
    // A question containing double quotes checks that JSON escaping survives the round trip.
    ASSERT_TRUE(SaveAnswers(rig.store, {{"2026/01/02 03:04:05", 24, 2, "Q \"one\"", "a\r\nb"}}));
    ASSERT_EQ(rig.Run({"journal", "list", "--json"}), 0);
    const QJsonObject json = rig.Json();
    EXPECT_EQ(json[QStringLiteral("format")].toString(), QStringLiteral("quenlark-journal"));
    EXPECT_EQ(json[QStringLiteral("version")].toInt(), 1);
    ASSERT_EQ(json[QStringLiteral("readings")].toArray().size(), 1);
    // The command's output must equal ExportJournal's JSON, except for one newline the command may
    // add when the export does not already end with one.
    EXPECT_EQ(rig.context.out,
              ExportJournal(ReadAnswers(rig.store), JournalFormat::Json)
                  + (rig.context.out.ends_with("}\n") ? "" : "\n"));
}

TEST(JournalCommand, StatsCountTheStoredReadings)
{
    CliRig rig;
    rig.storeExists = true;
    // 24 -> 2 moves line 1 (firm to yielding: a 9); 1 -> 1 moves nothing.
    ASSERT_TRUE(SaveAnswers(rig.store,
                            {{"2026/01/02 03:04:05", 24, 2, "Q one", ""}, {"2026/02/03 04:05:06", 1, 1, "Q two", ""}}));
    ASSERT_EQ(rig.Run({"journal", "stats", "--json"}), 0);
    const QJsonObject json = rig.Json();
    // The counts include how often each hexagram came first, line values, how many lines moved,
    // readings per year-month, and an odds table that includes coins.
    EXPECT_EQ(json[QStringLiteral("readings")].toInt(), 2);
    EXPECT_EQ(json[QStringLiteral("first")].toObject()[QStringLiteral("24")].toInt(), 1);
    EXPECT_EQ(json[QStringLiteral("lines")].toObject()[QStringLiteral("9")].toInt(), 1);
    EXPECT_EQ(json[QStringLiteral("moving")].toObject()[QStringLiteral("0")].toInt(), 1);
    EXPECT_EQ(json[QStringLiteral("months")].toObject()[QStringLiteral("2026-02")].toInt(), 1);
    EXPECT_TRUE(json[QStringLiteral("odds")].toObject().contains(QStringLiteral("coins")));

    ASSERT_EQ(rig.Run({"journal", "stats"}), 0);
    EXPECT_NE(rig.context.out.find('2'), std::string::npos);
    // Any argument after stats is a usage error, which exits with 2.
    EXPECT_EQ(rig.Run({"journal", "stats", "extra"}), 2);
}

TEST(JournalCommand, ExportAndImportCarryTheReadingsOver)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const SavedReading first{"2026/01/02 03:04:05", 24, 2, "Q one", "a\r\nb"};
    // A comma in the second question checks CSV quoting. The format follows the file's extension,
    // and both formats are tried.
    const SavedReading second{"2026/02/03 04:05:06", 1, 1, "Q, two", ""};
    for (const char* name : {"journal.json", "journal.csv"}) {
        const std::string file = folder.path().toStdString() + "/" + name;
        CliRig from;
        from.storeExists = true;
        ASSERT_TRUE(SaveAnswers(from.store, {first, second}));
        ASSERT_EQ(from.Run({"journal", "export", file.c_str()}), 0) << from.context.err;
        EXPECT_EQ(from.context.out, "2 readings written to " + file + "\n");

        // The target rig starts with storeExists false, so a successful import shows that it may
        // create the store.
        CliRig to;
        ASSERT_EQ(to.Run({"journal", "import", file.c_str()}), 0) << to.context.err;
        EXPECT_EQ(ReadAnswers(to.store), (std::vector<SavedReading>{first, second})) << name;
        // Again: nothing is added twice.
        ASSERT_EQ(to.Run({"journal", "import", file.c_str(), "--json"}), 0);
        EXPECT_EQ(to.Json()[QStringLiteral("added")].toInt(), 0);
        EXPECT_EQ(to.Json()[QStringLiteral("already_there")].toInt(), 2);
        EXPECT_EQ(ReadAnswers(to.store).size(), 2u);
    }
}

TEST(JournalCommand, FilesThatCannotBeUsedFailWithOneAndWriteNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string garbage = folder.path().toStdString() + "/garbage.json";
    {
        std::ofstream out(garbage);
        out << "this is no journal";
    }
    CliRig rig;
    rig.storeExists = true;
    // An unreadable file fails with exit 1 and an error that begins with the program name and the
    // path; a missing file fails the same way.
    EXPECT_EQ(rig.Run({"journal", "import", garbage.c_str()}), 1);
    EXPECT_EQ(rig.context.err.rfind("quenlark: " + garbage + ": ", 0), 0u) << rig.context.err;
    EXPECT_EQ(rig.Run({"journal", "import", (garbage + ".missing").c_str()}), 1);
    // Neither failed import may write anything to the store.
    EXPECT_TRUE(rig.store.writes.empty());

    const std::string unwritable = folder.path().toStdString() + "/no/such/folder/out.json";
    EXPECT_EQ(rig.Run({"journal", "export", unwritable.c_str()}), 1);
    EXPECT_EQ(rig.context.err.rfind("quenlark: " + unwritable + ": ", 0), 0u) << rig.context.err;
    // A failed export must not create the missing folders along its path.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(unwritable).parent_path()));
}

TEST(Commands, UsageErrorsExitWithTwoAndTheUsageLine)
{
    struct Case {
        std::initializer_list<const char*> words;
        const char* usage;
        const char* message;
    };
    // Each case lists the words given, a fragment of the usage line expected, and a fragment of
    // the error message.
    const Case cases[] = {
        {{"show"}, "show N", "number is missing"},
        {{"show", "0"}, "show N", "from 1 to 64"},
        {{"show", "65"}, "show N", "from 1 to 64"},
        {{"show", "one"}, "show N", "from 1 to 64"},
        {{"show", "1", "2"}, "show N", "one hexagram number"},
        {{"show", "3", "--section", "all-lines"}, "show N", "hexagrams 1 and 2"},
        {{"show", "3", "--section", "preface"}, "show N", "no section 'preface'"},
        {{"show", "3", "--section"}, "show N", "section"},
        {{"show", "3", "--colour"}, "show N", "colour"},
        {{"cast", "--method", "dice"}, "cast [", "not 'dice'"},
        {{"cast", "why"}, "cast [", "no arguments"},
        {{"cast", "--comment", "x"}, "cast [", "with --save"},
        {{"cast", "--question"}, "cast [", "question"},
        {{"search"}, "search TEXT", "missing"},
        {{"search", ""}, "search TEXT", "missing"},
        {{"search", "a", "b"}, "search TEXT", "quotes"},
        {{"search", "a", "--in", "preface"}, "search TEXT", "'preface'"},
        {{"journal"}, "journal ", "what to do"},
        {{"journal", "burn"}, "journal ", "'burn'"},
        {{"journal", "list", "extra"}, "journal ", "too many"},
        {{"journal", "export"}, "journal ", "needs a FILE"},
        {{"journal", "import"}, "journal ", "needs a FILE"},
    };
    for (const Case& c : cases) {
        CliRig rig;
        // The store exists, so any failure below comes from argument checking rather than store
        // access.
        rig.storeExists = true;
        const std::string words = [&] {
            std::string all;
            for (const char* word : c.words)
                all += std::string(word) + " ";
            return all;
        }();
        EXPECT_EQ(rig.Run(c.words), 2) << words;
        EXPECT_EQ(rig.context.out, "") << words;
        EXPECT_NE(rig.context.err.find(c.message), std::string::npos) << words << "\n" << rig.context.err;
        EXPECT_NE(rig.context.err.find(std::string("\nUsage: quenlark ") + c.usage), std::string::npos)
            << words << "\n"
            << rig.context.err;
        // No case may write to the store or touch the line counter, so arguments are checked
        // before anything is cast or saved.
        EXPECT_TRUE(rig.store.writes.empty()) << words;
        EXPECT_EQ(rig.counter.calls, "") << words;
    }
}

TEST(Commands, HelpAndVersion)
{
    CliRig rig;
    ASSERT_EQ(rig.Run({"--help"}), 0);
    EXPECT_EQ(rig.context.out.rfind("Usage: quenlark", 0), 0u);
    for (const char* command : {"quenlark cast", "quenlark show N", "quenlark search TEXT", "quenlark journal"})
        EXPECT_NE(rig.context.out.find(command), std::string::npos) << command;
    ASSERT_EQ(rig.Run({"--version"}), 0);
    EXPECT_EQ(rig.context.out, "Quenlark " QUENLARK_VERSION "\n");
    // Help after a command prints that command's own usage and options.
    ASSERT_EQ(rig.Run({"search", "--help"}), 0);
    EXPECT_EQ(rig.context.out.rfind("Usage: quenlark search TEXT", 0), 0u) << rig.context.out;
    EXPECT_NE(rig.context.out.find("--case"), std::string::npos);
}

TEST(Commands, OnlyAFirstCommandOrInfoOptionIsForTheCommandLine)
{
    const auto request = [](std::initializer_list<const char*> words) {
        // argv is built the way main receives it: the program name first and a terminating
        // nullptr, which the count passed below leaves out.
        std::vector<char*> argv{const_cast<char*>("quenlark")};
        for (const char* word : words)
            argv.push_back(const_cast<char*>(word));
        argv.push_back(nullptr);
        return cli::IsCommandLineRequest(static_cast<int>(argv.size()) - 1, argv.data());
    };
    EXPECT_TRUE(request({"cast"}));
    EXPECT_TRUE(request({"show", "1"}));
    EXPECT_TRUE(request({"search", "x"}));
    EXPECT_TRUE(request({"journal", "list"}));
    EXPECT_TRUE(request({"--help"}));
    EXPECT_TRUE(request({"--version"}));
    EXPECT_FALSE(request({}));
    // Only a lowercase command name or an info option given as the first word counts. Another
    // first word, a capitalised command or a command in second place leaves the arguments to the
    // window program.
    EXPECT_FALSE(request({"CLEAR"}));
    EXPECT_FALSE(request({"clear"}));
    EXPECT_FALSE(request({"-style", "fusion"}));
    EXPECT_FALSE(request({"CLEAR", "cast"}));
    EXPECT_FALSE(request({"Cast"}));
    EXPECT_FALSE(request({"whatever", "--version"}));
}

} // namespace
} // namespace quenlark::testing
