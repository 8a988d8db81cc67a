// Two running copies of the program share one store; neither may lose the
// other's readings, and a copy killed mid-append may lose only the reading it
// was saving.
#include "platform/settings/sqlite_settings_store.h"

#include "store/saved_readings.h"
#include "tests/platform/settings/temp_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace quenlark {
namespace {

using testing_support::TempFolder;

// In a child process: appends `count` readings whose questions are "<tag> <i>",
// writing i to `report` after each append has returned.
[[noreturn]] void AppendInChild(const std::filesystem::path& path, const std::string& tag, int count, int report)
{
    SqliteSettingsStore store(path);
    int status = store.isOpen() ? 0 : 2;
    for (int i = 0; i < count && status == 0; ++i) {
        if (!AppendReading(store, 1 + i % 64, 64 - i % 64, tag + " " + std::to_string(i), "",
                           std::chrono::system_clock::now()))
            status = 1;
        else if (report >= 0 && write(report, &i, sizeof i) != sizeof i)
            status = 3;
    }
    _exit(status);
}

std::set<std::string> Questions(const std::filesystem::path& path)
{
    SqliteSettingsStore store(path);
    EXPECT_TRUE(store.isOpen()) << store.error();
    std::set<std::string> questions;
    for (const auto& reading : ReadAnswers(store))
        questions.insert(reading.question);
    return questions;
}

TEST(ConcurrentAppend, TwoProcessesAppendingAtOnceLoseNothing)
{
    TempFolder folder;
    {
        SqliteSettingsStore create(folder.store());
    }
    std::vector<pid_t> children;
    for (const char* tag : {"A", "B"}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            AppendInChild(folder.store(), tag, 200, -1);
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const auto questions = Questions(folder.store());
    EXPECT_EQ(questions.size(), 400u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(questions.count("A " + std::to_string(i))) << i;
        EXPECT_TRUE(questions.count("B " + std::to_string(i))) << i;
    }
}

TEST(ConcurrentAppend, AKilledWriterLeavesEveryReturnedAppend)
{
    TempFolder folder;
    {
        SqliteSettingsStore create(folder.store());
    }
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(pipeEnds[0]);
        AppendInChild(folder.store(), "K", 100000, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    int last = -1;
    while (last < 60 && read(pipeEnds[0], &last, sizeof last) == sizeof last) {}
    kill(pid, SIGKILL);
    // Drain what the child reported before it died: those appends had returned.
    for (int i; read(pipeEnds[0], &i, sizeof i) == sizeof i;)
        last = i;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto questions = Questions(folder.store());
    ASSERT_GE(last, 60);
    for (int i = 0; i <= last; ++i)
        EXPECT_TRUE(questions.count("K " + std::to_string(i))) << i;
    EXPECT_LE(questions.size(), static_cast<std::size_t>(last) + 2);
}

} // namespace
} // namespace quenlark
