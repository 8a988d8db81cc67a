/*
 * Runs the journal subcommand. Run takes the first positional argument, finds its row in kActions,
 * checks the number of positional arguments against whether that action takes a FILE, and calls
 * the row's function. list, stats and export read the readings through StoredReadings. import
 * reads the file first and only then opens the store, with true. Each action appends to
 * context.out on success, or to context.err with a "quenlark: " prefix on failure, and returns
 * kExitOk or kExitFailure. Argument errors are thrown as UsageProblem instead. --json makes every
 * action print one JSON object; list prints the export file's JSON.
 */
#include "cli/journal_command.h"

#include "cli/json_output.h"
#include "report/journal_transfer.h"
#include "report/whole_file.h"
#include "stats/journal_stats.h"
#include "stats/journal_stats_text.h"
#include "store/reading_text.h"
#include "store/saved_readings.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <vector>

namespace quenlark::cli {

namespace {

// The option name used by Declare and by every action's isSet check, so all of them must use this
// one spelling.
const QString kJson = QStringLiteral("json");

// One row of the action table. Run compares name with the first positional argument. takesFile
// decides whether exactly 2 or exactly 1 positional arguments are required.
struct JournalAction {
    std::string_view name;
    bool takesFile;
    // The second argument is an empty QString for actions that take no file.
    int (*run)(const QCommandLineParser& parser, const QString& file, CliContext& context);
};

// The readings in stored order; nothing when there is no store yet.
std::optional<std::vector<SavedReading>> StoredReadings(CliContext& context)
{
    // The failure is checked first. Only after that does a null store mean an empty journal rather
    // than an error, so list prints nothing and stats count zero readings.
    StoreAccess access = context.openStore(false);
    if (!access.failure.empty()) {
        context.err += "quenlark: " + access.failure + "\n";
        return std::nullopt;
    }
    if (!access.store)
        return std::vector<SavedReading>();
    return ReadAnswers(*access.store);
}

int List(const QCommandLineParser& parser, const QString&, CliContext& context)
{
    const auto readings = StoredReadings(context);
    if (!readings)
        return kExitFailure;
    // The JSON is the export file's, so a script reads both alike.
    if (parser.isSet(kJson)) {
        // ExportJournal's text may lack a final line feed; one is added so the output ends as
        // JsonText's does. The empty() test keeps back() off an empty string.
        context.out += ExportJournal(*readings, JournalFormat::Json);
        if (context.out.empty() || context.out.back() != '\n')
            context.out += '\n';
        return kExitOk;
    }
    // A line feed goes before every reading but the first, so three readings get two separators
    // and an empty journal prints nothing.
    for (std::size_t i = 0; i < readings->size(); ++i)
        context.out += (i > 0 ? "\n" : "") + ReadingAsText((*readings)[i]);
    return kExitOk;
}

// A file named *.csv gets the table; any other the JSON.
JournalFormat FormatOfFile(const QString& file)
{
    // The test ignores case: "out.CSV" gets CSV, while "out.csv.bak" or a name with no extension
    // gets JSON.
    return file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? JournalFormat::Csv : JournalFormat::Json;
}

int Export(const QCommandLineParser& parser, const QString& file, CliContext& context)
{
    const auto readings = StoredReadings(context);
    if (!readings)
        return kExitFailure;
    // WriteWholeFile returns a message only on failure; then nothing goes to out. An empty journal
    // still writes a file and reports "0 readings".
    if (const auto failure = WriteWholeFile(file.toStdString(), ExportJournal(*readings, FormatOfFile(file)))) {
        context.err += "quenlark: " + file.toStdString() + ": " + *failure + "\n";
        return kExitFailure;
    }
    if (parser.isSet(kJson))
        context.out += JsonText(QJsonObject{{QStringLiteral("file"), file},
                                            {QStringLiteral("exported"), static_cast<qint64>(readings->size())}});
    else
        context.out += std::to_string(readings->size()) + (readings->size() == 1 ? " reading" : " readings")
            + " written to " + file.toStdString() + "\n";
    return kExitOk;
}

int Import(const QCommandLineParser& parser, const QString& file, CliContext& context)
{
    // The file is read before the store is opened, so an unreadable file fails without
    // openStore(true) being called.
    const FileContent content = ReadWholeFile(file.toStdString());
    if (!content.error.empty()) {
        context.err += "quenlark: " + file.toStdString() + ": " + content.error + "\n";
        return kExitFailure;
    }
    StoreAccess access = context.openStore(true);
    if (!access.failure.empty()) {
        context.err += "quenlark: " + access.failure + "\n";
        return kExitFailure;
    }
    // Any status but Done is a failure, and its summary goes to err. On Done the counts of added,
    // already there and skipped records are reported.
    const JournalImport result = ImportJournal(*access.store, content.bytes);
    if (result.status != JournalImport::Status::Done) {
        context.err += "quenlark: " + file.toStdString() + ": " + ImportSummary(result) + "\n";
        return kExitFailure;
    }
    if (parser.isSet(kJson)) {
        QJsonArray skipped;
        // where and reason are UTF-8 and go through JsonString.
        for (const SkippedRecord& record : result.skipped)
            skipped.append(QJsonObject{{QStringLiteral("where"), JsonString(record.where)},
                                       {QStringLiteral("reason"), JsonString(record.reason)}});
        context.out += JsonText(QJsonObject{{QStringLiteral("added"), static_cast<qint64>(result.added)},
                                            {QStringLiteral("already_there"), static_cast<qint64>(result.alreadyThere)},
                                            {QStringLiteral("skipped"), skipped}});
    } else {
        // Every skipped record is listed: a terminal scrolls.
        context.out += ImportSummary(result, result.skipped.size()) + "\n";
    }
    return kExitOk;
}

int Stats(const QCommandLineParser& parser, const QString&, CliContext& context)
{
    const auto readings = StoredReadings(context);
    if (!readings)
        return kExitFailure;
    // Statistics are over every stored reading; --json picks the JSON form, anything else the text
    // form.
    const JournalStats stats = ComputeJournalStats(*readings);
    context.out += parser.isSet(kJson) ? JournalStatsJson(stats) : JournalStatsText(stats);
    return kExitOk;
}

// More actions are more rows.
constexpr std::array<JournalAction, 4> kActions = {{
    {"list", false, List},
    {"stats", false, Stats},
    {"export", true, Export},
    {"import", true, Import},
}};

// The parser only declares ACTION and an optional FILE; Run checks which actions need FILE.
void Declare(QCommandLineParser& parser)
{
    parser.addPositionalArgument(
        QStringLiteral("ACTION"),
        QStringLiteral("list: print the saved readings, oldest first. stats: what they add up to "
                       "(hexagrams, line values against the odds, months). export FILE: write "
                       "them to FILE, as CSV when its name ends in .csv and as JSON "
                       "otherwise. import FILE: add the readings of such a file that "
                       "the journal does not hold yet."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The file to export to or import from."),
                                 QStringLiteral("[FILE]"));
    parser.addOption({kJson, QStringLiteral("Print one JSON object.")});
}

// Example: "journal export" has 1 positional argument where 2 are needed, so it throws "journal
// export needs a FILE". "journal list x" has 2 where 1 is allowed, so it throws "too many
// arguments". A name that matches no row falls out of the loop to the last throw.
int Run(const QCommandLineParser& parser, CliContext& context)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        throw UsageProblem{"say what to do with the journal"};
    const std::string name = positional.first().toStdString();
    for (const JournalAction& action : kActions) {
        if (action.name != name)
            continue;
        const qsizetype arguments = action.takesFile ? 2 : 1;
        if (positional.size() < arguments)
            throw UsageProblem{"journal " + name + " needs a FILE"};
        if (positional.size() > arguments)
            throw UsageProblem{"too many arguments for journal " + name};
        return action.run(parser, action.takesFile ? positional.at(1) : QString(), context);
    }
    throw UsageProblem{"the journal knows no action '" + name + "'"};
}

} // namespace

// Binds the name, synopsis, help summary, Declare and Run for the dispatcher's table.
const Subcommand kJournalCommand{
    "journal", "journal list|stats|export FILE|import FILE [--json]",
    "List the saved readings or their statistics, or export them to a file or import them from one.", Declare, Run};

} // namespace quenlark::cli
