// Every write, sync and size query of a saved-readings operation is made to
// fail in turn, as a broken or full disk would; after each, the journal must
// still open and hold either the old value or the new one, and a caller told
// of success must find the new one.
#include "platform/settings/sqlite_settings_store.h"

#include "core/settings_keys.h"
#include "store/saved_readings.h"
#include "tests/fakes/memory_settings_store.h"
#include "tests/platform/settings/faulty_vfs.h"
#include "tests/platform/settings/temp_folder.h"
#include "tests/support/print_case.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace quenlark {
namespace {

using namespace std::chrono_literals;
using testing_support::FaultKind;
using testing_support::FaultPlan;
using testing_support::FaultyVfs;
using testing_support::TempFolder;

std::string Answers(SettingsStore& store)
{
    return store.Get(keys::kApp, keys::kSectionApp, keys::kAnswers, "<absent>");
}

// A journal of 1,000 readings, written once and copied for every attempt.
std::string JournalBytes(const TempFolder& folder)
{
    std::vector<SavedReading> readings;
    for (int i = 0; i < 1000; ++i) {
        readings.push_back({"2026/01/01 10:00:00", 1 + i % 64, 1 + (i * 7) % 64, "question " + std::to_string(i),
                            i % 3 == 0 ? "a comment\r\nover two lines" : ""});
    }
    {
        SqliteSettingsStore store(folder.path() / "journal" / "settings.sqlite3");
        EXPECT_TRUE(SaveAnswers(store, readings));
    }
    return testing_support::ReadFileBytes(folder.path() / "journal" / "settings.sqlite3");
}

struct FaultCase {
    const char* name;
    FaultKind kind;
    bool rewrite; // a delete, which rewrites the value, else an append
};

void PrintTo(const FaultCase& c, std::ostream* out) { cases::Print(out, c.name)("kind", c.kind)("rewrite", c.rewrite); }

class FaultAtEveryCall : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultAtEveryCall, LeavesTheOldOrTheNewJournalAndTellsTheCaller)
{
    const FaultCase& c = GetParam();
    TempFolder folder;
    const std::string journal = JournalBytes(folder);
    std::string oldValue;
    std::string newValue;
    SavedReading chosen;

    const auto operation = [&](SettingsStore& store) {
        if (c.rewrite)
            return DeleteReadings(store, {chosen}) == RewriteResult::Done;
        return AppendReading(store, 24, 2, "one more", "", std::chrono::system_clock::time_point(1000000000s));
    };

    FaultPlan& plan = FaultyVfs();
    int failures = 0;
    for (int failAt = 1;; ++failAt) {
        ASSERT_LT(failAt, 500) << "the operation never finished without a fault";
        const auto path = folder.path() / std::to_string(failAt) / "settings.sqlite3";
        testing_support::WriteFileBytes(path, journal);
        bool told = false;
        {
            SqliteSettingsStore store(path, 50ms, testing_support::kFaultyVfsName);
            ASSERT_TRUE(store.isOpen()) << store.error();
            if (oldValue.empty()) {
                oldValue = Answers(store);
                chosen = ParseAnswers(oldValue).at(500);
                testing_support::MemorySettingsStore expected;
                expected.Save(keys::kApp, keys::kSectionApp, keys::kAnswers, oldValue);
                ASSERT_TRUE(operation(expected));
                newValue = Answers(expected);
            }
            plan = FaultPlan{failAt, c.kind};
            told = operation(store);
            plan.failAt = 0;
        }
        SqliteSettingsStore reopened(path);
        ASSERT_TRUE(reopened.isOpen()) << "after a fault at call " << failAt << ": " << reopened.error();
        const std::string value = Answers(reopened);
        // Success, with or without a fault that did not matter, must be kept.
        EXPECT_EQ(value, told ? newValue : oldValue) << "fault at call " << failAt << ", told " << told;
        if (!plan.triggered) {
            // Fewer calls than failAt: this run had no fault and did the work.
            EXPECT_TRUE(told);
            break;
        }
        failures += told ? 0 : 1;
    }
    EXPECT_GT(failures, 0);
    EXPECT_EQ(ParseAnswers(newValue).size(), c.rewrite ? 999u : 1001u);
}

INSTANTIATE_TEST_SUITE_P(Operations, FaultAtEveryCall,
                         ::testing::Values(FaultCase{"AppendIoError", FaultKind::IoError, false},
                                           FaultCase{"AppendDiskFull", FaultKind::DiskFull, false},
                                           FaultCase{"RewriteIoError", FaultKind::IoError, true},
                                           FaultCase{"RewriteDiskFull", FaultKind::DiskFull, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenlark
