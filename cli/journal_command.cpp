#include "cli/journal_command.h"

#include "store/reading_text.h"
#include "store/saved_readings.h"

#include <QCommandLineParser>

#include <array>
#include <vector>

namespace quenlark::cli {

namespace {

const QString kJson = QStringLiteral("json");

struct JournalAction {
    std::string_view name;
    bool takesFile;
    int (*run)(const QCommandLineParser& parser, const QString& file, CliContext& context);
};

// The readings in stored order; nothing when there is no store yet.
std::optional<std::vector<SavedReading>> StoredReadings(CliContext& context)
{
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
    if (parser.isSet(kJson))
        throw UsageProblem{"journal list --json waits for the journal's export format"};
    const auto readings = StoredReadings(context);
    if (!readings)
        return kExitFailure;
    for (std::size_t i = 0; i < readings->size(); ++i)
        context.out += (i > 0 ? "\n" : "") + ReadingAsText((*readings)[i]);
    return kExitOk;
}

// More actions are more rows.
constexpr std::array<JournalAction, 1> kActions = {{
    {"list", false, List},
}};

void Declare(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("ACTION"), QStringLiteral("list: print the saved readings."));
    parser.addOption({kJson, QStringLiteral("Print one JSON object.")});
}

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

const Subcommand kJournalCommand{"journal", "journal list [--json]", "Print the saved readings.", Declare, Run};

} // namespace quenlark::cli
