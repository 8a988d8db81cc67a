#pragma once

#include "cli/cli_context.h"

#include <span>
#include <string>
#include <string_view>

class QCommandLineParser;

namespace quenlark::cli {

// One command of the command line. New commands are one more row of the
// table in subcommands.cpp.
struct Subcommand {
    std::string_view name;
    std::string_view synopsis; // after "quenlark ", e.g. "show N [--section SECTION] [--json]"
    std::string_view summary;  // one line for --help
    void (*declare)(QCommandLineParser& parser);
    int (*run)(const QCommandLineParser& parser, CliContext& context);
};

// Thrown by a command whose arguments do not make sense; the dispatcher says
// it with the command's usage and exits with status 2.
struct UsageProblem {
    std::string message;
};

std::span<const Subcommand> Subcommands();
const Subcommand* FindSubcommand(std::string_view name);

} // namespace quenlark::cli
