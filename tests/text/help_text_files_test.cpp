#include "tests/text/text_file_checks.h"

#include <gtest/gtest.h>

namespace quenlark {
namespace {

using testing_support::Faults;
using testing_support::ReadBytes;

TEST(HelpTextFiles, AreWindows1252WithCrLfAndNoMarkers)
{
    for (const char* name : {"WELCOME", "INSTRCT", "EXPLAIN", "PREFACE", "CONTACT"}) {
        const std::filesystem::path path = std::filesystem::path(QUENLARK_TEXT_DIR) / (std::string(name) + ".txt");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const std::string bytes = ReadBytes(path);
        Faults faults(path.filename().string(), bytes);
        testing_support::CheckBytes(bytes, faults);
        // A "$" would read as a section marker if a help text were ever cut like a hexagram text.
        if (const auto at = bytes.find('$'); at != std::string::npos)
            faults.Add(at, "a \"$\" in a help text");
        EXPECT_EQ(faults.str(), "");
    }
}

} // namespace
} // namespace quenlark
