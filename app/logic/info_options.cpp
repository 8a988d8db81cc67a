/*
 * Answers the informational command-line options by scanning the arguments in order and returning
 * the text for the first one that matches.
 */
#include "app/logic/info_options.h"

namespace quenlark {

namespace {

constexpr std::string_view kHelp = "Usage: quenlark [CLEAR]\n"
                                   "Consult the I Ching: cast a hexagram and read its texts.\n"
                                   "\n"
                                   "  CLEAR      start with the options, window positions and saved readings deleted\n"
                                   "  --help     show this help and quit\n"
                                   "  --version  show the version and quit\n"
                                   "\n"
                                   "The manual page quenlark(1) says more.\n";

} // namespace

std::optional<std::string> InfoOptionAnswer(std::span<const std::string_view> arguments, std::string_view version)
{
    // The first of them wins, as with most programs.
    for (const std::string_view argument : arguments) {
        // Matching is exact, so an argument such as "--version=x" matches nothing and startup goes
        // on. The version text ends with a newline for the terminal.
        if (argument == "--version")
            return "Quenlark " + std::string(version) + "\n";
        // The short form "-h" is accepted here as well.
        if (argument == "--help" || argument == "-h")
            return std::string(kHelp);
    }
    return std::nullopt;
}

} // namespace quenlark
