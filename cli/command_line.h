#pragma once

#include "cli/cli_context.h"

#include <QStringList>

namespace quenlark::cli {

// True when the program was started for the command line: its first argument
// is a command, --help or --version. Anything else starts the windows.
bool IsCommandLineRequest(int argc, char* argv[]);

// Runs one command: `arguments` as the program got them, its name first.
// What it prints is left in the context's out and err; returns the exit status.
int RunCommand(const QStringList& arguments, CliContext& context);

// The command line of the program: a QCoreApplication, the real store,
// counter and texts, and the output written to stdout and stderr.
int RunCommandLine(int argc, char* argv[]);

} // namespace quenlark::cli
