/*
 * Tests the answer given for the information-only command-line options. InfoOptionAnswer is called
 * with a fixed version string, and an empty result means the program should start normally. Exact,
 * case-sensitive option names are the only ones accepted, and when several appear the first in the
 * list wins.
 */
#include "app/logic/info_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace quenlark {
namespace {

std::optional<std::string> AnswerTo(std::vector<std::string_view> arguments)
{
    // The fixed version makes the expected version line exactly "Quenlark 9.8.7" with a newline.
    return InfoOptionAnswer(arguments, "9.8.7");
}

TEST(InfoOptions, VersionNamesTheProgramAndItsVersion)
{
    EXPECT_EQ(AnswerTo({"--version"}), "Quenlark 9.8.7\n");
}

TEST(InfoOptions, HelpListsEveryOptionAndTheManualPage)
{
    for (const std::string_view option : {"--help", "-h"}) {
        const auto answer = AnswerTo({option});
        ASSERT_TRUE(answer) << option;
        EXPECT_TRUE(answer->starts_with("Usage: quenlark [CLEAR]\n")) << *answer;
        for (const char* expected : {"CLEAR", "--help", "--version", "quenlark(1)"})
            EXPECT_NE(answer->find(expected), std::string::npos) << expected;
    }
}

TEST(InfoOptions, FirstInfoOptionWinsWhereverItStands)
{
    // CLEAR is not an information option, so the --version after it is the first to count.
    EXPECT_EQ(AnswerTo({"CLEAR", "--version", "--help"}), "Quenlark 9.8.7\n");
    EXPECT_EQ(AnswerTo({"--help", "--version"})->substr(0, 6), "Usage:");
}

TEST(InfoOptions, AnythingElseStartsTheProgram)
{
    // CLEAR belongs to the main window; near misses are not taken for options.
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {}, {"CLEAR"}, {"clear"}, {"--versions"}, {"-version"}, {"version"}, {"--Help"}, {""}})
        EXPECT_FALSE(AnswerTo(arguments)) << (arguments.empty() ? "(none)" : arguments.front());
}

} // namespace
} // namespace quenlark
