/*
 * Holds the table of commands in --help order and looks one up by name. FindSubcommand scans
 * linearly and returns null for an unknown name.
 */
#include "cli/cast_command.h"
#include "cli/journal_command.h"
#include "cli/search_command.h"
#include "cli/show_command.h"
#include "cli/subcommand.h"

#include <array>
#include <functional>

namespace quenlark::cli {

namespace {

// In the order --help lists them.
const std::array<std::reference_wrapper<const Subcommand>, 4> kSubcommands = {
    std::cref(kCastCommand), std::cref(kShowCommand), std::cref(kSearchCommand), std::cref(kJournalCommand)};

} // namespace

std::span<const Subcommand> Subcommands()
{
    // Built on the first call from copies of the four referenced commands. The returned span and
    // FindSubcommand's pointers point into this static vector.
    static const std::vector<Subcommand> table(kSubcommands.begin(), kSubcommands.end());
    return table;
}

const Subcommand* FindSubcommand(std::string_view name)
{
    for (const Subcommand& command : Subcommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

} // namespace quenlark::cli
