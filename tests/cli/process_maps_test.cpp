// After a command has run in this process, no GUI library is mapped into it.
// The program runs the same code; see also Program.CommandsLoadNoGuiLibrary.

#include "tests/cli/cli_rig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quenlark::testing {
namespace {

std::string Maps()
{
    std::ifstream in("/proc/self/maps");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProcessMaps, EveryCommandLeavesTheGuiLibrariesUnloaded)
{
    CliRig rig;
    rig.storeExists = true;
    for (std::initializer_list<const char*> words : {std::initializer_list<const char*>{"cast", "--json", "--save"},
                                                     {"show", "1"},
                                                     {"search", "dragon"},
                                                     {"journal", "list"},
                                                     {"journal", "stats"},
                                                     {"--help"}}) {
        EXPECT_EQ(rig.Run(words), 0) << rig.context.err;
    }
    const std::string maps = Maps();
    ASSERT_NE(maps.find("libQt6Core"), std::string::npos) << "these maps are not this process's";
    for (const char* library : {"libQt6Gui", "libQt6Widgets", "libQt6Charts", "libQt6PrintSupport"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library;
}

} // namespace
} // namespace quenlark::testing
