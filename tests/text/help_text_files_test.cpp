#include "tests/text/text_file_checks.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quenlark {
namespace {

using testing_support::Faults;
using testing_support::ReadBytes;

constexpr const char* kHelpTexts[] = {"WELCOME", "INSTRCT", "EXPLAIN", "PREFACE", "CONTACT"};

std::filesystem::path HelpFile(const char* name)
{
    return std::filesystem::path(QUENLARK_TEXT_DIR) / (std::string(name) + ".txt");
}

TEST(HelpTextFiles, AreWindows1252WithCrLfAndNoMarkers)
{
    for (const char* name : kHelpTexts) {
        const std::filesystem::path path = HelpFile(name);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const std::string bytes = ReadBytes(path);
        Faults faults(path.filename().string(), bytes);
        // The help window ends every text with a line end of its own, and the
        // contact page's report begins with an empty line: a final line end in
        // the contact text would show two empty lines before "Application:".
        const bool contact = std::string_view(name) == "CONTACT";
        testing_support::CheckBytes(bytes, faults,
                                    contact ? testing_support::FinalLineEnd::Forbidden
                                            : testing_support::FinalLineEnd::Required);
        // A "$" would read as a section marker if a help text were ever cut like a hexagram text.
        if (const auto at = bytes.find('$'); at != std::string::npos)
            faults.Add(at, "a \"$\" in a help text");
        EXPECT_EQ(faults.str(), "");
    }
}

TEST(HelpTextFiles, UseTheHouseWording)
{
    for (const char* name : kHelpTexts) {
        const std::string bytes = ReadBytes(HelpFile(name));
        Faults faults(HelpFile(name).filename().string(), bytes);
        testing_support::CheckWording(bytes, faults);
        EXPECT_EQ(faults.str(), "");
    }
}

} // namespace
} // namespace quenlark
