/*
 * Dispatches the program's command line. IsCommandLineRequest decides from the first argument
 * whether the program runs as a command rather than opening its window. RunCommandLine builds the
 * real context from a Qt core application, the library counter, the store opener, the clock, the
 * text resources and the terminal width. RunCommand answers --help and --version itself; otherwise
 * it finds the subcommand, lets it declare its options on a fresh parser, and runs it. Output and
 * errors gather in the context and are written only after the command has ended, standard output
 * first.
 */
#include "cli/command_line.h"

#include "cli/subcommand.h"
#include "cli/terminal.h"
#include "platform/settings/sqlite_settings_store.h"
#include "platform/text_resources.h"
#include "report/whole_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <filesystem>
#include <string_view>

namespace quenlark::cli {

namespace {

constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kShortHelpOption = "-h";
constexpr std::string_view kVersionOption = "--version";

// Each subcommand from Subcommands() is listed with its synopsis, and its summary is indented
// beneath.
std::string GeneralHelp()
{
    std::string help = "Usage: quenlark [CLEAR]\n"
                       "       quenlark COMMAND [OPTIONS]\n"
                       "Consult the I Ching: cast a hexagram and read its texts.\n"
                       "\n"
                       "Without a command Quenlark opens its window; CLEAR first deletes the options,\n"
                       "the window positions and the saved readings.\n"
                       "\n"
                       "Commands (they need no display):\n";
    for (const Subcommand& command : Subcommands())
        help += "  quenlark " + std::string(command.synopsis) + "\n      " + std::string(command.summary) + "\n";
    help += "\n"
            "  --help     show this help and quit\n"
            "  --version  show the version and quit\n"
            "\n"
            "'quenlark COMMAND --help' describes a command and its options.\n"
            "Exit status: 0 done, 1 failed (the settings file or a file could not be used),\n"
            "2 the command was not understood.\n"
            "The manual page quenlark(1) says more.\n";
    return help;
}

std::string UsageLine(const Subcommand& command) { return "Usage: quenlark " + std::string(command.synopsis) + "\n"; }

// Qt's own help text lists the options and arguments; its first line names
// the program by file, so it gives way to the command's usage.
std::string CommandHelp(const Subcommand& command, const QCommandLineParser& parser)
{
    // Keeps Qt's help from its Options section on, or from Arguments when there is no Options
    // section; if neither is found, only the usage line and summary remain.
    const QString qtHelp = parser.helpText();
    const qsizetype options = qtHelp.indexOf(QStringLiteral("\nOptions:"));
    const qsizetype arguments = qtHelp.indexOf(QStringLiteral("\nArguments:"));
    const qsizetype from = options >= 0 ? options : arguments;
    return UsageLine(command) + std::string(command.summary) + "\n"
        + (from >= 0 ? qtHelp.mid(from).toStdString() : std::string());
}

// Reports the message under the command's name, adds the command's usage line, and returns exit
// status 2.
int UsageError(CliContext& context, const Subcommand& command, const std::string& message)
{
    context.err += "quenlark " + std::string(command.name) + ": " + message + "\n" + UsageLine(command);
    return kExitUsage;
}

// Without create, a missing settings file gives an empty StoreAccess (no store, no failure), so
// reading commands never make the file. If the existence check itself fails, the file is opened
// anyway.
StoreAccess OpenStore(bool create)
{
    const std::filesystem::path path = SqliteSettingsStore::DefaultPath();
    std::error_code error;
    if (!create && !std::filesystem::exists(path, error) && !error)
        return {};
    auto store = std::make_unique<SqliteSettingsStore>(path);
    // A file that will not open becomes a failure message naming its path and the store's reason.
    if (!store->isOpen())
        return {nullptr, "cannot open the settings file " + path.string() + " (" + store->reason() + ")"};
    return {std::move(store), {}};
}

} // namespace

bool IsCommandLineRequest(int argc, char* argv[])
{
    // Only argv[1] decides: a help or version option or a known command name makes this a
    // command-line request, and anything else does not.
    if (argc < 2 || argv[1] == nullptr)
        return false;
    const std::string_view first = argv[1];
    return first == kHelpOption || first == kShortHelpOption || first == kVersionOption
        || FindSubcommand(first) != nullptr;
}

int RunCommand(const QStringList& arguments, CliContext& context)
{
    // value(1) gives an empty string when there is no such argument, instead of reading past the
    // list.
    const std::string first = arguments.value(1).toStdString();
    if (first == kHelpOption || first == kShortHelpOption) {
        context.out += GeneralHelp();
        return kExitOk;
    }
    if (first == kVersionOption) {
        context.out += "Quenlark " QUENLARK_VERSION "\n";
        return kExitOk;
    }
    const Subcommand* command = FindSubcommand(first);
    if (command == nullptr) {
        context.err += "quenlark: there is no command '" + first + "'\n";
        return kExitUsage;
    }

    // A fresh parser is used for each run; -h/--help is added before the command's own options, so
    // every command answers it.
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Describe this command and quit."));
    parser.addOption(help);
    command->declare(parser);
    // The command's name stands where parse() expects the program's.
    if (!parser.parse(arguments.mid(1)))
        return UsageError(context, *command, parser.errorText().toStdString());
    if (parser.isSet(help)) {
        context.out += CommandHelp(*command, parser);
        return kExitOk;
    }
    // Only UsageProblem is caught here; any other exception passes on to the caller.
    try {
        return command->run(parser, context);
    } catch (const UsageProblem& problem) {
        // Nothing a command printed before it found the problem is kept.
        context.out.clear();
        return UsageError(context, *command, problem.message);
    }
}

int RunCommandLine(int argc, char* argv[])
{
    // The application must exist before QCoreApplication::arguments() is read below.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quenlark"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENLARK_VERSION));

    LibraryCounter counter;
    CliContext context;
    context.openStore = OpenStore;
    context.counter = &counter;
    context.now = [] { return std::chrono::system_clock::now(); };
    context.texts = [](int number) { return platform::LoadTextResource(number); };
    context.terminalWidth = TerminalWidth();

    int status = RunCommand(QCoreApplication::arguments(), context);
    // A failed write to standard output changes the status only when the command had succeeded, so
    // an earlier failure keeps its own status. The error text is written either way.
    if (!WriteAll(kStandardOutput, context.out) && status == kExitOk) {
        context.err += "quenlark: the output could not be written\n";
        status = kExitFailure;
    }
    WriteAll(kStandardError, context.err);
    return status;
}

} // namespace quenlark::cli
